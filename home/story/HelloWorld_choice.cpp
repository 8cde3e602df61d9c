// The choice box on the home scene: the episodes' questions and the fifth map's starting level.
#include "common/MyClass.h"
#include "common/SharedKeys.h"
#include "engine/audio/AudioEngine.h"
#include "home/HelloWorld.h"
#include "home/HomeSave.h"
#include "home/story/ChoiceBox.h"

namespace {

// Over the figures' map layer and the layout's popups.
constexpr int kChoiceBoxZ = 60;

}  // namespace

void HelloWorld::eventSelectBox(const std::string& key, int items) {
  if (selectBox) selectBox->removeFromParent();
  selectBox = ChoiceBox::create(
      key, items, [this](const std::string& k) { return Loadtext(k); },
      [this](engine::Node* item) { eventSelectBoxCallBack(item); });
  if (homeUI) {
    homeUI->addChild(selectBox, kChoiceBoxZ);
  } else {
    addChild(selectBox, kChoiceBoxZ);
  }
}

void HelloWorld::eventSelectBoxCallBack(engine::Node* item) {
  const int choice = item->getTag() - ChoiceBox::kItemTag;
  story.answerChoice(choice);
  if (selectBox) {
    selectBox->removeFromParent();
    selectBox = nullptr;
  }
  if (story.choiceServesDescent()) {
    HomeSave::game().setMapInt("map5", shared_keys::kBeginLevel, 5 * choice);
    OpenXiaMu_XuanRen(0);
  }
  engine::AudioEngine::instance().playEffect("yx/anniu/anniu.mp3", false, 1, 0, 1);
}
