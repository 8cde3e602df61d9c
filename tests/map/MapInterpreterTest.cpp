/*
 * Checks how script keys are read, how the interpreter ends a step, and which handler each event
 * type reaches. The interpreter works on a MapState and reports to a RecordingPresenter, whose
 * lines show which calls were made and in what order.
 */
#include <gtest/gtest.h>

#include <set>

#include "map/MapState.h"
#include "map/interpreter/EventHandlers.h"
#include "map/interpreter/MapInterpreter.h"
#include "tests/map/RecordingPresenter.h"

namespace {

using Lines = std::vector<std::string>;

// The id is the part after the last underscore, or the whole key if there is none; a part that is
// no number gives 0. A search by id returns the first match, so 8 finds "3_4_8" before "5_6_8".
TEST(MapInterpreter, ScriptKeysGiveTheirIds) {
  EXPECT_EQ(MapInterpreter::getScriptIdByString("68_14_1015"), 1015);
  EXPECT_EQ(MapInterpreter::getScriptIdByString("172"), 172);
  EXPECT_EQ(MapInterpreter::getScriptIdByString("3_4_x"), 0);
  const std::vector<std::string> keys = {"1_2_7", "3_4_8", "5_6_8"};
  EXPECT_EQ(MapInterpreter::getScriptStringByVectorString(keys, 8), "3_4_8");
  EXPECT_EQ(MapInterpreter::getScriptStringByVectorString(keys, 9), "");
}

TEST(MapInterpreter, EveryEventOfAStepEndsItAndHandsTheMapBack) {
  MapState state;
  map_test::RecordingPresenter presenter;
  MapInterpreter interpreter(state, presenter);
  // Set beforehand so that the false checked below must come from running the events.
  state.isEventRunning = true;
  MyEvent fog = MyEvent::creatWithInit(EventType::OpenFog);
  MyEvent unknown = MyEvent::creatWithInit(EventType::None);
  interpreter.runStepEvents({fog, unknown});
  EXPECT_EQ(presenter.lines, (Lines{"hand back", "hand back"}));
  EXPECT_FALSE(state.isEventRunning);
}

TEST(MapInterpreter, ScriptsWhoseConditionsDoNotHoldNeitherRunNorHoldTouch) {
  MapState state;
  map_test::RecordingPresenter presenter;
  MapInterpreter interpreter(state, presenter);
  Script first;
  first.id = 1015;
  Script second;
  second.id = 6013;
  interpreter.foundScript({first, second});
  EXPECT_TRUE(presenter.lines.empty());
  // Equality with a default Script is how a state with no script under way reads.
  EXPECT_EQ(state.currentScript, Script());
}

TEST(EventDispatch, EachEventTypeHasOneHandlerInOneFamily) {
  std::set<EventType> listed;
  size_t entries = 0;
  // A new family must be added to this list by hand, or its entries go unchecked.
  for (auto family : {containerHandlers(), flowHandlers(), itemHandlers(), partyHandlers(), sceneHandlers(),
                      teamHandlers(), textHandlers()}) {
    for (const EventHandlerEntry& entry : family) {
      ++entries;
      listed.insert(entry.type);
      EXPECT_NE(entry.type, EventType::None);
      // If two families claimed one type, the lookup could return just one of their handlers, and
      // the other entry would fail here.
      EXPECT_EQ(handlerFor(entry.type), entry.handler) << static_cast<int>(entry.type);
    }
  }
  EXPECT_EQ(listed.size(), entries);  // no type in two families or twice in one
  EXPECT_EQ(handlerFor(EventType::None), &endStepNow);
  EXPECT_EQ(handlerFor(static_cast<EventType>(5)), &endStepNow);  // a number no type has
}

}  // namespace
