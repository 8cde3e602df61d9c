/*
 * Follows touches and key events from injection to listeners bound to nodes in the scene. Injected
 * events wait until the next frame, when they are offered to the listeners from the topmost node
 * down. Returning true from onTouchBegan claims a touch, which entitles the listener to its end; a
 * claim by a swallowing listener also hides the touch from those below. The fixture records both
 * stages by name, so tests compare who heard what and in which order.
 */
#include <string>
#include <vector>

#include "engine/input/EventListener.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::EventListenerTouchOneByOne;
using engine::InputEvent;
using engine::Node;

class TouchDispatch : public testing_support::EngineTest {
 protected:
  // A listener on a new child of the scene that records its name and claims (or not) the touch.
  Node* addListener(const std::string& name, int z, bool claims, bool swallows) {
    Node* node = Node::create();
    scene->addChild(node, z);
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallows);
    // Name and claim are copied, since the parameters are gone when a touch arrives; the fixture
    // is reached through its pointer.
    listener->onTouchBegan = [=, this](engine::Touch*, engine::Event*) {
      seen.push_back(name);
      return claims;
    };
    listener->onTouchEnded = [=, this](engine::Touch*, engine::Event*) { ended.push_back(name); };
    director->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node);
    return node;
  }

  void tap(float x, float y) {
    // Down and up are both queued before the frame runs, so one frame handles the whole tap.
    director->injectInput(InputEvent::touch(InputEvent::Type::TouchDown, {x, y}));
    director->injectInput(InputEvent::touch(InputEvent::Type::TouchUp, {x, y}));
    runFrames(1);
  }

  std::vector<std::string> seen, ended;
};

TEST_F(TouchDispatch, TopMostFirstAndSwallowStops) {
  addListener("bottom", 0, true, false);
  addListener("top", 5, true, true);
  addListener("middle", 2, false, true);
  tap(10, 10);
  // "middle" would refuse the touch, but it is never asked, because "top" has claimed and
  // swallowed it.
  EXPECT_EQ(seen, (std::vector<std::string>{"top"}));
  EXPECT_EQ(ended, (std::vector<std::string>{"top"}));
}

TEST_F(TouchDispatch, NonSwallowingClaimsShareTheTouch) {
  addListener("bottom", 0, true, false);
  addListener("top", 5, true, false);
  tap(10, 10);
  EXPECT_EQ(seen, (std::vector<std::string>{"top", "bottom"}));
  EXPECT_EQ(ended, (std::vector<std::string>{"top", "bottom"}));
}

TEST_F(TouchDispatch, PausedOrOffStageNodesHearNothing) {
  Node* paused = addListener("paused", 1, true, true);
  paused->pause();
  Node* removed = addListener("removed", 2, true, true);
  // Without cleanup, the node leaves the stage with nothing explicitly cancelled, so being off
  // stage must be enough to silence its listener.
  removed->removeFromParentAndCleanup(false);
  tap(1, 1);
  EXPECT_TRUE(seen.empty());
}

TEST_F(TouchDispatch, ListenerRemovingItsNodeInBeganGetsNoEnded) {
  Node* node = Node::create();
  scene->addChild(node);
  auto* listener = EventListenerTouchOneByOne::create();
  listener->onTouchBegan = [&](engine::Touch*, engine::Event*) {
    node->removeFromParent();
    // The touch is claimed, so an end would normally follow; it is the removal that must hold it
    // back, even though the up event is already queued.
    return true;
  };
  listener->onTouchEnded = [&](engine::Touch*, engine::Event*) { ended.push_back("late"); };
  director->getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node);
  tap(1, 1);
  EXPECT_TRUE(ended.empty());
}

TEST_F(TouchDispatch, BackKeyReachesKeyboardListeners) {
  Node* node = Node::create();
  scene->addChild(node);
  auto* keys = engine::EventListenerKeyboard::create();
  int released = 0;
  keys->onKeyReleased = [&](engine::KeyCode code, engine::Event*) { released = static_cast<int>(code); };
  director->getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, node);
  director->injectInput(InputEvent::keyEvent(InputEvent::Type::KeyUp, engine::KeyCode::Back));
  runFrames(1);
  // The number that KeyCode::Back converts to. The variable starts at 0, so an event that never
  // arrived would fail here too.
  EXPECT_EQ(released, 6);
}

}  // namespace
