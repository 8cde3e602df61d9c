/*
 * Takes the player from a button press to a card on show. The layout's root reports presses to
 * CallBack_suangua, which passes a draw or a change to ask; ask notes the choice and puts the
 * question, and confirm takes the fee and has the state draw or alter the reading. The reading
 * lives in state.divination.SuanGua_JieGuo, not in the panel, so the state must be changed before
 * the methods that display it read it. The layout's parts are looked up by name each time they are
 * needed.
 */
#include "home/SuanGuaPanel.h"

#include <algorithm>

#include "common/MyClass.h"
#include "common/SharedKeys.h"
#include "common/WeiXinShare.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/figure/Figure.h"
#include "engine/figure/FigureDataManager.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "home/HomePanelOwner.h"
#include "home/HomeSave.h"
#include "home/HomeState.h"

namespace {

constexpr int kPanelNumber = 22;
// The draw button and the three change buttons wait for this event code; the other buttons act on
// whichever event arrives.
constexpr int kReleased = 8;
// Marks the current card picture under its holder, so that the next reveal or change can find it
// and take it away.
constexpr int kCardTag = 9;
// Parts are taken out of view by moving them here, not by hiding them; setting their usual
// position brings them back.
constexpr engine::Vec2 kAway{2000, 0};
constexpr engine::Vec2 kMessageAt{360, 800};
constexpr engine::Vec2 kCardPictureAt{319.5f, 153.5f};
// Seconds between a confirmed draw and its card, while the fortune teller plays animation "1".
constexpr float kRevealDelay = 2.9f;
constexpr const char* kFigureFolder = "du_img/suangua/";

}  // namespace

// Gives null when the node or its layout can't be set up; release then drops the reference that
// new gave. On success autorelease hands that reference to the pool, so the caller must add the
// panel to a parent to keep it.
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
  // Has to precede the test of the reading below, which decides whether the panel opens on a card.
  state.restoreReading();
  addFortuneTeller();
  // This random greeting stands until a reading's own sg_g text replaces it.
  setText("Text_t2", owner.Loadtext(engine::format("sg_k%d", gameRandomDraw(1, 4))));
  if (state.divination.SuanGua_JieGuo != 0) showReading();
  return true;
}

void SuanGuaPanel::addFortuneTeller() {
  const std::string folder = kFigureFolder;
  // The figure's data is registered first, since Figure::create looks it up by name.
  engine::FigureDataManager::getInstance()->addFigureFileInfo(folder + "suangua0.png", folder + "suangua0.plist",
                                                              folder + "suangua.ExportJson");
  suanguaArm = engine::Figure::create("suangua");
  suanguaArm->setPosition(275, 818);
  suanguaArm->setScale(0.8f);
  suanguaArm->getAnimation()->play("2");
  if (engine::Node* holder = part("Node_1")) holder->addChild(suanguaArm);
}

// Gives null for a part the layout lacks, after logging it; callers test for that and skip their
// step, so the rest of the panel goes on.
engine::Node* SuanGuaPanel::part(const char* name) const {
  engine::Node* node = engine::seekNodeByName(root, name);
  if (!node) engine::logOnce(engine::LogLevel::Warning, name, "home: suangua.csb has no node %s; skipped", name);
  return node;
}

// The cast gives null both for a missing part and for one that is not a text, and then nothing is
// written.
void SuanGuaPanel::setText(const char* name, const std::string& text) const {
  if (auto* label = dynamic_cast<engine::Text*>(part(name))) label->setString(text);
}

// Adds a picture without removing an earlier one: revealReading takes the old one out first, and
// showChange strips its tag. The opacity must lie in 0 to 255, as it is narrowed to a byte.
engine::Sprite* SuanGuaPanel::putCardPicture(int reading, const engine::Vec2& at, int opacity) const {
  engine::Node* card = part("suangua_zitiao");
  if (!card) return nullptr;
  engine::Sprite* picture = engine::Sprite::create(engine::format("du_img/suangua_z%d.jpg", reading));
  picture->setPosition(at);
  picture->setOpacity(static_cast<uint8_t>(opacity));
  card->addChild(picture, 9, kCardTag);
  return picture;
}

void SuanGuaPanel::showTimeLeft() const {
  if (engine::Node* time = part("Text_time")) {
    time->setLocalZOrder(999);
    setText("Text_time", owner.Loadtext(engine::format("sg_t%d", state.suanguaTimeBand())));
  }
}

// Puts the parts at once where revealReading brings them by fades: the backdrop at opacity 200,
// the card and the change buttons in full.
void SuanGuaPanel::showReading() {
  const int reading = state.divination.SuanGua_JieGuo;
  setText("Text_t2", owner.Loadtext(engine::format("sg_g%d", reading)));
  if (engine::Node* draw = part("Panel_an1")) draw->setVisible(false);
  if (engine::Node* backdrop = part("Panel_1")) {
    backdrop->setPosition(0, 0);
    backdrop->setOpacity(200);
  }
  if (engine::Node* card = part("suangua_zitiao")) {
    card->setPosition(360, 700);
    card->setOpacity(255);
    putCardPicture(reading, {315, 155}, 255);
  }
  showTimeLeft();
  if (engine::Node* changes = part("Panel_an2")) {
    changes->setOpacity(255);
    changes->setPosition(0, 0);
  }
}

void SuanGuaPanel::revealReading() {
  const int reading = state.divination.SuanGua_JieGuo;
  if (engine::Node* backdrop = part("Panel_1")) {
    backdrop->setPosition(0, 0);
    backdrop->setOpacity(0);
    backdrop->runAction(engine::FadeTo::create(0.5f, 200));
  }
  if (engine::Node* card = part("suangua_zitiao")) {
    card->setPosition(360, 700);
    card->setOpacity(0);
    // Two actions run side by side: the card springs from a tenth to full size in 0.5 s,
    // overshooting through the back easing, while it fades in over 0.3 s.
    card->setScale(0.1f);
    card->runAction(engine::EaseBackInOut::create(engine::ScaleTo::create(0.5f, 1)));
    card->runAction(engine::FadeTo::create(0.3f, 255));
    if (engine::Node* old = card->getChildByTag(kCardTag)) old->removeFromParent();
    putCardPicture(reading, kCardPictureAt, 255);
  }
  showTimeLeft();
  fadeInChanges(0.5f);
  setText("Text_t2", owner.Loadtext(engine::format("sg_g%d", reading)));
}

// Moves the change buttons into place at once but unseen, then fades them in: with 0.5 they are in
// full one second after the call.
void SuanGuaPanel::fadeInChanges(float after) const {
  if (engine::Node* changes = part("Panel_an2")) {
    changes->setPosition(0, 0);
    changes->setOpacity(0);
    changes->runAction(engine::Sequence::create(engine::DelayTime::create(after), engine::FadeTo::create(0.5f, 255)));
  }
}

// Expects the state to hold the changed reading already. The new card fades in from 1.6 to 2.1 s,
// and its words follow from 2.2 to 2.5 s.
void SuanGuaPanel::showChange() {
  const int reading = state.divination.SuanGua_JieGuo;
  if (engine::Node* changes = part("Panel_an2")) {
    changes->setOpacity(0);
    changes->setPosition(kAway);
  }
  if (engine::Node* card = part("suangua_zitiao")) {
    if (engine::Node* old = card->getChildByTag(kCardTag)) {
      // The old picture is still there when the new one takes kCardTag; without its tag it can't
      // be found in the new one's place.
      old->setTag(-1);
      old->runAction(engine::Sequence::create(engine::FadeOut::create(0.3f), engine::RemoveSelf::create()));
    }
    // The cards flicker past before the new one settles.
    for (int other = 1; other <= 12; ++other) {
      engine::Sprite* flicker = engine::Sprite::create(engine::format("du_img/suangua_z%d.jpg", other));
      flicker->setPosition(kCardPictureAt);
      flicker->setOpacity(0);
      card->addChild(flicker, 10);
      // Cards 1 to 5 start at once, card 6 after 0.2 s and card 12 after 1.4 s, which is gone at
      // 2.0 s. They pass above the settled picture, at z 10 over its 9, and reach no more than
      // opacity 100.
      flicker->runAction(engine::Sequence::create(engine::DelayTime::create(std::max(0.0f, other * 0.2f - 1)),
                                                  engine::FadeTo::create(0.3f, 100), engine::FadeTo::create(0.3f, 0),
                                                  engine::RemoveSelf::create()));
    }
    if (engine::Sprite* picture = putCardPicture(reading, kCardPictureAt, 0)) {
      picture->runAction(engine::Sequence::create(engine::DelayTime::create(1.6f), engine::FadeTo::create(0.5f, 255)));
    }
  }
  if (auto* words = dynamic_cast<engine::Text*>(part("Text_t2"))) {
    words->setString(owner.Loadtext("sg_gm"));
    words->runAction(engine::Sequence::create(engine::DelayTime::create(2), engine::FadeTo::create(0.2f, 0),
                                              engine::CallFunc::create([this, words, reading] {
                                                words->setString(owner.Loadtext(engine::format("sg_g%d", reading)));
                                                fadeInChanges(0.5f);
                                              }),
                                              engine::FadeTo::create(0.3f, 255)));
  }
  showTimeLeft();
}

// An empty choice asks for a fresh draw, and gm1 to gm3 for a change at its own fee. Nothing is
// paid here. The question is a text key, which Loadtext turns into words.
void SuanGuaPanel::ask(const std::string& choice, const char* question) {
  const int fee = choice.empty() ? kReadingFee : changeFee(choice);
  gaimingChoice = choice;
  if (state.count(kMoneyItem) < fee) {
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
  // Copied before the member is cleared, since the choice still decides the fee and the branch
  // below.
  const std::string choice = gaimingChoice;
  gaimingChoice.clear();
  const int fee = choice.empty() ? kReadingFee : changeFee(choice);
  if (state.count(kMoneyItem) < fee) {
    owner.ERR_Text(owner.Loadtext("heishi_qianbugou"), kMessageAt, 0);
    owner.Callsound(28);
    return;
  }
  if (choice.empty()) {
    if (suanguaArm) suanguaArm->getAnimation()->play("1", engine::FigureAnimation::kOwnSetting, 0);
    if (engine::Node* draw = part("Panel_an1")) draw->setVisible(false);
    // The result is settled here, before the wait; revealReading later just reads it from the
    // state.
    state.SuanGua(gameRandomDraw);
    owner.SetWuPins(kMoneyItem, -fee, "jishi");
    owner.showMoney();
    // The wait is an action of the panel itself, so it is tied to the panel that its callback
    // uses.
    runAction(engine::Sequence::create(engine::DelayTime::create(kRevealDelay),
                                       engine::CallFunc::create([this] { revealReading(); })));
  } else {
    owner.SetWuPins(kMoneyItem, -fee, "jishi");
    owner.showMoney();
    // Must come before showChange, which reads the new reading from the state.
    state.GaiMing(choice, gameRandomDraw);
    showChange();
  }
}

// The press is read from the root's callbackName and eventCode; the node handed in is not used.
void SuanGuaPanel::CallBack_suangua(engine::Node*) {
  const std::string name = root->callbackName;
  const bool released = root->eventCode == kReleased;
  if (name == "X") {
    // Cut off first, so that a further press while the panel closes can't close it a second time.
    root->setCallBackFunc(nullptr, nullptr);
    owner.closePanel(this);
    owner.OpenUI_Edit(kPanelNumber, false);
  } else if (name == "cx") {
    // With the flag down, a confirmation that still arrives does nothing.
    confirming = false;
    if (engine::Node* box = part("Panel_5")) box->setPosition(kAway);
  } else if (name == "wen") {
    owner.Openhelp(450, "suangua");
  } else if (name == "fenxiang") {
    // Without a reading there is nothing to share.
    if (const int reading = state.save().reading(); reading != 0) WeiXinShare::sendSuanguaToWeixin(reading);
  } else if (name == "suangua" && released) {
    ask("", "sg_q0");
  } else if ((name == "gm1" || name == "gm2" || name == "gm3") && released) {
    ask(name, name == "gm1" ? "sg_q1" : name == "gm2" ? "sg_q2" : "sg_q3");
  } else if (name == "queding") {
    confirm();
  }
}
