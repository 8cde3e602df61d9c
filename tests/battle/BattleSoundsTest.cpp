/*
 * Checks how battle events, monsters and character names turn into sound files, without playing
 * any. battleSound takes an event number and an optional monster and returns both the way to play
 * and the file, while voiceFile takes a voice type and a name key and returns a path. The lookups
 * need no director or store, but the log sink and the memory of lines already logged are shared,
 * so the test of empty fields has to reset them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleSounds.h"
#include "catalog/PeopleList.h"
#include "engine/base/Log.h"

namespace {

using Kind = BattleSound::Kind;

// The third argument fills skillSound and the last one animKey2; the other fields keep their
// defaults.
Monster monsterWith(MonsterName id, int attackSound, int buffSound, const char* voiceFolder) {
  Monster m;
  m.id = id;
  m.attackSound = attackSound;
  m.skillSound = buffSound;
  m.animKey2 = voiceFolder;
  return m;
}

TEST(BattleSoundsTest, EventsPlayTheirFilesTheirWay) {
  const Monster plain = monsterWith(2, 3, 2, "");
  // In the rows below the number 1000 does not turn into a file name: event 11 gives gongji/4.mp3
  // for this monster, where the plain one with skill sound 2 gets buff/2.mp3.
  const Monster special = monsterWith(160, 1000, 1000, "shimianhou");
  struct Case {
    int event;
    const Monster* monster;
    Kind kind;
    std::string file;
  };
  // Built from the catalogue's name key, so the expectation follows the catalogue if that key
  // changes.
  const std::string kind15Voice = "yx/renwu/" + PeopleList::getPeopleByName(15)->nameKey + "/renpugong.mp3";
  const Case cases[] = {
      {1, nullptr, Kind::Music, "yx/zhandou/zhandou.mp3"},
      {2, nullptr, Kind::Effect, "yx/anniu/anniu.mp3"},
      {3, nullptr, Kind::Effect, "yx/anniu/anniu.mp3"},
      {4, &special, Kind::Effect, "yx/guaiwu/shimianhou/guaizimu.mp3"},
      {5, &special, Kind::Effect, "yx/guaiwu/shimianhou/guaizimu.mp3"},
      {6, nullptr, Kind::StopMusicThenEffect, "yx/shengli/shengli.mp3"},
      {7, nullptr, Kind::StopMusicThenEffect, "yx/shibai/shibai.mp3"},
      {8, nullptr, Kind::StopMusicThenEffect, "yx/shibai/mojinfu.mp3"},
      {9, &plain, Kind::Effect, "yx/guaiwu/gongji/3.mp3"},
      {10, &special, Kind::Effect, kind15Voice},
      {11, &plain, Kind::Effect, "yx/guaiwu/buff/2.mp3"},
      {11, &special, Kind::Effect, "yx/guaiwu/gongji/4.mp3"},
      {12, &plain, Kind::Effect, "yx/guaiwu/siwang/2.mp3"},
      {12, &special, Kind::Effect, "yx/guaiwu/siwang/3.mp3"},
      {0, &plain, Kind::None, ""},
      {13, &plain, Kind::None, ""},
  };
  for (const Case& c : cases) {
    const BattleSound sound = battleSound(c.event, c.monster);
    EXPECT_EQ(sound.kind, c.kind) << c.event;
    EXPECT_EQ(sound.file, c.file) << c.event;
  }
  EXPECT_EQ(battleSound(12, nullptr).kind, Kind::None) << "a monster sound needs a monster";
}

// A monster without a cry folder would name "yx/guaiwu//guaizimu.mp3", one without an attack or
// skill sound "yx/guaiwu/gongji/0.mp3": each plays nothing and says so once.
TEST(BattleSoundsTest, SoundsOfEmptyFieldsPlayNothingAndAreLoggedOnce) {
  struct Case {
    int event;
    Monster first, second;
    const char* line;
  };
  const Case cases[] = {
      {4, monsterWith(3, 3, 2, ""), monsterWith(2, 3, 2, ""), "without a cry folder plays none (first: monster 3)"},
      {9, monsterWith(7, 0, 2, "x"), monsterWith(8, 0, 2, "x"),
       "without an attack sound plays none (first: monster 7)"},
      {11, monsterWith(5, 3, 0, "x"), monsterWith(6, 3, 0, "x"), "without a skill sound plays none (first: monster 5)"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> lines;
    // Reset for each case, or a line already logged earlier would stay silent and the count below
    // would be 0.
    engine::resetLogOnce();
    engine::setLogSink([&lines](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    // Three calls with two different monsters must give one line, so the limit holds for the kind
    // of message and not per monster. The line names the monster that came first, 3 before 2 in
    // the first case.
    for (const Monster* m : {&c.first, &c.second, &c.first}) {
      const BattleSound sound = battleSound(c.event, m);
      EXPECT_EQ(sound.kind, Kind::None) << c.event;
      EXPECT_EQ(sound.file, "") << c.event;
    }
    // The sink refers to the local lines, so it is removed before the ASSERT below can leave the
    // function.
    engine::setLogSink({});
    ASSERT_EQ(lines.size(), 1u) << c.event;
    EXPECT_NE(lines[0].find(c.line), std::string::npos) << lines[0];
  }
}

TEST(BattleSoundsTest, VoicesGoByTheCharactersNameKey) {
  struct Case {
    int type;
    PeopleName id;
    std::string file;
  };
  // The type chooses the folder and takes part in the number: character 33 has 18.mp3 for type 1
  // but 9.mp3 for type 3 in the same folder. Characters 8 and 16 share a file for type 4, and type
  // 5 gives an empty path.
  const Case cases[] = {
      {4, 8, "yx/renwu/renpugong/8.mp3"},
      {1, 33, "yx/renwu/jineng/18.mp3"},
      {3, 33, "yx/renwu/jineng/9.mp3"},
      {4, 16, "yx/renwu/renpugong/8.mp3"},
      {4, 316, "yx/renwu/renpugong/17.mp3"},
      {2, 11, "yx/renwu/zimu/17.mp3"},
      {5, 8, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(voiceFile(c.type, PeopleList::getPeopleByName(c.id)->nameKey), c.file) << c.type << " " << c.id;
  }
}

}  // namespace
