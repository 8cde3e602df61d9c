/*
 * Puts the minimap layer over the map, either just to look at or as a list of teleport targets for
 * a script step. Both ways add the layer under one tag, by which it is removed again.
 * state.isListTransferOpen tells closeSmallMap that a step is still waiting for a choice.
 */
#include "engine/base/Log.h"
#include "map/MapSave.h"
#include "map/MapScene.h"
#include "map/panels/SmallMapLayer.h"

namespace {

constexpr int kSmallMapTag = 2222;
constexpr int kSmallMapZ = 100000000;

// Where the minimap is not offered: the key of the tip shown instead, or null.
const char* refusalFor(const std::string& mapName, bool wholePicture, engine::Vec2 lead) {
  if (wholePicture) return "script_2114_text_1";
  // The limits are exclusive: on map2 a lead at x 90 still gets the minimap and one at 91 does
  // not. On map5 it is refused everywhere.
  if ((mapName == "map2" && lead.x > 90) || (mapName == "map3" && lead.x > 275) || mapName == "map5") {
    return "script_2105_text_1";
  }
  return nullptr;
}

}  // namespace

void MapScene::openSmallMap(engine::Ref*) {
  if (isBlocked) return;
  if (const char* tip = refusalFor(MapSave::currentMapName(), state.hasBgImage, state.leadPoint)) {
    showToast(text(tip), false);
    return;
  }
  yinxiao(4);
  holdTouchFor(PausingPanel::Minimap);
  SmallMapLayer* layer = SmallMapLayer::create();
  layer->setCallBackFunc(this, engine::callfuncNSelector(&MapScene::closeSmallMap), state.mapName, state.mapTiles,
                         state.smallMapData, state.leadPoint, state.leadDirection);
  rootNode->addChild(layer, kSmallMapZ, kSmallMapTag);
}

void MapScene::closeSmallMap(engine::Node*) {
  releaseTouchFor(PausingPanel::Minimap);
  yinxiao(3);
  rootNode->removeChildByTag(kSmallMapTag);
  drawLight(state.currentLighting.get());
  // The teleport list closed without a choice: its step ends as one that does not go on.
  if (state.isListTransferOpen) {
    // Cleared before the step is ended, so that a list opened by a following step would not have
    // its flag wiped.
    state.isListTransferOpen = false;
    SingleEventFinsh(false, state.currentScript.currentStep + 1);
  }
}

void MapScene::openListTransfer(const std::vector<MyEventListTransferItem>& targets) {
  // The list is kept because the callback gets only a button, whose tag is an index into it.
  state.listTransferTargets = targets;
  state.isListTransferOpen = true;
  state.panelHolds.open(PausingPanel::Minimap);
  SmallMapLayer* layer = SmallMapLayer::create();
  layer->setCallBackFunc(this, engine::callfuncNSelector(&MapScene::closeSmallMap), state.mapName, state.mapTiles,
                         state.smallMapData, state.leadPoint, state.leadDirection);
  layer->setOpenTransfer(this, engine::callfuncNSelector(&MapScene::eventListTransferCallBack), targets);
  rootNode->addChild(layer, kSmallMapZ, kSmallMapTag);
}

void MapScene::eventListTransferCallBack(engine::Node* button) {
  const int index = button ? button->getTag() : -1;
  // A bad index leaves the list open and the step waiting.
  if (index < 0 || index >= static_cast<int>(state.listTransferTargets.size())) return;
  // With the flag down, a later closeSmallMap does not end the same step a second time.
  state.isListTransferOpen = false;
  state.panelHolds.close(PausingPanel::Minimap);
  rootNode->removeChildByTag(kSmallMapTag);
  interpreter.eventListTransferCallBack(index);
}
