/*
 * Shows a speech bubble above a figure and, for merchant speech, plays the visitor's talking
 * frames. One bubble node is reused for every line: ShuoHua empties and refills it, and
 * ShuoHua_CallBack parks it off screen once it has faded out. A new line therefore cuts off the
 * one still showing.
 */
#include <algorithm>

#include "common/UploadUserdata.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "home/HelloWorld.h"
#include "home/SpeechBubble.h"

namespace {

constexpr float kRaise = 40;
constexpr float kBackgroundWidth = 260, kBackgroundHeight = 44;
constexpr engine::Vec2 kParked{-2000, -2000};
constexpr int kTalkRange = 4;

}  // namespace

void HelloWorld::ShuoHua(const std::string& text, engine::Node* speaker, int figureIndex, int mode, float seconds) {
  if (!shuohuaNode || !speaker) return;
  shuohuaSpeaker = speaker;
  // Stopping the old sequence first keeps its closing callback from emptying the bubble in the
  // middle of the new line.
  shuohuaNode->stopAllActions();
  shuohuaNode->removeAllChildren();
  shuohuaNode->setOpacity(0);
  shuohuaNode->setPosition(speaker->getPositionX(), speaker->getPositionY() + kRaise);
  shuohuaNode->runAction(engine::Sequence::create(
      engine::FadeIn::create(0.5f), engine::DelayTime::create(seconds), engine::FadeOut::create(1),
      engine::CallFuncN::create([this](engine::Node* bubble) { ShuoHua_CallBack(bubble); })));

  engine::Sprite* tail = engine::Sprite::create("du_img/shuohua_jian.png");
  tail->setAnchorPoint({0.5f, 1});
  tail->setPosition(0, 5);
  shuohuaNode->addChild(tail, 10);
  engine::Text* words = engine::Text::create(text, UploadUserdata::getInstance()->getFontname(), 26);
  // Wrapping comes before the layout is computed, so the bubble is fitted to the wrapped width.
  if (words->getContentSize().width > kWidestSpeechLine) {
    words->setTextAreaSize({kWidestSpeechLine, 0});
    words->setTextHorizontalAlignment(engine::TextHAlignment::Center);
  }
  // The bubble is as wide as the text, whatever script it is written in.
  const SpeechBubbleLayout layout = speechBubbleLayout(speaker->getPositionX(), words->getContentSize().width);
  engine::Sprite* background = engine::Sprite::create("du_img/shuohua_beijing.png");
  background->setAnchorPoint({0.5f, 0});
  background->setPosition(layout.shift, 0);
  // The scale is relative to the picture's 260 by 44: a layout width of 390 gives 1.5, and words
  // 62 high give (62 + 4) / 44 = 1.5 below.
  background->setScaleX(layout.width / kBackgroundWidth);
  // Two lines of speech need a taller bubble.
  background->setScaleY(std::max(1.0f, (words->getContentSize().height + 4) / kBackgroundHeight));
  shuohuaNode->addChild(background, 10);
  words->setTextColor({255, 255, 255, 180});
  words->setAnchorPoint({0.5f, 0});
  words->setPosition(layout.shift, 2);
  shuohuaNode->addChild(words, 1100);

  // The bubble is already complete here; the rest concerns the visitor's figure alone.
  if (mode != kMerchantSpeech || figureIndex < 0 || figureIndex >= kVisitorRecords || !LF_Node) return;
  const RW_ActionDATA& model = state.LF_DATA[figureIndex].model;
  // The figure's timeline goes with its actions: the talking one is the figure's from now on.
  LF_Node->stopAllActions();
  LF_Timeline = nullptr;
  // Ranges are stored as pairs of first and last frame, so range 4 sits at indexes 8 and 9. A
  // negative value means there is nothing to play.
  const int first = model.ranges[2 * kTalkRange], last = model.ranges[2 * kTalkRange + 1];
  if (first >= 0 && last >= 0) LF_Timeline = engine::LayoutLoader::getInstance().createTimeline(model.file);
  if (LF_Timeline) {
    LF_Node->runAction(LF_Timeline);
    LF_Timeline->gotoFrameAndPlay(first, last, false);
  }
  // Counted from now, without the bubble's half-second fade-in: with 3 seconds this fires at 3,
  // while the bubble starts to fade at 3.5 and is gone at 4.5.
  scheduleOnce([this](float dt) { LaiFangRw_zhanli(dt); }, seconds, "LaiFangRw_zhanli");
}

void HelloWorld::ShuoHua_CallBack(engine::Node*) {
  shuohuaNode->setPosition(kParked);
  shuohuaNode->removeAllChildren();
}
