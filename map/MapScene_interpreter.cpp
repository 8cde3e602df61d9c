/*
 * Connects the script interpreter to the map scene: some methods only forward to interpreter,
 * while the others are scene work around a script, from buttons and panels to delayed calls. Found
 * scripts become tappable buttons whose tags index state.foundScripts. A tap goes through
 * menuEventCallBack, which pauses scene touch, turns the lead towards the script's cell if needed
 * and then executes the script. handMapBack gives touch back and starts the next search.
 */
#include "common/OutputUnit.h"
#include "common/UploadUserdata.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "map/MapScene.h"

namespace {

// The direction menus by the side they stand for, 1 up to 4 left.
constexpr const char* kDirectionMenus[] = {"virtual_key_script_top", "virtual_key_script_right",
                                           "virtual_key_script_bottom", "virtual_key_script_left"};
// Direction menus are parked rather than removed: seekFrontScript moves them between these two
// positions, and x 1360 lies well to the right of the scene's 720-wide panels.
const engine::Vec2 kFrontPosition(500, 205);
const engine::Vec2 kHiddenPosition(1360, 205);
constexpr uint32_t kDestinationColour = 774;
constexpr uint32_t kOne = 1;

// Map y grows upwards, so direction 3 at distance 56 gives (0, -56). Direction 1 shares the
// default case with values outside 2 to 4.
engine::Vec2 sideOffset(int direction, float distance) {
  switch (direction) {
    case 2:
      return engine::Vec2(distance, 0);
    case 3:
      return engine::Vec2(0, -distance);
    case 4:
      return engine::Vec2(-distance, 0);
    default:
      return engine::Vec2(0, distance);
  }
}

}  // namespace

// The point handed in is not used, and no search starts while isBlocked is set.
void MapScene::seekScript(engine::Vec2) {
  if (isBlocked) return;
  interpreter.seekScript();
}

void MapScene::foundScript(const std::vector<Script>& candidates) {
  interpreter.foundScript(candidates);
}

bool MapScene::judgingCondition(const Script& script) {
  return interpreter.judgingCondition(script);
}

void MapScene::executeScript(const Script& script) {
  interpreter.executeScript(script);
}

void MapScene::eventRollBack(const Script& script) {
  interpreter.eventRollBack(script);
}

void MapScene::SingleEventFinsh(bool goOn, int nextStep) {
  interpreter.SingleEventFinsh(goOn, nextStep);
}

void MapScene::handMapBack() {
  resumeSceneTouch();
  seekScript(state.leadPoint);
}

void MapScene::changeScene(SceneRouter::Destination destination) {
  SceneRouter::replaceScene(destination);
}

void MapScene::clearEventPanels() {
  eventNode->removeAllChildrenWithCleanup(true);
  eventButtonNode->removeAllChildrenWithCleanup(true);
  // Several menus can carry the same side's name and a lookup yields one node, so the inner loop
  // repeats until none is left.
  for (const char* name : kDirectionMenus) {
    while (engine::Node* menu = rootNode->getChildByName(name)) rootNode->removeChild(menu);
  }
}

// Each button becomes two controls with the same tag: a picture at the front or hidden position,
// and a tile on the cell next to the lead. The direction must be 1 to 4, since direction - 1
// indexes kDirectionMenus.
void MapScene::showConditionButtons(const std::vector<ConditionButton>& buttons) {
  const engine::Vec2 lead = state.leadPoint * static_cast<float>(kCellSize);
  std::vector<engine::MenuItem*> onMap;
  for (const ConditionButton& button : buttons) {
    auto tapped = [this](engine::Ref* sender) { menuEventCallBack(sender); };
    auto* nearPad = engine::MenuItemImage::create(button.directionPicture, button.directionPicture, tapped);
    nearPad->setTag(button.tag);
    auto* menu = engine::Menu::createWithItem(nearPad);
    menu->setName(kDirectionMenus[button.direction - 1]);
    menu->setPosition(button.inFront ? kFrontPosition : kHiddenPosition);
    rootNode->addChild(menu, 10);
    auto* tile = engine::MenuItemImage::create(button.mapPicture, button.mapPicture, tapped);
    tile->setTag(button.tag);
    tile->setPosition(lead + sideOffset(button.direction, kCellSize));
    onMap.push_back(tile);
    auto* glow = engine::Sprite::create("qzr_donghua/new_combat/huoba3.png");
    glow->setScale(0.3f);
    glow->setBlendFunc(engine::BlendFunc{kDestinationColour, kOne});
    glow->setPosition(lead + sideOffset(button.direction, 56));
    eventButtonNode->addChild(glow, 999);
  }
  if (onMap.empty()) return;
  auto* menu = engine::Menu::createWithArray(onMap);
  menu->setPosition(0, 0);
  // Only the tile menu is made transparent. The glows hang beside it under eventButtonNode, so its
  // opacity does not touch them.
  menu->setOpacity(0);
  eventButtonNode->addChild(menu, 1);
}

void MapScene::seekFrontScript() {
  for (const char* name : kDirectionMenus) {
    // Everything is parked first, so that a menu brought forward earlier does not stay under the
    // new one.
    if (engine::Node* menu = rootNode->getChildByName(name)) menu->setPosition(kHiddenPosition);
  }
  const int facing = state.leadDirection;
  engine::Node* front = facing >= 1 && facing <= 4 ? rootNode->getChildByName(kDirectionMenus[facing - 1]) : nullptr;
  // Without a button on the facing side the first of top, right, bottom, left comes forward.
  for (const char* name : kDirectionMenus) {
    if (front) break;
    front = rootNode->getChildByName(name);
  }
  if (front) front->setPosition(kFrontPosition);
}

void MapScene::menuEventCallBack(engine::Ref* sender) {
  const auto* item = dynamic_cast<engine::Node*>(sender);
  if (!item || isTouchPaused || isMoving) return;
  const int tag = item->getTag();
  // The tag is an index into the scripts found last, so a value outside that list is dropped
  // before touch is paused.
  if (tag < 0 || tag >= static_cast<int>(state.foundScripts.size())) return;
  pauseSceneTouch();
  state.taopaoFlag = 0;
  // Kept in the state because a turn ends later, and actionCallBackExecuteScript then reads the
  // script from here.
  state.currentScript = state.foundScripts[static_cast<size_t>(tag)];
  eventNode->setVisible(true);
  eventNode->removeAllChildrenWithCleanup(true);
  // The sender may be one of the tiles under this node, so its tag has been read by now and item
  // is not used again.
  eventButtonNode->removeAllChildrenWithCleanup(true);
  const engine::Vec2 found = state.currentScript.foundAt;
  const float dx = found.x - state.leadPoint.x, dy = found.y - state.leadPoint.y;
  const float rotation = leadNode->getRotation();
  float turn = rotation;
  // With the lead at (4, 7) and the script found at (5, 7), dx is 1: the lead turns to 90 and its
  // direction becomes 2. A lead that already has that rotation matches no branch and keeps its
  // turn.
  if (dx == 1 && rotation != 90) {
    turn = 90, state.leadDirection = 2;
  } else if (dx == -1 && rotation != 270) {
    turn = 270, state.leadDirection = 4;
  } else if (dy == 1 && rotation != 0) {
    turn = 0, state.leadDirection = 1;
  } else if (dy == -1 && rotation != 180) {
    turn = 180, state.leadDirection = 3;
  }
  // No turn is needed when the lead faces the cell already or the cell is not a direct neighbour,
  // so the script runs at once instead of after the 0.2 second rotation.
  if (turn == rotation) {
    executeScript(state.currentScript);
    return;
  }
  leadNode->runAction(engine::Sequence::create(engine::RotateTo::create(0.2f, turn),
                                               engine::CallFunc::create([this] { actionCallBackExecuteScript(); })));
}

void MapScene::actionCallBackExecuteScript() {
  executeScript(state.currentScript);
}

// Decoration sprites are found by names built from their position in points. If the cell's own
// corner gives no match, the position 33 points further on both axes is tried; nullopt means
// neither sprite exists.
std::optional<float> MapScene::decorationRotation(engine::Vec2 tile) {
  const int x = static_cast<int>(tile.x) * static_cast<int>(kCellSize);
  const int y = static_cast<int>(tile.y) * static_cast<int>(kCellSize);
  engine::Node* sprite = mapNode->getChildByName(engine::format("d_sprite_%d_%d", x, y));
  if (!sprite) sprite = mapNode->getChildByName(engine::format("d_sprite_%d_%d", x + 33, y + 33));
  return sprite ? std::optional<float>(sprite->getRotation()) : std::nullopt;
}

void MapScene::debugLog(float number) {
  if (outputUnit) outputUnit->saveContent(number);
}

void MapScene::writeSnapshotSet(int set) {
  UploadUserdata::getInstance()->SaveMapData(set);
}

void MapScene::playSound(int effect) {
  yinxiao(effect);
}

void MapScene::runLater(const std::string& key, float seconds, std::function<void()> callback) {
  // The scheduler passes elapsed time that the callback does not take, so a wrapper drops it. The
  // callback is moved into the wrapper, which keeps it alive until it runs. The key is what
  // cancelLater needs to call it off.
  scheduleOnce([callback = std::move(callback)](float) { callback(); }, seconds, key);
}

void MapScene::cancelLater(const std::string& key) {
  unschedule(key);
}
