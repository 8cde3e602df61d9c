/*
 * Shows the home's floating texts: single notice lines, queued banners, deed notices, the help box
 * and the item popup. msgbox lets one banner through at a time, using msgWait and msgQueue, and
 * both banners and deed notices are drawn by the same two helpers. The deed notices and the item
 * popup do more than display: they also book the items or money they announce, so calling them
 * twice with the same content books it twice.
 */
#include <algorithm>

#include "common/MyClass.h"
#include "common/SentMessage.h"
#include "common/UploadUserdata.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "home/HelloWorld.h"
#include "screens/ChengJiu.h"
#include "screens/HelpBox.h"

namespace {

constexpr int kErrZ = 990000;
constexpr int kBannerZ = 9999;
constexpr int kToastZ = 9999999;
constexpr int kHelpZ = 999999;
constexpr int kMessageWaitFrames = 80;
const engine::Size kBannerTextArea{680, 90};
// A slot of the item popups: its picture's width and the room a name has below it.
constexpr float kSlotPictureWidth = 84;
constexpr float kSlotNameWidth = 96;
const engine::Color4B kSlotOutline{0, 0, 0, 255};

// The two halves of a banner sliding in from both sides, waiting `delay` first.
void addBannerHalves(engine::Node* holder, float delay, const std::function<void()>& onArrive) {
  // The halves start at x -360 and 1080 and meet at 360. Each waits for the delay, slides for 0.3
  // seconds, rests for 2 and then rises 20 units while fading.
  for (float x : {-360.0f, 1080.0f}) {
    engine::Sprite* half = engine::Sprite::create("du_img/msgbox.png");
    half->setOpacity(0);
    half->setPosition(x, 900);
    holder->addChild(half, 10);
    std::vector<engine::FiniteTimeAction*> slide = {engine::DelayTime::create(delay)};
    // Only the left half carries the callback, so it runs once per banner and not twice.
    if (x < 0 && onArrive) slide.push_back(engine::CallFunc::create(onArrive));
    slide.push_back(engine::MoveTo::create(0.3f, {360, 900}));
    slide.push_back(engine::DelayTime::create(2));
    slide.push_back(engine::MoveTo::create(0.5f, {360, 920}));
    half->runAction(engine::Sequence::createWithVector(slide));
    half->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeIn::create(0.5f),
                                             engine::DelayTime::create(2), engine::FadeOut::create(0.2f)));
  }
}

engine::Text* bannerText(engine::Node* holder, const std::string& text, float delay) {
  engine::Text* label = engine::Text::create(text, UploadUserdata::getInstance()->getFontname(), 32);
  // A line longer than the banner wraps onto a second line, which the banner is tall enough for.
  label->setTextAreaSize(kBannerTextArea);
  label->setTextHorizontalAlignment(engine::TextHAlignment::Center);
  label->setTextVerticalAlignment(engine::TextVAlignment::Center);
  label->setAnchorPoint({0.5f, 0.5f});
  label->setPosition(360, 900);
  label->setOpacity(0);
  holder->addChild(label, 1100);
  // The wait of 2.3 seconds equals the halves' slide of 0.3 plus their rest of 2, so the text
  // rises together with them.
  label->runAction(
      engine::Sequence::create(engine::DelayTime::create(delay + 2.3f), engine::MoveTo::create(0.5f, {360, 920})));
  // The text fades out at delay + 2.7, just as the halves do, and then removes the holder with
  // everything in it. Callers need not clean up, but must not keep the holder beyond that.
  label->runAction(engine::Sequence::create(engine::DelayTime::create(delay + 0.3f), engine::FadeIn::create(0.2f),
                                            engine::DelayTime::create(2), engine::FadeOut::create(0.2f),
                                            engine::CallFunc::create([holder] { holder->removeFromParent(); })));
  return label;
}

}  // namespace

std::string HelloWorld::Loadtext(const std::string& key) const {
  // textDict wins when both dictionaries have the key; stringDict is the fallback.
  if (const engine::Value* value = textDict.find(key)) return value->asString();
  return stringDict.at(key).asString();
}

void HelloWorld::ERR_Text(const std::string& text, const engine::Vec2& position, float delay) {
  logSentMessage(text);
  // One notice line shows at a time, so a new one replaces the old at once. A faded line stays a
  // child at opacity 0, which keeps errLabel valid until the next call removes it.
  if (errLabel) errLabel->removeFromParent();
  errIsSetOff = false;
  engine::Label* label = engine::Label::createWithTTF(text, UploadUserdata::getInstance()->getFontname(), 32, {720, 0},
                                                      engine::TextHAlignment::Center);
  label->enableOutline(engine::Color4B{0, 0, 0, 255}, 2);
  label->setPosition(position);
  label->setOpacity(0);
  addChild(label, kErrZ);
  errLabel = label;
  // The size is in bytes, not characters, so text in a multi-byte script earns extra time sooner.
  // 40 bytes add 0.8 seconds, giving 2.8 in all; 30 bytes or fewer add none.
  const float extra = text.size() > 30 ? static_cast<float>(text.size()) * 0.02f : 0.0f;
  label->runAction(
      engine::Sequence::create(engine::DelayTime::create(delay), engine::MoveBy::create(2 + extra, {0, 80})));
  label->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeIn::create(0.1f),
                                            engine::FadeOut::create(2 + extra)));
}

void HelloWorld::msgbox(const std::string& text) {
  logSentMessage(text);
  // Texts asked for while a banner shows wait their turn, in order; each shows once.
  if (state.panels.msgWait > 0 || !msgQueue.empty()) {
    msgQueue.push_back(text);
    // Only the first queued text starts the one-second check, which showQueuedMessage ends when it
    // takes the last one.
    if (msgQueue.size() == 1) schedule([this](float) { showQueuedMessage(); }, 1, "msgbox");
    return;
  }
  showBanner(text);
}

void HelloWorld::showQueuedMessage() {
  if (state.panels.msgWait > 0 || msgQueue.empty()) return;
  // Copied, because pop_front destroys the element that front refers to.
  const std::string text = msgQueue.front();
  msgQueue.pop_front();
  if (msgQueue.empty()) unschedule("msgbox");
  showBanner(text);
}

void HelloWorld::showBanner(const std::string& text) {
  // Set before the banner is built, so a msgbox call from here on is queued.
  state.panels.msgWait = kMessageWaitFrames;
  Callsound(29);
  engine::Node* holder = engine::Node::create();
  holder->setName("msgbox_banner");  // a banner over the screen, whatever panel lies below
  addChild(holder, kBannerZ);
  addBannerHalves(holder, 0, nullptr);
  bannerText(holder, text, 0);
}

void HelloWorld::ChengJiuMsgbox(float delay) {
  if (!chengjiu) return;
  // Stops at the first empty slot, so notices have to fill the slots from the front without gaps.
  for (int k = 0; k < ChengJiuCounters::kNoticeSlots && !chengjiu->noticeTexts[k].empty(); ++k) {
    engine::Node* holder = engine::Node::create();
    addChild(holder, kToastZ);
    addBannerHalves(holder, delay, [this] { Callsound(28); });
    bannerText(
        holder,
        chengjiu->noticeLine(k, Loadtext("ChengJiu_text"), Loadtext("ChengJiu_text1"), Loadtext("ChengJiu_qian")),
        delay);
    // Raised before the coin is made, so the coin and the gain are timed back from the next
    // notice. With a delay of 1 the banner comes at 1, the coin at 3.5, the gain at 3.65 and the
    // next banner at 4.
    delay += 3;
    engine::Sprite* coin = engine::Sprite::create("battle/ying.png");
    coin->setPosition(360, 900);
    coin->setOpacity(0);
    coin->setRotation(-20);
    coin->setColor({100, 150, 150});
    addChild(coin, kToastZ);
    coin->runAction(
        engine::Sequence::create(engine::DelayTime::create(delay - 0.5f), engine::MoveTo::create(0.2f, {180, 1270})));
    // A fade of zero length makes the coin visible at once when its flight starts.
    coin->runAction(engine::Sequence::create(engine::DelayTime::create(delay - 0.5f), engine::FadeTo::create(0, 255),
                                             engine::FadeOut::create(0.2f), engine::RemoveSelf::create()));
    const int reward = chengjiu->noticeRewards[k];
    // The reward is booked now, long before its animation plays. The total is read right after and
    // captured by value, so each notice shows its own step: from 100, rewards of 10 and 20 show
    // 110 and then 130.
    SetWuPins(kMoneyItem, reward, "chengjiu");
    const int money = static_cast<int>(state.count(kMoneyItem));
    engine::Text* gain = engine::Text::create(engine::format("+%d", reward), "fonts/309.ttf", 32);
    gain->setColor({255, 200, 0});
    gain->setPosition(240, 1180);
    gain->setScale(0.2f);
    gain->setOpacity(0);
    addChild(gain, kToastZ);
    gain->runAction(
        engine::Sequence::create(engine::DelayTime::create(delay - 0.35f), engine::ScaleTo::create(0.3f, 1.2f)));
    gain->runAction(engine::Sequence::create(engine::DelayTime::create(delay - 0.35f), engine::FadeIn::create(0.2f),
                                             engine::FadeOut::create(0.4f), engine::CallFunc::create([this, money] {
                                               if (auto* shown = dynamic_cast<engine::Text*>(homeNode("Text_qian"))) {
                                                 shown->setString(engine::format("%d", money));
                                               }
                                             }),
                                             engine::RemoveSelf::create()));
  }
  // Has to be read before the texts are cleared. The larger value is kept, so a shorter run of
  // notices does not cut an earlier, longer one.
  if (!chengjiu->noticeTexts[0].empty()) deedNoticeSeconds = std::max(deedNoticeSeconds, delay);
  // Clearing the texts and rewards keeps the next call from showing and paying them again.
  chengjiu->noticeTexts.fill("");
  chengjiu->noticeRewards.fill(0);
}

void HelloWorld::Openhelp(int height, const std::string& key) {
  Callsound(2);
  // The key picks two texts: "abc" would read help_abc_name for the title and help_abc_text for
  // the body.
  helpUI =
      buildHelpBox(this, kHelpZ, height, Loadtext("help_" + key + "_name"), Loadtext("help_" + key + "_text"), "home");
  if (auto* root = dynamic_cast<MyClass*>(helpUI)) {
    root->setCallBackFunc(this, engine::callfuncNSelector(&HelloWorld::CallBack_help));
  }
}

void HelloWorld::CallBack_help(engine::Node*) {
  if (!helpUI) return;
  // The callback is unhooked before the box is removed, and helpUI is then nulled so that a second
  // call returns at the top.
  if (auto* root = dynamic_cast<MyClass*>(helpUI)) root->setCallBackFunc(nullptr, nullptr);
  helpUI->removeFromParent();
  helpUI = nullptr;
  Callsound(3);
}

void HelloWorld::OpenHuoDe(const std::array<JiaoYiDATA, 5>& list, int titleMode) {
  OpenUI_Edit(11, true);
  Callsound(2);
  showItemPopup(list, Loadtext(titleMode == 1 ? "HuoDeWP1" : "HuoDeWP2"), PopupBooking::Grant);
}

void HelloWorld::OpenShiQu(const std::array<JiaoYiDATA, 5>& list) {
  OpenUI_Edit(11, true);
  // The list holds the losses as positive amounts; the Lose booking turns the sign.
  showItemPopup(list, Loadtext("ShiQuWuPin"), PopupBooking::Lose);
}

// Books each entry and draws it in the popup. Booking does not depend on the layout: without the
// popup node the items still change hands, only unseen.
void HelloWorld::showItemPopup(const std::array<JiaoYiDATA, 5>& list, const std::string& title, PopupBooking booking) {
  engine::Node* popup = homeNode("huo_de");
  if (popup) {
    if (auto* heading = dynamic_cast<engine::Text*>(engine::seekNodeByName(popup, "Text_1"))) {
      heading->setString(title);
    }
    popup->setCascadeOpacityEnabled(true);
    popup->setOpacity(0);
    popup->setPosition(360, 640);
    popup->runAction(engine::FadeIn::create(0.3f));
  }
  engine::Node* slots = popup ? engine::seekNodeByName(popup, "Huo_de_node") : nullptr;
  // Takes away the items of the previous popup, which would otherwise lie under the new ones.
  if (slots) slots->removeAllChildren();
  int shown = 0;
  for (int entry = 0; entry < 5; ++entry) {
    const JiaoYiDATA& item = list[entry];
    // Id -1 marks an unused entry; it is neither booked nor drawn.
    if (item.id == -1) continue;
    const int amount = static_cast<int>(item.amount);
    if (booking == PopupBooking::Grant) SetWuPins(item.id, amount, "ShiJian");
    if (booking == PopupBooking::Lose) SetWuPins(item.id, -amount, "ZhanSun");
    // Placed after the booking, so an entry that cannot be drawn is still booked. The range test
    // also guards the index into WP_DATA below.
    if (!slots || item.id < 0 || item.id >= kHomeItemRows) continue;
    // Counts drawn entries only, so gaps in the list close up: with entries 0 and 2 in use the
    // slots stand at x 100 and 210. Five entries reach 540.
    const float x = static_cast<float>((shown++ % 5) * 110 + 100);
    const WuPinDATA& data = state.WP_DATA[item.id];
    engine::Button* slot = engine::Button::create("an.png", "an.png");
    slot->setOpacity(0);
    slot->setAnchorPoint({0, 0});
    slot->setPosition(x, 1250);
    // Tags follow the place in the list, not on screen: entry 2 has button 1002 and count 10002
    // even when it is drawn second.
    slot->setTag(1000 + entry);
    slots->addChild(slot, 1100);
    engine::Sprite* picture = engine::Sprite::create("prop/" + data.key + ".png");
    picture->setAnchorPoint({0, 0});
    picture->setPosition(x, 1250);
    slots->addChild(picture, 10);
    // The name sits on the picture's lower edge beside the button rather than in it: the button
    // is a clear touch area, and its opacity would hide it. A long name shrinks to its slot.
    engine::Text* name = engine::Text::create(data.name, UploadUserdata::getInstance()->getFontname(), 18);
    name->enableOutline(kSlotOutline, 2);
    name->setPosition(x + kSlotPictureWidth / 2, 1255);
    // A name 120 wide is scaled by 96 / 120 = 0.8; narrower names keep their size.
    if (name->getContentSize().width > kSlotNameWidth) name->setScale(kSlotNameWidth / name->getContentSize().width);
    slots->addChild(name, 1100);
    engine::Text* count =
        engine::Text::create(engine::format("%.0f", item.amount), UploadUserdata::getInstance()->getFontname(), 22);
    count->enableOutline(kSlotOutline, 2);
    count->setAnchorPoint({0, 0});
    count->setPosition(x, 1298);
    count->setTag(10000 + entry);
    slots->addChild(count, 1100);
  }
}
