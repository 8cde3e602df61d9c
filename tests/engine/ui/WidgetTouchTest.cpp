/*
 * Injects touches through the director and checks which widgets hear them and in what order.
 * Widgets made by addWidget write "name:phase" or "name:click" into the fixture's shared event
 * log, and most tests compare that log with an expected sequence after a frame has run. Around
 * this, the tests vary what stands between a touch and its widget: scale, z order, enabling,
 * visibility, swallowing, clipping and removal from the scene during a handler. The last ones
 * check lookup by name and the frame in which work started by a click first advances.
 */
#include <string>
#include <vector>

#include "engine/actions/InstantActions.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetFinder.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::InputEvent;
using engine::Layout;
using engine::Widget;
using Type = Widget::TouchEventType;

class WidgetTouch : public testing_support::EngineTest {
 protected:
  // A 100 x 100 touch-enabled widget whose bottom-left corner is at (x, y).
  Widget* addWidget(engine::Node* parent, const std::string& name, float x, float y, int z = 0) {
    Widget* w = Widget::create();
    w->setName(name);
    w->setAnchorPoint({0, 0});
    w->setContentSize({100, 100});
    w->setPosition(x, y);
    w->setTouchEnabled(true);
    // The name is captured by value because the parameter may refer to a temporary that is gone
    // when a touch arrives. The fixture is captured by pointer, so its log has to outlive the
    // widget's listeners.
    w->addTouchEventListener([this, name](engine::Ref*, Type type) { events.push_back(name + ":" + phase(type)); });
    w->addClickEventListener([this, name](engine::Ref*) { events.push_back(name + ":click"); });
    parent->addChild(w, z);
    return w;
  }

  static std::string phase(Type type) {
    switch (type) {
      case Type::Began:
        return "began";
      case Type::Moved:
        return "moved";
      case Type::Ended:
        return "ended";
      case Type::Canceled:
        return "cancelled";
    }
    return "?";
  }

  void down(float x, float y) { director->injectInput(InputEvent::touch(InputEvent::Type::TouchDown, {x, y})); }
  void move(float x, float y) { director->injectInput(InputEvent::touch(InputEvent::Type::TouchMove, {x, y})); }
  void up(float x, float y) { director->injectInput(InputEvent::touch(InputEvent::Type::TouchUp, {x, y})); }
  // Press and release both go in before the single frame runs, so the log holds the whole press
  // when tap returns and a test can compare it at once.
  void tap(float x, float y) {
    down(x, y);
    up(x, y);
    runFrames(1);
  }

  std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(WidgetTouch, TapReportsBeganEndedAndClick) {
  addWidget(scene, "a", 100, 100);
  tap(150, 150);
  EXPECT_EQ(events, (Events{"a:began", "a:ended", "a:click"}));
}

TEST_F(WidgetTouch, HitTestUsesContentRectangleInWorldSpace) {
  Widget* w = addWidget(scene, "a", 100, 100);
  // The anchor at the bottom-left corner keeps (100, 100) fixed while the widget grows, so only
  // the far edges move: 100 + 100 * 2 = 300.
  w->setScale(2);  // now covers 100..300
  struct Case {
    float x, y;
    // The misses lie one unit outside the left, right and bottom edges, and the hits one unit
    // inside two corners. Whether a point exactly on an edge counts is left open.
    bool hit;
  } cases[] = {{99, 150, false}, {101, 101, true}, {299, 299, true}, {301, 200, false}, {200, 99, false}};
  for (const Case& c : cases) EXPECT_EQ(w->hitTest({c.x, c.y}), c.hit) << c.x << "," << c.y;
}

TEST_F(WidgetTouch, SlidingOffBeforeReleaseCancels) {
  addWidget(scene, "a", 100, 100);
  down(150, 150);
  move(160, 150);
  // (400, 400) is outside the 100..200 square, yet the pressed widget still hears this move. Only
  // the release out there turns the press into a cancel, with no click.
  move(400, 400);
  up(400, 400);
  runFrames(1);
  EXPECT_EQ(events, (Events{"a:began", "a:moved", "a:moved", "a:cancelled"}));
}

TEST_F(WidgetTouch, DisabledInvisibleOrUntouchableWidgetsLetTouchesThrough) {
  addWidget(scene, "below", 100, 100, 0);
  Widget* top = addWidget(scene, "top", 100, 100, 1);
  top->setEnabled(false);
  tap(150, 150);
  // Each round restores the property switched off before and switches off another, so each of the
  // three is shown to let the touch through by itself.
  top->setEnabled(true);
  top->setVisible(false);
  tap(150, 150);
  top->setVisible(true);
  top->setTouchEnabled(false);
  tap(150, 150);
  EXPECT_EQ(events, (Events{"below:began", "below:ended", "below:click", "below:began", "below:ended", "below:click",
                            "below:began", "below:ended", "below:click"}));
}

TEST_F(WidgetTouch, DisabledAncestorDisablesChildren) {
  Layout* panel = Layout::create();
  panel->setContentSize({400, 400});
  scene->addChild(panel);
  addWidget(panel, "child", 100, 100);
  // The child keeps its own enabled flag and lies under the tap; only the state of its ancestor
  // keeps the log empty.
  panel->setEnabled(false);
  tap(150, 150);
  EXPECT_TRUE(events.empty());
}

TEST_F(WidgetTouch, SwallowingHidesTheTouchFromWidgetsBelow) {
  addWidget(scene, "below", 100, 100, 0);
  Widget* top = addWidget(scene, "top", 100, 100, 1);
  tap(150, 150);
  EXPECT_EQ(events, (Events{"top:began", "top:ended", "top:click"}));
  events.clear();
  // Swallowing is on unless switched off, as the first tap showed. Without it the began phase
  // reaches both widgets, top first, and on release the top one gets its ended and its click
  // before the lower one hears anything.
  top->setSwallowTouches(false);
  tap(150, 150);
  EXPECT_EQ(events, (Events{"top:began", "below:began", "top:ended", "top:click", "below:ended", "below:click"}));
}

TEST_F(WidgetTouch, ClippingParentHidesTouchesOutsideIt) {
  Layout* panel = Layout::create();
  panel->setContentSize({150, 150});
  panel->setClippingEnabled(true);
  scene->addChild(panel);
  addWidget(panel, "child", 100, 100);  // sticks out of the panel above 150
  // The child spans 100..200 and the panel ends at 150, so (180, 180) is inside the child but
  // clipped away, while (120, 120) is inside both.
  tap(180, 180);
  EXPECT_TRUE(events.empty());
  tap(120, 120);
  EXPECT_EQ(events, (Events{"child:began", "child:ended", "child:click"}));
}

TEST_F(WidgetTouch, WidgetRemovingItsParentInItsHandlerStaysValid) {
  Layout* panel = Layout::create();
  panel->setContentSize({400, 400});
  scene->addChild(panel);
  Widget* w = addWidget(panel, "a", 100, 100);
  // This takes the place of the touch listener set by addWidget, so each phase is logged once. The
  // click listener stays and still fires after the panel has been removed in the ended phase.
  w->addTouchEventListener([&](engine::Ref* sender, Type type) {
    events.push_back("a:" + phase(type));
    if (type == Type::Ended) panel->removeFromParent();
    // The sender is still usable after its subtree left the scene.
    static_cast<Widget*>(sender)->setName("after");
  });
  tap(150, 150);
  EXPECT_EQ(events, (Events{"a:began", "a:ended", "a:click"}));
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  runFrames(2);
  // Nothing is left at this spot, so the log has to stay at the three entries of the first tap.
  tap(150, 150);
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(WidgetTouch, FinderSearchesTheWholeTree) {
  Layout* panel = Layout::create();
  panel->setName("panel");
  scene->addChild(panel);
  Layout* inner = Layout::create();
  panel->addChild(inner);
  Widget* deep = addWidget(inner, "deep", 0, 0);
  engine::Node* plain = engine::Node::create();
  plain->setName("plain");
  inner->addChild(plain);
  EXPECT_EQ(engine::seekWidgetByName(scene, "deep"), deep);
  // The plain node has this name but is no Widget, so the widget search passes over it and the
  // node search finds it.
  EXPECT_EQ(engine::seekWidgetByName(scene, "plain"), nullptr);
  EXPECT_EQ(engine::seekNodeByName(scene, "plain"), plain);
  EXPECT_EQ(engine::seekWidgetByName(scene, "panel"), panel);
  EXPECT_EQ(engine::seekWidgetByName(nullptr, "panel"), nullptr);
}

}  // namespace

namespace {

// A tap handler runs in the input step of its frame; what it starts first advances in the next.
TEST_F(WidgetTouch, WorkStartedByATapBeginsInTheNextFrame) {
  Widget* w = addWidget(scene, "a", 100, 100);
  int steps = 0, updates = 0;
  w->addClickEventListener([&](engine::Ref*) {
    w->schedule([&](float) { ++updates; }, 0, "count");
    w->runAction(engine::CallFunc::create([&] { ++steps; }));
  });
  tap(150, 150);
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(updates, 0);
  // The tap used up the frame in which the handler ran; this is the first one after it, and both
  // kinds of work advance exactly once.
  runFrames(1);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(updates, 1);
}

}  // namespace
