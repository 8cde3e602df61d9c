/*
 * Shows loot and backpack as two scrolling grids and lets the player move stacks between them by
 * tapping. Counts and load live in `rules`; after a change, reflow makes the cells match them,
 * creating, placing and removing nodes keyed by tag. One touch feeds two handlers: the scene's
 * listener scrolls the grid under the finger, and the cell's button takes the tap unless the
 * listener marked the touch as dragged. init builds the frame, setProps fills it, and closing
 * writes the result to the store before the owner is told.
 */
#include "screens/SettlementScene.h"

#include <cmath>

#include "common/UiSounds.h"
#include "common/UploadUserdata.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/io/PropertyList.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace {

// An item's tag is its window's base plus its id, so ids have to stay below 1000: a backpack tag
// of 1000 + 1000 would read as loot item 0.
constexpr int kBackpackTag = 1000;
constexpr int kLootTag = 2000;
// A cell's labels: 10000 + i and 100000 + i in the backpack, 20000 + i and 200000 + i in the loot.
int stackLabelTag(int cellTag) {
  // Loot item 37 has tag 2037: 2037 / 1000 = 2 with 37 left over, which gives 20037 here and
  // 200037 for the name label.
  return cellTag / 1000 * 10000 + cellTag % 1000;
}
int nameLabelTag(int cellTag) {
  return cellTag / 1000 * 100000 + cellTag % 1000;
}
constexpr float kLootBase = 1071;
constexpr float kBackpackBase = 747;
constexpr float kWindowEdge = 800;  // the line between the two windows
const engine::Color4B kOverLimit(252, 70, 70, 255);
constexpr const char* kLongPressTimer = "touch_long_callback";
constexpr const char* kCloseTimer = "touch_long_menuCloseCallback";
constexpr const char* kRollToast = "roll_toast";

constexpr float kRowStep = 107;
constexpr float kNameWidth = 100;  // a cell's column is 109 wide
constexpr float kScreenHeight = 1280;

engine::Vec2 cellPlace(int place, bool loot) {
  // Six cells a row: place 8 is column 2 of row 1, so x = 86 + 218 = 304 and, in the loot, y =
  // 1071 - 107 = 964.
  return {86.0f + 109.0f * static_cast<float>(place % 6),
          (loot ? kLootBase : kBackpackBase) - kRowStep * static_cast<float>(place / 6)};
}

// A cell is made when its row first comes on screen (a row's margin around it): rows beyond the
// screen can be neither seen nor touched, and a full backpack against full loot would otherwise
// make thousands of nodes in the frame the screen opens.
bool onScreen(const engine::Node* grid, engine::Vec2 place) {
  // The place is in the grid's coordinates; adding the grid's own height gives where the cell
  // stands after scrolling.
  const float y = place.y + grid->getPositionY();
  return y > -kRowStep && y < kScreenHeight + kRowStep;
}

// Whether a cell at height y (on screen) stands inside its window: the loot above the line, the
// backpack below it.
bool inItsWindow(float y, bool loot) {
  return loot ? y >= kWindowEdge : y <= kWindowEdge;
}

const char* font() {
  return UploadUserdata::getInstance()->getFontname();
}

engine::Label* label(const std::string& words, float size) {
  return engine::Label::createWithTTF(words, font(), size);
}

void playButtonSound() {
  engine::AudioEngine::instance().playEffect(kButtonSound, false, 1, 0, 1);
}

}  // namespace

SettlementScene* SettlementScene::create() {
  return engine::createAutoreleased<SettlementScene>();
}

SettlementScene::~SettlementScene() {
  // The listener's callbacks hold `this`, so it must be unhooked before the scene is gone.
  dropListener();
}

bool SettlementScene::init() {
  if (!Layer::init()) return false;
  strings_ = engine::readPropertyListFile("fonts/string.xml");
  const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  visibleCentre = engine::Vec2(visible.width / 2, visible.height / 2);
  touchListener = engine::EventListenerTouchOneByOne::create();
  // Keeps the listener alive until dropListener, which needs the pointer to remove it.
  touchListener->retain();
  // Touches are passed on, so one that begins on a cell can scroll the grid and still reach the
  // cell's button.
  touchListener->setSwallowTouches(false);
  touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
  touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
  touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
  engine::Director::getInstance()->getEventDispatcher().addEventListenerWithFixedPriority(touchListener, -1);
  buildFixedLayout();
  return true;
}

void SettlementScene::dropListener() {
  // Closing and the destructor both come here; the cleared pointer makes the second call do
  // nothing.
  if (!touchListener) return;
  // The scene may be destroyed after the director; then there is no dispatcher to remove from, and
  // only the reference is released.
  if (engine::Director* director = engine::Director::getInstanceIfAlive()) {
    director->getEventDispatcher().removeEventListener(touchListener);
  }
  touchListener->release();
  touchListener = nullptr;
}

std::string SettlementScene::text(const std::string& key) const {
  return strings_.at(key).asString();
}

void SettlementScene::addGridPictures(engine::Node* grid, const std::vector<float>& rows) {
  for (float y : rows) {
    auto* picture = engine::Sprite::create("map/settlement/settlement_grid.png");
    // Anchored at its top edge, so `rows` gives the height at which each picture starts and hangs
    // down from.
    picture->setAnchorPoint(engine::Vec2(0.5f, 1));
    picture->setPosition(360, y);
    grid->addChild(picture, 10);
  }
}

void SettlementScene::buildFixedLayout() {
  rootNode = engine::Node::create();
  rootNode->setContentSize(engine::Size(720, 1280));
  addChild(rootNode);

  auto* title = label(text("zhanlipin"), 36);
  title->setAnchorPoint(engine::Vec2(0, 0));
  title->setPosition(100, 1192);
  rootNode->addChild(title, 1);
  auto* subtitle = label(text("zhanlipin2"), 20);
  subtitle->setAnchorPoint(engine::Vec2(0, 0));
  subtitle->setPosition(100, 1170);
  subtitle->setOpacity(204);
  rootNode->addChild(subtitle, 1);

  auto* bg = engine::Sprite::create("map/settlement/settlement_bg.jpg");
  bg->setPosition(360, 640);
  rootNode->addChild(bg);
  auto* corner = engine::Sprite::create("map/settlement/settlement_zuoshang.png");
  corner->setPosition(55, 1210);
  rootNode->addChild(corner);

  auto* close =
      engine::MenuItemImage::create("map/settlement/settlement_close.png", "map/settlement/settlement_close.png", this,
                                    engine::menuSelector(&SettlementScene::menuCloseCallback));
  close->setAnchorPoint(engine::Vec2(0, 0.5f));
  close->setPosition(33, 93);
  close->setName("close");
  auto* pickAll = engine::MenuItemImage::create("map/settlement/settlement_all_pick_up.png",
                                                "map/settlement/settlement_all_pick_up_push.png.png", this,
                                                engine::menuSelector(&SettlementScene::menuAllPickUpCallback));
  pickAll->setPosition(600, 93);
  pickAll->setName("pick_all");
  auto* menu = engine::Menu::create(close, pickAll);
  menu->setPosition(0, 0);
  rootNode->addChild(menu, 200);

  // Builds one window: the stencil stays put while the grid inside the clipping node moves, so
  // scrolling shifts cells and background pictures together behind a fixed opening.
  auto makeWindow = [&](const char* stencilFile, float stencilY, int z, engine::Node** grid,
                        const std::vector<float>& rows) {
    auto* stencil = engine::Sprite::create(stencilFile);
    stencil->setPosition(360, stencilY);
    auto* window = engine::ClippingNode::create(stencil);
    window->setContentSize(engine::Size(720, 1280));
    rootNode->addChild(window, z);
    *grid = engine::Node::create();
    window->addChild(*grid, 11);
    addGridPictures(*grid, rows);
    return window;
  };
  lootWindow = makeWindow("map/settlement/settlement_stencil_top.png", 993, 10, &lootGrid, {1120, 800, 480});
  backpackWindow =
      makeWindow("map/settlement/settlement_stencil_bottom.png", 510, 9, &backpackGrid, {795, 475, 155, -165, -485});
}

void SettlementScene::setProps(std::vector<Prop> backpack, std::vector<Prop> loot, int limit, const std::string& store,
                               const std::string& leftover) {
  leftoverKey = leftover;
  storeName = store;
  // The rules take the lists first because reflow reads the counts from them; the grids must
  // already exist from init.
  rules.setProps(std::move(backpack), loot, limit);
  reflow(false);
  reflow(true);

  loadCaption = label(text("backpack_load"), 30);
  loadCaption->setPosition(520, 1190);
  rootNode->addChild(loadCaption, 13);
  loadLabel = label("", 30);
  loadLabel->setPosition(610, 1190);
  rootNode->addChild(loadLabel, 13);
  limitLabel = label(engine::format("/%d", limit), 30);
  limitLabel->setPosition(665, 1190);
  rootNode->addChild(limitLabel, 13);
  // Comes after all three labels are made, since fitting the load measures the gap between the
  // caption and the limit.
  refreshLoadLabel();
}

// The button and its two labels are siblings in the grid, so reflow has to place and remove each
// of them. They are returned without a position or a stack count, which reflow sets.
SettlementScene::Cell SettlementScene::createCell(engine::Node* grid, const Prop& p, bool loot) {
  const int tag = (loot ? kLootTag : kBackpackTag) + p.id;
  Cell cell;
  auto* button = engine::Button::create("prop/" + p.iconFile, "prop/" + p.iconFile);
  button->setTag(tag);
  button->addTouchEventListener(
      [this](engine::Ref* sender, engine::Widget::TouchEventType type) { touchButton(sender, type); });
  grid->addChild(button, 12);
  cell.button = button;
  cell.stacks = label("", 22);
  cell.stacks->setAnchorPoint(engine::Vec2(0, 1));
  cell.stacks->setTag(stackLabelTag(tag));
  grid->addChild(cell.stacks, 13);
  cell.name = label(p.name, 18);
  // A long name wraps within its own column rather than running into the next cell's.
  cell.name->setMaxLineWidth(kNameWidth);
  cell.name->setAlignment(engine::TextHAlignment::Center);
  cell.name->setTag(nameLabelTag(tag));
  grid->addChild(cell.name, 13);
  return cell;
}

void SettlementScene::reflow(bool loot) {
  engine::Node* grid = loot ? lootGrid : backpackGrid;
  const std::vector<Prop>& list = loot ? rules.lootProps : rules.backpackProps;
  const int base = loot ? kLootTag : kBackpackTag;
  int place = 0;
  // Walks the table in id order and gives places only to shown entries, so when one runs out the
  // later ones close the gap.
  for (const Prop& p : list) {
    const int tag = base + p.id;
    const bool shown = loot ? SettlementRules::shownInLoot(p) : SettlementRules::shownInBackpack(p);
    auto found = cells.find(tag);
    if (!shown) {
      // The map entry goes together with its nodes, so `cells` does not keep pointers to removed
      // ones.
      if (found != cells.end()) {
        const Cell& cell = found->second;
        for (engine::Node* part : std::initializer_list<engine::Node*>{cell.button, cell.stacks, cell.name})
          grid->removeChild(part);
        cells.erase(found);
      }
      continue;
    }
    // The place is used up even when the cell is not made below, so the cells after it stand right
    // whichever rows have been seen.
    const engine::Vec2 at = cellPlace(place++, loot);
    if (found == cells.end()) {
      // The cell is made later, when scrolling calls reflow with the row in reach. Once made, it
      // stays until its entry is no longer shown.
      if (!onScreen(grid, at)) continue;
      found = cells.emplace(tag, createCell(grid, p, loot)).first;
    }
    const Cell& cell = found->second;
    cell.button->setPosition(at);
    // A cell outside its window is hidden by the window's stencil, and must not take the touches
    // meant for the other window's cells under it.
    if (auto* widget = dynamic_cast<engine::Widget*>(cell.button))
      widget->setTouchEnabled(inItsWindow(at.y + grid->getPositionY(), loot));
    cell.stacks->setPosition(at + engine::Vec2(-39, 38));
    cell.stacks->setString(engine::format("%d", SettlementRules::getPropNum(p)));
    cell.name->setPosition(at + engine::Vec2(0, -38));
  }
}

void SettlementScene::refreshLoadLabel() {
  // There is no label to write to until setProps has made it.
  if (!loadLabel) return;
  loadLabel->setString(engine::format("%d", rules.currentLoad));
  // The warning colour starts at the limit itself: overLimit is already true at 50 of 50.
  loadLabel->setTextColor(rules.overLimit() ? kOverLimit : engine::Color4B(255, 255, 255, 255));
  fitLoadLabel();
}

// The load stands centred between its caption and its limit: a count too wide for the room
// between them (a huge load has six figures) is drawn smaller rather than over them.
void SettlementScene::fitLoadLabel() {
  if (!loadCaption || !limitLabel) return;
  const float centre = loadLabel->getPositionX();
  const float space = 0.25f * loadLabel->getContentSize().height;
  const float captionEnd = loadCaption->getPositionX() + loadCaption->getContentSize().width / 2 + space;
  const float limitStart = limitLabel->getPositionX() - limitLabel->getContentSize().width / 2;
  // The smaller side counts twice because the label stays centred: with 31 free on the left and 25
  // on the right the room is 50, and a label 80 wide is scaled to 50 / 80 = 0.625.
  const float room = 2 * std::min(centre - captionEnd, limitStart - centre);
  const float width = loadLabel->getContentSize().width;
  // A room of 0 or less would give a zero or negative scale, so the label then keeps its full
  // size. Setting 1 also undoes an earlier shrink once the figure is short again.
  loadLabel->setScale(width > room && room > 0 ? room / width : 1.0f);
}

void SettlementScene::moved() {
  reflow(false);
  reflow(true);
  refreshLoadLabel();
}

bool SettlementScene::onTouchBegan(engine::Touch* touch, engine::Event*) {
  // Scales the touch to the 720-wide layout: at a visible width of 960 the centre is 480 and the
  // factor 0.75, so x 480 becomes 360.
  const engine::Vec2 at = touch->getLocation() * (360.0f / visibleCentre.x);
  dragged = false;
  touchStart = at;
  scrollTarget = nullptr;
  // The two bands leave a gap between 808 and 850. A touch that begins outside both has no grid to
  // scroll and counts as dragged from the start, so it cannot end as a tap on a cell.
  if (at.y > 850 && at.y < 1135) {
    scrollTarget = lootGrid;
  } else if (at.y > 211 && at.y < 808) {
    scrollTarget = backpackGrid;
  } else {
    dragged = true;
  }
  // touchButton measures the scrolled distance from here when it decides whether to call off a
  // long press.
  if (scrollTarget) scrollStart = scrollTarget->getPosition();
  return true;
}

void SettlementScene::onTouchMoved(engine::Touch* touch, engine::Event*) {
  const float scale = 360.0f / visibleCentre.x;
  const engine::Vec2 at = touch->getLocation() * scale;
  // Adds up both axes, so 6 across and 5 up already make a drag. The flag stays set until the next
  // touch begins, even if the finger comes back.
  if (std::fabs(at.x - touchStart.x) + std::fabs(at.y - touchStart.y) > 10) dragged = true;
  // At -100 or lower the grid stops following the finger; onTouchEnded brings it back to 0.
  if (scrollTarget && scrollTarget->getPositionY() > -100) {
    scrollTarget->setPositionY(scrollTarget->getPositionY() + at.y - touch->getPreviousLocation().y * scale);
    // Makes the cells of rows that come into reach and renews which cells take touches, as both
    // depend on the grid's height.
    reflow(scrollTarget == lootGrid);
  }
}

void SettlementScene::onTouchEnded(engine::Touch*, engine::Event*) {
  if (!scrollTarget) return;
  // The grid rests between 0 and this height, and a pull beyond is undone on release: a loot grid
  // at 760 goes back to 700.
  const float top = scrollTarget == lootGrid ? 700 : 1050;
  const float y = scrollTarget->getPositionY();
  if (y < 0) scrollTarget->setPositionY(0);
  if (y > top) scrollTarget->setPositionY(top);
  reflow(scrollTarget == lootGrid);
}

void SettlementScene::touchButton(engine::Ref* sender, engine::Widget::TouchEventType type) {
  auto* cell = dynamic_cast<engine::Node*>(sender);
  if (!cell) return;
  const int tag = cell->getTag();
  const bool loot = tag >= kLootTag;
  // The cell's own height is relative to its scrolling grid, so the grid's is added before
  // comparing with the window's edge.
  const float y = cell->getPositionY() + (loot ? lootGrid : backpackGrid)->getPositionY();
  if (!inItsWindow(y, loot)) return;
  switch (type) {
    case engine::Widget::TouchEventType::Began:
      // A release counts as a tap only if this is still set and the touch has not become a drag.
      tapArmed = true;
      scheduleOnce([this, tag](float) { touchLongCallBack(tag); }, 0.2f, kLongPressTimer);
      break;
    case engine::Widget::TouchEventType::Moved:
      // More than 30 of scrolling since the touch began means the list is being moved, so the long
      // press is called off.
      if (scrollTarget && scrollTarget->getPosition().distance(scrollStart) > 30) unschedule(kLongPressTimer);
      break;
    case engine::Widget::TouchEventType::Canceled:
      unschedule(kLongPressTimer);
      break;
    case engine::Widget::TouchEventType::Ended: {
      playButtonSound();
      unschedule(kLongPressTimer);
      if (dragged || !tapArmed) break;
      // What remains after the base is the item id, which is also the index in both lists.
      const int entry = tag - (loot ? kLootTag : kBackpackTag);
      const SettlementRules::Refusal refusal = loot ? rules.takeStack(entry) : rules.putBackStack(entry);
      if (refusal == SettlementRules::Refusal::OverLimit) showToastRoll(text("script_1287_text_1"));
      if (refusal == SettlementRules::Refusal::MustTake) showToastRoll(text("script_1282_text_1"));
      // The redraw can remove the pressed button when its last stack has gone, so nothing after
      // this uses `cell`.
      if (refusal == SettlementRules::Refusal::None) moved();
      break;
    }
  }
  refreshLoadLabel();
}

void SettlementScene::menuAllPickUpCallback(engine::Ref*) {
  playButtonSound();
  // The stacks that fit have been moved even when the toast appears; it only tells that something
  // stayed behind.
  if (rules.pickAll()) showToastRoll(text("script_1287_text_1"));
  reflow(false);
  reflow(true);
  refreshLoadLabel();
  bool lootLeft = false;
  for (const Prop& p : rules.lootProps) lootLeft = lootLeft || SettlementRules::shownInLoot(p);
  // With no loot left the screen closes by itself after 0.6 s, through the same steps as the close
  // button.
  if (!lootLeft) scheduleOnce([this](float dt) { menuCloseCallback2(dt); }, 0.6f, kCloseTimer);
}

void SettlementScene::menuCloseCallback2(float) {
  menuCloseCallback(nullptr);
}

void SettlementScene::menuCloseCallback(engine::Ref*) {
  // Comes before any writing, so a refused close leaves the store as it was.
  if (rules.mustTakeLeft() >= 0) {
    showToastRoll(text("settlement_prompt"));
    return;
  }
  const engine::NamedStore store = engine::Store::named(storeName);
  // An empty key means that the leftovers are not stored; the backpack is written either way.
  if (!leftoverKey.empty()) store.setString(leftoverKey, rules.leftoverText());
  store.setString("WP_List_event_wait", rules.backpackText());
  playButtonSound();
  // Unhooked before the owner is told, so the scene's touch handlers no longer run while the owner
  // takes it away.
  dropListener();
  // Comes last, because the owner may remove this screen inside the call.
  if (callbackTarget) callbackTarget->closeSettlement(this);
}

void SettlementScene::showToastRoll(const std::string& words) {
  auto* toast = engine::Label::createWithTTF(words, font(), 32, engine::Size(720, 0), engine::TextHAlignment::Center);
  toast->enableOutline(engine::Color4B(0, 0, 0, 255), 2);
  toast->setPosition(360, 900);
  toast->setOpacity(0);
  addChild(toast, 99999999, kRollToast);
  // The rise and the fades run side by side for 1 s each, 0.3 in plus 0.7 out, and the toast is
  // taken down when the fade ends.
  toast->runAction(
      engine::Spawn::create(engine::MoveBy::create(1, engine::Vec2(0, 80)),
                            engine::Sequence::create(engine::FadeIn::create(0.3f), engine::FadeOut::create(0.7f),
                                                     engine::CallFunc::create([this] { removeToast4(); }))));
}

void SettlementScene::removeToast4() {
  // Finds the toast by the name it was added under, so no pointer to it has to be kept.
  removeChildByName(kRollToast);
}
