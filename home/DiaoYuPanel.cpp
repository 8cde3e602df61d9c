/*
 * Plays rounds of fishing as a state machine on DY_time and DY_ready. A cast starts DY_time at 0,
 * DiaoYu_Timer advances it and onClock acts at fixed counts: the float drops in at 6, pulling is
 * allowed from 20, and at 50 the clock stops at -1, the state in which nibble and bendRod work. A
 * pull clears DY_ready and restarts the clock at a count chosen by the outcome, which plays that
 * ending and stops again. One button casts or pulls according to DY_ready, and a new cast or bait
 * is refused until the clock is back at -1.
 */
#include "home/DiaoYuPanel.h"

#include "common/MyClass.h"
#include "common/UploadUserdata.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "home/HomePanelOwner.h"
#include "home/HomeState.h"

namespace {

constexpr const char* kRodFile = "res/yugan.csb";
constexpr const char* kTimerKey = "DiaoYu_Timer";
// The three bait tables share one index, 1 to 3. Entry 0 stands for no bait: it has no slot, and
// its highlight position moves the glow far to the left of the slots.
constexpr int kBaitItems[4] = {0, 84, 206, 207};
constexpr const char* kBaitSlots[4] = {"", "Node_5", "Node_5_0", "Node_5_1"};
constexpr engine::Vec2 kHighlightAt[4] = {{-1000, 0}, {110, 760}, {110, 645}, {110, 530}};
constexpr engine::Color3B kBaitTextColour{182, 167, 148};
constexpr engine::Vec2 kSplashAt{352, 625};
constexpr float kBiteDepth = -8;
constexpr int kAchievementBites = 15;
constexpr int kAchievementMisses = 16;

// What a pull shows, by outcome (1 fish, 2 another catch, 3 no bite).
struct PullShow {
  int rodFirst, rodLast;
  float resultShown, resultHidden;  // seconds; below 0 the result box stays hidden
  int sound;
  int clock;
};
// Indexed directly by outcome, so entry 0 is unused. The last number is where DY_time resumes:
// from 100 a fish drips at 103, 110 and 117, gives way to the hook at 128 and stops at 133, 3.3 s
// after the pull. From 200 the other catch stops at 220. No bite resumes at 41, just past the step
// at 40 that would set the float bobbing again, and stops at 50.
constexpr PullShow kPullShows[4] = {
    {}, {50, 150, 3.0f, 6.0f, 18, 100}, {200, 250, 1.3f, 4.3f, 19, 200}, {200, 250, -1, -1, 20, 41}};

bool clockStops(int clock) {
  return clock == 50 || clock == 133 || clock == 220;
}
bool drips(int clock) {
  return clock == 103 || clock == 110 || clock == 117 || clock == 204 || clock == 210;
}

std::string fishModel(int kind) {
  return kind == 1 ? "res/yu.csb" : engine::format("res/yu%d.csb", kind);
}

}  // namespace

// Gives null when init or the layout fails, releasing the reference that new made. A finished
// panel goes to the autorelease pool, so the caller must add it to a parent or retain it.
DiaoYuPanel* DiaoYuPanel::create(HomePanelOwner& owner, HomeState& state) {
  auto* panel = new DiaoYuPanel(owner, state);
  if (!panel->init() || !panel->build()) {
    panel->release();
    return nullptr;
  }
  panel->autorelease();
  return panel;
}

// Null for a missing node is an expected result: callers test it and leave out just that piece of
// the panel.
engine::Node* DiaoYuPanel::part(const char* name) const {
  engine::Node* node = engine::seekNodeByName(root, name);
  if (!node) engine::logOnce(engine::LogLevel::Warning, name, "home: diaoyu.csb has no node %s; skipped", name);
  return node;
}

bool DiaoYuPanel::build() {
  root = loadMyClassRoot("res/diaoyu.csb", "home");
  if (!root) return false;
  addChild(root);
  root->setCallBackFunc(this, engine::callfuncNSelector(&DiaoYuPanel::CallBack_diaoyu));
  setPosition(120, 900);
  addBaitSlots();

  if (engine::Node* water = part("Node_shui")) {
    engine::Node* rings = engine::LayoutLoader::getInstance().createNode("res/shui.csb");
    water->addChild(rings);
    engine::ActionTimeline* timeline = engine::LayoutLoader::getInstance().createTimeline("res/shui.csb");
    rings->runAction(timeline);
    timeline->gotoFrameAndPlay(0, 28, true);
  }
  DY_piao = engine::Sprite::create("du_img/diaoyu_piao.png");
  DY_piao->setPosition(300, 0);
  DY_piao->setVisible(false);
  if (engine::Node* floatHolder = part("Panel_2")) floatHolder->addChild(DY_piao);

  DY_yugan = engine::LayoutLoader::getInstance().createNode(kRodFile);
  DY_yugan->setPosition(320, 220);
  if (engine::Node* rodHolder = part("Panel_yugan")) rodHolder->addChild(DY_yugan);
  // Frame 150 is also where the fish motion in kPullShows ends, so the rod opens in the pose it
  // has after landing a fish.
  scheduleOnce([this](float) { playRod(150, 151); }, 0.01f, "rest");
  hangHook();
  DY_lianyi = engine::ParticleSystem::create("du_img/shui.plist");
  DY_lianyi->setPosition(0, 10);
  DY_lianyi->setPositionType(engine::ParticleSystem::PositionType::Free);
  if (engine::Node* ripple = engine::seekNodeByName(DY_yugan, "Node_lianyi")) ripple->addChild(DY_lianyi, -1);

  if (engine::Node* result = part("textkuang")) {
    result->setCascadeOpacityEnabled(true);
    result->setOpacity(0);
  }
  schedule([this](float dt) { DiaoYu_Timer(dt); }, 0.1f, kTimerKey);
  return true;
}

void DiaoYuPanel::addBaitSlots() {
  const std::string font = UploadUserdata::getInstance()->getFontname();
  for (int bait = 1; bait <= 3; ++bait) {
    engine::Node* slot = part(kBaitSlots[bait]);
    if (!slot) continue;
    const WuPinDATA& item = state.WP_DATA[kBaitItems[bait]];
    engine::Sprite* icon = engine::Sprite::create("prop/" + item.key + ".png");
    icon->setAnchorPoint({0, 0});
    icon->setPosition(5, 5);
    slot->addChild(icon, 10);
    engine::Text* name = engine::Text::create(item.name, font, 18);
    name->setTextColor({kBaitTextColour.r, kBaitTextColour.g, kBaitTextColour.b, 200});
    name->setAnchorPoint({0.5f, 0.5f});
    name->setPosition(46, 10);
    slot->addChild(name, 1100);
    engine::Text* count = engine::Text::create(engine::format("%d", static_cast<int>(state.count(kBaitItems[bait]))),
                                               "fonts/309.ttf", 22);
    count->setTextColor({kBaitTextColour.r, kBaitTextColour.g, kBaitTextColour.b, 255});
    count->setAnchorPoint({0, 0});
    count->setPosition(5, 70);
    slot->addChild(count, 1100);
    // Stays null for a slot the layout lacks, which cast tests before it writes a new count.
    DY_baitText[bait - 1] = count;
  }
}

// Stops the running motion before starting a fresh timeline, so that two timelines never drive the
// rod at once. Equal first and last frames hold a single pose, as bendRod uses it.
void DiaoYuPanel::playRod(int first, int last) {
  if (!DY_yugan) return;
  DY_yugan->stopAllActions();
  engine::ActionTimeline* timeline = engine::LayoutLoader::getInstance().createTimeline(kRodFile);
  DY_yugan->runAction(timeline);
  timeline->gotoFrameAndPlay(first, last, false);
}

// Clears the line first, so the hook, a fish or the log replaces what hung there; null leaves the
// line bare, as during a cast.
void DiaoYuPanel::hangOnLine(engine::Node* content) {
  engine::Node* line = DY_yugan ? engine::seekNodeByName(DY_yugan, "Node_yugou") : nullptr;
  if (!line) return;
  line->removeAllChildren();
  if (content) line->addChild(content);
}

void DiaoYuPanel::hangHook() {
  engine::Sprite* hook = engine::Sprite::create("du_img/gou.png");
  hook->setAnchorPoint({0.5f, 1});
  hook->setPosition(0, 10);
  hangOnLine(hook);
}

void DiaoYuPanel::splash(engine::Node* parent, const engine::Vec2& at) {
  if (!parent) return;
  for (const auto& [file, scale] :
       {std::pair{"du_img/shuihua.plist", 1.0f}, std::pair{"du_img/shuihua2.plist", 0.5f}}) {
    engine::ParticleSystem* drops = engine::ParticleSystem::create(file);
    drops->setPosition(at);
    drops->setScale(scale);
    drops->setPositionType(engine::ParticleSystem::PositionType::Free);
    drops->setAutoRemoveOnFinish(true);
    parent->addChild(drops, 10);
  }
}

void DiaoYuPanel::moveHighlight(int bait) {
  if (engine::Node* highlight = part("diaoyu_guang")) highlight->setPosition(kHighlightAt[bait]);
}

void DiaoYuPanel::setButtonTitle(const std::string& key) {
  if (auto* button = dynamic_cast<engine::Button*>(part("Button_1"))) button->setTitleText(owner.Loadtext(key));
}

void DiaoYuPanel::CallBack_diaoyu(engine::Node*) {
  const std::string name = root->callbackName;
  if (name == "wen") {
    owner.Openhelp(350, "diaoyu");
  } else if (name == "X") {
    close();
  } else if (name == "er0" || name == "er1" || name == "er2") {
    // The digit counts from 0 and baits from 1, so "er0" chooses bait 1 and "er2" bait 3.
    chooseBait(name[2] - '0' + 1);
  } else if (name == "an_d") {
    if (DY_ready) {
      pull();
    } else {
      cast();
    }
  }
}

void DiaoYuPanel::close() {
  // With DY_ready false bendRod does nothing, and the timer and button callback are cut off before
  // the owner is told to close the panel.
  DY_ready = false;
  unschedule(kTimerKey);
  root->setCallBackFunc(nullptr, nullptr);
  owner.closePanel(this);
  owner.OpenUI_Edit(kPanelNumber, false);
}

// Choosing the current bait again clears it. A bait that has run out shows a message and leaves
// the earlier choice as it was.
void DiaoYuPanel::chooseBait(int bait) {
  if (DY_ready || DY_time != -1) return;
  owner.Callsound(7);
  const WuPinDATA& item = state.WP_DATA[kBaitItems[bait]];
  if (DY_bait == bait) {
    DY_bait = 0;
  } else if (state.count(kBaitItems[bait]) > 0) {
    DY_bait = bait;
  } else {
    owner.ERR_Text(owner.Loadtext("diaoyu_yuer") + item.name + owner.Loadtext("diaoyu_yuer1"), {360, 700}, 0);
    return;
  }
  moveHighlight(DY_bait);
}

void DiaoYuPanel::cast() {
  DY_castBait = DY_bait;
  if (DY_time != -1) return;
  owner.Callsound(17);
  if (DY_bait > 0) {
    const int id = kBaitItems[DY_bait];
    owner.SetWuPins(id, -1, "diaoyu");
    if (engine::Text* label = DY_baitText[DY_bait - 1])
      label->setString(engine::format("%d", static_cast<int>(state.count(id))));
  }
  setButtonTitle("DiaoYu_lagan");
  if (engine::Node* result = part("textkuang")) result->setOpacity(0);
  playRod(0, 30);
  DY_time = 0;
  hangOnLine(nullptr);
}

// Judges the bite before anything resets the float or the clock. The clock must be at -1 because
// the float also dips to -10 while settling after a cast, when DY_ready may already be true;
// without that test such a dip would count as a bite.
void DiaoYuPanel::pull() {
  setButtonTitle("DiaoYu_shuaigan");
  // A bite: the float pulled under by a nibble while the line waits.
  const bool bite = DY_piao->getPositionY() < kBiteDepth && DY_time == -1;
  DY_piao->setVisible(false);
  DY_ready = false;
  engine::Node* result = part("textkuang");
  if (result) {
    result->setScale(0.1f);
    result->setOpacity(0);
  }
  auto* first = dynamic_cast<engine::Text*>(part("Text_t1"));
  auto* second = dynamic_cast<engine::Text*>(part("Text_t2"));

  int outcome = 3;
  bool newLevel = false;
  if (bite) {
    owner.TongJi("diaoyu", 1);
    const DiaoYuCatch caught = state.DiaoYuChanChu(DY_castBait, gameRandomDraw);
    outcome = caught.outcome;
    const std::string itemName = caught.id >= 0 ? state.WP_DATA[caught.id].name : "";
    if (first) first->setString(owner.Loadtext(caught.caption));
    if (second) {
      second->setString(owner.Loadtext("heishi_huode") + itemName + owner.Loadtext("heishi_huode1") +
                        engine::format("%d", caught.amount));
    }
    // Counts each bite, whatever outcome the draw gave; the other achievement counts pulls without
    // one.
    newLevel = owner.addAchievement(kAchievementBites, 1);
  } else {
    newLevel = owner.addAchievement(kAchievementMisses, 1);
  }
  if (newLevel) owner.ChengJiuMsgbox(1);

  const PullShow& show = kPullShows[outcome];
  playRod(show.rodFirst, show.rodLast);
  if (show.resultShown >= 0) showResult(show.resultShown, show.resultHidden);
  if (outcome == 1) {
    engine::Node* fish = engine::LayoutLoader::getInstance().createNode(fishModel(state.DY_fishKind));
    fish->setPosition(5, -15);
    hangOnLine(fish);
    engine::ActionTimeline* wiggle = engine::LayoutLoader::getInstance().createTimeline(fishModel(state.DY_fishKind));
    fish->runAction(wiggle);
    wiggle->gotoFrameAndPlay(1, 7, true);
  } else if (outcome == 2) {
    engine::Sprite* log = engine::Sprite::create("du_img/mutou.png");
    log->setAnchorPoint({0.5f, 1});
    log->setPosition(10, 10);
    hangOnLine(log);
  } else {
    owner.ERR_Text(owner.Loadtext("DiaoYu_1"), {360, 640}, 1);
    hangHook();
  }
  owner.Callsound(show.sound);
  DY_time = show.clock;
  // The bait was already taken at the cast, so the last one leaves a count of 0 while DY_bait
  // still names it. Clearing the choice here keeps the next cast from taking one more.
  if (DY_bait > 0 && state.count(kBaitItems[DY_bait]) <= 0) {
    DY_bait = 0;
    moveHighlight(0);
  }
}

// Both delays run side by side from the pull, so hideAfter is not added to showAfter: a fish's box
// appears at 3 s and starts to fade at 6 s.
void DiaoYuPanel::showResult(float showAfter, float hideAfter) {
  engine::Node* result = part("textkuang");
  if (!result) return;
  result->runAction(
      engine::Sequence::create(engine::DelayTime::create(showAfter),
                               engine::Spawn::create(engine::ScaleTo::create(0.2f, 1), engine::FadeIn::create(0.2f))));
  result->runAction(engine::Sequence::create(engine::DelayTime::create(hideAfter), engine::FadeOut::create(0.2f)));
}

// The clock moves before its steps run, so the first tick after a cast is 1. A stop at -1 lets
// nibble act within the same tick.
void DiaoYuPanel::DiaoYu_Timer(float) {
  if (DY_time >= 0) ++DY_time;
  onClock();
  nibble();
}

void DiaoYuPanel::onClock() {
  const int clock = DY_time;
  if (clock == 6) {
    splash(root, kSplashAt);
    DY_piao->setVisible(true);
    DY_piao->stopAllActions();
    const float x = DY_piao->getPositionX();
    DY_piao->setPosition(x, -30);
    DY_piao->runAction(
        engine::Sequence::create(engine::MoveTo::create(1.0f, {x, 5}), engine::MoveTo::create(0.8f, {x, -10}),
                                 engine::MoveTo::create(0.7f, {x, 2}), engine::MoveTo::create(0.6f, {x, -4}),
                                 engine::MoveTo::create(0.5f, {x, 1})));
    if (DY_lianyi) DY_lianyi->setLocalZOrder(10);
  } else if (clock == 20) {
    DY_ready = true;
  } else if (clock == 40) {
    // The settling moves begun at 6 last 3.6 s, but this step comes 3.4 s later, so they must be
    // stopped or they would pull against the bobbing. The bobbing goes no lower than -5, above
    // kBiteDepth, and so never passes for a bite.
    DY_piao->stopAllActions();
    const float x = DY_piao->getPositionX();
    DY_piao->setPosition(x, 0);
    DY_piao->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::MoveTo::create(1.0f, {x, -5}), engine::MoveTo::create(0.7f, {x, 0}))));
  } else if (clockStops(clock)) {
    DY_time = -1;
  } else if (drips(clock)) {
    splash(DY_yugan ? engine::seekNodeByName(DY_yugan, "Node_lianyi") : nullptr, {0, 0});
  } else if (clock == 128 || clock == 219) {
    hangHook();
  }
}

// Draws its chance before testing the state, so each tick uses up a random number even with no
// line out. The depth starts at 12, beyond kBiteDepth, so each full dip gives a chance to pull.
// The float rises four times slower than it sinks: from depth 12 with 0.1 s down it needs 0.4 s
// back, and is above -8 again after about 0.13 s of that.
void DiaoYuPanel::nibble() {
  const int r = gameRandomDraw(0, 300);
  if (r >= 30 || !DY_ready || DY_time != -1) return;
  const float seconds = 0.1f + 0.004f * static_cast<float>(gameRandomDraw(0, 100));
  const float depth = 12 + 0.22f * static_cast<float>(gameRandomDraw(0, 100));
  const float x = DY_piao->getPositionX();
  DY_piao->stopAllActions();
  DY_piao->runAction(engine::Sequence::create(engine::MoveTo::create(seconds, {x, -depth}),
                                              engine::MoveTo::create(4 * seconds, {x, 0})));
}

// Frame 30 ends the cast motion, so the bend goes on from there: a float at -5 gives frame 31, at
// -12 frame 34. The fraction is cut off, so less than 3 points leaves the rod at 30.
void DiaoYuPanel::bendRod() {
  if (!DY_ready || DY_time != -1 || !DY_piao) return;
  const int k = static_cast<int>(-DY_piao->getPositionY() / 3);
  playRod(30 + k, 30 + k);
}
