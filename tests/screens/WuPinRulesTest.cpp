/*
 * Checks the item rules as plain functions, with no screen or scene behind them: which items a tab
 * shows, how names and texts are taken apart, and how fed items become levels. Several tests walk
 * a table of cases and stream the inputs into the message, so a failing row can be told from the
 * others. The levelling rules build on each other: a roll multiplies the fed experience, the walk
 * carries it over the levels, and the walk's result sets the length of the bar's animation.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/TextSplit.h"
#include "screens/WuPinRules.h"

namespace {

using namespace wupin;

TEST(WuPinRules, TabsFilterByTypeLetterAndTheBagHidesItem70) {
  struct Case {
    const char* type;
    int id;
    int tab;
    bool backpack;
    bool shown;
  };
  // Item 70 has two rows that differ only in the backpack flag, so a failure there points at the
  // hiding of that item and not at tab 0's filter.
  const Case cases[] = {
      {"G", 5, 0, false, true},  {"G", 5, 1, false, true},  {"G", 5, 2, false, false}, {"Z", 5, 3, false, true},
      {"S", 5, 5, false, true},  {"S", 5, 4, false, false}, {"J", 5, 6, false, true},  {"S", 5, 6, false, false},
      {"N", 5, 0, false, false}, {"J", 70, 0, true, false}, {"J", 70, 0, false, true}, {"", 5, 9, false, true},
      {"J", 5, 9, false, false},
  };
  for (const Case& c : cases) {
    WuPinDATA item;
    item.type = c.type;
    item.count = 1;
    EXPECT_EQ(shownInGrid(item, c.id, c.tab, false, c.backpack), c.shown) << c.type << " " << c.id << " tab " << c.tab;
  }
  WuPinDATA none;
  none.type = "G";
  EXPECT_FALSE(shownInGrid(none, 5, 0, false, false)) << "count 0 is never shown";
  none.count = 3;
  EXPECT_FALSE(shownInGrid(none, 5, 0, true, false)) << "the empty bag shows nothing";
}

TEST(WuPinRules, CallbackNamesGiveTabsAndFeedSlots) {
  EXPECT_EQ(tabOfCallbackName("an3"), 3);
  EXPECT_EQ(tabOfCallbackName("an"), 0);
  EXPECT_EQ(tabOfCallbackName("anx"), 0);
  // Digits are read up to the first other character, and a name without any falls back to tab 0.
  EXPECT_EQ(tabOfCallbackName("an12x"), 12);
  EXPECT_EQ(tabOfCallbackName("an1234"), 123) << "three digits at most";
  EXPECT_EQ(feedSlotOfCallbackName("JL_2"), 2);
  // A bad slot gives -1 and not 0, because 0 is a real slot.
  EXPECT_EQ(feedSlotOfCallbackName("JL_3"), -1);
  EXPECT_EQ(feedSlotOfCallbackName("JL_"), -1);
}

TEST(WuPinRules, TextsAreBuiltFromPieces) {
  EXPECT_EQ(infoLine("Note: % here", "worn"), "Note: worn here");
  EXPECT_EQ(infoLine("Note:", "worn"), "Note:worn") << "no % gives an empty second piece";

  WuPinDATA lamp;
  lamp.longText = "Light +# while carried.";
  lamp.level = 10;
  EXPECT_EQ(artefactEffect(lamp, 185, " (next "), "Light +18.0% while carried.");
  lamp.level = 9;
  EXPECT_EQ(artefactEffect(lamp, 185, " (next "), "Light +14.0% (next 18.0%) while carried.");
  lamp.longText = "No mark here.";
  EXPECT_EQ(artefactEffect(lamp, 185, " (next "), "No mark here.");
  lamp.longText = "Two # marks #.";
  // Splitting at # gives three pieces here, and one piece in the text before it.
  EXPECT_EQ(artefactEffect(lamp, 185, " (next "), "Two ") << "any count but two keeps the first piece";
}

TEST(WuPinRules, TheQuantityRunsFromOneToTheMaximum) {
  EXPECT_EQ(quantityAtPercent(0, 5), 1);
  EXPECT_EQ(quantityAtPercent(50, 5), 3);
  EXPECT_EQ(quantityAtPercent(100, 5), 5);
  EXPECT_EQ(quantityAtPercent(100, 1), 1);
  const int percents[] = {0, 25, 50, 75, 100};
  // With a maximum of 5 there are four steps of 25 percent, so 3 pieces stand at 50. A maximum of
  // 1 leaves no step to divide by, and the position is 0.
  for (int q = 1; q <= 5; ++q) EXPECT_EQ(percentOfQuantity(q, 5), percents[q - 1]);
  EXPECT_EQ(percentOfQuantity(1, 1), 0);
}

TEST(WuPinRules, LuckSharesAddUpToAHundred) {
  struct Case {
    int luck;
    Shares shares;
  };
  const Case cases[] = {{0, {69, 25, 5, 1}}, {100, {0, 70, 25, 5}}, {5000, {0, 0, 0, 100}}, {1200, {0, 0, 51, 49}}};
  for (const Case& c : cases) {
    const Shares s = levellingShares(c.luck);
    EXPECT_EQ(s.x1, c.shares.x1) << c.luck;
    EXPECT_EQ(s.x15, c.shares.x15) << c.luck;
    EXPECT_EQ(s.x2, c.shares.x2) << c.luck;
    EXPECT_EQ(s.x3, c.shares.x3) << c.luck;
    EXPECT_EQ(s.x1 + s.x15 + s.x2 + s.x3, 100);
  }
}

TEST(WuPinRules, TheRollTestsItsBoundsInTurn) {
  struct Case {
    int roll;
    int luck;
    int outcome;
  };
  // At luck 0 the bounds are 1, 5 and 25: roll 5 gives outcome 2, 6 gives 1 and 26 gives 0. Luck
  // raises the bounds, so at luck 100 roll 5 reaches outcome 3.
  const Case cases[] = {{1, 0, 3},  {2, 0, 2},   {5, 0, 2},   {6, 0, 1},    {25, 0, 1},
                        {26, 0, 0}, {100, 0, 0}, {5, 100, 3}, {25, 100, 2}, {100, 100, 1}};
  for (const Case& c : cases) EXPECT_EQ(rollGain(c.roll, 10, c.luck).outcome, c.outcome) << c.roll << " " << c.luck;
  EXPECT_EQ(rollGain(10, 7, 0).gain, 10) << "x1.5 truncates";
  EXPECT_EQ(rollGain(1, 7, 0).gain, 21);
}

TEST(WuPinRules, TheLevelWalkCarriesExperienceOverLevels) {
  struct Case {
    int level;
    int exp;
    int gain;
    Walk walk;
  };
  // Level 0 takes 50 experience and level 1 takes 200, so 260 from nothing leaves 10 at level 2.
  // Meeting a bound exactly moves up with 0 left. At level 10 experience goes on adding up without
  // another level.
  const Case cases[] = {
      {0, 40, 10, {1, 0}},
      {0, 40, 70, {1, 60}},
      {9, 29999, 1, {10, 0}},
      {0, 0, 260, {2, 10}},
      {10, 5, 99999999, {10, 100000004}},
      {3, 0, 0, {3, 0}},
  };
  for (const Case& c : cases) {
    const Walk w = levelWalk(c.level, c.exp, c.gain);
    EXPECT_EQ(w.level, c.walk.level) << c.level << "+" << c.gain;
    EXPECT_EQ(w.exp, c.walk.exp) << c.level << "+" << c.gain;
  }
  // A full bar is 40 frames, and the missing 10 of level 0's 50 is a fifth of it.
  EXPECT_EQ(barFrames(0, 40, levelWalk(0, 40, 10)), 9) << "8 frames to the end of level 0, then one";
  EXPECT_EQ(barFrames(0, 0, levelWalk(0, 0, 10)), 9);
  EXPECT_EQ(barFrames(0, 0, levelWalk(0, 0, 260)), 81) << "40 for level 0, 40 for level 1, 10 / 450 of a bar, one more";
}

TEST(WuPinRules, StoreListsHaveOneEntryPerRow) {
  std::vector<WuPinDATA> items(4);
  items[1].level = 10;
  items[2].exp = 7;
  items[3].count = 2.5f;
  // The last entry ends with a comma too, so splitting the list gives an empty extra piece.
  EXPECT_EQ(levelList(items, 3), "0,10,0,");
  EXPECT_EQ(expList(items, 3), "0,0,7,");
  EXPECT_EQ(countList(items, 4), "0.000000,0.000000,0.000000,2.500000,");
  EXPECT_EQ(levelList(items, 9), "0,10,0,0,") << "not past the records";
}

TEST(WuPinRules, TheViewCodeIsThreeNumbers) {
  for (int user : {0, 123456, 99999999}) {
    const std::vector<std::string> parts = splitText(viewCode(user), " ");
    ASSERT_EQ(parts.size(), 3u) << user;
    EXPECT_LE(parts[0].size(), 4u);
    EXPECT_LE(parts[2].size(), 4u);
    for (const std::string& p : parts) EXPECT_EQ(p, std::to_string(std::stoll(p))) << "no leading zeros";
  }
  EXPECT_NE(viewCode(1), viewCode(2));
}

}  // namespace
