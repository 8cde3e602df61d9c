/*
 * Checks the map events with ids above 10000, which act on the scene's nodes as well as returning
 * an action and a frame count. The first tests only look entries up; the later ones use run(),
 * which also starts the returned action on the target, and then step time to see what is left.
 * Several events work in pairs, where one leaves named nodes and a later one takes them away, so
 * the order of the runs matters.
 */
#include <gtest/gtest.h>

#include "engine/actions/IntervalActions.h"
#include "engine/core/Director.h"
#include "map/animations/ActionList.h"
#include "map/animations/MapEventActionTable.h"
#include "tests/map/animations/AnimationFixture.h"

namespace {

class MapEventTableTest : public AnimationTest {
 protected:
  // Some entries return no action, hence the check. The result goes back to the caller so that its
  // frame count can be tested too.
  MyEventAction run(int id) {
    MyEventAction result = ActionList::getActionById(id, root, lead, {target});
    if (result.action) target->runAction(result.action);
    return result;
  }
};

TEST_F(MapEventTableTest, FramesAreTheTablesNotTheActionsLength) {
  struct Case {
    int id;
    int frames;
  };
  const Case cases[] = {{10002, 1}, {10005, 240}, {10012, 40}, {10021, 80}, {10031, 120},
                        {10036, 5}, {10040, 30},  {10051, 1},  {10058, 79}, {10059, 90}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // The action is never started, so the frame count is known at the lookup, before any of it has
    // played.
    MyEventAction result = ActionList::getActionById(c.id, root, lead, {target});
    EXPECT_EQ(result.actionId, c.id);
    EXPECT_EQ(result.actionParam, c.frames);
    EXPECT_NE(result.action, nullptr);
    EXPECT_FALSE(result.actionFlag);
  }
}

TEST_F(MapEventTableTest, TargetActionsStopExceptForTheTwoMoves) {
  struct Case {
    int id;
    bool keeps;
  };
  // 10030 and 99999 return no action and yet stop what the target was doing; only 10031 and 10036
  // let it go on.
  const Case cases[] = {{10030, false}, {10014, false}, {99999, false}, {10031, true}, {10036, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Clears the fade that a keeping case leaves behind; without this, 10036 would follow 10031
    // with two actions running instead of one.
    target->stopAllActions();
    target->runAction(engine::FadeTo::create(10, 0));
    MyEventAction result = ActionList::getActionById(c.id, root, lead, {target});
    EXPECT_EQ(target->getNumberOfRunningActions(), c.keeps ? 1u : 0u);
    if (c.id == 10030 || c.id == 99999) {
      EXPECT_EQ(result.action, nullptr);
      EXPECT_EQ(result.actionParam, 0);
    }
  }
}

TEST_F(MapEventTableTest, EveryRowIdIsAboveTenThousandAndSorted) {
  // Starting at 10000 makes the first row pass the same test as the rest, and the strict
  // comparison also rules out duplicate ids.
  int previous = 10000;
  for (const MapEventRow& row : mapEventRows()) {
    EXPECT_GT(row.id, previous);
    EXPECT_NE(row.id, 10030);
    EXPECT_NE(row.returned, nullptr);
    previous = row.id;
  }
  // Adding or dropping a row fails here until this count is changed with it.
  EXPECT_EQ(mapEventRows().size(), 59u);
}

TEST_F(MapEventTableTest, BlueSoulsGatherWhereTheTilesLoseTheirs) {
  engine::Node* tile = mapNode->getChildByName("d_sprite_2508_6270");
  // Plants a soul on tile (38, 95) for 10006 to take away. The holder gets eight children though
  // only this one was planted.
  tile->addChild(engine::Node::create(), 0, "lanhun");
  run(10006);
  EXPECT_EQ(tile->getChildByName("lanhun"), nullptr);
  engine::Node* holder = root->getChildByName("lanying");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->getChildrenCount(), 8u);
  run(10007);
  runSeconds(1.2f);
  EXPECT_EQ(root->getChildByName("lanying"), nullptr);
}

TEST_F(MapEventTableTest, RedSoulShrinksOnceThenThereIsNothingLeft) {
  engine::Node* tile = mapNode->getChildByName("d_sprite_6468_1320");
  run(10022);
  EXPECT_NE(tile->getChildByName("white_hun"), nullptr);
  EXPECT_NE(tile->getChildByName("Incident33_104"), nullptr);
  // The event asks for a wait of one frame, so the test itself runs on until both nodes have left
  // the tile.
  EXPECT_EQ(run(10023).actionParam, 1);
  runSeconds(0.6f);
  EXPECT_EQ(tile->getChildrenCount(), 0u);
  // With the soul gone, the same id gives no action and a wait of 0.
  MyEventAction again = run(10023);
  EXPECT_EQ(again.action, nullptr);
  EXPECT_EQ(again.actionParam, 0);
}

TEST_F(MapEventTableTest, SmokeFlashRaisesTheTimeScaleForOneFrame) {
  engine::Scheduler& scheduler = director->getScheduler();
  run(10051);
  EXPECT_FLOAT_EQ(scheduler.getTimeScale(), 10);
  runFrames(2);
  EXPECT_FLOAT_EQ(scheduler.getTimeScale(), 1);
}

TEST_F(MapEventTableTest, SmokeFlashGoneEarlyStillPutsTheTimeScaleBack) {
  run(10051);
  // Walks a copy of the child list, because removing a child changes the original during the loop.
  // Taking off the node at this z-order must restore the time scale at once, with no frame run in
  // between.
  for (engine::Node* child : std::vector<engine::Node*>(root->getChildren()))
    if (child->getLocalZOrder() == 666667) child->removeFromParent();
  EXPECT_FLOAT_EQ(director->getScheduler().getTimeScale(), 1);
}

TEST_F(MapEventTableTest, BlueSoulEndingFindsItsTargetGone) {
  run(10029);
  runSeconds(4.5f);
  ASSERT_NE(target->getChildByName("lanhunnode"), nullptr);
  EXPECT_EQ(target->getChildByName("lanhunnode")->getChildrenCount(), 7u);
  run(10042);
  runSeconds(2.5f);
  EXPECT_EQ(target->getChildByName("lanhunnode"), nullptr);

  // The second round removes the target half a second into the ending. The root must still finish
  // with no action running.
  run(10029);
  runSeconds(4.5f);
  run(10042);
  runSeconds(0.5f);
  target->removeFromParent();
  // The tile held the target, so the pointer is cleared once it is taken off.
  target = nullptr;
  runSeconds(2.5f);
  EXPECT_EQ(root->getNumberOfRunningActions(), 0u);
}

TEST_F(MapEventTableTest, QuakesEndWhereTheLayoutPutsTheLayer) {
  for (bool ipad : {false, true}) {
    ActionList::IS_IPAD = ipad;
    // The layer starts at its layout's own place, so a quake that always ended at (0, 0) would
    // fail the second pass.
    host->setPosition(ipad ? engine::Vec2{120, 0} : engine::Vec2{0, 0});
    run(10041);
    runSeconds(0.5f);
    EXPECT_EQ(host->getPosition(), ipad ? (engine::Vec2{120, 0}) : (engine::Vec2{0, 0}));
  }
  // The flag is static and outlives this test, so it is put back for the tests that follow.
  ActionList::IS_IPAD = false;
}

}  // namespace
