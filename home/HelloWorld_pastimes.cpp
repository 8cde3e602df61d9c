#include "engine/base/Log.h"
#include "home/HelloWorld.h"
#include "home/SuanGuaPanel.h"
#include "home/economy/JiShiPanel.h"

namespace {

constexpr int kDivinationPanel = 22;
constexpr int kDivinationZ = 99999;

}  // namespace

void HelloWorld::Opensuangua(float) {
  if (state.isOpenUI) return;
  OpenUI_Edit(kDivinationPanel, true);
  SuanGuaPanel* panel = SuanGuaPanel::create(*this, state);
  if (!panel) {
    OpenUI_Edit(kDivinationPanel, false);
    return;
  }
  addChild(panel, kDivinationZ);
}

void HelloWorld::closePanel(engine::Node* panel) {
  closeUI = panel;
  if (panel == jishiUI) jishiUI = nullptr;
}
