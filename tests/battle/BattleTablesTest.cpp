/*
 * Pins the battle's lookup tables with sample ids, covering both ids that have an entry of their
 * own and ids that fall through to a default.
 */
#include <gtest/gtest.h>

#include "battle/BattleTables.h"

namespace {

TEST(BattleTablesTest, DeathAnimationsGoByMonster) {
  struct Case {
    MonsterName id;
    int animation;
  };
  // Several ids may share one animation, as 901, 910 and 30 share 11. Monster 1 shows the ordinary
  // result, 10, and 903 gets it too although its neighbour 901 does not.
  const Case cases[] = {{901, 11}, {910, 11}, {30, 11}, {925, 200}, {306, 100}, {924, 100}, {903, 10}, {1, 10}};
  for (const Case& c : cases) EXPECT_EQ(deathAnimation(c.id), c.animation) << c.id;
}

TEST(BattleTablesTest, NameColoursGoByMonster) {
  struct Case {
    MonsterName id;
    engine::Color4B colour;
  };
  const Case cases[] = {
      {25, {209, 207, 58, 255}}, {919, {179, 34, 34, 255}}, {920, {58, 209, 62, 255}}, {1, {160, 160, 160, 255}}};
  for (const Case& c : cases) {
    const engine::Color4B colour = monsterNameColour(c.id);
    // Only red, green and blue are compared; the alpha in the rows is not checked.
    EXPECT_EQ(colour.r, c.colour.r) << c.id;
    EXPECT_EQ(colour.g, c.colour.g) << c.id;
    EXPECT_EQ(colour.b, c.colour.b) << c.id;
  }
}

TEST(BattleTablesTest, TheBackgroundStandsByMonster) {
  struct Case {
    MonsterName id;
    bool found;
    float y, scale;
    int opacity;
  };
  const Case cases[] = {
      {222, true, 1000, 1.5f, 120}, {4, true, 600, 0.8f, 110},    {230, true, 600, 1.2f, 120},
      {8, true, 400, 1.7f, 120},    {521, true, 1200, 0.8f, 120}, {99999, false, 0, 1, 255},
  };
  for (const Case& c : cases) {
    const BackgroundPlacement placement = backgroundPlacement(c.id);
    EXPECT_EQ(placement.found, c.found) << c.id;
    EXPECT_EQ(placement.y, c.y) << c.id;
    EXPECT_FLOAT_EQ(placement.scale, c.scale) << c.id;
    EXPECT_EQ(placement.opacity, c.opacity) << c.id;
  }
}

TEST(BattleTablesTest, BuffPicturesGoByBuffWithTheIdItselfOtherwise) {
  struct Case {
    int32_t buff;
    int picture;
  };
  // Different buffs can lead to one picture, as 1103 and 1830 both give 102. For 709 and 12345 the
  // id comes back unchanged as the picture number.
  const Case cases[] = {{1103, 102}, {1830, 102}, {900, 702}, {3006, 1111}, {886, 303}, {709, 709}, {12345, 12345}};
  for (const Case& c : cases) EXPECT_EQ(buffPictureNumber(c.buff), c.picture) << c.buff;
}

}  // namespace
