/*
 * Runs the interpreter's item events: taking from a container, losing items, getting the backpack
 * back after the illusion, and receiving gifts. Most tests put their events into step 0 of script
 * 40 and execute it directly; the gift tests set the current script themselves and call the
 * panel's callback. Results are read from the item table in state, from the saved item list and
 * from the presenter's lines, whose order shows whether a step ended or still waits for a panel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/store/Store.h"
#include "tests/map/InterpreterFixture.h"

namespace {

using map_test::event;
using Lines = std::vector<std::string>;

// One-step scripts on (5, 6), above the lead, run as the search would run them.
class ItemEventsTest : public map_test::InterpreterTest {
 protected:
  void SetUp() override {
    InterpreterTest::SetUp();
    presenter.onHandBack = nullptr;
    list(40, 5, 6);
  }

  // Replaces step 0 each time, so a test can run several different steps one after another. The
  // header is built by hand with the tile that SetUp listed, which makes the progress key 5_6_40.
  void runStep(std::vector<MyEvent> events) {
    table[40].steps[0] = std::move(events);
    Script header = answer(-1, 40);
    header.foundAt = engine::Vec2(5, 6);
    interpreter.executeScript(header);
  }

  // A bare item with id and count. Stack size and kind are taken from state.props, where the tests
  // set them.
  static Prop item(int id, int count) {
    Prop p;
    p.id = id;
    p.count = count;
    return p;
  }
};

TEST_F(ItemEventsTest, AContainerGivesWhatItStillHolds) {
  // Records are parted by underscores, and each holds an id and a count with a comma after both:
  // "3,2," is two of item 3.
  mapStore().setString("map1_5_6_decoration_props", "3,2,_7,1,_99,4,");
  MyEvent get = event(EventType::GetItems);
  runStep({get});
  // No "hand back" yet: the step stays open while the settlement screen shows what was found.
  EXPECT_EQ(presenter.lines, (Lines{"pause", "glint 5,6", "settlement container"}));
  EXPECT_EQ(presenter.settlementLoot.at(3).count, 2);
  EXPECT_EQ(presenter.settlementLoot.at(7).count, 1);
  EXPECT_TRUE(state.isEventSettlement);
  EXPECT_TRUE(state.itemEventGoOn);

  // The screen's close hands over to the special item panel, which ends the step.
  interpreter.showSpecialItemTips(6);
  EXPECT_EQ(presenter.lines.back(), "hand back");
}

TEST_F(ItemEventsTest, LosingItemsStopsAtNothingAndWearsToolsOut) {
  // 41 in stacks of 20 is two full stacks and one piece of a third. Losing one leaves 40, exactly
  // two stacks, and that tool counts as worn out. Item 18 has 3 and loses 5, so it stops at 0 and
  // wears out too.
  state.props[17].stackSize = 20;
  state.props[17].count = 41;
  state.props[18].stackSize = 10;
  state.props[18].count = 3;
  state.props[2].kindLetter = "N";
  state.props[2].count = 1;
  MyEvent lose = event(EventType::LoseItem);
  lose.props = {item(17, 1), item(18, 5), item(2, 1), item(500, 1)};
  runStep({lose});
  EXPECT_EQ(state.props[17].count, 40);
  EXPECT_EQ(state.props[18].count, 0);
  // Item 17 alone remains in the saved list: items at zero are left out, and id 500 leaves no
  // trace.
  EXPECT_EQ(engine::Store::select().getString("WP_List"), "17,40");
  EXPECT_TRUE(engine::Store::select().getBool("note_lvdian"));
  // Both tools wore out; a step of events that leave the end to others still ends.
  EXPECT_EQ(std::count(presenter.lines.begin(), presenter.lines.end(), "float -1"), 2);
  EXPECT_EQ(presenter.lines.back(), "hand back");

  state.props[17].count = 41;
  // Using up the begun stack is not enough by itself: 41 less 2 is 39, which passes over 40, and
  // no wear is expected.
  lose.props = {item(17, 2)};
  presenter.lines.clear();
  runStep({lose, event(EventType::OpenFog)});
  EXPECT_EQ(std::count(presenter.lines.begin(), presenter.lines.end(), "float -1"), 0);
  // Two events in one step still hand back once between them.
  EXPECT_EQ(std::count(presenter.lines.begin(), presenter.lines.end(), "hand back"), 1);
}

TEST_F(ItemEventsTest, TheBackpackComesBackFromTheIllusion) {
  engine::Store::select().setString("HUANJ_OPEN", "a");
  // The counts set aside in the two keys return as items 16 and 22. The rebuilt table is saved at
  // once, in id order, as "16,3_22,9".
  engine::Store::select().setInt("HUANJ_HUOBA", 3);
  engine::Store::select().setInt("HUANJ_GANLIANG", 9);
  state.isHuanjing = true;
  state.isDarkDebuff = true;
  runStep({event(EventType::RebuildBackpack, false)});
  EXPECT_EQ(state.props[16].count, 3);
  EXPECT_EQ(state.props[22].count, 9);
  // Leaving the illusion clears both flags and empties the stored switch, so neither state nor
  // store still claims it is open.
  EXPECT_FALSE(state.isHuanjing);
  EXPECT_FALSE(state.isDarkDebuff);
  EXPECT_EQ(engine::Store::select().getString("HUANJ_OPEN"), "");
  EXPECT_EQ(engine::Store::select().getString("WP_List"), "16,3_22,9");
  // It goes on whatever its own flag says.
  EXPECT_EQ(stepOf("5_6_40"), 1);
}

TEST_F(ItemEventsTest, TheGiftPanelAddsTheGiftsAndHandsOverTheSpecialOnes) {
  // The gifts are a whole item table indexed by id, with zero for what is not given, so adding
  // them is a sum entry by entry: item 4 goes from 1 to 3.
  state.promptProps = state.emptyPropList;
  state.promptProps[4].count = 2;
  state.promptProps[5].count = 1;
  state.promptProps[5].kindLetter = "L";
  state.props[4].count = 1;
  // The callback is called without executeScript before it, so the current script and its tile
  // must be set here for the step to be found.
  state.currentScript = answer(-1, 40);
  state.currentScript.foundAt = engine::Vec2(5, 6);
  table[40].steps[0] = {event(EventType::GetItemsAndPrompt)};
  interpreter.eventGetItemsAndPromptCallBack(false);
  EXPECT_EQ(state.props[4].count, 3);
  EXPECT_EQ(state.props[5].count, 1);
  // The special item's panel now holds the step, so there is no hand back among the lines.
  EXPECT_EQ(presenter.lines, (Lines{"sound 7", "pause", "special item 5 mode 2", "bottom bar"}));
  interpreter.showSpecialItemCallBack(2);
  EXPECT_EQ(stepOf("5_6_40"), 0);  // mode 2 does not go on
}

// A gift counts towards the collection achievement of its item when the carried count moved since
// the panel opened, and only when the panel's snapshot is a whole item table.
TEST_F(ItemEventsTest, GiftsCountTheirCollectionAchievements) {
  struct Case {
    const char* name;
    size_t snapshot;
    int item;
    bool counts;
  };
  const Case cases[] = {
      {"a treasure", 447, 88, true},
      {"a relic", 447, 81, true},
      {"a plain item", 447, 22, false},
      {"a short snapshot", 30, 88, false},
  };
  for (const Case& c : cases) {
    state.emptyPropList = map_test::emptyItems(447);
    state.props = state.emptyPropList;
    // Copies the first entries of the table as it stood before the gift. With 30 of them, item 88
    // has no earlier count to compare with, and nothing is counted.
    state.eventProps.assign(state.props.begin(), state.props.begin() + static_cast<long>(c.snapshot));
    state.promptProps = state.emptyPropList;
    // The carried count is 0 after the reset, so the gift moves it to 3, which is the change the
    // achievement depends on.
    state.promptProps[c.item].count = 3;
    state.currentScript = answer(-1, 40);
    state.currentScript.foundAt = engine::Vec2(5, 6);
    table[40].steps[0] = {event(EventType::GetItemsAndPrompt)};
    presenter.lines.clear();
    interpreter.eventGetItemsAndPromptCallBack(true);
    // Looks for achievement 12 for item 88 and for 11 with the other items.
    const bool counted = std::find(presenter.lines.begin(), presenter.lines.end(),
                                   "achievement " + std::to_string(c.item == 88 ? 12 : 11)) != presenter.lines.end();
    EXPECT_EQ(counted, c.counts) << c.name;
  }
}

}  // namespace
