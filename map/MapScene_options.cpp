#include "common/UiSounds.h"
#include "engine/audio/AudioEngine.h"
#include "map/MapLightNode.h"
#include "map/MapSave.h"
#include "map/MapScene.h"
#include "screens/OptionsPanel.h"

namespace {

constexpr int kOptionsZ = 100;

}  // namespace

void MapScene::soundButtonCallback(engine::Ref*) {
  OpenOptions(-1);
}

void MapScene::OpenOptions(float how) {
  // A second opening while the panel is up does nothing.
  if (how >= 0 || optionsNode) return;
  engine::AudioEngine::instance().playEffect(kPanelOpenSound);
  OptionsPanel* panel = OptionsPanel::create(*this);
  if (!panel) return;
  optionsNode = panel;
  addChild(panel, kOptionsZ);
}

void MapScene::closeOptions(OptionsPanel& panel) {
  // The darkness takes the brightness chosen only once the panel closes.
  const int opacity = darknessOpacity(MapSave::liangDu());
  if (opacity >= 0 && lightStencil) lightStencil->setDarkness(static_cast<uint8_t>(opacity));
  optionsNode = nullptr;
  panel.removeFromParent();
}

void MapScene::optionsControl(OptionsPanel& panel, const std::string& name) {
  if (panel.resetBoxes(name)) CheckChongzhi();
}

void MapScene::CheckChongzhi() {
  if (optionsNode) optionsNode->place("Panel_c3", {0, 0});
}
