// What the later episodes show besides speech and walks: the blackout and its caption, the tap
// to go on, the credits and the ending panel, the epilogue's note and its code plate.
#include "common/UploadUserdata.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Ref.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "home/HelloWorld.h"
#include "home/HomeSave.h"
#include "home/story/StoryPanels.h"
#include "screens/WuPinRules.h"

namespace {

constexpr int kTimelineTag = 66;
constexpr int kBlackoutTag = 5555;
// Blackout, caption and tap button are all children of the scene, so these heights decide what
// covers what: captions stay readable over the black, and the tap button lies above both.
constexpr int kBlackoutZ = 9999;
constexpr int kCaptionZ = 19999;
constexpr int kTapButtonTag = 9998;
constexpr int kTapCaptionTag = 9997;
constexpr int kTapZ = 999999;
constexpr int kNoteZ = 10;
constexpr int kMapLayerTag = 14785;
constexpr int kNoteTextZ = 1100;
constexpr int kNoteItem = 46;
constexpr const char* kNoteName = "zitiao";
constexpr const char* kNoteScreen = "map/event/special_tips_bg/special_tips_bg_zitiao.jpg";
const engine::Vec2 kCaptionAt{360, 700};

engine::Label* captionLabel(const std::string& text, const engine::Color4B& colour) {
  engine::Label* label = engine::Label::createWithTTF(text, UploadUserdata::getInstance()->getFontname(), 28);
  label->setPosition(kCaptionAt);
  label->setTextColor(colour);
  return label;
}

}  // namespace

// On false the position passed in is left as it was, so callers must check the result before using
// it.
bool HelloWorld::figurePosition(int figure, engine::Vec2& at) const {
  engine::Node* node = figureNode(figure);
  if (!node) return false;
  at = node->getPosition();
  return true;
}

void HelloWorld::playFramesOnce(int figure, int first, int last) {
  engine::Node* node = figureNode(figure);
  if (!node) return;
  // Only the looping animation is stopped; a walk on the node goes on. The new frames play once,
  // without looping.
  node->stopActionByTag(kTimelineTag);
  if (engine::ActionTimeline* timeline = freshTimeline(figure)) timeline->gotoFrameAndPlay(first, last, false);
}

void HelloWorld::removeFigure(int figure) {
  engine::Node* node = figureNode(figure);
  if (!node) return;
  node->removeFromParent();
  // Without this figureNode would keep handing out a node that has left the map.
  setFigureNode(figure, nullptr);
}

void HelloWorld::blackout(bool shown) {
  if (!shown) {
    // Hiding finds the sprite of the earlier call by its tag and fades it over a second; with no
    // such sprite nothing happens. The sprite stays a child of the scene at opacity 0.
    if (engine::Node* black = getChildByTag(kBlackoutTag)) black->runAction(engine::FadeTo::create(1, 0));
    return;
  }
  engine::Sprite* black = engine::Sprite::create("hei.png");
  if (!black) return;
  black->setAnchorPoint({0, 0});
  black->setScale(100);
  black->setOpacity(0);
  addChild(black, kBlackoutZ, kBlackoutTag);
  black->runAction(engine::FadeTo::create(1, 255));
}

void HelloWorld::caption(const std::string& key) {
  engine::Label* label = captionLabel(Loadtext(key), {255, 255, 255, 180});
  label->setOpacity(0);
  addChild(label, kCaptionZ);
  // One second in, two held and one out make four seconds in all.
  label->runAction(engine::Sequence::create(engine::FadeTo::create(1, 255), engine::DelayTime::create(2),
                                            engine::FadeTo::create(1, 0)));
}

void HelloWorld::showTapButton(const std::string& key) {
  engine::Button* button = engine::Button::create(kNoteScreen, kNoteScreen);
  button->setAnchorPoint({0, 0});
  button->setPosition({0, 0});
  // Starts invisible and rises to 230 of 255, so the scene still shows faintly through the
  // picture.
  button->setOpacity(0);
  button->setTitleColor({0, 0, 0});
  button->setTitleFontSize(20);
  button->addTouchEventListener(
      [this](engine::Ref* sender, engine::Widget::TouchEventType type) { juqingButton(sender, type); });
  addChild(button, kTapZ, kTapButtonTag);
  button->runAction(engine::FadeTo::create(0.4f, 230));
  engine::Label* label = captionLabel(Loadtext(key), {200, 200, 200, 255});
  // It shares the button's height and is added after it, so it is drawn on top. It climbs from y
  // 700 to 720 while it fades in.
  addChild(label, kTapZ, kTapCaptionTag);
  label->runAction(engine::Spawn::create(engine::FadeTo::create(0.4f, 255), engine::MoveTo::create(0.4f, {360, 720})));
}

void HelloWorld::juqingButton(engine::Ref* sender, engine::Widget::TouchEventType) {
  // The press takes effect at once: the button goes before its release reaches it.
  engine::RefPtr<engine::Ref> keep(sender);
  // This drops the scene's hold on the button while the button's own listener is still running;
  // the reference kept above carries it to the end of the method.
  removeChildByTag(kTapButtonTag);
  removeChildByTag(kTapCaptionTag);
  // The text appears only if the story accepts the tap.
  if (story.tapToGoOn()) ERR_Text(Loadtext("JuQing_11_s_18"), kCaptionAt, 1);
}

void HelloWorld::startCredits() {
  engine::AudioEngine::instance().pauseMusic();
  jieju();
}

void HelloWorld::openEndingPanel() {
  // CallBacktemp takes a node and removes it, and in episode 16 it also moves the story on to step
  // 2000. openCodePanel hands over the same callback.
  story_panels::openTongGuan(this, resPath, this, static_cast<engine::SelCallFuncN>(&HelloWorld::CallBacktemp));
  Callsound(16);
}

void HelloWorld::dropNote(int figure) {
  // The figure changes its loop even if the note cannot be made.
  loopFigure(figure, 1, -1, false);
  engine::Sprite* note = engine::Sprite::create("map/newskin/zitiao.png");
  engine::Node* map = homeUI ? homeUI->getChildByTag(kMapLayerTag) : nullptr;
  if (!note || !map) return;
  note->setPosition(560, 868);
  note->setScale(0.6f);
  // Hung on the map layer, so its position is in map coordinates, and given a name so that
  // removeNote can find it again.
  map->addChild(note, kNoteZ, kNoteName);
}

void HelloWorld::removeNote() {
  if (engine::Node* map = homeUI ? homeUI->getChildByTag(kMapLayerTag) : nullptr) map->removeChildByName(kNoteName);
}

void HelloWorld::showNote() {
  Callsound(33);
  engine::Node* full = homeNode("Button_quanping");
  if (!full) return;
  // Moved to the origin so that the paper and words added to it start at the screen's corner.
  full->setPosition(0, 0);
  if (engine::Sprite* paper = engine::Sprite::create(kNoteScreen)) {
    paper->setAnchorPoint({0, 0});
    // The paper is drawn for the map, which centres it; here it fills the screen it stands for.
    const engine::Size drawn = paper->getContentSize(), screen = full->getContentSize();
    // Each axis gets its own factor, so the paper may be stretched: 1000 wide on a 720 wide node
    // gives 0.72. The size test avoids dividing by zero.
    if (drawn.width > 0 && drawn.height > 0) paper->setScale(screen.width / drawn.width, screen.height / drawn.height);
    full->addChild(paper);
  }
  engine::Label* words =
      engine::Label::createWithTTF(state.WP_DATA[kNoteItem].longText, UploadUserdata::getInstance()->getHWKTFontname(),
                                   32, {550, 500}, engine::TextHAlignment::Center);
  words->setPosition(360, 500);
  words->setTextColor({255, 255, 255, 200});
  words->setOpacity(0);
  // The height keeps the words above the paper, which is added at the default 0. They are shown
  // even when the paper fails to load, and rise from y 500 to 530 as they fade in.
  full->addChild(words, kNoteTextZ);
  words->runAction(engine::Spawn::create(engine::MoveBy::create(0.3f, {0, 30}), engine::FadeIn::create(0.3f)));
}

void HelloWorld::openCodePanel() {
  // With no user id saved, the code is made from 0.
  const std::string code = wupin::viewCode(HomeSave::game().defaultInt("cur_user_id", 0));
  story_panels::openComplete(this, resPath, code, this, static_cast<engine::SelCallFuncN>(&HelloWorld::CallBacktemp));
  Callsound(16);
}
