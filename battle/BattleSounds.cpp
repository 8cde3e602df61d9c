/*
 * Picks the mp3 path for a battle event or a character's voice out of constant tables, and plays
 * nothing itself. battleSound looks the event up in kEvents: a row with its own file answers at
 * once, while a row without one is passed to monsterSound, which builds the path from the
 * monster's fields or id. An empty path on that route turns into a default BattleSound of
 * Kind::None. voiceFile is a separate lookup by voice type and name key; it shares with the
 * monster attack sound the name keys cached by kindNameKey.
 */
#include "battle/BattleSounds.h"

#include <algorithm>
#include <map>

#include "catalog/PeopleList.h"
#include "engine/base/Log.h"

namespace {

bool listed(const std::vector<int>& ids, int id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

struct SoundRow {
  int event;
  BattleSound::Kind kind;
  const char* file;
};
// A null file marks an event whose path depends on the monster. A new row of that sort also needs
// a case in monsterSound, or it gets the death sound.
constexpr SoundRow kEvents[] = {
    {1, BattleSound::Kind::Music, "yx/zhandou/zhandou.mp3"},
    {2, BattleSound::Kind::Effect, "yx/anniu/anniu.mp3"},
    {3, BattleSound::Kind::Effect, "yx/anniu/anniu.mp3"},
    {4, BattleSound::Kind::Effect, nullptr},
    {5, BattleSound::Kind::Effect, nullptr},
    {6, BattleSound::Kind::StopMusicThenEffect, "yx/shengli/shengli.mp3"},
    {7, BattleSound::Kind::StopMusicThenEffect, "yx/shibai/shibai.mp3"},
    {8, BattleSound::Kind::StopMusicThenEffect, "yx/shibai/mojinfu.mp3"},
    {9, BattleSound::Kind::Effect, nullptr},
    {10, BattleSound::Kind::Effect, nullptr},
    {11, BattleSound::Kind::Effect, nullptr},
    {12, BattleSound::Kind::Effect, nullptr},
};

// In attackSound or skillSound this value selects a fixed path instead of serving as a file
// number.
constexpr int kSpecialSound = 1000;
constexpr int kKind15 = 15;

struct DeathRow {
  const char* file;
  std::vector<int> ids;
};
// Rows are searched from the top and the first one listing the id wins. An id in neither row, such
// as 25, falls through to kDefaultDeathSound.
const DeathRow kDeathSounds[] = {
    {"yx/guaiwu/siwang/1.mp3",
     {1,   3,   5,   6,   8,   9,   10,  12,  14,  15,  16,  17,  20,  22,  23,  24,  26,  28,  29,  37,  38,  40,
      43,  83,  84,  144, 145, 148, 149, 154, 155, 156, 157, 163, 164, 165, 166, 167, 170, 171, 175, 176, 177, 178,
      179, 180, 202, 205, 207, 209, 210, 211, 214, 223, 230, 232, 235, 243, 301, 303, 304, 306, 307, 309, 312, 313,
      315, 316, 319, 320, 321, 325, 403, 404, 405, 406, 407, 408, 409, 410, 413, 414, 415, 416, 417, 418, 419, 420,
      504, 505, 509, 510, 514, 515, 519, 520, 601, 602, 603, 604, 608, 609, 610, 611, 701, 704, 705, 708, 709, 710,
      713, 714, 717, 718, 719, 804, 806, 813, 815, 901, 902, 903, 906, 910, 911, 912, 915, 920, 923, 924}},
    {"yx/guaiwu/siwang/2.mp3",
     {2,   4,   7,   11,  13,  18,  19,  21,  27,  30,  32,  33,  34,  35,  36,  39,  41,  42,  146, 147, 150, 151,
      152, 158, 162, 168, 169, 172, 173, 174, 182, 206, 213, 215, 228, 231, 302, 308, 310, 311, 314, 317, 318, 322,
      323, 326, 327, 328, 329, 330, 331, 332, 333, 401, 402, 411, 412, 501, 502, 503, 506, 507, 511, 512, 513, 516,
      517, 521, 605, 612, 703, 706, 707, 712, 715, 716, 805, 814, 819, 904, 905, 908, 913, 914, 917, 919, 925}},
};
constexpr const char* kDefaultDeathSound = "yx/guaiwu/siwang/3.mp3";

// File N of a voice type: the character kinds whose name key plays it.
struct VoiceRow {
  int file;
  // Indexed by voice type minus 1. A kind may sit in different rows for different types: kind 8
  // has file 2 for type 1 but file 1 for type 2.
  std::vector<int> kinds[4];
};
// File 17 has no row because voiceFile returns it when nothing matches. An empty list, as for file
// 12 with type 2, never matches.
const VoiceRow kVoices[] = {
    {1, {{15}, {8, 15, 24, 29}, {15}, {15}}},
    {2, {{4, 8, 13}, {13}, {4, 8, 13}, {13}}},
    {3, {{19}, {4, 19}, {19}, {4, 19}}},
    {4, {{35, 39}, {5, 10, 25, 34, 35, 37, 38, 39}, {10, 35, 39}, {5, 35, 36, 39}}},
    {5, {{6}, {6}, {6}, {6}}},
    {6,
     {{10, 22, 25, 26, 28, 29, 30, 31, 34, 37, 38},
      {26, 30, 31, 36},
      {22, 25, 26, 28, 29, 30, 31, 34},
      {23, 30, 31, 34}}},
    {7, {{17}, {17}, {17}, {17}}},
    {8, {{1}, {1}, {1}, {1, 8, 24, 29}}},
    {9, {{23}, {33}, {23, 33}, {26, 33}}},
    {10, {{5, 14}, {14, 23, 28}, {5, 14}, {14, 25, 28}}},
    {11, {{12, 32}, {9, 12, 32}, {12, 32}, {9, 12, 32}}},
    {12, {{9, 24}, {}, {9, 24}, {}}},
    {13, {{18}, {18, 22}, {18}, {18}}},
    {14, {{20}, {20}, {20}, {20}}},
    {15, {{7, 21, 36}, {7, 21}, {7, 21, 36}, {7}}},
    {16, {{2, 3}, {2, 3}, {2, 3}, {2, 3, 21, 22}}},
    {18, {{33}, {}, {}, {}}},
};
constexpr int kDefaultVoice = 17;
// Indexed by voice type minus 1; types 1 and 3 share a folder.
constexpr const char* kVoiceFolders[] = {"yx/renwu/jineng/", "yx/renwu/zimu/", "yx/renwu/jineng/",
                                         "yx/renwu/renpugong/"};

// Looks a kind up in PeopleList once and keeps the key for the rest of the run. The returned
// reference stays valid because std::map does not move its entries on insertion and none is
// erased. Each kind asked for must exist in the list, since the result is dereferenced at once.
const std::string& kindNameKey(int kind) {
  static std::map<int, std::string> keys;
  auto found = keys.find(kind);
  if (found == keys.end()) found = keys.emplace(kind, PeopleList::getPeopleByName(kind)->nameKey).first;
  return found->second;
}

// A monster's sound named by a field it may leave empty (no folder, number 0): the name would be
// one no pack holds, such as "yx/guaiwu//guaizimu.mp3", so it plays nothing and is logged once.
std::string unnamedSound(const char* what, const Monster& m) {
  // The key includes the missing item, so a missing cry folder and a missing attack sound are
  // logged separately.
  engine::logOnce(engine::LogLevel::Warning, std::string("monster-sound:") + what,
                  "battle: a monster without %s plays none (first: monster %d)", what, m.id);
  return {};
}

std::string monsterCry(const Monster& m) {
  if (m.animKey2.empty()) return unnamedSound("a cry folder", m);
  return engine::format("yx/guaiwu/%s/guaizimu.mp3", m.animKey2.c_str());
}

std::string monsterAttackSound(const Monster& m) {
  // Tested before the path is formatted, otherwise 1000 would become "yx/guaiwu/gongji/1000.mp3".
  if (m.attackSound == kSpecialSound) return "yx/renwu/" + kindNameKey(kKind15) + "/renpugong.mp3";
  if (m.attackSound <= 0) return unnamedSound("an attack sound", m);
  return engine::format("yx/guaiwu/gongji/%d.mp3", m.attackSound);
}

std::string monsterSkillSound(const Monster& m) {
  // The special value borrows a file from the attack folder; other positive numbers name files in
  // the buff folder, so 3 gives "yx/guaiwu/buff/3.mp3".
  if (m.skillSound == kSpecialSound) return "yx/guaiwu/gongji/4.mp3";
  if (m.skillSound <= 0) return unnamedSound("a skill sound", m);
  return engine::format("yx/guaiwu/buff/%d.mp3", m.skillSound);
}

std::string monsterDeathSound(const Monster& m) {
  for (const DeathRow& row : kDeathSounds) {
    if (listed(row.ids, m.id)) return row.file;
  }
  return kDefaultDeathSound;
}

std::string monsterSound(int event, const Monster& m) {
  switch (event) {
    case 4:
    case 5:
      return monsterCry(m);
    case 9:
    case 10:
      return monsterAttackSound(m);
    case 11:
      return monsterSkillSound(m);
    default:
      // Of the events without a file in kEvents, only 12 has no case above and lands here.
      return monsterDeathSound(m);
  }
}

}  // namespace

BattleSound battleSound(int event, const Monster* monster) {
  for (const SoundRow& row : kEvents) {
    if (row.event != event) continue;
    // Fixed files are returned before the monster is looked at, so these events work with a null
    // monster.
    if (row.file) return {row.kind, row.file};
    if (!monster) return {};
    const std::string file = monsterSound(event, *monster);
    // Without this check the caller would get Kind::Effect with an empty path.
    if (file.empty()) return {};
    return {row.kind, file};
  }
  return {};
}

std::string voiceFile(int type, const std::string& nameKey) {
  if (type < 1 || type > 4) return {};
  if (nameKey.empty()) return engine::format("%s%d.mp3", kVoiceFolders[type - 1], kDefaultVoice);
  for (const VoiceRow& row : kVoices) {
    for (int kind : row.kinds[type - 1]) {
      // Compares name keys, not kind numbers, so the first kind in table order with this key
      // decides. With type 1, the key of kind 19 gives "yx/renwu/jineng/3.mp3", unless an earlier
      // kind has the same key.
      if (kindNameKey(kind) == nameKey) return engine::format("%s%d.mp3", kVoiceFolders[type - 1], row.file);
    }
  }
  return engine::format("%s%d.mp3", kVoiceFolders[type - 1], kDefaultVoice);
}
