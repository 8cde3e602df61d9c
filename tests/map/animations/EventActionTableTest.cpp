/*
 * Checks the table lookup by id and variant, which needs no map nodes for the low ids. The
 * timeline cases compare the returned wait, end frame, stop flag and play range; the plain cases
 * cover simple actions and ids that give none. The last tests cover a sound started by the lookup
 * itself and the fields of a caller's record that survive it.
 */
#include <gtest/gtest.h>

#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/layout/ActionTimeline.h"
#include "map/animations/ActionList.h"
#include "tests/support/EngineTest.h"

namespace {

class EventActionTableTest : public testing_support::EngineTest {};

// One expected result: wait is compared with actionParam, endFrame with decorationState and stop
// with actionFlag. The range and loop are read only when started is true.
struct TimelineCase {
  int id;
  int variant;
  int wait;
  int endFrame;
  bool stop;
  bool started;
  int first, last;
  bool loop;
};

TEST_F(EventActionTableTest, TimelineRowsPlayTheirRangeForTheVariant) {
  // The wait is listed apart from the range because they can differ: id 1 plays 885 to 1037 and
  // waits the same 152 frames, but id 47 plays 79 frames and waits 74.
  const TimelineCase cases[] = {
      {1, 5, 152, 1037, true, true, 885, 1037, false}, {41, 5, 152, 1037, true, true, 885, 1037, false},
      {46, 7, 152, 345, true, true, 193, 345, false},  {1, 2, 0, -1, true, false, 0, 0, false},
      {1, 8, 0, -1, true, false, 0, 0, false},         {15, 7, 117, -1, true, true, 1067, 1184, false},
      {15, 1, 118, -1, true, true, 1426, 1544, false}, {21, 3, 175, -1, true, true, 20, 195, false},
      {21, 1, 227, -1, true, true, 20, 195, false},    {21, 2, 0, -1, true, false, 0, 0, false},
      {5, 2, 186, -1, true, true, 190, 376, false},    {7, 4, 186, -1, true, true, 380, 566, false},
      {31, 0, 30, -1, true, true, 226, 255, true},     {47, 3, 74, -1, false, true, 1835, 1914, false},
      {26, 0, 83, -1, false, true, 11, 94, false},     {50, 0, 87, -1, false, true, 5471, 5558, false},
      {9, 0, 100, -1, true, true, 88, 188, false},
  };
  for (const TimelineCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "id " << c.id << " variant " << c.variant);
    MyEventAction result = ActionList::getActionById(c.id, c.variant);
    auto* timeline = dynamic_cast<engine::ActionTimeline*>(result.action);
    ASSERT_NE(timeline, nullptr);
    EXPECT_EQ(result.actionParam, c.wait);
    EXPECT_EQ(result.decorationState, c.endFrame);
    EXPECT_EQ(result.actionFlag, c.stop);
    EXPECT_EQ(timeline->isPlaying(), c.started);
    // A variant without a range, such as id 1 with variant 2, still returns a timeline, but one
    // that isn't playing and has a wait of 0.
    if (!c.started) continue;
    EXPECT_EQ(timeline->getStartFrame(), c.first);
    EXPECT_EQ(timeline->getEndFrame(), c.last);
    EXPECT_EQ(timeline->isLoop(), c.loop);
  }
}

TEST_F(EventActionTableTest, PlainRowsAndIdsWithoutARow) {
  struct Case {
    int id;
    bool hasAction;
    int wait;
  };
  const Case cases[] = {{24, true, 85}, {32, true, 120}, {33, true, 20},   {34, true, 15},
                        {49, true, 5},  {2, false, 0},   {16, false, 0},   {36, false, 0},
                        {0, false, 0},  {54, false, 0},  {10000, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    MyEventAction result = ActionList::getActionById(c.id, 1);
    EXPECT_EQ(result.action != nullptr, c.hasAction);
    EXPECT_EQ(result.actionParam, c.wait);
    EXPECT_EQ(result.decorationState, -1);
    EXPECT_FALSE(result.actionFlag);
  }
  // The fade outlasts its wait: 3.5 s is 105 frames at 30 a second, while the row asks for 85.
  auto* fade = dynamic_cast<engine::FadeTo*>(ActionList::getActionById(24, 1).action);
  ASSERT_NE(fade, nullptr);
  EXPECT_FLOAT_EQ(fade->getDuration(), 3.5f);
}

TEST_F(EventActionTableTest, DoorSoundPlaysAtTheLookup) {
  // The returned action is dropped, so the one recorded sound can only come from the lookup.
  ActionList::getActionById(8, 1);
  std::vector<std::string> lines = engine::AudioEngine::instance().recording()->lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("yx/donghua/men/men2.mp3"), std::string::npos);
}

TEST_F(EventActionTableTest, RecordFormsKeepTheCallersFields) {
  // The name, tile and removal flag must come through unchanged, while the row for id 1, variant 5
  // fills in the wait of 152 and the end frame of 1037.
  MyEventAction request = MyEventAction::creatWithInit(1, true, "box", true);
  request.tile = {20, 14};
  MyEventAction result = ActionList::getActionById(request, 5);
  EXPECT_EQ(result.spriteName, "box");
  EXPECT_TRUE(result.removeWhenDone);
  EXPECT_EQ(result.tile, (engine::Vec2{20, 14}));
  EXPECT_EQ(result.actionParam, 152);
  EXPECT_EQ(result.decorationState, 1037);

  engine::Node* target = engine::Node::create();
  engine::Node* root = engine::Node::create();
  request = MyEventAction::creatWithInit(10014, false, "box");
  // An id above 10000 must leave this field alone, unlike id 1 above, so an arbitrary 77 shows
  // whether it was overwritten. The wait of 90 still comes from the row.
  request.decorationState = 77;
  result = ActionList::getActionById(request, 5, root, target, {target});
  EXPECT_EQ(result.decorationState, 77);
  EXPECT_EQ(result.actionParam, 90);
  EXPECT_NE(result.action, nullptr);
}

}  // namespace
