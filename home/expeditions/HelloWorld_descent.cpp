// The tomb descent's panels, opened over the home, and the departure into the map.
#include "common/SceneRouter.h"
#include "common/SharedKeys.h"
#include "home/HelloWorld.h"
#include "home/HomeSave.h"
#include "home/expeditions/XiaMuChufaPanel.h"
#include "home/expeditions/XiaMuWuPinPanel.h"
#include "home/expeditions/XiaMuXuanRenPanel.h"
#include "screens/WuPin.h"

namespace {

constexpr int kMapPanel = 15;
constexpr int kPartyPanel = 7;
constexpr int kPanelZ = 100;

}  // namespace

// A mode of -1 refreshes the panel already open; other modes build a new one.
void HelloWorld::OpenXiaMu_Chufa(float mode) {
  state.settings.Map_JD = HomeSave::game().boundedDefaultInt(shared_keys::kMapJD, kStoredMapProgress, 1);
  // At progress 1 with nothing stored under kMapBuy, the default comes back, and the map choice is
  // skipped in favour of map1.
  if (state.settings.Map_JD == 1 && HomeSave::game().defaultString(shared_keys::kMapBuy, "!!!") == "!!!") {
    state.descent.XM_MapName = "map1";
    OpenXiaMu_XuanRen(0);
    return;
  }
  OpenUI_Edit(kMapPanel, true);
  if (mode == -1) {
    if (xiamuChufaUI) xiamuChufaUI->refresh();
    return;
  }
  xiamuChufaUI = XiaMuChufaPanel::create(*this, state, resPath);
  if (!xiamuChufaUI) return;
  addChild(xiamuChufaUI, kPanelZ);
  OpenAC(xiamuChufaUI);
}

void HelloWorld::OpenXiaMu_XuanRen(float mode) {
  OpenUI_Edit(kPartyPanel, true);
  // Counted anew at each opening, because pickCandidate fills places up to this number.
  state.descent.XiaMu_RenShu = state.partyPlaces();
  if (mode == -1) {
    if (xiamuXuanRenUI) xiamuXuanRenUI->redraw();
    return;
  }
  xiamuXuanRenUI = XiaMuXuanRenPanel::create(*this, state, resPath, imgPath);
  if (!xiamuXuanRenUI) return;
  addChild(xiamuXuanRenUI, kPanelZ);
  OpenAC(xiamuXuanRenUI);
}

void HelloWorld::OpenXiaMu_WuPin(float) {
  if (XiaMuWuPinPanel* backpack = XiaMuWuPinPanel::create(*this, state, resPath)) addChild(backpack, kPanelZ);
}

// Hands the party panel over and forgets it, so a later redraw through OpenXiaMu_XuanRen finds no
// panel and does nothing.
engine::Node* HelloWorld::takePartyPanel() {
  engine::Node* party = xiamuXuanRenUI;
  xiamuXuanRenUI = nullptr;
  return party;
}

void HelloWorld::ShenQiDongHua(engine::Sprite* icon, const std::string& key) {
  WuPin::ShenQiDongHua(icon, key);
}

void HelloWorld::leaveForTomb() {
  // The departure writes what the map is to read into the save, so it must come before the scene
  // changes.
  state.depart();
  SceneRouter::replaceScene(SceneRouter::Destination::Loading);
}
