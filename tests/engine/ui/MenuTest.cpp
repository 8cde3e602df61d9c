/*
 * Checks which menu item gets a touch and when its callback runs. The fixture makes items whose
 * callbacks append a name to a shared list, puts them in a menu at the scene's origin, and sends
 * touches through the director with a frame after each event. Tests then compare the list with the
 * expected names in order, so a wrong, missing or extra callback shows up. Tap points are worked
 * out from the 100 x 40 button picture, so changing that picture's size shifts the hit areas the
 * tests rely on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/render/RenderTest.h"

namespace {

using engine::InputEvent;
using engine::Menu;
using engine::MenuItem;
using engine::MenuItemImage;
using engine::MenuItemLabel;
using engine::MenuItemToggle;
using engine::Ref;
using engine::Vec2;

class MenuTest : public testing_support::RenderTest {
 protected:
  // A 100 x 40 button centred on the point that records its name when it fires.
  MenuItemImage* button(const std::string& name, Vec2 at) {
    // The callback keeps its own copy of the name, because it runs long after the caller's string
    // may be gone.
    MenuItemImage* item =
        MenuItemImage::create("button.png", "button_pressed.png", [this, name](Ref*) { fired.push_back(name); });
    item->setPosition(at);
    item->setName(name);
    return item;
  }

  // A new menu sits at (360, 640), so it is moved to the origin to make item positions equal to
  // scene points. The frame run here lets the menu take its place in the scene before the first
  // touch.
  Menu* menuAtOrigin(std::initializer_list<MenuItem*> items, int z = 0) {
    Menu* menu = Menu::create(items);
    menu->setPosition(0, 0);
    scene->addChild(menu, z);
    runFrames(1);
    return menu;
  }

  void press(Vec2 p) { inject(InputEvent::Type::TouchDown, p); }
  void release(Vec2 p) { inject(InputEvent::Type::TouchUp, p); }
  void tap(Vec2 p) {
    press(p);
    release(p);
  }
  // Runs a frame after the event, so a press and its release fall in different frames and a test
  // can look at the state between them.
  void inject(InputEvent::Type type, Vec2 p) {
    director->injectInput(InputEvent::touch(type, p));
    runFrames(1);
  }

  // Names in firing order. A test that runs several cases in one body has to clear it between
  // them.
  std::vector<std::string> fired;
};

// The items span x 150 to 250 and 170 to 270. A tap at 210 is inside both, so the drawing order
// decides; 160 is inside the first one alone.
TEST_F(MenuTest, WithinAMenuTheItemDrawnLastTakesTheTap) {
  MenuItemImage* early = button("early", {200, 200});
  menuAtOrigin({early, button("late", {220, 200})});
  tap({210, 200});
  // Raising the earlier item's z puts it on top.
  early->getParent()->reorderChild(early, 1);
  tap({210, 200});
  // Only one of them lies under this point.
  tap({160, 200});
  EXPECT_EQ(fired, (std::vector<std::string>{"late", "early", "early"}));
}

TEST_F(MenuTest, TheTopMostMenuSwallowsTheTapAndADisabledMenuLetsItThrough) {
  menuAtOrigin({button("below", {300, 300})}, 1);
  Menu* above = menuAtOrigin({button("above", {300, 300})}, 2);
  tap({300, 300});
  above->setEnabled(false);
  tap({300, 300});
  // Enabled again before hiding, so that being invisible is the one reason left for the tap to
  // pass through.
  above->setEnabled(true);
  above->setVisible(false);
  tap({300, 300});
  EXPECT_EQ(fired, (std::vector<std::string>{"above", "below", "below"}));
}

// One way to take an item out of play. The lambdas capture nothing, which lets them convert to the
// plain function pointer; the text names the case in a failure message.
struct BlockedCase {
  const char* what;
  void (*apply)(MenuItem*);
};

TEST_F(MenuTest, DisabledInvisibleAndOffScreenItemsPassTheTapToTheItemBelow) {
  const BlockedCase cases[] = {
      {"disabled", [](MenuItem* item) { item->setEnabled(false); }},
      {"invisible", [](MenuItem* item) { item->setVisible(false); }},
      {"off screen", [](MenuItem* item) { item->setPosition(-300, 300); }},
  };
  for (const BlockedCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this the menus of the previous case would stay in the scene and could take the tap
    // themselves.
    scene->removeAllChildren();
    fired.clear();
    MenuItemImage* top = button("top", {300, 300});
    // Both items share one point, and the later one would win the tap if nothing blocked it.
    menuAtOrigin({button("under", {300, 300}), top});
    c.apply(top);
    tap({300, 300});
    EXPECT_EQ(fired, std::vector<std::string>{"under"});
  }
}

TEST_F(MenuTest, AnItemOffTheScreenTakesNoTapsEvenAtItsOwnPoint) {
  // Points outside the visible area reach the menu from the letterbox bands.
  MenuItemImage* item = button("away", {-300, 300});
  menuAtOrigin({item});
  tap({-300, 300});
  // The item now spans x -20 to 80. A tap at -10 is still outside the visible area, but it counts
  // because part of the item is on the screen.
  item->setPosition(30, 300);  // partly on the screen
  tap({-10, 300});
  EXPECT_EQ(fired, std::vector<std::string>{"away"});
}

TEST_F(MenuTest, TitleScreenItemsReachTheirTapsAsTheyMove) {
  // A full-screen start area parked off the screen, two buttons, and a notice page added last.
  MenuItemImage* start = button("start", {10000, 0});
  // With its anchor in the corner and the 100 x 40 picture scaled by 7.2 and 32, the item covers
  // 720 x 1280 from its position.
  start->setAnchorPoint({0, 0});
  start->setScale(7.2f, 32);
  start->setOpacity(0);  // invisible but tappable once on the screen
  MenuItemImage* notice = button("notice", {360, 640});
  Menu* menu = menuAtOrigin({start, button("licence", {250, 22}), notice});
  tap({360, 640});
  tap({100, 100});  // nothing there while the start area is away
  notice->setPosition(10000, 10000);
  start->setPosition(0, 0);
  // The start area now lies under this point too, but the licence button was added after it and is
  // drawn over it. The next two points meet nothing but the start area.
  tap({250, 22});
  tap({100, 100});
  tap({360, 640});
  EXPECT_EQ(fired, (std::vector<std::string>{"notice", "licence", "start", "start"}));
  EXPECT_EQ(menu->getItemForTouch({700, 1270}), start);
}

TEST_F(MenuTest, TheSelectedPictureShowsWhilePressedAndTheCallbackFiresOnReleaseInside) {
  MenuItemImage* item = button("ok", {200, 200});
  menuAtOrigin({item});
  press({200, 200});
  EXPECT_TRUE(item->isSelected());
  EXPECT_TRUE(item->getSelectedImage()->isVisible());
  EXPECT_FALSE(item->getNormalImage()->isVisible());
  EXPECT_TRUE(fired.empty());
  release({200, 200});
  EXPECT_EQ(fired, std::vector<std::string>{"ok"});
  EXPECT_TRUE(item->getNormalImage()->isVisible());

  press({200, 200});
  // Sliding off the item drops the selection at once, so the release outside adds no second name
  // to the list.
  inject(InputEvent::Type::TouchMove, {600, 600});
  EXPECT_FALSE(item->isSelected());
  release({600, 600});
  EXPECT_EQ(fired.size(), 1u);
}

TEST_F(MenuTest, ADisabledItemShowsItsDisabledPictureAndFiresNothing) {
  MenuItemImage* item =
      MenuItemImage::create("button.png", "button_pressed.png", "sheet.png", [this](Ref*) { fired.push_back("x"); });
  item->setPosition(200, 200);
  menuAtOrigin({item});
  item->setEnabled(false);
  EXPECT_TRUE(item->getDisabledImage()->isVisible());
  EXPECT_FALSE(item->getNormalImage()->isVisible());
  tap({200, 200});
  EXPECT_TRUE(fired.empty());
  // Calls the item directly, without a touch, to show that a disabled item holds back its callback
  // on this path as well.
  item->activate();
  EXPECT_TRUE(fired.empty());
}

// Target for selector callbacks. It keeps the senders as plain pointers without retaining them,
// enough to compare identities.
class Receiver : public Ref {
 public:
  void onTap(Ref* sender) { senders.push_back(sender); }
  std::vector<Ref*> senders;
};

// The first tap steps from index 0 to 1 and the callback already reads 1; the second wraps round
// to 0. The toggle's size follows the picture shown, 100 x 40 and then 128 x 64.
TEST_F(MenuTest, ToggleStepsBeforeItsCallbackAndTargetSelectorsGetTheSender) {
  Receiver receiver;
  MenuItemToggle* toggle = MenuItemToggle::createWithTarget(
      &receiver, engine::menuSelector(&Receiver::onTap),
      {MenuItemImage::create("button.png", "button.png"), MenuItemImage::create("sheet.png", "sheet.png")});
  std::vector<unsigned> seen;
  // Replaces the selector given at creation, which is why the receiver has no toggle among its
  // senders at the end.
  toggle->setCallback([&](Ref* sender) { seen.push_back(static_cast<MenuItemToggle*>(sender)->getSelectedIndex()); });
  toggle->setPosition(200, 200);
  menuAtOrigin({toggle});
  EXPECT_EQ(toggle->getContentSize(), engine::Size(100, 40));
  tap({200, 200});
  EXPECT_EQ(toggle->getContentSize(), engine::Size(128, 64));
  tap({200, 200});
  toggle->setEnabled(false);
  tap({200, 200});
  EXPECT_EQ(seen, (std::vector<unsigned>{1, 0}));
  // There are two items, so index 7 is out of range and the selection stays at 0.
  toggle->setSelectedIndex(7);
  EXPECT_EQ(toggle->getSelectedIndex(), 0u);

  MenuItem* plain = MenuItem::create(&receiver, engine::menuSelector(&Receiver::onTap));
  plain->activate();
  EXPECT_EQ(receiver.senders, std::vector<Ref*>{plain});
}

TEST_F(MenuTest, ALabelItemsTapAreaFollowsItsText) {
  engine::Label* label = engine::Label::createWithTTF("ab", "any.ttf", 20);
  MenuItemLabel* item = MenuItemLabel::create(label, [this](Ref*) { fired.push_back("label"); });
  item->setAnchorPoint({0, 0});
  item->setPosition(100, 100);
  menuAtOrigin({item});
  tap({135, 110});  // past the end of "ab" (20 wide)
  // Four letters are 40 wide, so the item now reaches from x 100 to 140 and the same point at 135
  // is inside it.
  label->setString("abcd");
  tap({135, 110});
  EXPECT_EQ(fired, std::vector<std::string>{"label"});
}

TEST_F(MenuTest, AMenuIsPlacedByItsOriginWhateverItsAnchor) {
  Menu* menu = Menu::create();
  EXPECT_EQ(menu->getPosition(), Vec2(360, 640));
  // An anchor at the top left would shift an ordinary node's origin by its height; the menu's
  // origin must still land exactly on its position.
  menu->setAnchorPoint({0, 1});
  menu->setPosition(0, 500);
  EXPECT_EQ(menu->convertToWorldSpace({0, 0}), Vec2(0, 500));
}

TEST_F(MenuTest, AnItemMayRemoveItsMenuFromItsOwnCallback) {
  Menu* menu = nullptr;
  // The menu is captured by reference because it is created after the item; it is assigned before
  // the tap that reads it.
  MenuItemImage* item = MenuItemImage::create("button.png", "button.png", [&](Ref*) { menu->removeFromParent(); });
  item->setPosition(200, 200);
  menu = menuAtOrigin({item});
  tap({200, 200});
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  // Has no expectation of its own: it shows that a touch after the removal no longer reaches the
  // menu that is gone.
  tap({200, 200});
}

TEST_F(MenuTest, AnItemScrolledOutOfAClippingScrollViewTakesNoTapThoughOnTheScreen) {
  // A 200 x 300 view at (100, 100) over a 200 x 900 container that starts at its top (y -600).
  engine::ScrollView* view = engine::ScrollView::create();
  view->setContentSize({200, 300});
  view->setInnerContainerSize({200, 900});
  view->setPosition(100, 100);
  view->setClippingEnabled(true);
  scene->addChild(view);
  // The menu moves with the container, so an item's scene height is 100 - 600 plus its own y: 250
  // for "shown" and 50 for "below". The view covers y 100 to 400.
  Menu* menu = Menu::create({button("shown", {100, 750}), button("below", {100, 550})});
  menu->setPosition(0, 0);
  view->addChild(menu);
  runFrames(1);

  tap({200, 250});  // "shown", inside the view
  tap({200, 50});   // "below": on the screen under the view, clipped away
  // Moves the container up by 150, which brings "below" from 50 to 200, inside the view.
  view->setInnerContainerPosition({0, -450});
  runFrames(1);
  tap({200, 200});  // scrolled up into the view
  view->setInnerContainerPosition({0, -600});
  view->setClippingEnabled(false);
  runFrames(1);
  tap({200, 50});  // nothing clips it any more
  EXPECT_EQ(fired, (std::vector<std::string>{"shown", "below", "below"}));
}

}  // namespace
