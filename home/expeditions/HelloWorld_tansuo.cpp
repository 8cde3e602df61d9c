// The exploration panel and its party-and-tools panel, opened over the home.
#include "engine/ui/WidgetFinder.h"
#include "home/HelloWorld.h"
#include "home/expeditions/TanSuoPanel.h"
#include "home/expeditions/TanSuoXuanRenPanel.h"

namespace {

constexpr int kExplorationPanel = 5;
constexpr int kSitePanel = 6;
constexpr int kPanelZ = 100;

}  // namespace

// Here -1 builds the panel and other modes refresh it, the opposite of OpenTanSuo_xuanren below.
void HelloWorld::OpenTanSuo(float mode) {
  OpenUI_Edit(kExplorationPanel, true);
  if (mode != -1) {
    if (tansuoUI) tansuoUI->refresh();
    return;
  }
  tansuoUI = TanSuoPanel::create(*this, state, resPath);
  if (!tansuoUI) return;
  tansuoUI->setPosition(180, 1100);
  addChild(tansuoUI, kPanelZ);
  OpenAC(tansuoUI);
  // The menu's mark is hidden when the panel is newly built; a refresh has returned before this
  // point.
  if (engine::Node* menu = homeNode("an_Node")) {
    if (engine::Node* dot = engine::seekNodeByName(menu, "hongdian")) dot->setVisible(false);
  }
}

void HelloWorld::OpenTanSuo_xuanren(float mode) {
  OpenUI_Edit(kSitePanel, true);
  if (mode == -1) {
    if (tansuoXuanRenUI) tansuoXuanRenUI->redraw();
    return;
  }
  Callsound(2);
  tansuoXuanRenUI = TanSuoXuanRenPanel::create(*this, state, resPath, imgPath);
  if (tansuoXuanRenUI) addChild(tansuoXuanRenUI, kPanelZ);
}

// Progress goes to the exploration panel even while the site panel is the open one, so both panel
// numbers pass.
void HelloWorld::showSiteProgress(const std::vector<int>& sites) {
  if (!state.panels.isOpenUI || (state.panels.OpenUI_ID != kExplorationPanel && state.panels.OpenUI_ID != kSitePanel) ||
      !tansuoUI)
    return;
  for (int site : sites) tansuoUI->showProgress(site);
}

// Called from the one-second ticker, so it must cost nothing and touch no panel unless the site
// panel is open.
void HelloWorld::TSWP() {
  if (state.panels.isOpenUI && state.panels.OpenUI_ID == kSitePanel && tansuoXuanRenUI) tansuoXuanRenUI->TSWP();
}
