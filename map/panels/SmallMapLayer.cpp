/*
 * Shows the minimap and handles its panning, teleport buttons, help box and closing.
 * setCallBackFunc stores the map's data and builds the view, so it must come before
 * setOpenTransfer, which needs the map's name and the content node. Everything that pans is a
 * child of that node: a drag changes its x alone, through the limits in SmallMapRules. Both ways
 * of finishing, a teleport choice and the close button, drop the touch listener before calling the
 * owner.
 */
#include "map/panels/SmallMapLayer.h"

#include <cmath>

#include "common/MyClass.h"
#include "common/UiSounds.h"
#include "common/UploadUserdata.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/io/PropertyList.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "map/panels/PanelSprites.h"
#include "map/panels/SmallMapRules.h"
#include "screens/HelpBox.h"

namespace {

// How far, in points, the content may slide under a held teleport button before the press counts
// as a drag.
constexpr float kDragLimit = 30;
constexpr float kHelpTextHeight = 300;

std::string textsFile() {
  return UploadUserdata::getInstance()->getFontType() == 0 ? "fonts/a_string.xml" : "fonts/string.xml";
}

std::string textOf(const engine::Value::Map& dict, const std::string& key) {
  return dict.at(key).asString();
}

}  // namespace

SmallMapLayer* SmallMapLayer::create() {
  return engine::createAutoreleased<SmallMapLayer>();
}

bool SmallMapLayer::init() {
  if (!Layer::init()) return false;
  touchListener = engine::EventListenerTouchOneByOne::create();
  // The callbacks hold a bare pointer to this layer, so the listener has to be removed before the
  // layer is destroyed; stopListening does that.
  touchListener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
  touchListener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
  touchListener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
  engine::Director::getInstance()->getEventDispatcher().addEventListenerWithFixedPriority(touchListener.get(), -1);
  visibleCentre = engine::Vec2(engine::Director::getInstance()->getVisibleSize().width / 2,
                               engine::Director::getInstance()->getVisibleSize().height / 2);
  return true;
}

void SmallMapLayer::onExit() {
  stopListening();
  Layer::onExit();
}

void SmallMapLayer::setCallBackFunc(engine::Ref* owner, engine::SelCallFuncN close, std::string name, MapGrid tiles,
                                    std::string explored, engine::Vec2 lead, int direction) {
  closeTarget = owner;
  closeSelector = close;
  mapName = std::move(name);
  mapTiles = std::move(tiles);
  smallMapData = std::move(explored);
  leadPoint = lead;
  leadDirection = direction;
  // The width comes from the first row. An empty grid gives zero columns and rows, for which
  // exploredMask returns no pixels and firstAnchorX avoids its division.
  columns = mapTiles.empty() ? 0 : static_cast<float>(mapTiles[0].size());
  rows = static_cast<float>(mapTiles.size());
  buildView();
}

void SmallMapLayer::buildView() {
  addSprite(this, "map/smallmap/small_map_bg.jpg", {0.5f, 0.5f}, {360, 640}, 0);
  const engine::Size content(columns * kSmallMapCell, rows * kSmallMapCell);
  // Children are placed from the content's lower left corner at 8 points a cell, so neither
  // panning nor the anchor set at the end of this method changes their coordinates.
  contentNode = engine::Node::create();
  contentNode->setContentSize(content);
  contentNode->setPosition(360, 640);
  addChild(contentNode, 1);
  addSprite(contentNode, "map/smallmap/small_map_bg2.jpg", {0.5f, 0.5f}, {content.width / 2, content.height / 2}, 0);
  addSprite(this, "map/smallmap/small_map_shengzi.png", {0, 0.5f}, {0, 88}, 999);
  addSprite(this, "shadow_bg.png", {0, 0}, {0, 0}, 1)->setOpacity(50);
  // This picture is added just for a visible width of 960; its z of 10000 puts it over the rest of
  // the view, while the help box at 999999 still opens above it.
  if (engine::Director::getInstance()->getVisibleSize().width == 960) {
    addSprite(this, "du_img/ipad.png", {0.5f, 0.5f}, {360, 640}, 10000);
  }
  auto* close =
      engine::MenuItemImage::create("map/smallmap/small_map_close.png", "map/smallmap/small_map_close_push.png",
                                    [this](engine::Ref* sender) { menuCloseCallback(sender); });
  close->setName("small_map_close");
  close->setPosition(600, 1210);
  auto* closeMenu = engine::Menu::create(close);
  closeMenu->setPosition(0, 0);
  addChild(closeMenu, 2);
  const engine::Value::Map texts = engine::readPropertyListFile(textsFile());
  const std::string font = UploadUserdata::getInstance()->getFontname();
  auto* title = engine::Label::createWithTTF(textOf(texts, "ditubiao"), font, 36);
  title->setAnchorPoint(engine::Vec2(0, 0));
  title->setPosition(130, 1192);
  addChild(title, 3);
  auto* hint = engine::Label::createWithTTF(textOf(texts, "ditubiao1"), font, 20);
  hint->setAnchorPoint(engine::Vec2(0, 0));
  hint->setPosition(130, 1170);
  hint->setOpacity(204);
  addChild(hint, 3);
  auto* help = engine::MenuItemImage::create("map/shop/wenhao.png", "map/shop/wenhao.png",
                                             [this](engine::Ref* sender) { Clickwenhao(sender); });
  help->setName("small_map_help");
  help->setAnchorPoint(engine::Vec2(0, 0));
  help->setPosition(210, 1200);
  auto* helpMenu = engine::Menu::create(help);
  helpMenu->setPosition(0, 0);
  addChild(helpMenu, 1);

  const int width = static_cast<int>(columns), height = static_cast<int>(rows);
  // One opaque 8 x 8 block for each explored cell; used as the stencil, it lets the map picture
  // show through there alone.
  const std::vector<uint8_t> pixels = exploredMask(smallMapData, width, height);
  engine::Node* stencil = nullptr;
  if (!pixels.empty()) {
    // One mask per map: a new opening replaces the last one's pixels.
    engine::Texture* mask = engine::TextureCache::getInstance()->addImageFromPixels(
        "small map mask " + mapName, width * kSmallMapCell, height * kSmallMapCell, pixels);
    // Nearest sampling keeps the edges of the explored cells sharp, where blending would smear
    // them into their neighbours.
    mask->setNearestSampling(true);
    auto* maskSprite = engine::Sprite::createWithTexture(mask);
    maskSprite->setAnchorPoint(engine::Vec2(0, 0));
    stencil = maskSprite;
  }
  // With no mask, a bare node serves as the stencil, so the clipping node is still given one.
  exploredClip = engine::ClippingNode::create(stencil ? stencil : engine::Node::create());
  exploredClip->setAnchorPoint(engine::Vec2(0, 0));
  // Mask pixels have an alpha of either 0 or 255, so a threshold of 0 separates clear cells from
  // opaque ones.
  exploredClip->setAlphaThreshold(0);
  contentNode->addChild(exploredClip, 10);
  auto* explored = addSprite(exploredClip, engine::format("map/smallmap/small_map_data_bg_%s.png", mapName.c_str()),
                             {0, 0}, {0, 0}, 0);
  explored->setName("small_map_data_bg");
  for (const Cell& door : hiddenDoors(mapName)) {
    // The door table is fixed while the grid is passed in, so each door is checked before
    // indexing. The column is tested against its own row's length because the rows are not known
    // to be equally long.
    if (door.row < 0 || door.row >= height || door.column < 0 ||
        door.column >= static_cast<int>(mapTiles[door.row].size())) {
      continue;
    }
    // A door is drawn once its tile no longer blocks. As a child of the clip it also stays
    // invisible until its cell is explored.
    if (mapTiles[door.row][door.column].collision != 0) continue;
    addSprite(exploredClip, "map/smallmap/small_map_anmen.png", {0, 0},
              {static_cast<float>(door.column * kSmallMapCell), static_cast<float>(door.row * kSmallMapCell)}, 0)
        ->setName("small_map_anmen");
  }
  // Half a cell, 4 points, centres the marker: column 10 gives x = 84. It sits outside the clip
  // and above it, so the lead shows even on an unexplored cell.
  auto* marker = addSprite(contentNode, "map/smallmap/small_map_lead.png", {0.5f, 0.5f},
                           {leadPoint.x * kSmallMapCell + 4, leadPoint.y * kSmallMapCell + 4}, 11);
  marker->setName("small_map_lead");
  const float turns[] = {0, 90, 180, 270};
  // Directions 1, 2 and 3 turn the marker by 90, 180 and 270 degrees; any other value leaves it
  // unturned, which also keeps the index inside the array.
  marker->setRotation(leadDirection >= 1 && leadDirection <= 3 ? turns[leadDirection] : 0);
  marker->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::FadeTo::create(0.3f, 180), engine::FadeTo::create(0.3f, 255))));
  // The node's position stays at the screen centre and the anchor decides which part of the map
  // lies there. Later drags move the position and leave this anchor alone, and onTouchMoved passes
  // it on to pannedX.
  contentNode->setAnchorPoint(engine::Vec2(firstAnchorX(leadPoint.x, columns, mapName), 0.5f));
}

void SmallMapLayer::setOpenTransfer(engine::Ref* owner, engine::SelCallFuncN chosen,
                                    std::vector<MyEventListTransferItem> points) {
  transferTarget = owner;
  transferSelector = chosen;
  const std::string picture = UploadUserdata::getInstance()->getFontType() == 0
                                  ? "map/smallmap/a_small_map_transfer_button.png"
                                  : "map/smallmap/small_map_transfer_button.png";
  // The tag is the point's index in the full list, not among the buttons made: if points 0 and 2
  // are on this map, their tags are 0 and 2. The owner can thus use the tag as an index into the
  // list it passed.
  for (size_t i = 0; i < points.size(); ++i) {
    if (points[i].mapName != mapName) continue;
    auto* button = engine::Button::create(picture, picture);
    button->setPosition(points[i].tile * static_cast<float>(kSmallMapCell));
    button->setTag(static_cast<int>(i));
    button->setName("small_map_transfer");
    // The button lets its touches through, so a drag that starts on it can still pan the map.
    button->setSwallowTouches(false);
    button->addTouchEventListener(
        [this](engine::Ref* sender, engine::Widget::TouchEventType type) { eventListTransferCallBack(sender, type); });
    contentNode->addChild(button, 998);
  }
}

// Tells a tap on a teleport button from a drag of the map. The content's movement is measured, not
// the finger's, so a press stays a tap where the map cannot slide. Once set, dragged holds until
// the next press, even if the content slides back.
void SmallMapLayer::eventListTransferCallBack(engine::Ref* sender, engine::Widget::TouchEventType type) {
  switch (type) {
    case engine::Widget::TouchEventType::Began:
      pressPosition = contentNode->getPosition();
      dragged = false;
      break;
    case engine::Widget::TouchEventType::Moved:
      if (std::fabs(contentNode->getPositionX() - pressPosition.x) > kDragLimit) dragged = true;
      break;
    case engine::Widget::TouchEventType::Ended:
      if (dragged) break;
      // Comes before the callback because the owner may remove this layer during it. The sender's
      // tag tells the owner which point was chosen.
      stopListening();
      if (transferTarget && transferSelector) (transferTarget->*transferSelector)(dynamic_cast<engine::Node*>(sender));
      break;
    case engine::Widget::TouchEventType::Canceled:
      break;
  }
}

void SmallMapLayer::menuCloseCallback(engine::Ref*) {
  stopListening();
  if (closeTarget && closeSelector) (closeTarget->*closeSelector)(this);
}

// May be called more than once: clearing the pointer makes the later call from onExit do nothing
// after a close or a choice.
void SmallMapLayer::stopListening() {
  if (touchListener) engine::Director::getInstance()->getEventDispatcher().removeEventListener(touchListener.get());
  touchListener = nullptr;
}

bool SmallMapLayer::onTouchBegan(engine::Touch*, engine::Event*) {
  // Claiming the touch is what brings its later moves to onTouchMoved.
  return true;
}

void SmallMapLayer::onTouchMoved(engine::Touch* touch, engine::Event*) {
  // Converts visible points to the 720-point layout: with a visible width of 960 the centre is 480
  // and the scale 0.75, so a finger move of 20 becomes 15.
  const float scale = 360 / visibleCentre.x;
  const float drag = std::trunc(touch->getLocation().x * scale - touch->getPreviousLocation().x * scale);
  const float width = columns * kSmallMapCell;
  contentNode->setPositionX(
      pannedX(drag, contentNode->getAnchorPoint().x, width, contentNode->getPositionX(), mapName));
}

void SmallMapLayer::onTouchEnded(engine::Touch*, engine::Event*) {}

void SmallMapLayer::Clickwenhao(engine::Ref*) {
  engine::AudioEngine::instance().playEffect(kButtonSound);
  const engine::Value::Map texts = engine::readPropertyListFile(textsFile());
  const std::string topic = "ditu";
  MyClass* root =
      buildHelpBox(this, 999999, static_cast<int>(kHelpTextHeight), textOf(texts, "help_" + topic + "_name"),
                   textOf(texts, "help_" + topic + "_text"), "map");
  // helpNode is set just when a box was built, and the box calls CallBack_help to be taken down.
  if (!root) return;
  helpNode = root;
  root->setCallBackFunc(this, engine::callfuncNSelector(&SmallMapLayer::CallBack_help));
}

void SmallMapLayer::CallBack_help(engine::Node*) {
  // Clearing the pointer after removal makes a repeated callback harmless, since it ends here.
  if (!helpNode) return;
  helpNode->removeFromParent();
  helpNode = nullptr;
}
