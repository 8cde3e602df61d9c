/*
 * Builds the bar at the bottom of the map screen and keeps its numbers current. addBottomView
 * creates the buttons, direction keys, counters and fill bars and stores them in scene fields,
 * then ends with showMapProp, which writes the item counts, stack fills and carried weight from
 * the state. Later changes to the items need just another showMapProp, since it rewrites the
 * existing labels and bars and creates nothing. Taps go from the menu items straight to scene
 * methods.
 */
#include <algorithm>
#include <iterator>

#include "common/UploadUserdata.h"
#include "engine/base/Log.h"
#include "engine/render/ProgressTimer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "map/MapFramePictures.h"
#include "map/MapItems.h"
#include "map/MapSave.h"
#include "map/MapScene.h"
#include "map/MapStartPictures.h"
#include "screens/Memorandum.h"

namespace {

// One above the background's 10, so that whatever stands on the bar is drawn over it.
constexpr int kBarZ = 11;
const engine::Color4B kCounterColour(98, 87, 76, 255);

struct BarButton {
  const char* picture;
  engine::Vec2 position;
  const char* name;  // empty: none
  // Called on the scene that makeButton was given.
  void (MapScene::*tap)(engine::Ref*);
};

// The sprite member is a pointer to a scene field, which lets one loop both create the four keys
// and fill keyTop, keyBottom, keyLeft and keyRight.
struct BarKey {
  engine::Sprite* MapScene::*sprite;
  const char* name;
  const char* picture;
  engine::Vec2 position;
};

// The items whose counters stand on the bar, in the order of propNumLabels.
constexpr int kCounterItems[] = {kFoodItem, kTorchItem, kBreakingToolItem, kDiggingToolItem};

engine::MenuItem* makeButton(MapScene* scene, const BarButton& b) {
  // The callback keeps a plain pointer to the scene, so the item must not be tapped after the
  // scene is gone.
  auto* item = engine::MenuItemImage::create(b.picture, b.picture,
                                             [scene, tap = b.tap](engine::Ref* sender) { (scene->*tap)(sender); });
  item->setPosition(b.position);
  if (*b.name) item->setName(b.name);
  return item;
}

// The position counts from the parent's origin: a counter given a button as parent stands on that
// button and moves with it.
engine::Label* counterLabel(const std::string& words, engine::Vec2 position, engine::Node* parent) {
  auto* label = engine::Label::createWithTTF(words, UploadUserdata::getInstance()->getFontname(), 20);
  label->setTextColor(kCounterColour);
  label->setPosition(position);
  parent->addChild(label, kBarZ);
  return label;
}

engine::ProgressTimer* leftFillingBar(const std::string& picture, float percent, engine::Vec2 position,
                                      engine::Node* parent) {
  auto* bar = engine::ProgressTimer::createLeftToRightBar(picture, percent, position);
  parent->addChild(bar, kBarZ);
  return bar;
}

}  // namespace

void MapScene::addBottomView() {
  // Here rather than at file scope, where the private taps and keys could not be named.
  static const BarButton kMinimapButton{kMinimapButtonPicture, {71.5f, 66.5f}, "map_button", &MapScene::openSmallMap};
  static const BarButton kBagButton{kBagButtonPicture, {71.5f, 205}, "", &MapScene::openBackpack};
  static const BarButton kMemoButton{kMemoButtonPicture, {648.5f, 66.5f}, "bwl_button", &MapScene::openBwl};
  static const BarButton kEatButton{kEatButtonPicture, {648.5f, 205}, "liangshi_button", &MapScene::eatCallBack};
  static const BarButton kArtefactButton{kArtefactButtonPicture, {55, 400}, "opensq_button", &MapScene::openSQ};
  static const BarKey kKeys[] = {
      {&MapScene::keyTop, "virtual_key_top", kKeyTopPicture, {360, 205}},
      {&MapScene::keyBottom, "virtual_key_bottom", kKeyBottomPicture, {360, 66.5f}},
      {&MapScene::keyLeft, "virtual_key_left", kKeyLeftPicture, {220, 66.5f}},
      {&MapScene::keyRight, "virtual_key_right", kKeyRightPicture, {500, 66.5f}},
  };

  auto* background = engine::Sprite::create(kBarPicture);
  background->setAnchorPoint(engine::Vec2(0, 0));
  rootNode->addChild(background, 10);

  engine::MenuItem* minimap = makeButton(this, kMinimapButton);
  engine::MenuItem* bag = makeButton(this, kBagButton);
  engine::MenuItem* memo = makeButton(this, kMemoButton);
  engine::MenuItem* eat = makeButton(this, kEatButton);
  // Held by a counted reference because the menu does not get this button when no artefact is
  // carried; without the reference nothing would own it, yet the dots below are still attached
  // through it.
  sqButton = engine::RefPtr<engine::MenuItem>(makeButton(this, kArtefactButton));
  memorandum->setRemindingNode(memo);
  for (const BarKey& key : kKeys) {
    auto* sprite = engine::Sprite::create(key.picture);
    sprite->setPosition(key.position);
    sprite->setName(key.name);
    rootNode->addChild(sprite, kBarZ);
    this->*key.sprite = sprite;
  }
  const bool carriesArtefacts = !state.shenQiList.empty();
  bottomMenu = engine::Menu::create(minimap, bag, memo, eat, carriesArtefacts ? sqButton.get() : nullptr);
  bottomMenu->setPosition(0, 0);
  rootNode->addChild(bottomMenu, kBarZ);
  // The guide's flag is stored before the guide opens, so it is shown a single time across visits.
  if (carriesArtefacts && MapSave::userGuide(4) == 0) {
    MapSave::setUserGuide(4, 1);
    ShowUserGuide(4);
  }
  state.showBuffToast = true;

  const std::pair<const char*, float> icons[] = {
      {kFoodIconPicture, 27}, {kLightIconPicture, 155}, {kToolIconPicture, 288}};
  for (auto [picture, x] : icons) {
    auto* icon = engine::Sprite::create(picture);
    icon->setPosition(x, 305);
    rootNode->addChild(icon, kBarZ);
  }
  const float dotX[] = {18, 31, 44};
  // One dot for an artefact, up to the three places in dotX: two artefacts give dots at 18 and 31,
  // five give three dots.
  for (size_t k = 0; k < state.shenQiList.size() && k < std::size(dotX); ++k) {
    auto* dot = engine::Sprite::create("map/information/sqd.png");
    dot->setPosition(dotX[k], 30);
    sqButton->addChild(dot, 100, "sqd");
  }

  // The order of these labels must match kCounterItems, because showMapProp pairs the two by
  // index. Food comes first and sits on the eat button; the other three stand on the bar itself.
  propNumLabels.clear();
  propNumLabels.push_back(counterLabel("0", engine::Vec2(67, 15), eat));
  for (int k = 1; k <= 3; ++k) {
    // For k = 1, 2, 3 this gives x = 50, 183 and 316.
    propNumLabels.push_back(counterLabel("0", engine::Vec2(50 + 133.0f * static_cast<float>(k - 1), 300), rootNode));
  }
  weightLabel = counterLabel("0/0", engine::Vec2(67, 15), bag);
  explorationLabel = counterLabel("0%", engine::Vec2(67, 15), minimap);

  state.hunger = MapSave::hunger();
  // 30 or more counts as full and 0 or less as starving; from 1 to 29 neither flag is touched
  // here.
  if (state.hunger > 29) {
    state.isFull = true;
  } else if (state.hunger < 1) {
    state.isStarving = true;
  }
  if (state.isFull && !state.isHuanjing && state.mapName != "map5") {
    for (auto& member : state.peoples) addBuff(*member, kFullBuff);
  }
  // Hunger is used directly as the percentage, so a hunger of 45 fills 45 percent of the bar.
  hungerBar = leftFillingBar(kHungerBarPicture, static_cast<float>(state.hunger), engine::Vec2(619, 302), rootNode);
  // The green tint begins at 31, one above the value that sets isFull.
  if (state.hunger > 30) hungerBar->setColor(engine::Color3B(100, 200, 100));
  // The numbers in the names do not follow the places: from left to right stand propBar1, propBar3
  // and propBar2, for torches, breaking tools and digging tools. showMapProp relies on this
  // pairing.
  propBar1 = leftFillingBar(kItemBarPicture, 0, engine::Vec2(100, 300), rootNode);
  propBar3 = leftFillingBar(kItemBarPicture, 0, engine::Vec2(235, 300), rootNode);
  propBar2 = leftFillingBar(kItemBarPicture, 0, engine::Vec2(365, 300), rootNode);
  // A hunger below zero is shown as 0, while state.hunger keeps its value.
  hungerLabel = engine::Label::createWithTTF(engine::format("%d", std::max(state.hunger, 0)),
                                             UploadUserdata::getInstance()->getFontname(), 18);
  if (state.hunger < 1) runHungerLabelAction();
  hungerLabel->setPosition(619, 301);
  hungerLabel->setOpacity(150);
  rootNode->addChild(hungerLabel, kBarZ);
  // Comes last, since it replaces the placeholder texts and zero fills of the labels and bars
  // created above.
  showMapProp();
}

void MapScene::showMapProp() {
  for (size_t k = 0; k < propNumLabels.size() && k < std::size(kCounterItems); ++k) {
    // An item id beyond the end of props leaves its counter with the text it had.
    if (kCounterItems[k] >= static_cast<int>(state.props.size())) continue;
    propNumLabels[k]->setString(engine::format("%d", MapState::barStacks(state.props[kCounterItems[k]])));
  }
  const std::pair<engine::ProgressTimer*, int> bars[] = {
      {propBar1, kTorchItem}, {propBar3, kBreakingToolItem}, {propBar2, kDiggingToolItem}};
  for (auto [bar, item] : bars) {
    // The pointer test lets this run before addBottomView has created the bars; the weight label
    // below is tested for the same reason.
    if (bar && item < static_cast<int>(state.props.size())) {
      bar->setPercentage(static_cast<float>(MapState::openStackFill(state.props[item])));
    }
  }
  if (weightLabel) weightLabel->setString(engine::format("%d/%d", state.carriedLoad(), getCurrentMaxWeight()));
}

int MapScene::getCurrentMaxWeight() const {
  return state.getCurrentMaxWeight();
}

void MapScene::eatCallBack(engine::Ref*) {
  // A tap does nothing while the scene is blocked, for instance during the wait before a battle is
  // re-entered, or while the party needs no food.
  if (isBlocked || !state.needsFood()) return;
  eatGrain2();
}

void MapScene::updatePropNumber(int id, int count) {
  interpreter.updatePropNumber(id, count);
}
