/*
 * Puts short-lived messages over the map: text toasts, reward boxes that also pay their money out,
 * a teammate's remarks, and the jump to the title when play time is up. A toast passes from
 * showToast to addToastLabel, or waits in heldToasts while touch is paused until showHeldToasts is
 * called. Toasts share touch with the scripts, so a label's tag remembers whether it was the one
 * that paused touch, and removeToast3 reads that tag when the label ends. Rewards are added to
 * state.qian and saved at once, while the animations catch up later.
 */
#include <algorithm>

#include "common/GameFonts.h"
#include "common/PlayTime.h"
#include "common/RandomNumber.h"
#include "common/SceneRouter.h"
#include "common/SentMessage.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Label.h"
#include "engine/ui/Menu.h"
#include "map/MapSave.h"
#include "map/MapScene.h"
#include "map/MapStartPictures.h"
#include "map/MapStoreState.h"
#include "model/DialogueRules.h"

namespace {

constexpr int kToastZ = 1000100;
constexpr int kNoticeZ = 9999999;
// A text toast fades in, stands and fades out in 2.5 s.
constexpr float kToastShows = 2.5f;

}  // namespace

std::string MapScene::text(const std::string& key) const {
  const engine::Value* found = stringDict.find(key);
  if (!found) {
    // A text the dictionaries lack shows its key, so the gap can be seen and named.
    engine::logOnce(engine::LogLevel::Warning, "map_text_" + key, "map: no text for the key %s", key.c_str());
    return key;
  }
  return found->asString();
}

// The words are logged when asked for, even if they are held back and shown later. With force set,
// the toast skips the waiting list.
void MapScene::showToast(const std::string& words, bool force, float delay) {
  logSentMessage(words);
  // A notice asked for while a step holds touch is not lost: it shows once touch comes back.
  if (!force && isTouchPaused) {
    // The same words are held once, however often they are asked for during one pause.
    if (std::find(heldToasts.begin(), heldToasts.end(), words) == heldToasts.end()) heldToasts.push_back(words);
    return;
  }
  addToastLabel(words, delay, true);
}

void MapScene::showHeldToasts() {
  // Touch stays free: the player has waited for the step already, and taps go on as recorded.
  const std::vector<std::string> held = std::move(heldToasts);
  heldToasts.clear();
  // Each toast starts when the one before has faded: three held toasts begin at 0, 2.5 and 5 s.
  // They do not pause touch, so their tags are 0 and their ends leave touch alone.
  for (size_t i = 0; i < held.size(); ++i) addToastLabel(held[i], kToastShows * static_cast<float>(i), false);
}

void MapScene::addToastLabel(const std::string& words, float delay, bool pauses) {
  // A toast gives touch back only when it took it, and never in the middle of a script's step.
  const int pausedHere = pauses && !isTouchPaused ? 1 : 0;
  if (pauses) pauseSceneTouch();
  auto* label = engine::Label::createWithTTF(words, kBrushFont, 26);
  // The tag was worked out before pauseSceneTouch, so it tells what the toast found: 1 if touch
  // was free, 0 if something else held it already.
  label->setTag(pausedHere);
  label->setOpacity(0);
  label->setAnchorPoint(engine::Vec2(0.5f, 1));
  label->setPosition(360, 540);
  rootNode->addChild(label, kToastZ);
  label->runAction(engine::Sequence::create(
      engine::DelayTime::create(delay), engine::FadeTo::create(0.5f, 200), engine::DelayTime::create(1.5f),
      engine::FadeTo::create(0.5f, 0), engine::CallFuncN::create([this](engine::Node* node) { removeToast3(node); })));
}

// The second argument is ignored: this toast is never held back, even while touch is paused.
void MapScene::showToastForWnd(const std::string& words, bool, float delay) {
  logSentMessage(words);
  const int pausedHere = isTouchPaused ? 0 : 1;
  pauseSceneTouch();
  // Two labels, one over the other, so the gold reads as a bold brush stroke.
  for (int layer = 0; layer < 2; ++layer) {
    auto* label = engine::Label::createWithTTF(words, kBrushFont, 27);
    label->setColor(engine::Color3B(213, 170, 0));
    // Both layers carry the same tag, so whichever ends first may already give touch back.
    label->setTag(pausedHere);
    label->setOpacity(0);
    label->setPosition(360, 200);
    rootNode->addChild(label, kToastZ);
    label->runAction(
        engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeTo::create(0.5f, 250),
                                 engine::DelayTime::create(1.5f), engine::FadeTo::create(0.5f, 0),
                                 engine::CallFuncN::create([this](engine::Node* node) { removeToast3(node); })));
  }
}

// While a script step is open, even a tag of 1 does not free touch; only the label goes.
void MapScene::removeToast3(engine::Node* node) {
  if (node->getTag() == 1 && !interpreter.isStepOpen()) resumeSceneTouch();
  node->removeFromParent();
}

// Shows the waiting notices one after another, 3 s apart, and stops at the first empty slot, so
// the slots must be filled from the front without gaps.
void MapScene::ChengJiuMsgbox(float delay) {
  float d = delay;
  for (int slot = 0; slot < ChengJiu::kNoticeSlots && !chengJiu->noticeTexts[slot].empty(); ++slot) {
    auto* holder = engine::Node::create();
    addChild(holder, kNoticeZ);
    // Two boxes slide in from the left and right edges and meet in the middle; only the left one
    // plays the sound, so it is heard once per notice.
    const std::pair<float, bool> boxes[] = {{-360, true}, {1080, false}};
    for (auto [startX, sounds] : boxes) {
      auto* box = engine::Sprite::create(kNoticeBoxPicture);
      box->setPosition(startX, 900);
      box->setOpacity(0);
      holder->addChild(box, 10);
      std::vector<engine::FiniteTimeAction*> slide = {engine::DelayTime::create(d)};
      if (sounds) slide.push_back(engine::CallFunc::create([this] { yinxiao(26); }));
      slide.push_back(engine::MoveTo::create(0.3f, engine::Vec2(360, 900)));
      slide.push_back(engine::DelayTime::create(2));
      slide.push_back(engine::MoveTo::create(0.5f, engine::Vec2(360, 920)));
      box->runAction(engine::Sequence::createWithVector(slide));
      box->runAction(engine::Sequence::create(engine::DelayTime::create(d), engine::FadeIn::create(0.5f),
                                              engine::DelayTime::create(2), engine::FadeOut::create(0.2f)));
    }
    const std::string words =
        chengJiu->noticeLine(slot, text("ChengJiu_text"), text("ChengJiu_text1"), text("ChengJiu_qian"));
    auto* message = engine::Label::createWithTTF(words, kPlainFont, 32);
    message->setTextColor(engine::Color4B(255, 255, 255, 255));
    message->setAlignment(engine::TextHAlignment::Center);
    message->setPosition(360, 900);
    message->setOpacity(0);
    holder->addChild(message, 1100);
    message->runAction(engine::Sequence::create(engine::DelayTime::create(d + 2.3f),
                                                engine::MoveTo::create(0.5f, engine::Vec2(360, 920))));
    // The fades end at 0.3 + 0.2 + 2 + 0.2 = 2.7 s, together with those of the boxes (0.5 + 2 +
    // 0.2), so removing the holder then takes all three away unseen.
    message->runAction(engine::Sequence::create(engine::DelayTime::create(d + 0.3f), engine::FadeIn::create(0.2f),
                                                engine::DelayTime::create(2), engine::FadeOut::create(0.2f),
                                                engine::CallFunc::create([holder] { holder->removeFromParent(); })));
    // From here d is the start of the next notice, and the coin and figure count back from it:
    // with no delay the first coin flies at 2.5 s and its figure appears at 2.65 s.
    d += 3;
    auto* coin = engine::Sprite::create("battle/ying.png");
    coin->setColor(engine::Color3B(100, 150, 150));
    coin->setRotation(-20);
    coin->setPosition(360, 900);
    coin->setOpacity(0);
    // Coin and figure hang on the scene, not on the holder, because the figure plays until 3.25 s
    // and the holder is gone at 2.7 s.
    addChild(coin, kNoticeZ);
    coin->runAction(engine::Sequence::create(engine::DelayTime::create(d - 0.5f),
                                             engine::MoveTo::create(0.2f, engine::Vec2(180, 1270))));
    coin->runAction(engine::Sequence::create(engine::DelayTime::create(d - 0.5f), engine::FadeIn::create(0),
                                             engine::FadeOut::create(0.2f), engine::RemoveSelf::create()));
    const int reward = chengJiu->noticeRewards[slot];
    auto* figure = engine::Label::createWithTTF(engine::format("+%d", reward), kFigureFont, 32);
    figure->setTextColor(engine::Color4B(255, 200, 0, 255));
    figure->setPosition(265, 1190);
    figure->setScale(0.2f);
    figure->setOpacity(0);
    // The sum is widened first, so that adding the reward cannot overflow an int before
    // boundedQian sees it.
    state.qian = boundedQian(static_cast<long long>(state.qian) + reward);
    // The tag keeps the total as of this notice: with 100 in hand and rewards of 20 and 30 the
    // tags are 120 and 150, and the money label climbs in those two steps.
    figure->setTag(state.qian);
    addChild(figure, kNoticeZ);
    figure->runAction(
        engine::Sequence::create(engine::DelayTime::create(d - 0.35f), engine::ScaleTo::create(0.3f, 1.2f)));
    figure->runAction(engine::Sequence::create(engine::DelayTime::create(d - 0.35f), engine::FadeIn::create(0.2f),
                                               engine::FadeOut::create(0.4f),
                                               engine::CallFuncN::create([this](engine::Node* node) {
                                                 // qianLabel is looked up when the action runs, since
                                                 // refreshQianLabel may have replaced the label by
                                                 // then.
                                                 if (qianLabel)
                                                   qianLabel->setString(engine::format("%d", node->getTag()));
                                               }),
                                               engine::RemoveSelf::create()));
  }
  if (state.qian > 0) MapSave::setQian(state.qian);
  // Emptied after paying, or the next call would show and pay the same rewards again.
  for (int slot = 0; slot < ChengJiu::kNoticeSlots; ++slot) {
    chengJiu->noticeTexts[slot].clear();
    chengJiu->noticeRewards[slot] = 0;
  }
}

// Needs a party of at least two. The lead is stopped first, with isKeyDown cleared and the
// standing frames set.
void MapScene::teammateSpeak(const MyEvent& speech) {
  if (state.peoples.size() < 2) return;
  pauseSceneTouch();
  isKeyDown = false;
  isTouchPaused = false;
  isMoving = false;
  stand(0);
  std::vector<SpeechLine> lines;
  for (const MyEventSpeakItem& item : speech.speak.items) {
    lines.push_back(
        {text(item.text), speakerPortrait(item.speaker, item.portrait, state.peoples, randomNumberBetween)});
  }
  // The remark is no script step: its last tap only closes the panel.
  if (!lines.empty()) showSpeech(lines, false, [] {});
  resumeSceneTouch();
}

void MapScene::ChenMiTimer(float) {
  const PlayTimeTick tick = playTimeTick(MapSave::isAdult());
  if (tick == PlayTimeTick::GoOn) return;
  // Both remaining results stop the timer, but only TimeUp leaves the map.
  unschedule("ChenMiTimer");
  if (tick == PlayTimeTick::TimeUp) changeScene(SceneRouter::Destination::Title);
}
