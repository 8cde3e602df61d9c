#include "home/SuanGuaPanel.h"

#include "common/MyClass.h"
#include "common/WeiXinShare.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "home/HomePanelOwner.h"
#include "home/HomeSave.h"
#include "home/HomeState.h"

namespace {

constexpr int kPanelNumber = 22;
constexpr int kReleased = 8;
constexpr int kCardTag = 9;
constexpr engine::Vec2 kAway{2000, 0};
constexpr engine::Vec2 kMessageAt{360, 800};

}  // namespace

SuanGuaPanel* SuanGuaPanel::create(HomePanelOwner& owner, HomeState& state) {
  auto* panel = new SuanGuaPanel(owner, state);
  if (!panel->init() || !panel->build()) {
    panel->release();
    return nullptr;
  }
  panel->autorelease();
  return panel;
}

bool SuanGuaPanel::build() {
  root = loadMyClassRoot("res/suangua.csb", "home");
  if (!root) return false;
  root->setPosition(0, 0);
  addChild(root);
  root->setCallBackFunc(this, engine::callfuncNSelector(&SuanGuaPanel::CallBack_suangua));
  state.suangua_time = HomeSave::tanSuoInt("suangua_time", 0);
  state.SuanGua_JieGuo = HomeSave::defaultInt("Guaxiang", 0);
  setText("Text_t2", owner.Loadtext(engine::format("sg_k%d", gameRandomDraw(1, 4))));
  if (state.SuanGua_JieGuo != 0) showReading();
  return true;
}

engine::Node* SuanGuaPanel::part(const char* name) const {
  engine::Node* node = engine::seekNodeByName(root, name);
  if (!node) engine::logOnce(engine::LogLevel::Warning, name, "home: suangua.csb has no node %s; skipped", name);
  return node;
}

void SuanGuaPanel::setText(const char* name, const std::string& text) const {
  if (auto* label = dynamic_cast<engine::Text*>(part(name))) label->setString(text);
}

void SuanGuaPanel::showReading() {
  const int reading = state.SuanGua_JieGuo;
  setText("Text_t2", owner.Loadtext(engine::format("sg_g%d", reading)));
  if (engine::Node* draw = part("Panel_an1")) draw->setVisible(false);
  if (engine::Node* backdrop = part("Panel_1")) {
    backdrop->setPosition(0, 0);
    backdrop->setOpacity(200);
  }
  if (engine::Node* card = part("suangua_zitiao")) {
    card->setPosition(360, 700);
    card->setOpacity(255);
    if (engine::Node* old = card->getChildByTag(kCardTag)) old->removeFromParent();
    engine::Sprite* picture = engine::Sprite::create(engine::format("du_img/suangua_z%d.jpg", reading));
    picture->setPosition(315, 155);
    card->addChild(picture, 9, kCardTag);
  }
  if (engine::Node* time = part("Text_time")) {
    time->setLocalZOrder(999);
    setText("Text_time", owner.Loadtext(engine::format("sg_t%d", state.suangua_time / 900 + 1)));
  }
  if (engine::Node* changes = part("Panel_an2")) {
    changes->setOpacity(255);
    changes->setPosition(0, 0);
  }
}

void SuanGuaPanel::ask(const std::string& choice, const char* question) {
  const int fee = choice.empty() ? kReadingFee : changeFee(choice);
  gaimingChoice = choice;
  if (state.count(61) < fee) {
    owner.ERR_Text(owner.Loadtext("heishi_qianbugou"), kMessageAt, 0);
    owner.Callsound(28);
    return;
  }
  confirming = true;
  if (engine::Node* box = part("Panel_5")) box->setPosition(0, 0);
  setText("Text_p", owner.Loadtext(question));
}

void SuanGuaPanel::confirm() {
  if (engine::Node* box = part("Panel_5")) box->setPosition(kAway);
  // One confirmation draws once, and only while the money still pays for it.
  if (!confirming) return;
  confirming = false;
  const std::string choice = gaimingChoice;
  gaimingChoice.clear();
  const int fee = choice.empty() ? kReadingFee : changeFee(choice);
  if (state.count(61) < fee) {
    owner.ERR_Text(owner.Loadtext("heishi_qianbugou"), kMessageAt, 0);
    owner.Callsound(28);
    return;
  }
  if (choice.empty()) {
    state.SuanGua(gameRandomDraw);
    owner.SetWuPins(61, -fee, "jishi");
    if (engine::Node* draw = part("Panel_an1")) draw->setVisible(false);
    runAction(
        engine::Sequence::create(engine::DelayTime::create(2.9f), engine::CallFunc::create([this] { showReading(); })));
  } else {
    owner.SetWuPins(61, -fee, "jishi");
    state.GaiMing(choice, gameRandomDraw);
    setText("Text_t2", owner.Loadtext("sg_gm"));
    runAction(
        engine::Sequence::create(engine::DelayTime::create(2), engine::CallFunc::create([this] { showReading(); })));
  }
}

void SuanGuaPanel::CallBack_suangua(engine::Node*) {
  const std::string name = root->callbackName;
  const bool released = root->eventCode == kReleased;
  if (name == "X") {
    root->setCallBackFunc(nullptr, nullptr);
    owner.closePanel(this);
    owner.OpenUI_Edit(kPanelNumber, false);
  } else if (name == "cx") {
    confirming = false;
    if (engine::Node* box = part("Panel_5")) box->setPosition(kAway);
  } else if (name == "wen") {
    owner.Openhelp(450, "suangua");
  } else if (name == "fenxiang") {
    // Without a reading there is nothing to share.
    if (const int reading = HomeSave::defaultInt("Guaxiang", 0); reading != 0)
      WeiXinShare::sendSuanguaToWeixin(reading);
  } else if (name == "suangua" && released) {
    ask("", "sg_q0");
  } else if ((name == "gm1" || name == "gm2" || name == "gm3") && released) {
    ask(name, name == "gm1" ? "sg_q1" : name == "gm2" ? "sg_q2" : "sg_q3");
  } else if (name == "queding") {
    confirm();
  }
}
