#include <gtest/gtest.h>

#include "battle/BattleSounds.h"
#include "catalog/PeopleList.h"

namespace {

using Kind = BattleSound::Kind;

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
  const Monster special = monsterWith(160, 1000, 1000, "shimianhou");
  struct Case {
    int event;
    const Monster* monster;
    Kind kind;
    std::string file;
  };
  const std::string kind15Voice = "yx/renwu/" + PeopleList::getPeopleByName(15)->nameKey + "/renpugong.mp3";
  const Case cases[] = {
      {1, nullptr, Kind::Music, "yx/zhandou/zhandou.mp3"},
      {2, nullptr, Kind::Effect, "yx/anniu/anniu.mp3"},
      {3, nullptr, Kind::Effect, "yx/anniu/anniu.mp3"},
      {4, &plain, Kind::Effect, "yx/guaiwu//guaizimu.mp3"},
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

TEST(BattleSoundsTest, VoicesGoByTheCharactersNameKey) {
  struct Case {
    int type;
    PeopleName id;
    std::string file;
  };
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
