/*
 * Runs the guided tour of the battle screen from a table of steps. Combat_New_guide builds the
 * texts, frames and tap layer hidden, then starts a timer for the first step. From there guideShow
 * applies a step's changes, pauses or resumes the battle and sets the timer for the next step, so
 * the tour advances by itself. A tap goes to Open_TIAOBU, which cancels the waiting timers and
 * jumps ahead. The two paths meet in guideStep, the counter that tells a tap which step to show.
 */
#include <algorithm>
#include <initializer_list>

#include "battle/BattleSave.h"
#include "battle/BattleScene.h"
#include "common/UploadUserdata.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

using namespace engine;

namespace {

// The tutorial's own timers, so that a tap cancels them and nothing else on the root node.
constexpr int kGuideTag = 0x6e1de;
constexpr int kFirstOverlay = 0;
// Step 0 has its own wait because entry 0 of guideStepDelays is already spent on the pause before
// the tour starts.
constexpr float kFirstOverlayFor = 4.5f;
constexpr const char* kBlack = "qzr_donghua/new_combat/black_bg.png";
constexpr float kTextMargin = 12;

struct GuideText {
  Vec2 position;
  Color3B colour;
};
constexpr Color3B kGold{255, 205, 14};
// Combat_New_guide reads one entry for each element of guideLabels, so that array must not outgrow
// this one. Text 12 accompanies the whole tour: it is hidden when the battle resumes and shown
// again at the next pause, while the others are dropped after use.
constexpr GuideText kTexts[13] = {
    {{280, 288}, kGold},         {{400, 500}, kGold},  {{360, 600}, kGold},       {{345, 395}, kGold},
    {{175, 340}, kGold},         {{380, 396}, kGold},  {{346, 495}, kGold},       {{294, 1190}, kGold},
    {{370, 1100}, kGold},        {{360, 1100}, kGold}, {{400, 468}, {200, 0, 0}}, {{405, 217}, kGold},
    {{107, 30}, {208, 103, 51}},
};
// Frames 6 and 7 are never shown.
constexpr Vec2 kFrames[11] = {{80, 288}, {640, 500}, {152, 395},  {53, 340},   {181, 396}, {92, 497},
                              {0, 0},    {0, 0},     {515, 1190}, {360, 1149}, {360, 1130}};
constexpr bool kFrameBuilt[11] = {true, true, true, true, true, true, false, false, true, true, true};

// One change a step makes.
struct Change {
  // Hide keeps a node for a later Show or Place. Drop removes it for good, and a later ShowText or
  // ShowFrame with that index does nothing.
  enum class Op {
    ShowText,
    HideText,
    DropText,
    ShowFrame,
    DropFrame,
    Add,
    Drop,
    Place,
    Hide,
    DimOpacity,
    DimShow,
    DimHide,
    SkipHide
  } op;
  // Number of the text or frame; for DimOpacity it is the opacity itself, from 0 to 255.
  int index = 0;
  // Name of the child on the root node: Add gives it, and Place, Hide and Drop find the node by
  // it.
  const char* name = nullptr;
  const char* file = nullptr;
  Vec2 at = {};
  // Place applies these too, so leaving them out resets a node to its natural size: the ring
  // enlarged to 1.5 in step 2 is back at 1 in step 7.
  float scaleX = 1, scaleY = 1;
  // 1000 lies above the dim cover at 999 and below the frames at 1001 and the texts at 1002.
  int z = 1000;  // of Add
};
using Op = Change::Op;

// One screen of the tour. Its step number also indexes guideStepDelays, so a new step with a
// successor needs an entry there.
struct GuideStepRow {
  int step;
  // The value guideStep takes, which selects the row of kTaps for the next tap. For the first
  // steps it runs one ahead of the step number; from step 4 on they are equal.
  int counter;  // -1 keeps it
  std::initializer_list<Change> changes;
  enum class Battle { Paused, Resumed } battle;
  bool skipBack;  // shows the skip layer after 0.1 s and sets the counter again
  int next;       // -1 ends
};
using Battle = GuideStepRow::Battle;

// There is no step 3: step 2 sets the counter to 3 and leads on to step 4. Steps 4 and 9 clear the
// screen and let the battle run for one second before the next explanation.
const GuideStepRow kSteps[] = {
    {kFirstOverlay,
     1,
     {{Op::ShowText, 12},
      {Op::ShowText, 0},
      {Op::ShowFrame, 0},
      {Op::Add, 0, "dutiao-1", "qzr_donghua/combat_yindao/dutiao-3.png", {80, 288}},
      {Op::DimShow},
      {Op::Add, 0, "shou", "qzr_donghua/combat_yindao/shoushi.png", {360, 640}, 1, 1, 1003},
      {Op::Hide, 0, "shou"},
      {Op::Add, 0, "quan", "qzr_donghua/combat_yindao/quan.png", {360, 640}, 1, 1, 1002},
      {Op::Hide, 0, "quan"}},
     Battle::Paused,
     false,
     1},
    {1,
     2,
     {{Op::DropFrame, 0},
      {Op::DropText, 0},
      {Op::Drop, 0, "dutiao-1"},
      {Op::ShowText, 1},
      {Op::ShowFrame, 1},
      {Op::ShowText, 10, nullptr, nullptr, {}, 0.9f, 0.9f},
      {Op::Place, 0, "quan", nullptr, {630, 490}},
      {Op::Place, 0, "shou", nullptr, {658, 432}},
      {Op::Add, 0, "dutiao-2", "qzr_donghua/combat_yindao/zidonggongji-3.png", {640, 500}}},
     Battle::Paused,
     false,
     2},
    {2,
     3,
     {{Op::DropFrame, 1},
      {Op::DropText, 1},
      {Op::DropText, 10},
      {Op::Drop, 0, "dutiao-2"},
      {Op::Place, 0, "quan", nullptr, {360, 800}, 1.5f, 1.5f},
      {Op::Place, 0, "shou", nullptr, {390, 748}},
      {Op::ShowText, 2},
      {Op::Add, 0, "shadow_bg_bg", "shadow_bg.png", {360, 640}, 1.3f, 1.7f, 999},
      {Op::DimOpacity, 1}},
     Battle::Paused,
     false,
     4},
    {4,
     4,
     {{Op::HideText, 12},
      {Op::DropText, 2},
      {Op::Drop, 0, "shadow_bg_bg"},
      {Op::Hide, 0, "quan"},
      {Op::Hide, 0, "shou"}},
     Battle::Resumed,
     false,
     5},
    {5,
     5,
     {{Op::Add, 0, "dou", "qzr_donghua/combat_yindao/xulizhi-4.png", {152, 395}},
      {Op::ShowText, 12},
      {Op::DimShow},
      {Op::DimOpacity, 180},
      {Op::ShowText, 3},
      {Op::ShowFrame, 2}},
     Battle::Paused,
     true,
     6},
    {6,
     6,
     {{Op::DropFrame, 2},
      {Op::DropText, 3},
      {Op::ShowText, 4},
      {Op::ShowFrame, 3},
      {Op::Add, 0, "dou3", "qzr_donghua/combat_yindao/xulizhi-5.png", {52, 339}}},
     Battle::Paused,
     false,
     7},
    // The block that step 5 marked is marked again under its own name, so the first mark goes.
    {7,
     7,
     {{Op::DropFrame, 3},
      {Op::DropText, 4},
      {Op::Drop, 0, "dou3"},
      {Op::Drop, 0, "dou"},
      {Op::ShowText, 5},
      {Op::ShowText, 11},
      {Op::ShowFrame, 4},
      {Op::Place, 0, "quan", nullptr, {188, 300}},
      {Op::Place, 0, "shou", nullptr, {218, 244}},
      {Op::Add, 0, "renwukuang", "qzr_donghua/combat_yindao/renwukuang.png", {132, 289}},
      {Op::Add, 0, "xulizhi-4", "qzr_donghua/combat_yindao/xulizhi-4.png", {152, 397}}},
     Battle::Paused,
     false,
     8},
    {8,
     8,
     {{Op::DropText, 5},
      {Op::DropFrame, 4},
      {Op::DropText, 11},
      {Op::Drop, 0, "quan"},
      {Op::Drop, 0, "shou"},
      {Op::Drop, 0, "xulizhi-4"},
      {Op::Drop, 0, "renwukuang"},
      {Op::ShowText, 6},
      {Op::ShowFrame, 5, nullptr, nullptr, {}, 1.22f, 0.958f},
      {Op::Add, 0, "autojineng", "qzr_donghua/combat_yindao/autojineng.png", {92, 497}, 1.15f, 1.15f}},
     Battle::Paused,
     false,
     9},
    {9,
     9,
     {{Op::HideText, 12}, {Op::DropText, 6}, {Op::DropFrame, 5}, {Op::Drop, 0, "autojineng"}, {Op::DimHide}},
     Battle::Resumed,
     false,
     10},
    {10,
     10,
     {{Op::ShowText, 12},
      {Op::DimShow},
      {Op::ShowFrame, 8},
      {Op::ShowText, 7},
      {Op::Add, 0, "yeshou", "qzr_donghua/combat_yindao/yeshou.png", {515, 1190}}},
     Battle::Paused,
     true,
     11},
    {11,
     11,
     {{Op::DropFrame, 8}, {Op::DropText, 7}, {Op::Drop, 0, "yeshou"}, {Op::ShowFrame, 9}, {Op::ShowText, 8}},
     Battle::Paused,
     false,
     12},
    {12,
     12,
     {{Op::DropText, 8}, {Op::DropFrame, 9}, {Op::ShowFrame, 10}, {Op::ShowText, 9}},
     Battle::Paused,
     false,
     13},
    {13,
     -1,
     {{Op::HideText, 12}, {Op::DropFrame, 10}, {Op::DropText, 9}, {Op::DimHide}, {Op::SkipHide}},
     Battle::Resumed,
     false,
     -1},
};

// A tap on the skip layer, by the counter: the step it shows, whether the layer hides, and the
// counter it comes back with after 2 s (0: it does not come back by itself).
struct GuideTap {
  // Value of guideStep at the moment of the tap.
  int counter;
  int step;
  bool hide;
  int backWith;
};
// Rows with 0 at the end lead to steps 4, 9 and 13, which resume the battle. After the first two
// the layer comes back through skipBack of steps 5 and 10; after the last the tour is over.
// Counters 0 and 13 have no row, so a tap then does nothing.
constexpr GuideTap kTaps[] = {
    {1, 1, true, 2}, {2, 2, true, 3}, {3, 4, true, 0},   {4, 5, false, 5},   {5, 6, true, 6},    {6, 7, true, 7},
    {7, 8, true, 8}, {8, 9, true, 0}, {9, 10, true, 10}, {10, 11, true, 11}, {11, 12, true, 12}, {12, 13, true, 0},
};
constexpr float kSkipBackAfter = 2;

// 100 rounds of 0.2 s make 20 s, longer than the longest wait of 7 s, so a frame blinks until the
// next step drops it.
void blink(Node* node) {
  node->runAction(Repeat::create(Sequence::create(FadeTo::create(0.1f, 150), FadeTo::create(0.1f, 200)), 100));
}

// Carries out one table entry. Missing texts, frames and named nodes are passed over, so a step
// can follow whatever state a tap left behind.
void applyChange(BattleScene& scene, const Change& c) {
  Node* root = scene.rootNode;
  // Null until the first DimShow has built the cover.
  Node* dim = root->getChildByName("heibeijingtu");
  switch (c.op) {
    case Op::ShowText:
      if (Label* label = scene.guideLabels[c.index]) {
        label->setScale(c.scaleX, c.scaleY);
        label->setVisible(true);
      }
      break;
    case Op::HideText:
      if (scene.guideLabels[c.index]) scene.guideLabels[c.index]->setVisible(false);
      break;
    case Op::DropText:
      if (scene.guideLabels[c.index]) scene.guideLabels[c.index]->removeFromParent();
      // Clearing the pointer keeps later changes from touching the removed label.
      scene.guideLabels[c.index] = nullptr;
      break;
    case Op::ShowFrame:
      if (Sprite* frame = scene.guideFrames[c.index]) {
        frame->setScale(c.scaleX, c.scaleY);
        frame->setVisible(true);
        blink(frame);
      }
      break;
    case Op::DropFrame:
      if (scene.guideFrames[c.index]) scene.guideFrames[c.index]->removeFromParent();
      scene.guideFrames[c.index] = nullptr;
      break;
    // Each name is added by a single step, so the lookups by name meet one node at most.
    case Op::Add: {
      Sprite* picture = Sprite::create(c.file);
      picture->setPosition(c.at);
      picture->setScale(c.scaleX, c.scaleY);
      root->addChild(picture, c.z, c.name);
      break;
    }
    case Op::Drop:
      root->removeChildByName(c.name);
      break;
    case Op::Place:
      // Making the node visible is part of placing it: step 0 adds the hand and the ring hidden,
      // and step 1 brings them out this way.
      if (Node* node = root->getChildByName(c.name)) {
        node->setPosition(c.at);
        node->setScale(c.scaleX, c.scaleY);
        node->setVisible(true);
      }
      break;
    case Op::Hide:
      if (Node* node = root->getChildByName(c.name)) node->setVisible(false);
      break;
    case Op::DimOpacity:
      if (dim) dim->setOpacity(static_cast<uint8_t>(c.index));
      break;
    case Op::DimShow:
      if (!dim) {
        // The cover is a menu item with an empty callback, so a tap it receives has no effect. At
        // z 999 it lies over the control menu at 99 and the skill menu at 8.
        MenuItemImage* cover = MenuItemImage::create(kBlack, kBlack, [](Ref*) {});
        cover->setPosition(360, 640);
        cover->setOpacity(180);
        Menu* menu = Menu::create({cover});
        menu->setPosition(0, 0);
        root->addChild(menu, 999, "heibeijingtu");
      } else {
        dim->setVisible(true);
      }
      break;
    case Op::DimHide:
      if (dim) dim->setVisible(false);
      break;
    case Op::SkipHide:
      scene.showSkipLayer(false);
      break;
  }
}

}  // namespace

void BattleScene::Open_TIAOBU() {
  for (const GuideTap& tap : kTaps) {
    if (tap.counter != guideStep) continue;
    // Must come before guideShow, which sets its timers under the same tag; cancelling afterwards
    // would stop the tour.
    rootNode->stopAllActionsByTag(kGuideTag);
    if (tap.hide) showSkipLayer(false);
    // This changes guideStep, so the lines below test the table row's counter and not the member.
    guideShow(tap.step);
    if (tap.counter == 3 || tap.counter == 8) state.log(format("++++++++++++++%d", guideStep + (tap.counter == 8)));
    // Step 9 has just set the counter to 9. It moves on to 10, the value step 10 sets again when
    // its timer fires.
    if (tap.counter == 8) ++guideStep;
    if (tap.backWith > 0) {
      const int counter = tap.backWith;
      // Runs beside the timer guideShow has set. After a tap at counter 1 the layer is back at 2
      // s, while step 2 comes by itself at 5 s.
      guideAfter(kSkipBackAfter, [this, counter] {
        showSkipLayer(true);
        guideStep = counter;
        state.log(format("++++++++++++++%d", guideStep));
      });
    }
    return;
  }
}

bool BattleScene::tutorialDue() {
  return BattleSave::takeTutorialTurn();
}

// Everything guideShow touches has to exist before the first timer fires, so the timer is started
// last.
void BattleScene::Combat_New_guide() {
  // Seconds to wait after each step, by step number, except entry 0, which is the wait before the
  // tour. Step 13 has no entry and needs none, as it has no successor.
  guideStepDelays = {2, 5, 7, 6, 1, 4, 4, 7, 5, 1, 4, 4, 4};
  guideStep = 0;
  for (size_t i = 0; i < guideLabels.size(); ++i) {
    // The place also limits the line width below: on a root node 720 wide, text 12 at x 107 gets 2
    // * (107 - 12) = 190.
    const Vec2 at = kTexts[i].position;
    Label* label =
        Label::createWithTTF(text(format("combat_yindao_%zu", i)), UploadUserdata::getInstance()->getFontname(), 26);
    // Centred on its place, a text wraps before it would run off the nearer side of the screen.
    label->setMaxLineWidth(2 * (std::min(at.x, rootNode->getContentSize().width - at.x) - kTextMargin));
    label->setPosition(at);
    label->setColor(kTexts[i].colour);
    label->setVisible(false);
    rootNode->addChild(label, 1002, format("combat_yindao_%zu", i));
    guideLabels[i] = label;
  }
  for (size_t i = 0; i < guideFrames.size(); ++i) {
    if (!kFrameBuilt[i]) continue;
    Sprite* frame = Sprite::create(format("qzr_donghua/combat_yindao/kuang-%zu.png", i));
    frame->setPosition(kFrames[i]);
    frame->setVisible(false);
    rootNode->addChild(frame, 1001);
    guideFrames[i] = frame;
  }
  // Opacity 0 leaves the layer unseen but still there to tap, and z 1999 puts it above everything
  // the tour adds. Whether it takes part is switched by showSkipLayer.
  guideSkipItem = MenuItemImage::create(kBlack, kBlack, [this](Ref*) { Open_TIAOBU(); });
  guideSkipItem->setPosition(360, 640);
  guideSkipItem->setOpacity(0);
  guideSkipMenu = Menu::create({guideSkipItem});
  guideSkipMenu->setPosition(0, 0);
  rootNode->addChild(guideSkipMenu, 1999, "buzhou");
  showSkipLayer(false);
  guideAfter(static_cast<float>(guideStepDelays[0]), [this] { guideShow(kFirstOverlay); });
}

// Several timers can wait at once, for the next step and for the layer's return. They share one
// tag so that a tap cancels them together.
void BattleScene::guideAfter(float seconds, std::function<void()> then) {
  Action* timer = Sequence::create(DelayTime::create(seconds), CallFunc::create(std::move(then)));
  timer->setTag(kGuideTag);
  rootNode->runAction(timer);
}

void BattleScene::showSkipLayer(bool shown) {
  guideSkipMenu->setVisible(shown);
  guideSkipItem->setVisible(shown);
}

// Called by timers as well as by taps. An unknown step changes nothing and sets no timer, which
// ends the tour there.
void BattleScene::guideShow(int step) {
  const GuideStepRow* row = nullptr;
  for (const GuideStepRow& r : kSteps) {
    if (r.step == step) row = &r;
  }
  if (!row) return;
  if (row->counter >= 0) guideStep = row->counter;
  if (step == kFirstOverlay) {
    state.log(format("++++++++++++++%d", guideStep));
    showSkipLayer(true);
  }
  // The order within a row counts: step 0 has to add the hand before it can hide it.
  for (const Change& c : row->changes) applyChange(*this, c);
  if (row->battle == Battle::Paused) {
    state.pauseBattle();
  } else {
    state.resumeBattle();
  }
  if (row->skipBack) {
    const int counter = row->counter;
    guideAfter(0.1f, [this, counter] {
      showSkipLayer(true);
      guideStep = counter;
      state.log(format("++++++++++++++%d", guideStep));
    });
  }
  if (row->next < 0) return;
  // Left alone, step 0 comes at 2 s, step 1 at 6.5 s, step 2 at 11.5 s, step 4 at 18.5 s and step
  // 5 at 19.5 s.
  const float wait = step == kFirstOverlay ? kFirstOverlayFor : static_cast<float>(guideStepDelays[step]);
  const int next = row->next;
  guideAfter(wait, [this, next] { guideShow(next); });
}
