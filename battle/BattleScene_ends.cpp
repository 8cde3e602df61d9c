/*
 * Brings a battle to its end by victory, defeat or escape. A victory runs from showWin through the
 * show in WIn to winCallBack, which saves the result and leaves the scene. A defeat enters at
 * showLose, which either lets the battle go on, leaves after a short wait, or opens the screen of
 * lost; a tap there leads to lost_lost_continue and at last to the Loading destination. The steps
 * are joined by timers and action callbacks, and the defeat screen's nodes are found again by
 * their names under rootNode.
 */
#include "battle/BattleScene.h"
#include "battle/BattleTables.h"
#include "common/SceneRouter.h"
#include "common/UploadUserdata.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/figure/Figure.h"
#include "engine/render/Label.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

using namespace engine;

namespace {

constexpr float kWinDelay = 0.2f;
constexpr float kFailurePop = 2.0f;
constexpr float kDefeatScreen = 1.3f;
// Counted from the tap. The last story line starts at 1.3 + 2 * 1.5 = 4.3 s and is fully lit at
// 4.8 s, which leaves 2 s to read it; a longer story needs a later hand-over.
constexpr float kTalismanHandOver = 6.8f;
// Monsters sharing one figure whose fade waits a little.
constexpr int kLateFadeIds[] = {153, 204, 208, 305, 508, 518, 702, 711, 921};
// A defeat by one of these swaps the pictures, particles and story texts of the talisman screen
// for a second set.
constexpr int kJadeTalismanIds[] = {326, 332, 333, 336, 337, 338, 339};

// The range is half open: last points one past the final id.
bool among(const int* first, const int* last, int id) {
  return std::find(first, last, id) != last;
}

Sprite* picture(const std::string& file, Vec2 position) {
  Sprite* sprite = Sprite::create(file);
  sprite->setPosition(position);
  return sprite;
}

}  // namespace

// The per-frame update stops at once, while the show itself begins kWinDelay seconds later.
void BattleScene::showWin() {
  unloadMonsterFigure(*state.currentMonster);
  unscheduleUpdate();
  after(kWinDelay, "WIn", [this] { WIn(); });
}

void BattleScene::WIn() {
  Yin_xiao(6);
  // A won battle can no longer be fled: Flee would stand lit over the victory's dark screen.
  if (Node* escape = controlMenu ? controlMenu->getChildByName(kEscapeButton) : nullptr) escape->setVisible(false);
  if (escapeBar) escapeBar->setVisible(false);
  const Monster& m = *state.currentMonster;
  if (monsterArmature) {
    // Actions still running, such as the scaling of Aida_blood_cb_2, must not go on beside the
    // fade.
    monsterArmature->stopAllActions();
    const bool late = among(std::begin(kLateFadeIds), std::end(kLateFadeIds), m.id);
    // The fade is over at 1.0 s, or at 1.5 s for the late ones, in both cases before winCallBack.
    monsterArmature->runAction(Sequence::create(DelayTime::create(late ? 0.5f : 0), FadeTo::create(1.0f, 0)));
    monsterArmature->getAnimation()->play(std::to_string(deathAnimation(m.id)));
  }
  if (m.id == 180) {
    for (const char* name : {"The_burning_plant_1", "The_burning_plant_2", "The_burning_plant_3"}) {
      rootNode->removeChildByName(name);
    }
  }
  Yin_xiao(12);
  // An empty sprite that holds both banners, so one ScaleTo swells them together and their
  // positions count from (360, 840).
  winEffectSprite = Sprite::create();
  winEffectSprite->setPosition(360, 840);
  rootNode->addChild(winEffectSprite, 100);
  winEffectSprite->runAction(Sequence::create(DelayTime::create(1.8f), ScaleTo::create(0.2f, 5)));
  for (const auto& [file, x] : {std::pair{"qzr_donghua/win/w1z.png", -600.0f}, {"qzr_donghua/win/w1d.png", 600.0f}}) {
    Sprite* banner = picture(file, Vec2(x, 0));
    winEffectSprite->addChild(banner, 100);
    // The banners slide from -600 to -110 and from 600 to 110, which is x 250 and 470 on rootNode.
    // Each calls Win_text on arrival at 0.9 s, and each has faded at 0.7 + 0.2 + 1.0 + 0.1 = 2.0
    // s, just as the holder stops swelling.
    banner->runAction(Sequence::create(
        DelayTime::create(0.7f), EaseExponentialOut::create(MoveBy::create(0.2f, Vec2(x < 0 ? 490.0f : -490.0f, 0))),
        CallFunc::create([this] { Win_text(); }), DelayTime::create(1.0f), FadeTo::create(0.1f, 0)));
  }
  Sprite* title = picture("qzr_donghua/win/win2.png", Vec2(360, 840));
  title->setScale(0);
  rootNode->addChild(title, 100);
  title->runAction(Sequence::create(DelayTime::create(0.7f), ScaleTo::create(0.3f, 1.3f),
                                    Spawn::create(FadeTo::create(0.2f, 0), ScaleTo::create(0.2f, 1.2f))));
  // A streak stays unseen for 1.0 s, is lit by 1.3 s and then calls its sweep. The sweep reaches
  // the sprite through winBannerRight or winBannerLeft, so the returned pointer must be stored in
  // that member before the sweep runs.
  auto streak = [this](const char* file, float x, std::function<void()> sweep) {
    Sprite* s = picture(file, Vec2(x, 840));
    s->setOpacity(0);
    s->setScale(0);
    s->setBlendFunc(BlendFunc{0x0306, 1});  // destination colour, one: it brightens what is under it
    rootNode->addChild(s, 101);
    s->runAction(Sequence::create(DelayTime::create(1.0f), ScaleTo::create(0, 1, 0.5f), FadeTo::create(0.3f, 255),
                                  CallFunc::create(std::move(sweep))));
    return s;
  };
  winBannerRight = streak("qzr_donghua/win/t1.png", 60, [this] { Win_Anmation_1(); });
  Sprite* backdrop = picture("qzr_donghua/new_combat/black_bg.png", Vec2(360, 640));
  backdrop->setOpacity(50);
  // Depth 80 keeps the dark backdrop under the glow of Win_text at 99, the banners at 100 and the
  // streaks at 101.
  rootNode->addChild(backdrop, 80);
  winBannerLeft = streak("qzr_donghua/win/g2.png", 660, [this] { Win_Anmation(); });
  // The relative moves add up to (5, 0), so the last step uses MoveTo and an absolute scale to
  // bring rootNode exactly to rest. The scale is half the screen's width over the layout's 360: a
  // centre at x 540 gives 1.5.
  rootNode->runAction(Sequence::create(
      DelayTime::create(0.9f), Spawn::create(MoveBy::create(0.05f, Vec2(5, 0)), ScaleTo::create(0.05f, 1.01f)),
      Spawn::create(MoveBy::create(0.05f, Vec2(5, 5)), ScaleTo::create(0.05f, 1.03f)),
      Spawn::create(MoveBy::create(0.05f, Vec2(-5, -5)), ScaleTo::create(0.05f, 1.05f)),
      Spawn::create(MoveTo::create(0.05f, screenCenter), ScaleTo::create(0.05f, screenCenter.x / 360))));
  if (battleBackground) {
    battleBackground->runAction(Sequence::create(ScaleTo::create(1.8f, 1.3f), ScaleTo::create(0.3f, 1.0f)));
    battleBackground->runAction(Sequence::create(DelayTime::create(1.8f), ScaleTo::create(0.3f, 1.5f)));
  }
  // The victory ends 2.1 s after it began, whether or not a background stands.
  after(2.1f, "winCallBack", [this] { winCallBack(); });
}

void BattleScene::Win_text() {
  ParticleSystem* glow = ParticleSystem::create("qzr_donghua/new_combat/NewParticle/Plist/win_text_2.plist");
  glow->setPosition(360, 840);
  glow->setScale(1.8f);
  rootNode->addChild(glow, 99);
}

// Goes from x 660 to -140, past the left edge.
void BattleScene::Win_Anmation() {
  winBannerLeft->runAction(Sequence::create(MoveBy::create(1.0f, Vec2(-800, 0)), FadeTo::create(0.2f, 0)));
}

// Goes from x 60 to 860, past the right edge of the 720 wide layout.
void BattleScene::Win_Anmation_1() {
  winBannerRight->runAction(Sequence::create(MoveBy::create(1.0f, Vec2(800, 0)), FadeTo::create(0.2f, 0)));
}

// The result is saved before battleEnd, and leaving the scene comes last.
void BattleScene::winCallBack() {
  unloadMonsterFigure(*state.currentMonster);
  state.saveEventBattleResult("win");
  state.battleEnd();
  popScene(0);
}

// The failed battle is reported for each kind of end, before the kinds part ways.
void BattleScene::showLose(LossEnd end) {
  unloadMonsterFigure(*state.currentMonster);
  UploadUserdata::getInstance()->SendBattleFailed(state.currentMonster->id);
  // A revival returns before unscheduleUpdate, so the scene goes on updating and no end screen is
  // set up.
  if (end == LossEnd::Revival) return;
  unscheduleUpdate();
  if (end == LossEnd::Failure) {
    after(kFailurePop, "popScene", [this] { popScene(0); });
    return;
  }
  rootNode->runAction(Sequence::create(DelayTime::create(kDefeatScreen), CallFunc::create([this] { lost(); })));
}

// The title drops from y 1100 to 900 and bounces down to 800, and gets its glow at 0.7 s. The
// screen then waits for a tap, with no timer to close it.
void BattleScene::lost() {
  Yin_xiao(7);
  Sprite* title = picture("qzr_donghua/lost/lost_1.png", Vec2(360, 1100));
  rootNode->addChild(title, 110, "lost_title");
  title->runAction(Sequence::create(MoveBy::create(0.35f, Vec2(0, -200)),
                                    EaseBounceOut::create(MoveBy::create(0.35f, Vec2(0, -100))),
                                    CallFunc::create([this, title] { gaibian_lizi(title); })));
  Sprite* ring = picture("qzr_donghua/lost/heiquan.png", Vec2(360, 640));
  ring->setOpacity(50);
  rootNode->addChild(ring, 100, "lost_ring");
  // One pulse takes 3 s, so 100000 of them last about 83 hours, in practice until the tap.
  ring->runAction(
      Sequence::create(FadeTo::create(1.0f, 220),
                       Repeat::create(Sequence::create(FadeTo::create(1.5f, 255), FadeTo::create(1.5f, 50)), 100000)));
  Sprite* backdrop = picture("qzr_donghua/new_combat/black_bg.png", Vec2(360, 640));
  backdrop->setOpacity(50);
  // This backdrop has no name, so lost_lost_continue leaves it standing and lays its own over it
  // at depth 102.
  rootNode->addChild(backdrop, 100);
  backdrop->runAction(
      Sequence::create(FadeTo::create(1.0f, 220),
                       Repeat::create(Sequence::create(FadeTo::create(2.0f, 220), FadeTo::create(2.0f, 50)), 100000)));
  Sprite* prompt = picture("qzr_donghua/lost/continue.png", Vec2(463, 726));
  rootNode->addChild(prompt, 111, "lost_continue");
  prompt->runAction(
      Sequence::create(DelayTime::create(0.8f),
                       Repeat::create(Sequence::create(FadeTo::create(0.3f, 255), FadeTo::create(0.2f, 200)), 1000)));
  MenuItemImage* tap = MenuItemImage::create("yixiangsu_touming.png", "yixiangsu_touming.png",
                                             [this](Ref* sender) { lost_lost_continue(sender); });
  tap->setAnchorPoint(Vec2(0, 0));
  tap->setPosition(0, 0);
  // With its corner at the origin, a picture of one unit stretched this far takes taps anywhere on
  // the 720 by 1280 layout.
  tap->setScale(720, 1280);
  Menu* menu = Menu::create({tap});
  menu->setPosition(0, 0);
  rootNode->addChild(menu, 1001, "lost_menu");
}

// The glow is the title's child, so it goes when the title is removed.
void BattleScene::gaibian_lizi(Node* title) {
  ParticleSystem* glow = ParticleSystem::create("qzr_donghua/new_combat/NewParticle/Plist/NewParticle_36.plist");
  glow->setPosition(title->getContentSize().width / 2, title->getContentSize().height / 2);
  glow->setStartColor({255, 255, 255, 50});  // float channels past 1: an opaque white
  glow->setScale(2, 1.5f);
  title->addChild(glow, -1);
}

void BattleScene::lost_lost_continue(Ref*) {
  // The menu goes first, so a second tap can't start the talisman and its timer again.
  rootNode->removeChildByName("lost_menu");
  Yin_xiao(8);
  for (const char* name : {"lost_title", "lost_continue", "lost_ring"}) rootNode->removeChildByName(name);
  const bool jade = among(std::begin(kJadeTalismanIds), std::end(kJadeTalismanIds), state.currentMonster->id);
  Sprite* backdrop = picture("qzr/black_bg.png", Vec2(360, 640));
  // The talisman, glow, light and story lines become children of this backdrop, so their positions
  // count in its space.
  rootNode->addChild(backdrop, 102);
  Sprite* talisman = picture(jade ? "qzr_donghua/lost/yujue.png" : "qzr_donghua/lost/mojinfu.png", Vec2(360, 550));
  // Destination times source: 0.5 over 0.4 gives 0.2, and white leaves the backdrop as it is.
  talisman->setBlendFunc(BlendFunc{0, 0x0300});
  backdrop->addChild(talisman, 4);
  talisman->runAction(Sequence::create(DelayTime::create(0.3f), MoveBy::create(1.0f, Vec2(0, 200))));
  ParticleSystem* glow =
      ParticleSystem::create(jade ? "qzr_donghua/lost/Incident33_108.plist" : "qzr_donghua/lost/mojinfulz.plist");
  glow->setPosition(360, 550);
  glow->setPositionType(ParticleSystem::PositionType::Grouped);
  glow->setBlendFunc(BlendFunc::ADDITIVE);
  glow->setScale(0);
  backdrop->addChild(glow, 3);
  // The talisman, its glow and the light share the same wait and move, from y 550 to 750 between
  // 0.3 s and 1.3 s; a change to one has to be made to the others, or they drift apart.
  glow->runAction(Sequence::create(DelayTime::create(0.3f), ScaleTo::create(0, 1), MoveBy::create(1.0f, Vec2(0, 200))));
  for (int i = 0; i < 3; ++i) {
    Label* story = Label::createWithTTF(text(format(jade ? "lost_yujue_%d" : "lost_text_%d", i)),
                                        UploadUserdata::getInstance()->getFontname(), 26, Size(400, 140));
    story->setAnchorPoint(Vec2(0, 1));
    story->setPosition(210, 400 - 50.0f * static_cast<float>(i));
    story->setOpacity(0);
    backdrop->addChild(story, 5);
    // The lines start to appear at 1.3, 2.8 and 4.3 s, at heights 400, 350 and 300.
    story->runAction(
        Sequence::create(DelayTime::create(1.3f + 1.5f * static_cast<float>(i)), FadeTo::create(0.5f, 255)));
  }
  Sprite* light = picture(jade ? "qzr_donghua/lost/qiezi.png" : "qzr_donghua/lost/lajiao.png", Vec2(360, 550));
  if (jade) light->setBlendFunc(BlendFunc::ADDITIVE);
  light->setScale(0);
  backdrop->addChild(light, 6);
  light->runAction(Sequence::create(
      DelayTime::create(0.3f), ScaleTo::create(0, 1), MoveBy::create(1.0f, Vec2(0, 200)),
      CallFunc::create([this, backdrop, talisman, jade] { mojinfulight(backdrop, talisman->getPosition(), jade); })));
  after(kTalismanHandOver, "removeChild_black_48_1", [this] { removeChild_black_48_1(); });
}

// The position has to be in the backdrop's space, as the talisman's is. Depth 20 puts the flash
// over the talisman, glow, light and story, which lie at 3 to 6.
void BattleScene::mojinfulight(Node* backdrop, Vec2 at, bool jade) {
  ParticleSystem* flash =
      ParticleSystem::create(jade ? "qzr_donghua/lost/Incident33_109.plist" : "qzr_donghua/lost/mojinful.plist");
  flash->setAnchorPoint(Vec2(0.5f, 0.5f));
  flash->setPositionType(ParticleSystem::PositionType::Grouped);
  flash->setScale(2);
  flash->setEndSize(400);
  flash->setPosition(at);
  backdrop->addChild(flash, 20);
}

// Replaces the whole stack of scenes, where a victory, an escape and the Failure end call
// popScene.
void BattleScene::removeChild_black_48_1() {
  // The map below would never be shown again.
  SceneRouter::replaceAllScenes(SceneRouter::Destination::Loading);
}

// Leaves at once, without an end screen or a wait; the bar, where there is one, goes back to
// empty.
void BattleScene::escapeFromBattle() {
  unloadMonsterFigure(*state.currentMonster);
  popScene(0);
  if (escapeBar) escapeBar->setPercentage(0);
}
