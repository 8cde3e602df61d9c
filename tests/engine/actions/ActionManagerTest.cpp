#include <string>
#include <vector>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace engine;

class ActionManagerOrder : public testing_support::EngineTest {};

// Three endless actions on one node, one or more stopped between frames: the rest keep stepping
// once a frame in the order they were run, and the node is let go with its last action.
TEST_F(ActionManagerOrder, StoppedActionsLeaveTheRestInOrder) {
  struct Case {
    const char* name;
    std::vector<int> stopped;
    std::string framesAfter;
  };
  const Case cases[] = {
      {"the first", {0}, "bc"}, {"the middle", {1}, "ac"},
      {"the last", {2}, "ab"},  {"the first and the last", {0, 2}, "b"},
      {"all", {0, 1, 2}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Node* node = Node::create();
    scene->addChild(node);
    std::string steps;
    std::vector<Action*> actions;
    for (char name : std::string("abc"))
      actions.push_back(node->runAction(RepeatForever::create(CallFunc::create([&steps, name] { steps += name; }))));
    runFrames(1);
    EXPECT_EQ(steps, "abc");
    const unsigned heldWhileRunning = node->getReferenceCount();
    for (int i : c.stopped) node->stopAction(actions[static_cast<size_t>(i)]);
    steps.clear();
    runFrames(2);
    EXPECT_EQ(steps, c.framesAfter + c.framesAfter);
    EXPECT_EQ(node->getNumberOfRunningActions(), c.framesAfter.size());
    EXPECT_EQ(node->getReferenceCount(), heldWhileRunning - (c.framesAfter.empty() ? 1 : 0));
    // A new action joins after those still running.
    node->runAction(RepeatForever::create(CallFunc::create([&steps] { steps += 'd'; })));
    steps.clear();
    runFrames(2);
    EXPECT_EQ(steps, c.framesAfter + "d" + c.framesAfter + "d");
    node->removeFromParent();
  }
}

}  // namespace
