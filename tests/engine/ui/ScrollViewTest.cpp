/*
 * Tests scrolling through the position of the view's inner container, and the placing of items in
 * a list built on the same kind of container. The fixture's container is 900 high in a 300 high
 * view, so its y runs from -600, with the top showing, to 0, with the bottom showing. Touches are
 * injected and then worked off by running frames, while a listener collects the events for tests
 * to search.
 */
#include <vector>

#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::InputEvent;
using engine::ListView;
using engine::ScrollView;
using engine::Size;
using engine::Vec2;
using engine::Widget;

class ScrollViewTest : public testing_support::EngineTest {
 protected:
  // A 200 x 300 vertical view at the origin with a 200 x 900 inner container.
  void SetUp() override {
    EngineTest::SetUp();
    view = ScrollView::create();
    view->setContentSize({200, 300});
    view->setInnerContainerSize({200, 900});
    view->addEventListener([this](engine::Ref*, ScrollView::EventType type) { events.push_back(type); });
    scene->addChild(view);
  }

  // Grows as the content moves up, so a finger moving up raises it towards 0.
  float y() const { return view->getInnerContainerPosition().y; }
  void input(InputEvent::Type type, float x, float yy) { director->injectInput(InputEvent::touch(type, {x, yy})); }

  ScrollView* view = nullptr;
  // Collected from set-up onwards, so a test that looks for an event from a later step should
  // clear it first.
  std::vector<ScrollView::EventType> events;
};

// Looks for one occurrence and ignores order and repeats, so tests don't depend on how many scroll
// events a movement makes.
bool has(const std::vector<ScrollView::EventType>& events, ScrollView::EventType type) {
  for (auto e : events)
    if (e == type) return true;
  return false;
}

TEST_F(ScrollViewTest, InnerContainerStartsAtTheTopAndIsNeverSmallerThanTheView) {
  EXPECT_FLOAT_EQ(y(), -600);
  EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 0);
  // A height of 100 is raised to the view's 300. Nothing is left to scroll, so y becomes 0.
  view->setInnerContainerSize({200, 100});
  EXPECT_EQ(view->getInnerContainerSize(), Size(200, 300));
  EXPECT_FLOAT_EQ(y(), 0);
}

TEST_F(ScrollViewTest, ChildrenGoIntoTheContainerAndAreFoundByName) {
  auto* panel = engine::Node::create();
  view->addChild(panel, 0, std::string("Panel_1"));
  EXPECT_EQ(panel->getParent(), view->getInnerContainer());
  // Looks the child up through a base class pointer, to show that the search reaches the
  // container's children from there too.
  engine::Node* asNode = view;
  EXPECT_EQ(asNode->getChildByName("Panel_1"), panel);
  EXPECT_EQ(view->getChildrenCount(), 1u);
}

TEST_F(ScrollViewTest, JumpsAndTimedScrollsReachTheirTargets) {
  view->jumpToBottom();
  EXPECT_FLOAT_EQ(y(), 0);
  EXPECT_TRUE(has(events, ScrollView::EventType::ScrollToBottom));
  // Half of the 600 points of travel from the top: -600 + 300 = -300.
  view->jumpToPercentVertical(50);
  EXPECT_FLOAT_EQ(y(), -300);
  EXPECT_FLOAT_EQ(view->getScrolledPercentVertical(), 50);

  // Drops the events of the jumps, so those found below come from the timed scroll.
  events.clear();
  view->scrollToTop(0.5f, false);  // 15 frames
  runFrames(14);
  EXPECT_GT(y(), -600);
  EXPECT_TRUE(view->isAutoScrolling());
  runFrames(1);
  EXPECT_FLOAT_EQ(y(), -600);
  EXPECT_FALSE(view->isAutoScrolling());
  EXPECT_TRUE(has(events, ScrollView::EventType::ScrollToTop));
  EXPECT_TRUE(has(events, ScrollView::EventType::AutoscrollEnded));
}

// The finger rises from 100 to 300, so y goes from -600 to -400. The later move down by 500 would
// give -900 and is stopped at -600. Inertia is off so that the container stays where the finger
// left it.
TEST_F(ScrollViewTest, DraggingMovesTheContainerWithinItsBounds) {
  view->setInertiaScrollEnabled(false);
  input(InputEvent::Type::TouchDown, 100, 100);
  input(InputEvent::Type::TouchMove, 100, 250);
  input(InputEvent::Type::TouchMove, 120, 300);  // sideways motion is ignored by a vertical view
  runFrames(1);
  EXPECT_FLOAT_EQ(y(), -400);
  EXPECT_FLOAT_EQ(view->getInnerContainerPosition().x, 0);
  EXPECT_TRUE(has(events, ScrollView::EventType::Scrolling));
  // Dragging down past the top edge stops there without bounce.
  input(InputEvent::Type::TouchMove, 120, -200);
  input(InputEvent::Type::TouchUp, 120, -200);
  runFrames(1);
  EXPECT_FLOAT_EQ(y(), -600);
}

TEST_F(ScrollViewTest, BounceLetsTheContainerOvershootAndSettlesBack) {
  view->setBounceEnabled(true);
  input(InputEvent::Type::TouchDown, 100, 200);
  input(InputEvent::Type::TouchMove, 100, 100);  // 100 points past the top edge, followed at half speed
  runFrames(1);
  EXPECT_FLOAT_EQ(y(), -650);
  input(InputEvent::Type::TouchUp, 100, 100);
  runFrames(1);
  EXPECT_TRUE(has(events, ScrollView::EventType::BounceTop));
  // Turns the settling time into frames at 30 a second; the extra one makes up for the fraction
  // the cast cuts off.
  runFrames(static_cast<int>(ScrollView::kBounceBackTime * 30) + 1);
  EXPECT_FLOAT_EQ(y(), -600);
}

// The view takes over a touch that began on a child once it moves far enough. The 10 points of the
// wobble are not made up later: the container moves by 160 - 110 = 50, from -600 to -550. The
// button hears a cancel instead of a normal end, so the drag doesn't count as a click.
TEST_F(ScrollViewTest, DragStartingOnAButtonScrollsAndCancelsTheButton) {
  Widget* button = Widget::create();
  button->setAnchorPoint({0, 0});
  button->setContentSize({200, 100});
  button->setPosition(0, 650);  // shown at 50..150 in the view
  button->setTouchEnabled(true);
  std::vector<Widget::TouchEventType> phases;
  button->addTouchEventListener([&](engine::Ref*, Widget::TouchEventType t) { phases.push_back(t); });
  view->setInertiaScrollEnabled(false);
  view->addChild(button);

  input(InputEvent::Type::TouchDown, 100, 100);
  input(InputEvent::Type::TouchMove, 100, 110);  // a wobble: no scrolling yet
  runFrames(1);
  EXPECT_FLOAT_EQ(y(), -600);
  input(InputEvent::Type::TouchMove, 100, 160);
  input(InputEvent::Type::TouchUp, 100, 160);
  runFrames(1);
  EXPECT_FLOAT_EQ(y(), -550);
  ASSERT_FALSE(phases.empty());
  EXPECT_EQ(phases.front(), Widget::TouchEventType::Began);
  EXPECT_EQ(phases.back(), Widget::TouchEventType::Canceled);
}

// Frames run between the touches so that the movement is spread over time and leaves a speed to
// glide with. The exact distance is left open: the container must go on rising after the release
// without passing its bound at 0.
TEST_F(ScrollViewTest, InertiaKeepsGlidingAfterRelease) {
  input(InputEvent::Type::TouchDown, 100, 100);
  runFrames(1);
  input(InputEvent::Type::TouchMove, 100, 130);
  runFrames(1);
  input(InputEvent::Type::TouchUp, 100, 130);
  runFrames(1);
  float released = y();
  runFrames(30);
  EXPECT_GT(y(), released);
  EXPECT_LE(y(), 0);
}

class ListViewLayout : public testing_support::EngineTest {};

// Positions are read straight after the calls, with no frame in between, so the list has to bring
// its layout up to date by then.
TEST_F(ListViewLayout, StacksItemsFromTheTopWithMarginAndGravity) {
  ListView* list = ListView::create();
  list->setContentSize({300, 200});
  list->setItemsMargin(10);
  list->setGravity(ListView::Gravity::Right);
  for (int i = 0; i < 3; ++i) {
    Widget* item = Widget::create();  // anchor in the middle
    item->setContentSize({100, 50});
    list->pushBackCustomItem(item);
  }
  EXPECT_EQ(list->getInnerContainerSize(), Size(300, 200));  // 170 of items fit in the view
  // The first item's centre is half its height below the top, 200 - 25 = 175, and the next ones
  // follow 50 + 10 lower. Right gravity puts the centres at 300 - 50 = 250.
  EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(250, 175));
  EXPECT_EQ(list->getItem(1)->getPosition(), Vec2(250, 115));
  EXPECT_EQ(list->getItem(2)->getPosition(), Vec2(250, 55));
  list->setItemsMargin(100);  // 350 of items: the container grows and starts at the top
  EXPECT_EQ(list->getInnerContainerSize(), Size(300, 350));
  EXPECT_EQ(list->getItem(0)->getPosition(), Vec2(250, 325));
  // The view's 200 less the container's 350, which shows the top.
  EXPECT_FLOAT_EQ(list->getInnerContainerPosition().y, -150);
  list->removeItem(0);
  EXPECT_EQ(list->getItems().size(), 2u);
  // After the removal the remaining items are numbered from 0 again, so looking up an item and
  // asking for its index must agree.
  EXPECT_EQ(list->getIndex(list->getItem(1)), 1);
}

}  // namespace
