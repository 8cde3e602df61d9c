/*
 * Pins what a script's completion key or a switch key brings about: the snapshot set, the ordered
 * effects such as achievements, and the row that says how a switch write is carried out. Each test
 * walks a list of keys with the expected lookup result and names the key in a failure, so one bad
 * row does not hide the others. The tests themselves build no script and open no store.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripts/ScriptCompletions.h"
#include "scripts/StoryKeys.h"
#include "scripts/SwitchRows.h"

namespace {

using Kind = CompletionEffect::Kind;

TEST(ScriptCompletions, SnapshotSetsBelongToTheirMapAlone) {
  struct Case {
    const char* map;
    const char* key;
    int set;
  };
  // A result of 0 means the pair has no set. The key ending in 47_14_52 gives 1004 on map1 but 0
  // on map2, so the key alone does not decide; the map passed in counts too.
  const Case cases[] = {
      {"map1", "map1_script_68_14_1015_complete", 1001}, {"map1", "map1_script_47_14_52_complete", 1004},
      {"map2", "map1_script_47_14_52_complete", 0},      {"map4", "map4_script_160_36_10107_complete", 4008},
      {"map5", "map4_script_160_36_10107_complete", 0},  {"map1", "map1_script_20_14_1_complete", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(completionSnapshotSet(c.map, c.key), c.set) << c.map << " " << c.key;
}

TEST(ScriptCompletions, EffectsComeInTheOrderOfTheRows) {
  struct Case {
    const char* key;
    std::vector<CompletionEffect> effects;
  };
  const Case cases[] = {
      {"map1_script_68_14_1015_complete", {{Kind::Achievement, 26}}},
      {"map2_script_142_25_5035_complete", {{Kind::Achievement, 38}, {Kind::Achievement, 26}}},
      {"map1_script_98_25_172_complete", {{Kind::Achievement, 29}}},
      {"map2_script_9_87_5040_complete", {{Kind::StoryEpisode, 10}}},
      {"outdoor_map1_script_8_21_8527_complete", {{Kind::StatisticsHook, 3003}, {Kind::Achievement, 11}}},
      {"outdoor_map1_script__complete", {{Kind::Achievement, 23}}},
      {"map1_script_20_14_1_complete", {}},
  };
  // Vectors compare element by element, so 38 before 26 is part of the expectation; a key without
  // effects gives an empty list.
  for (const Case& c : cases) EXPECT_EQ(completionEffects(c.key), c.effects) << c.key;
}

TEST(SwitchRows, ExactKeysThenKeysFoundInsideThenAPlainWrite) {
  struct Case {
    const char* key;
    int episode;
    int progress;
    int achievement;
    SwitchRow::Count count;
    int sound;
    bool boss;
  };
  using C = SwitchRow::Count;
  // The extra letters around map4_switch_tervin_end leave that key to be matched by what it
  // contains. The last key expects zeros, Never and false, which is the plain write.
  const Case cases[] = {
      {StoryKeys::kMap2CompanionCoffin, 7, 0, 0, C::Never, 0, false},
      {"map4_dravik_si_switch", 15, 5, 0, C::Never, 0, false},
      {"dabaihonghou", 0, 0, 21, C::Always, 0, false},
      {StoryKeys::kMap2Guardian, 0, 0, 40, C::FirstTime, 0, false},
      {"map3_switch_candang", 0, 0, 46, C::FirstTime, 0, false},
      {StoryKeys::kMap5Rescue, 0, 0, 64, C::FirstTime, 0, false},
      {"map3_switch_valtamirenpex", 11, 0, 47, C::FirstTime, 0, false},
      {"x_map4_switch_tervin_end_y", 0, 0, 0, C::Never, 32, false},
      {"map5_killed_one_boss", 0, 0, 0, C::Never, 0, true},
      {"map1_switch_21_19kaimen", 0, 0, 0, C::Never, 0, false},
  };
  for (const Case& c : cases) {
    const SwitchRow row = switchRowFor(c.key);
    EXPECT_EQ(row.storyEpisode, c.episode) << c.key;
    EXPECT_EQ(row.mapProgress, c.progress) << c.key;
    EXPECT_EQ(row.achievement, c.achievement) << c.key;
    EXPECT_EQ(row.count, c.count) << c.key;
    EXPECT_EQ(row.soundAfter, c.sound) << c.key;
    EXPECT_EQ(row.endsFifthMapBoss, c.boss) << c.key;
  }
  // alsoSet is a C string, so STREQ compares the text, not the pointers.
  EXPECT_STREQ(switchRowFor("map1_switch_xieyanshiwang").alsoSet, "map2_transfer_11_15");
  // A first-time key that is set already is left alone; the one story key among them is not.
  EXPECT_FALSE(switchRowFor("map3_switch_candang").writeWhenAlreadySet);
  EXPECT_TRUE(switchRowFor("map3_switch_valtamirenpex").writeWhenAlreadySet);
}

TEST(SwitchRows, SnapshotsAndStores) {
  EXPECT_EQ(switchSnapshotSet("map3", "map3_switch_jiuyin_5"), 3005);
  EXPECT_EQ(switchSnapshotSet("map2", "map3_switch_jiuyin_5"), 0);
  // Map and key need not share a prefix: map1 with a map4 key has a set, while map2 with a map3
  // key has none.
  EXPECT_EQ(switchSnapshotSet("map1", "map4_dravik_si_switch"), 4009);
  EXPECT_EQ(switchSnapshotSet("map3", "map3_switch_candang"), 0);
  EXPECT_TRUE(isFifthMapSwitch("map5_switch_boss_14_167"));
  EXPECT_FALSE(isFifthMapSwitch("map5_killed_one_boss"));
  EXPECT_FALSE(isFifthMapSwitch(StoryKeys::kMap5Rescue));
}

}  // namespace
