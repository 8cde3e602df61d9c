/*
 * Opens the panels reached from the map's buttons and carries data between them and the map. An
 * opener plays its sound, passes the shared tap guard and schedules its Show method a moment
 * later; a callback registered on the panel tidies up when it closes. The shop works on copies of
 * the carried items, which takeShopRows brings back by position at each purchase and at closing.
 * Money lives both in state.qian and in the save, and refreshQianLabel takes the saved figure as
 * the true one.
 */
#include "catalog/ShenQiTable.h"
#include "common/GameFonts.h"
#include "common/MyClass.h"
#include "common/TextSplit.h"
#include "common/UploadUserdata.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "map/MapSave.h"
#include "map/MapScene.h"
#include "map/MapText.h"
#include "map/panels/ShenQiText.h"
#include "model/Prop.h"
#include "screens/Memorandum.h"
#include "screens/RMBShop.h"

namespace {

constexpr float kOpenDelay = 0.2f;
constexpr int kMemoZ = 100000000;
constexpr int kShopZ = 99999;
constexpr const char* kShopSource = "shangdian";
constexpr size_t kArtefactRows = 3;
constexpr size_t kLevelEntries = 8;

struct ArtefactRow {
  engine::Vec2 icon, name, effect;
};
constexpr ArtefactRow kArtefactRowPlaces[kArtefactRows] = {
    {{111, 614}, {190, 670}, {190, 628}}, {{111, 431}, {190, 485}, {190, 443}}, {{111, 261}, {190, 315}, {190, 273}}};

// The anchor is the top left corner, so position is where the text begins. The label is returned
// so that callers can add a width limit or an outline.
engine::Label* rowLabel(const std::string& words, float size, engine::Color4B colour, engine::Vec2 position,
                        engine::Node* parent) {
  auto* label = engine::Label::createWithTTF(words, UploadUserdata::getInstance()->getFontname(), size);
  label->setAnchorPoint(engine::Vec2(0, 1));
  label->setTextColor(colour);
  label->setPosition(position);
  parent->addChild(label);
  return label;
}

// A second opener tap within the same or the next second of the last one taken does nothing.
bool takeOpenerTap(int64_t& lastClickTime) {
  // Whole seconds make the gap uneven: after a tap at 10.9 s, counted as 10, one at 11.9 is still
  // refused and one at 12.0 is taken. Refused taps do not move the mark. showBuffGiving stamps the
  // same lastClickTime, so its notice holds off openers too.
  const int64_t now = engine::Clock::wholeSecondsSinceBoot();
  if (now - lastClickTime <= 1) return false;
  lastClickTime = now;
  return true;
}

}  // namespace

void MapScene::openBwl(engine::Ref*) {
  if (isBlocked) return;
  yinxiao(3);
  if (!takeOpenerTap(state.lastClickTime) || isBwlOpen) return;
  // Set before the delay, not when the panel appears, so that a later tap cannot schedule a second
  // memo. CallBackbwl clears it.
  isBwlOpen = true;
  scheduleOnce([this](float dt) { ShowBwlNode(dt); }, kOpenDelay, "ShowBwlNode");
}

void MapScene::openSQ(engine::Ref*) {
  if (isBlocked) return;
  yinxiao(3);
  if (!takeOpenerTap(state.lastClickTime)) return;
  scheduleOnce([this](float dt) { ShowSQNode(dt); }, kOpenDelay, "ShowSQNode");
}

void MapScene::openShop(engine::Ref*) {
  yinxiao(3);
  if (!takeOpenerTap(state.lastClickTime)) return;
  scheduleOnce([this](float dt) { ShowShopNode(dt); }, kOpenDelay, "ShowShopNode");
}

void MapScene::openHonor(engine::Ref*) {
  if (isBlocked) return;
  yinxiao(3);
  if (!takeOpenerTap(state.lastClickTime)) return;
  scheduleOnce([this](float dt) { ShowHonorNode(dt); }, kOpenDelay, "ShowHonorNode");
}

void MapScene::ShowBwlNode(float) {
  engine::Node* panel = memorandum->init("bwl");
  rootNode->addChild(panel, kMemoZ);
  memorandum->setCallBackFunc(this, engine::callfuncNSelector(&MapScene::CallBackbwl));
}

void MapScene::CallBackbwl(engine::Node*) {
  isBwlOpen = false;
}

// Lists up to three of the artefacts named in the saved text, in the order of state.sqList, and
// fills the other rows with a placeholder.
void MapScene::ShowSQNode(float) {
  MyClass* root = loadMyClassRoot("sq_txt.csb", "map");
  if (!root) return;
  sqPanel = root;
  root->setPosition(45, 180);
  addChild(root, 100);
  root->setCallBackFunc(this, engine::callfuncNSelector(&MapScene::CallBack_shenqi));
  const std::string carried = MapSave::shenQiItems();
  // The added underscore gives the first entry the same mark in front as the later ones, so one
  // search pattern serves for all.
  const std::string search = "_" + carried;
  engine::Node* rows = engine::seekNodeByName(root, "Panel_2");
  if (!rows) {
    engine::log(engine::LogLevel::Warning, "map: \"sq_txt.csb\" has no \"Panel_2\"");
    return;
  }
  if (auto* title = dynamic_cast<engine::Text*>(engine::seekNodeByName(rows, "Text_1"))) {
    title->setFontName(UploadUserdata::getInstance()->getFontname());
  }
  size_t filled = 0;
  for (const Prop& artefact : state.sqList) {
    if (filled == kArtefactRows) break;
    if (search.find(engine::format("_%d", artefact.id)) == std::string::npos) continue;
    const ArtefactRow& place = kArtefactRowPlaces[filled++];
    const std::string levelText = shenQiLevelText(carried, artefact.id, kLevelEntries);
    // A level text that is no integer counts as 0 for the bonus, though the name line still shows
    // it as it stands.
    const int level = isIntegerText(levelText) ? textToInt(levelText) : 0;
    auto* icon = engine::Sprite::create("prop/" + artefact.iconFile);
    icon->setPosition(place.icon);
    rows->addChild(icon);
    rowLabel(engine::format("%s Lv%s", artefact.name.c_str(), levelText.c_str()), 30,
             engine::Color4B(182, 171, 156, 255), place.name, rows);
    std::string value;
    if (level < 10) {
      // Below level 10 the bonus of the next level follows the current one. The closing bracket is
      // written here, so the text CangKu_shenqi has to bring the opening one.
      value = engine::format("%.1f%%%s%.1f%%)", shenQiBonus(artefact.id, level), text("CangKu_shenqi").c_str(),
                             shenQiBonus(artefact.id, level + 1));
    } else {
      value = engine::format("%.1f%%", shenQiBonus(artefact.id, level));
    }
    const std::vector<std::string> pieces = splitText(artefact.effectText, "#");
    // One "#" marks where the value goes: "Attack #up" with 5.0% gives "Attack 5.0%up". With any
    // other number of pieces the first stands alone, without the value.
    const std::string effect = pieces.size() == 2 ? pieces[0] + value + pieces[1] : pieces[0];
    rowLabel(effect, 24, engine::Color4B(201, 124, 25, 255), place.effect, rows)->setMaxLineWidth(450);
  }
  // With one artefact shown, filled is 1 and the second and third rows get the placeholder.
  for (size_t k = filled; k < kArtefactRows; ++k) {
    // The empty row's grey words are edged in the names' colour: grey on the dark panel alone is lost.
    rowLabel(text("ShenQiweixiedai"), 30, engine::Color4B(58, 58, 58, 255), kArtefactRowPlaces[k].name, rows)
        ->enableOutline(engine::Color4B(182, 171, 156, 255), 1);
  }
}

void MapScene::CallBack_shenqi(engine::Node* sender) {
  auto* root = dynamic_cast<MyClass*>(sender);
  // Other widgets on the panel report here too, told apart by callbackName; "xx" closes it. The
  // sqPanel test makes a repeated close harmless.
  if (!root || root->callbackName != "xx" || !sqPanel) return;
  sqPanel->removeFromParent();
  sqPanel = nullptr;
}

void MapScene::ShowShopNode(float) {
  if (state.isHuanjing) return;
  RMBShop* shop = RMBShop::create();
  // RMBShopAn finds the shop again by this name.
  rootNode->addChild(shop, kShopZ, "rmb_node");
  // Row i stands for prop i. takeShopRows relies on that, so state.props must keep its order while
  // the shop is open.
  shop->items.resize(state.props.size());
  for (size_t i = 0; i < state.props.size(); ++i) {
    Prop& p = state.props[i];
    // The change is made in the prop itself, not just in its row, so it outlasts the shop.
    if (p.stackSize == 0) p.stackSize = 1;
    RMBShopItem& row = shop->items[i];
    row.id = p.id;
    row.count = p.count;
    row.unitsPerStack = p.stackSize;
    row.stacks = static_cast<float>(propStackCount(p));
    row.key = p.code;
    row.name = p.name;
    row.description = p.description;
    row.type = p.kindLetter;
    row.longText = p.effectText;
    row.viewKind = p.extraValue;
  }
  shop->setOwner(this);
  shop->OpenRMBShop(-1);
  shop->setCallBackFunc(this, engine::callfuncNSelector(&MapScene::RMBShopAn));
  shop->setPosition(0, 0);
  // The map stays still under the shop.
  holdTouchFor(PausingPanel::Shop);
}

void MapScene::takeShopRows(const RMBShop& shop) {
  for (size_t i = 0; i < state.props.size() && i < shop.items.size(); ++i) {
    Prop& p = state.props[i];
    const RMBShopItem& row = shop.items[i];
    // Items that do not stack are counted by stacks, others by pieces: with stackSize 1 and 3.0
    // stacks the count is 3, with stackSize 10 the row's own count is taken. Below zero becomes 0.
    const int count = p.stackSize < 2 ? static_cast<int>(row.stacks) : row.count;
    p.count = count < 0 ? 0 : count;
    p.code = row.key;
    p.name = row.name;
    p.description = row.description;
    p.kindLetter = row.type;
  }
}

int MapScene::shopMoney() const {
  return state.qian;
}

int MapScene::shopDiamonds() const {
  return MapSave::zuanNum();
}

int64_t MapScene::shopFreeDiamondTime() const {
  return MapSave::zuanFreeTime();
}

std::string MapScene::shopMapBuy() const {
  return MapSave::mapBuy();
}

void MapScene::storePurchase(RMBShop& shop, const RMBShopPurchase& purchase) {
  // The carried items and the money are stored together, so that neither is bought twice.
  takeShopRows(shop);
  // Diamonds are kept in the save alone and each change is entered in the flow as a signed amount;
  // money is changed in state and then saved.
  if (purchase.inDiamonds) {
    MapSave::setZuanNum(MapSave::zuanNum() - purchase.price);
    MapSave::addZuanFlow(kShopSource, -purchase.price);
  } else {
    state.qian -= purchase.price;
    // Must come before refreshQianLabel, which reads the money back from the save and would
    // otherwise restore the old sum.
    MapSave::setQian(state.qian);
  }
  updatePropUserDefault();
  // A negative item id stands for a purchase that is recorded in the map's buy text.
  if (purchase.itemId < 0) MapSave::setMapBuy(purchase.mapBuy);
  refreshQianLabel();
  showMapProp();
}

void MapScene::storeDiamondGain(const RMBShopDiamondGain& gain) {
  MapSave::setZuanNum(MapSave::zuanNum() + gain.diamonds);
  // A negative takenAt leaves the stored time of the free diamonds alone.
  if (gain.takenAt >= 0) MapSave::setZuanFreeTime(gain.takenAt);
  MapSave::addZuanFlow(gain.source, gain.diamonds);
}

void MapScene::RMBShopAn(engine::Node*) {
  // Touch is released first, so the map does not stay held if the shop node is not found.
  releaseTouchFor(PausingPanel::Shop);
  yinxiao(3);
  auto* shop = dynamic_cast<RMBShop*>(rootNode->getChildByName("rmb_node"));
  if (!shop) return;
  // The rows are copied before the node is removed, because removal may destroy the shop that
  // holds them.
  takeShopRows(*shop);
  rootNode->removeChildByName("rmb_node");
  refreshQianLabel();
}

void MapScene::ShowHonorNode(float) {
  chengJiu->OpenChengJiu(rootNode);
}

void MapScene::refreshQianLabel() {
  if (qianLabel) qianLabel->removeFromParent();
  // Overwrites the money in state with the saved sum, so save any change before calling this.
  state.qian = MapSave::qian();
  qianLabel = engine::Label::createWithTTF(engine::format("%d", state.qian), kFigureFont, 26);
  qianLabel->setAnchorPoint(engine::Vec2(0, 1));
  qianLabel->setTextColor(engine::Color4B(173, 159, 145, 255));
  qianLabel->setPosition(245, 1256);
  rootNode->addChild(qianLabel, 11);
}
