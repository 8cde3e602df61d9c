/*
 * Builds the events panel from its layout, fills the seven day cells from the owner's calendar and
 * turns taps, told apart by the name in root->callbackName, into calls on the owner. create runs
 * init and then build, which attaches the layout before anything is looked up in it. The panel
 * keeps no sign-in state of its own: showDays reads the owner afresh, so it has to run again once
 * a claim has changed the record.
 */
#include "home/services/HuoDongPanel.h"

#include "common/MyClass.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "engine/ui/WidgetFinder.h"

namespace {

constexpr const char* kDayPicture = "res/img/qiandao_day.png";
constexpr const char* kTodayPicture = "res/img/qiandao_today.png";
constexpr const char* kClaimedPicture = "res/img/qiandao_done.png";

void setText(engine::Node* root, const std::string& name, const std::string& words) {
  if (auto* text = dynamic_cast<engine::Text*>(root ? engine::seekNodeByName(root, name) : nullptr))
    text->setString(words);
}

}  // namespace

HuoDongPanel* HuoDongPanel::create(HuoDongOwner& owner) {
  auto* panel = new HuoDongPanel(owner);
  if (!panel->init() || !panel->build()) {
    // The panel is not in the autorelease pool yet, so this gives up the one reference that new
    // took.
    panel->release();
    return nullptr;
  }
  panel->autorelease();
  return panel;
}

bool HuoDongPanel::build() {
  root = loadMyClassRoot("res/huodong.csb", "home");
  if (!root) return false;
  root->setPosition(0, 0);
  addChild(root);
  root->setCallBackFunc(this, engine::callfuncNSelector(&HuoDongPanel::CallBack_an));
  if (auto* field = dynamic_cast<engine::TextField*>(engine::seekNodeByName(root, "TextField_code"))) {
    field->setPlaceHolder(owner.Loadtext("duihuan_tishi"));
    // A tap on the box brings up the keyboard.
    field->addTouchEventListener([field](engine::Ref*, engine::Widget::TouchEventType type) {
      if (type == engine::Widget::TouchEventType::Ended) field->attachWithIME();
    });
  }
  showDays();
  return true;
}

void HuoDongPanel::showDays() {
  const std::array<SignInDay, kSignInWeek> days = owner.signInDays();
  bool claimable = false;
  for (int d = 0; d < kSignInWeek; ++d) {
    // Cells are named from 1 while days count from 0, so d = 6 fills "day_7". A cell the layout
    // lacks is skipped before its day can count towards claimable.
    engine::Node* cell = engine::seekNodeByName(root, engine::format("day_%d", d + 1));
    if (!cell) continue;
    const SignInDay& day = days[d];
    claimable = claimable || day.today;
    setText(cell, "day_reward", day.reward);
    setText(cell, "day_count", engine::format("x%d", day.amount));
    // Claimed is tested before today, here and for the picture, so a day with both flags shows as
    // claimed.
    setText(cell, "day_state",
            day.claimed ? owner.Loadtext("qiandao_yiling")
            : day.today ? owner.Loadtext("qiandao_jintian")
                        : "");
    if (auto* picture = dynamic_cast<engine::ImageView*>(engine::seekNodeByName(cell, "day_bg")))
      picture->loadTexture(day.claimed ? kClaimedPicture : day.today ? kTodayPicture : kDayPicture);
  }
  // This sets the button's look alone: CallBack_an passes a tap on to claimSignIn without testing
  // claimable.
  if (auto* claim = dynamic_cast<engine::Button*>(engine::seekNodeByName(root, "qiandao"))) claim->setBright(claimable);
}

void HuoDongPanel::showMessage(const std::string& words) {
  setText(root, "Text_msg", words);
}

std::string HuoDongPanel::typedCode() const {
  auto* field = dynamic_cast<engine::TextField*>(engine::seekNodeByName(root, "TextField_code"));
  return field ? field->getString() : "";
}

void HuoDongPanel::CallBack_an(engine::Node*) {
  const std::string& name = root->callbackName;
  if (name == "qiandao") owner.claimSignIn(*this);
  if (name == "duihuan") owner.redeemCode(*this, typedCode());
  if (name != "X") return;
  // The callback is detached before the owner is told, so a second tap cannot close the panel
  // twice. The owner's call stays last, since nothing here may rely on the panel after it.
  root->setCallBackFunc(nullptr, nullptr);
  owner.closeHuoDong(*this);
}
