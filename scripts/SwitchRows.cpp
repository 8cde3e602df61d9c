/*
 * Looks up, from a switch's key, what else goes with setting it: a story episode, map progress, a
 * second switch, an achievement count, a sound, the boss check or a snapshot set. The three public
 * functions are independent lookups over constant tables and the key's text. They write nothing,
 * so carrying out the returned row is left to the caller.
 */
#include "scripts/SwitchRows.h"

#include "scripts/StoryKeys.h"

namespace {

struct ExactRow {
  const char* key;
  SwitchRow row;
};

constexpr SwitchRow episode(int juQing) {
  SwitchRow row;
  row.storyEpisode = juQing;
  return row;
}

// A FirstTime row also turns writeWhenAlreadySet off, so a key that is already set is neither
// counted nor written again; the other counts keep the default true.
constexpr SwitchRow counted(int achievement, SwitchRow::Count count) {
  SwitchRow row;
  row.achievement = achievement;
  row.count = count;
  if (count == SwitchRow::Count::FirstTime) row.writeWhenAlreadySet = false;
  return row;
}

constexpr SwitchRow firstTime(int achievement) {
  return counted(achievement, SwitchRow::Count::FirstTime);
}

constexpr SwitchRow always(int achievement) {
  return counted(achievement, SwitchRow::Count::Always);
}

constexpr SwitchRow withAlsoSet(SwitchRow row, const char* other) {
  row.alsoSet = other;
  return row;
}

constexpr SwitchRow withMapProgress(SwitchRow row, int progress) {
  row.mapProgress = progress;
  return row;
}

constexpr SwitchRow episodeAndFirstTime(int juQing, int achievement) {
  SwitchRow row = firstTime(achievement);
  row.storyEpisode = juQing;
  // Overrides the false left by firstTime: when map3_switch_valtamirenpex is already set,
  // achievement 47 is not counted again, yet the row still asks for the write.
  row.writeWhenAlreadySet = true;
  return row;
}

// Matched by whole key with the first match winning, so a second row for the same key would have
// no effect.
const ExactRow kExactRows[] = {
    {StoryKeys::kMap2CompanionCoffin, episode(7)},
    {"map1_switch_xieyanshiwang", withAlsoSet(episode(6), "map2_transfer_11_15")},
    {"map3_switch_valtamirenpex", episodeAndFirstTime(11, 47)},
    {"map3_switch_jiuyin_5", episode(12)},
    {"map4_switch_bagong", episode(13)},
    {"map3_switch_jiuyin_2", episode(14)},
    {"map4_dravik_si_switch", withMapProgress(episode(15), 5)},
    {"dabaihonghou", always(21)},
    {StoryKeys::kMap2Guardian, firstTime(40)},
    {"map3_switch_xiandao_buff", firstTime(41)},
    {"map3_switch_liangfushan_buff", firstTime(42)},
    {"map3_switch_wuyueningshen", firstTime(43)},
    {StoryKeys::kMap3MainCoffin, firstTime(44)},
    {"map4_switch_bagong_67_10", firstTime(52)},
    {"map4_switch_guihun_close_49_54", firstTime(57)},
    {"map4_switch_ScriptTemplet3074", firstTime(55)},
    {"map4_switch_tanqin_finish", firstTime(58)},
    {"map4_switch_dubo_show_5", firstTime(61)},
    {StoryKeys::kMap3HallCoffins, firstTime(45)},
    {"map3_switch_candang", firstTime(46)},
    {"map3_switch_anmen_135_90", firstTime(49)},
    {"map3_switch_167_48_guancai", firstTime(50)},
    {"mp4_dajingshise_1", firstTime(54)},
    {StoryKeys::kMap5Rescue, firstTime(64)},
};

struct SnapshotRow {
  const char* key;
  const char* map;  // nullptr: on every map
  int set;
};

// A key may have a row in both tables: map3_switch_jiuyin_5 gives episode 12 above and, on map3,
// set 3005 here.
constexpr SnapshotRow kSnapshotRows[] = {
    {"map3_switch_jiuyin_1", "map3", 3001},
    {"map3_switch_jiuyin_2", "map3", 3002},
    {"map3_switch_jiuyin_3", "map3", 3003},
    {"map3_switch_jiuyin_4", "map3", 3004},
    {"map3_switch_jiuyin_5", "map3", 3005},
    {"map3_switch_jiuyin_6", "map3", 3006},
    {"map3_switch_jiuyin_7", "map3", 3007},
    {"map3_switch_jiuyin_8", "map3", 3008},
    {"map3_switch_jiuyin_9", "map3", 3009},
    {"map3_switch_jiuyin_tiangong", "map3", 3010},
    {"map3_script_209_35_shixiang_complete", "map3", 3012},
    {"map3_script_249_35_shixiang_complete", "map3", 3013},
    {"map4_dravik_si_switch", nullptr, 4009},
};

bool contains(const std::string& key, const char* part) {
  return key.find(part) != std::string::npos;
}

}  // namespace

bool isFifthMapSwitch(const std::string& key) {
  return contains(key, "map5_switch_");
}

SwitchRow switchRowFor(const std::string& key) {
  for (const ExactRow& exact : kExactRows) {
    if (key == exact.key) return exact.row;
  }
  // Reached only by keys without an exact row. The two tests below search inside the key, so
  // longer keys that contain the name match as well.
  SwitchRow row;
  if (contains(key, StoryKeys::kMap4CompanionEnd)) row.soundAfter = 32;
  row.endsFifthMapBoss = contains(key, "map5_killed_one_boss");
  return row;
}

int switchSnapshotSet(const std::string& mapName, const std::string& key) {
  for (const SnapshotRow& row : kSnapshotRows) {
    // The null test has to come first, because comparing a std::string with a null pointer is
    // undefined. map3_switch_jiuyin_1 gives 3001 on map3 and 0 elsewhere.
    if (key == row.key && (!row.map || mapName == row.map)) return row.set;
  }
  return 0;
}
