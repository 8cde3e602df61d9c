/*
 * Runs the map's backpack from opening to closing. Opening holds the map's touch and puts a screen
 * under the root node by a fixed name; the other methods find it again by that name, so no pointer
 * is stored. A used item is sorted by its kind into going home, choosing a member or taking a
 * drug. Closing hands the screen's list back to the state and redraws the map.
 */
#include "engine/base/Log.h"
#include "map/MapSave.h"
#include "map/MapScene.h"
#include "map/interpreter/EventHandlers.h"
#include "screens/WuPin.h"

namespace {

constexpr int kBagZ = 1000000;
constexpr const char* kBagName = "backpack_node";
constexpr int kReturnHomeItem = 177;
constexpr float kBagMode = -2;
constexpr float kEmptyBagMode = -5;

}  // namespace

WuPin* MapScene::backpack() const {
  return rootNode ? rootNode->getChildByName<WuPin>(kBagName) : nullptr;
}

void MapScene::openBackpack(engine::Ref*) {
  // The name lookup doubles as the open flag, so a second call can't stack another screen.
  if (isBlocked || backpack()) return;
  holdTouchFor(PausingPanel::Bag);
  WuPin* screen = WuPin::create();
  screen->setCallBackFunc2(this);
  rootNode->addChild(screen, kBagZ, std::string(kBagName));
  // With this flag set the list is never filled, and closeBackpack skips takeBag to match.
  if (state.isHuanjing) {
    screen->OpenCangKu(kEmptyBagMode);
  } else {
    state.fillBag(screen->wupinList);
    screen->OpenCangKu(kBagMode);
  }
  screen->setCallBackFunc(this);
}

void MapScene::useProp(engine::Node* screen) {
  if (isGoingHome || !screen) return;
  const int id = screen->getTag();
  switch (const MapState::BagUse use = state.bagUseOf(id)) {
    case MapState::BagUse::ReturnHome:
      useReturnHomeItem();
      break;
    case MapState::BagUse::ChooseMember:
      openUsePropPanel(screen, id);
      break;
    case MapState::BagUse::FoodDrug:
    case MapState::BagUse::BloodDrug:
    case MapState::BagUse::BuffDrug:
      useDrug(id, use);
      break;
    case MapState::BagUse::Nothing:
      break;
  }
}

void MapScene::useDrug(int id, MapState::BagUse use) {
  // A negative id wraps to a huge size_t, so this one comparison rejects both ends.
  if (static_cast<size_t>(id) >= state.props.size()) return;
  if (state.props[id].count < 1) {
    Show_Text(text("script_5190_text_1"), engine::Vec2(360, 930), 0);
    return;
  }
  switch (use) {
    case MapState::BagUse::FoodDrug:
      initFiveDrugBaoShi(id);
      break;
    case MapState::BagUse::BloodDrug:
      initFiveDrugBlood(id);
      break;
    // useProp passes just the three drug kinds, so this branch means BuffDrug.
    default:
      initFiveDrugBuffAll(id);
      break;
  }
  // Reads the count after the drug call, so the screen gets whatever that call left.
  if (WuPin* screen = backpack()) screen->Edit_s(state.props[id].count);
  Show_Text(text("script_5184_text_1"), engine::Vec2(360, 930), 0);
}

void MapScene::useReturnHomeItem() {
  const MapState::HomeRefusal refusal = state.homeRefusal(MapSave::mapInt("map1", "map1_script_98_24_1004_complete"),
                                                          MapSave::mapInt("map1", "map1_script_98_20_1037_complete"));
  if (refusal != MapState::HomeRefusal::None) {
    showToastForWnd(text(refusal == MapState::HomeRefusal::StorySection ? "nobackhome1" : "nobackhome2"), false, 0.1f);
    return;
  }
  // Set before the transfer starts, because useProp ignores further items once it is true.
  isGoingHome = true;
  updatePropNum(kReturnHomeItem, state.props[kReturnHomeItem].count - 1, true);
  MyEvent transfer;
  transfer.eventType = EventType::Transfer;
  transfer.transfer.mapName = "home";
  transfer.transfer.direction = 1;
  handlerFor(EventType::Transfer)(interpreter, transfer);
}

void MapScene::closeBackpack(engine::Node*) {
  releaseTouchFor(PausingPanel::Bag);
  yinxiao(3);
  // The list must be taken before the next line detaches the screen that owns it.
  if (WuPin* screen = backpack(); screen && !state.isHuanjing) state.takeBag(screen->wupinList);
  rootNode->removeChildByName(kBagName);
  drawLight(state.currentLighting.get());
  updatePeoplesShowState();
  showMapProp();
}
