// The roster panel over the home, and what it asks of the scene.
#include "home/HelloWorld.h"
#include "home/expeditions/RenWuPanel.h"
#include "screens/ChengJiu.h"

namespace {

constexpr int kRosterPanel = 12;
constexpr int kRosterZ = 101;

}  // namespace

// The sign of mode is the reverse of the descent panels': a negative mode builds the roster, and
// zero or more rebuilds the list of the one open.
void HelloWorld::OpenRenWu(float mode) {
  OpenUI_Edit(kRosterPanel, true);
  if (mode >= 0) {
    if (renwuUI) renwuUI->buildList();
    return;
  }
  renwuUI = RenWuPanel::create(*this, state, resPath, imgPath);
  if (!renwuUI) return;
  renwuUI->setPosition(460, 200);
  addChild(renwuUI, kRosterZ);
  OpenAC(renwuUI);
}

void HelloWorld::addChengJiu(int id, int amount) {
  // The message box appears only when the achievement screen exists and its addChengJiu returns
  // true.
  if (chengjiu && chengjiu->addChengJiu(id, amount)) ChengJiuMsgbox(2);
}

std::string HelloWorld::stringText(const std::string& key) const {
  return stringDict.at(key).asString();
}
