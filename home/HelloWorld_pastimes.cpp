#include "engine/base/Log.h"
#include "home/DiaoYuPanel.h"
#include "home/HelloWorld.h"
#include "home/SuanGuaPanel.h"
#include "home/economy/JiShiPanel.h"
#include "screens/ChengJiu.h"

namespace {

constexpr int kDivinationPanel = 22;
constexpr int kDivinationZ = 99999;
constexpr int kFishingZ = 100;

}  // namespace

void HelloWorld::Opensuangua(float) {
  if (state.panels.isOpenUI) return;
  OpenUI_Edit(kDivinationPanel, true);
  SuanGuaPanel* panel = SuanGuaPanel::create(*this, state);
  if (!panel) {
    OpenUI_Edit(kDivinationPanel, false);
    return;
  }
  addChild(panel, kDivinationZ);
}

void HelloWorld::Opendiaoyu(float) {
  if (state.panels.isOpenUI) return;
  OpenUI_Edit(DiaoYuPanel::kPanelNumber, true);
  DiaoYuPanel* panel = DiaoYuPanel::create(*this, state);
  if (!panel) {
    OpenUI_Edit(DiaoYuPanel::kPanelNumber, false);
    return;
  }
  addChild(panel, kFishingZ);
  OpenAC(panel);
  diaoyuUI = panel;
}

bool HelloWorld::addAchievement(int id, int amount) {
  return chengjiu && chengjiu->addChengJiu(id, amount);
}

void HelloWorld::closePanel(engine::Node* panel) {
  if (panel == diaoyuUI) diaoyuUI = nullptr;
  closeUI = panel;
  if (panel == jishiUI) jishiUI = nullptr;
}
