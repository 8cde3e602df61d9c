/*
 * Builds the item grid of one tab and shows the details of the tapped item. refillGrid lists the
 * items to show in gridCells, and makeCell turns an entry into a button either at once or when
 * makeCellsNearView finds its row close to the view. Taps arrive in CangKutouchButton, which reads
 * the item id back from the cell's tag and passes it to the levelling panel, the artefact panel or
 * the plain panel. The raw pointers gridPanel, gridScroll, highlight and selectedCountLabel point
 * into the current grid, so a refill has to renew them. A help box with its own closing callback
 * ends the file.
 */
#include "catalog/ShenQiTable.h"
#include "common/FitWidth.h"
#include "common/MyClass.h"
#include "common/UploadUserdata.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "screens/HelpBox.h"
#include "screens/WuPin.h"

namespace {

// A cell's tag is this plus the item id, so item 42 has tag 1042. CangKutouchButton subtracts it
// again, and addCellCountTo looks cells up by the same sum.
constexpr int kCellTag = 1000;
constexpr int kCountLabelTag = 10000;
// The tab buttons carry tags 130 to 135, one for each tab index from 0 to 5.
constexpr int kFirstTabTag = 130;
constexpr int kTabs = 6;
// Cells stand 110 apart.
constexpr float kCellNameWidth = 104;

engine::Text* cellText(const std::string& words, float size, engine::Color4B colour) {
  auto* text = engine::Text::create(words, UploadUserdata::getInstance()->getFontname(), size);
  text->setTextColor(colour);
  return text;
}

// refillGrid tests this same path in the texture cache to set a cell's pictured flag, so the flag
// and the sprite made later speak of one file.
std::string picturePath(const WuPinDATA& item) {
  return "prop/" + item.key + ".png";
}

engine::Sprite* itemPicture(const WuPinDATA& item) {
  auto* picture = engine::Sprite::create(picturePath(item));
  if (picture) picture->setAnchorPoint(engine::Vec2(0, 0));
  return picture;
}

}  // namespace

// Rebuilds everything under the grid panel for the given tab. When the scroll view or its panel is
// not found, it stops after the titles and the fed slots, and the old cell list stays.
void WuPin::refillGrid(int tab) {
  if (!rootNode) return;
  const char* title = isLevelling ? "CangKu_juling" : isBackpack ? "CangKu_beibao" : "CangKu_cangku";
  const char* intro = isLevelling  ? "CangKu_julingjieshao"
                      : isBackpack ? "CangKu_beibaojieshao"
                                   : "CangKu_cangkujieshao";
  setText(rootNode, "Text_1", Loadtext(title));
  setText(rootNode, "Text_2", Loadtext(intro));
  // Feeding lowers shownCounts alone and the stored counts fall in startLevelling, so forgetting
  // the fed slots here costs the player nothing.
  feedSlots = {};
  auto* scroll = dynamic_cast<engine::ScrollView*>(node("Scrollcangku"));
  engine::Node* panel = scroll ? engine::seekNodeByName(scroll, "Panel_cangku") : nullptr;
  if (!panel) return;
  panel->removeAllChildren();
  gridCells.clear();
  gridScroll = scroll;
  gridPanel = panel;
  // The label belonged to a cell that removeAllChildren has just dropped, so keeping the pointer
  // would leave it dangling.
  selectedCountLabel = nullptr;
  rootNode->removeChildByName("empty_text");
  for (int k = 0; k < kTabs; ++k) {
    if (engine::Node* button = rootNode->getChildByTag(kFirstTabTag + k)) button->setOpacity(k == tab ? 255 : 100);
  }
  shownCounts.fill(0);

  int n = 0;
  for (int id = 0; id < wupin::kSlots; ++id) {
    const WuPinDATA& item = wupinList[static_cast<size_t>(id)];
    if (!wupin::shownInGrid(item, id, tab, isEmptyMode, isBackpack)) continue;
    // This is a working copy that feeding lowers and taking back raises. Items outside the tab
    // stay at 0 and so cannot be fed by a tap.
    shownCounts[static_cast<size_t>(id)] = static_cast<int>(item.count);
    // A cell without picture takes no place: the next one stands on it.
    const bool pictured = !engine::TextureCache::getInstance()->addImage(picturePath(item))->isPlaceholder();
    gridCells.push_back(GridCell{id, n, pictured, nullptr});
    if (pictured) ++n;
  }
  for (GridCell& cell : gridCells)
    if (madeAtOnce(cell)) makeCell(cell);
  // An empty tab says so and clears the details, which would otherwise still show an item the
  // tab does not hold.
  if (gridCells.empty() && tab != wupin::kLevellingTab) showEmptyText();

  // The panel holds five cells a row, and its height never falls below 720. With 23 pictured cells
  // 4 * 120 + 170 gives 650, raised to 720; with 25 it gives 770. Rows stand 105 apart but count
  // 120 here, which leaves spare room at the bottom.
  int height = (n / 5) * 120 + 170;
  if (height <= 719) height = 720;
  for (int i = 0; i < height / 200 + 2; ++i) {
    auto* frame = engine::Sprite::create("du_img/cang_ku_bian.png");
    frame->setAnchorPoint(engine::Vec2(0, 1));
    frame->setPosition(10, static_cast<float>(90 - 210 * i));
    frame->setOpacity(80);
    panel->addChild(frame, -1);
  }
  // The highlight is a child of the panel and went with the old cells, so it is made anew. It must
  // exist before the simulated tap further down, which moves it onto the first cell.
  highlight = engine::Sprite::create("du_img/zhi_zuo_lv.png");
  highlight->setAnchorPoint(engine::Vec2(0, 0));
  highlight->setVisible(false);
  highlight->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::FadeTo::create(2, 120), engine::FadeTo::create(1, 255))));
  panel->addChild(highlight, 9999);
  gridHeight = static_cast<float>(height);
  // The panel's origin sits at the top of the inner container, so rows run downwards at negative
  // y. makeCellsNearView relies on this when it subtracts the row offset from gridHeight.
  panel->setPosition(0, gridHeight);
  scroll->setInnerContainerSize(engine::Size(555, gridHeight));
  scroll->addEventListener([this](engine::Ref*, engine::ScrollView::EventType type) {
    if (type == engine::ScrollView::EventType::ContainerMoved) makeCellsNearView();
  });

  // With no sender the handler falls back on currentArtefactId, so the levelling tab opens on the
  // artefact chosen before.
  if (isLevelling && tab == wupin::kLevellingTab) {
    CangKutouchButton(nullptr, engine::Widget::TouchEventType::Ended);
    scroll->setPositionY(684);
    scroll->setContentSize(engine::Size(555, 640));
  } else if (n > 0) {
    // The first cell may not have been built yet, and the tap needs a real button to read the tag
    // from. As n counts pictured cells, n above 0 also means that gridCells has a front.
    makeCell(gridCells.front());
    CangKutouchButton(gridCells.front().made, engine::Widget::TouchEventType::Ended);
    scroll->setPositionY(764);
    scroll->setContentSize(engine::Size(555, 720));
  }
  // This has to follow the size changes above, because it reads the height of the view to choose
  // the rows.
  makeCellsNearView();
  initjl();
}

bool WuPin::madeAtOnce(const GridCell& cell) const {
  return !cell.pictured || wupinList[static_cast<size_t>(cell.id)].type == "S";
}

// Builds the button of one entry and remembers it in made, so repeated calls from scrolling do
// nothing. An entry without picture gets a bare button with no name or count label.
void WuPin::makeCell(GridCell& gridCell) {
  if (gridCell.made || !gridPanel) return;
  const WuPinDATA& item = wupinList[static_cast<size_t>(gridCell.id)];
  const int n = gridCell.place;
  auto* cell = engine::Button::create("an.png", "an.png");
  gridCell.made = cell;
  cell->setAnchorPoint(engine::Vec2(0, 0));
  // The touch takes the item picture's size, not the small button picture's.
  cell->ignoreContentAdaptWithSize(false);
  cell->setContentSize(engine::Size(84, 84));
  // The button itself stays unseen; only its picture and labels show.
  cell->setCascadeOpacityEnabled(false);
  cell->setOpacity(0);
  cell->setTag(kCellTag + gridCell.id);
  // Place 7 is column 2 of row 1, which gives x = 2 * 110 + 18 = 238 and y = -105 + 2 = -103.
  cell->setPosition(static_cast<float>((n % 5) * 110 + 18), static_cast<float>(-(n / 5) * 105 + 2));
  cell->addTouchEventListener(
      [this](engine::Ref* sender, engine::Widget::TouchEventType type) { CangKutouchButton(sender, type); });
  // The place doubles as the z-order, and CangKutouchButton reads it back to position the
  // highlight. Changing the order here would move the highlight to the wrong cell.
  gridPanel->addChild(cell, n);
  if (!gridCell.pictured) return;
  engine::Sprite* picture = itemPicture(item);
  cell->addChild(picture, 10);
  if (item.type == "S") ShenQiDongHua(picture, item.key);
  auto* name = cellText(item.name, 18, engine::Color4B(177, 171, 152, 255));
  // A long name is drawn smaller inside its own column, whole, rather than wrapped and cut.
  name->setPosition(42, 5);
  fitWidthWithin(name, kCellNameWidth);
  cell->addChild(name, 1100);
  auto* count =
      cellText(engine::format("%.0f", static_cast<double>(item.count)), 22, engine::Color4B(177, 171, 177, 255));
  count->setAnchorPoint(engine::Vec2(0, 0));
  count->setPosition(0, 56);
  count->setTag(kCountLabelTag);
  // Edged in black: an artefact's glow rises bright under its count.
  count->enableOutline(engine::Color4B(0, 0, 0, 255));
  cell->addChild(count, 1100);
}

void WuPin::makeCellsNearView() {
  if (!gridScroll) return;
  // In the container's frame the view shows from -y up by its height. Every move of the container
  // comes here before it is drawn, so the rows in view, and one either side, are enough.
  const float bottom = -gridScroll->getInnerContainerPosition().y;
  const float top = bottom + gridScroll->getContentSize().height;
  for (GridCell& cell : gridCells) {
    const float y = gridHeight - static_cast<float>(cell.place / 5) * 105;
    // With gridHeight 1370 and a view from 650 to 1370, row 8 stands at 530 and is built since 530
    // + 210 is above 650. Row 9 at 425 reaches 635 and waits.
    if (y + 2 * 105 > bottom && y - 2 * 105 < top) makeCell(cell);
  }
}

// The pointer leads into the gridCells vector, so it must not be kept across a refill. It is null
// when the tab does not show the item.
WuPin::GridCell* WuPin::gridCellOf(int id) {
  for (GridCell& cell : gridCells)
    if (cell.id == id) return &cell;
  return nullptr;
}

// Handles both real touches and the taps simulated by refillGrid. Phases before the release matter
// in levelling alone, where a press held for 0.2 seconds runs ChangAnCallBack.
void WuPin::CangKutouchButton(engine::Ref* sender, engine::Widget::TouchEventType type) {
  if (inputBlocked()) return;
  auto* cell = dynamic_cast<engine::Node*>(sender);
  if (type != engine::Widget::TouchEventType::Ended) {
    if (!isLevelling) return;
    if (type == engine::Widget::TouchEventType::Began && cell) {
      pressTarget = cell->getTag() - kCellTag;
      pressSource = 1;
      scheduleOnce([this](float dt) { ChangAnCallBack(dt); }, 0.2f, "ChangAnCallBack");
    } else if (type == engine::Widget::TouchEventType::Canceled) {
      cancelLongPress();
    } else if (type == engine::Widget::TouchEventType::Moved && cell) {
      auto* scroll = dynamic_cast<engine::Widget*>(node("Scrollcangku"));
      // A finger that has moved more than 30 is dragging the list, so the pending long press is
      // dropped.
      if (auto* w = dynamic_cast<engine::Widget*>(cell);
          scroll && w && w->getTouchMovePosition().distance(w->getTouchBeganPosition()) > 30) {
        cancelLongPress();
      }
    }
    return;
  }
  Callsound(1);
  for (const char* name : {"cangku_shiyong", "cangku_chakan"}) {
    if (engine::Node* n = node(name)) n->setVisible(false);
  }
  int id = currentArtefactId;
  if (cell) {
    id = cell->getTag() - kCellTag;
    selectedId = id;
    selectedCountLabel = dynamic_cast<engine::Text*>(cell->getChildByTag(kCountLabelTag));
  }
  if (id < 0 || id >= wupin::kSlots) return;
  for (const char* name : {"xiangqing1", "xiangqing2", "xiangqing3", "xiangqing4"}) {
    if (engine::Node* n = node(name)) n->setVisible(false);
  }
  // Levelling leaves before the highlight is placed. The timer is cancelled as well, so a release
  // within 0.2 seconds counts as a tap and not as a long press.
  if (isLevelling && !isBackpack) {
    showLevellingArtefact(id);
    cancelLongPress();
    return;
  }
  if (wupinList[static_cast<size_t>(id)].type == "S") {
    showArtefactDetails(id);
  } else {
    showDetails(id);
  }
  if (highlight && cell) {
    // The z-order is the cell's place. For place 7 the highlight goes to 230, -109, which is 8
    // left of the cell and 6 below it.
    const int n = cell->getLocalZOrder();
    highlight->setPosition(static_cast<float>((n % 5) * 110 + 10), static_cast<float>(-(n / 5) * 105 - 4));
    highlight->setVisible(true);
  }
}

void WuPin::showArtefactDetails(int id) {
  const WuPinDATA& item = wupinList[static_cast<size_t>(id)];
  // enterLevelling starts from this id, so it is set even when the panel is missing.
  currentArtefactId = id;
  engine::Node* panel = node("xiangqing2");
  if (!panel) return;
  panel->setVisible(true);
  if (engine::Node* button = engine::seekNodeByName(panel, "Button_3")) button->setVisible(!isBackpack);
  if (engine::Node* holder = engine::seekNodeByName(panel, "Node_t_0")) {
    holder->removeAllChildren();
    if (engine::Sprite* picture = itemPicture(item)) {
      holder->addChild(picture);
      ShenQiDongHua(picture, item.key);
    }
  }
  setText(panel, "Text_t11", item.name);
  setText(panel, "Text_t12", item.description);
  setText(panel, "Text_t13", wupin::artefactEffect(item, id, Loadtext("CangKu_shenqi")));
  if (auto* effect = dynamic_cast<engine::Text*>(engine::seekNodeByName(panel, "Text_t13")); effect && isBackpack) {
    effect->setTextAreaSize(engine::Size(450, 100));
  }
  setText(panel, "Text_t15", engine::format("Lv.%d", item.level));
  // The level serves as an index into levelThresholds, so it is held within 0 and the top level.
  // The bar's scale is the share of that threshold reached: half the exp gives 0.5.
  const int level = std::clamp(item.level, 0, kShenQiTopLevel);
  if (engine::Node* bar = engine::seekNodeByName(panel, "tiao2")) {
    bar->setScaleX(static_cast<float>(item.exp) / static_cast<float>(levelThresholds[static_cast<size_t>(level)]));
  }
}

void WuPin::showDetails(int id) {
  const WuPinDATA& item = wupinList[static_cast<size_t>(id)];
  engine::Node* panel = node("xiangqing1");
  if (!panel) return;
  panel->setVisible(true);
  if (engine::Node* holder = engine::seekNodeByName(panel, "Node_t")) {
    holder->removeAllChildren();
    if (engine::Sprite* picture = itemPicture(item)) holder->addChild(picture);
  }
  setText(panel, "Text_t1", item.name);
  setText(panel, "Text_t2", item.description);
  setText(panel, "Text_bq", wupin::infoLine(Loadtext("CangKu_bq"), item.infoText));
  setText(panel, "Text_t3", Loadtext("CangKu_shuliang") + engine::format("%d", static_cast<int>(item.count)));
  engine::Node* count = engine::seekNodeByName(panel, "Text_t3");
  if (count) count->setVisible(true);
  // An action button takes the place of the count, and actionItemId notes the item it stands for.
  // CangKutouchButton has hidden both buttons beforehand, so only the fitting ones come back.
  if (wupin::usableInBag(id) && isBackpack) {
    actionItemId = id;
    if (count) count->setVisible(false);
    if (engine::Node* use = node("cangku_shiyong")) use->setVisible(true);
  }
  if (item.type == "L") {
    actionItemId = id;
    if (count) count->setVisible(false);
    if (engine::Node* view = node("cangku_chakan")) view->setVisible(true);
  }
}

void WuPin::Openhelp(int height, const std::string& key) {
  Callsound(2);
  MyClass* help = buildHelpBox(this, 999999, height, Loadtext("help_" + key + "_name"),
                               Loadtext("help_" + key + "_text"), "items", "res/" + layoutPrefix + "help.csb");
  helpNode = help;
  if (help) help->setCallBackFunc(this, engine::callfuncNSelector(&WuPin::CallBack_help));
}

void WuPin::CallBack_help(engine::Node*) {
  if (!helpNode) return;
  auto* help = dynamic_cast<MyClass*>(helpNode);
  // The callback is unhooked before the box is removed, so the box no longer refers to this
  // screen. Clearing helpNode makes a second call return at once.
  if (help) help->setCallBackFunc(nullptr, nullptr);
  helpNode->removeFromParent();
  helpNode = nullptr;
  Callsound(3);
}
