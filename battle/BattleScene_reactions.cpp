#include <algorithm>
#include <vector>

#include "battle/BattleScene.h"
#include "battle/BattleStrikes.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/figure/Figure.h"
#include "engine/render/Animate.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

// What a frame effect does after its first play: play again beside a call at 0.2 s (Beside),
// play again (Again), wait a moment and play again before the call (Needle), or first turn,
// grow and show at once, then Beside (Turned).
enum class EndList { Beside, Again, Needle, Turned };
enum class Follow { None, Animation_1, Animation_2, Animation_4 };

struct FrameEffect {
  int kind;  // -1: any kind without a row of its own
  StrikeFrames frames;
  Vec2 position;
  float scale;
  const BlendFunc* blend;
  bool hidden;  // starts at opacity 0
  int z;
  EndList end;
  Follow follow;
  float growX = 0, growY = 0;  // of Turned
};

constexpr BlendFunc kOneOne{1, 1};
constexpr BlendFunc kAdditive = BlendFunc::ADDITIVE;

using enum EndList;
using enum StrikeSheet;

constexpr FrameEffect kFrameEffects[] = {
    {11, {Zhansha, 1, 15, 0.045f}, {360, 790}, 1.8f, &kOneOne, false, 30, Beside, Follow::Animation_1},
    {20, {Qiangji, 1, 27, 0.022f}, {360, 740}, 1.5f, nullptr, false, 30, Again, Follow::None},
    {23, {Feizhen, 1, 11, 0.04f}, {360, 690}, 2.5f, nullptr, false, 30, Needle, Follow::Animation_2},
    {2, {Zhuahen, 1, 22, 0.045f}, {360, 840}, 1, nullptr, true, 29, Turned, Follow::Animation_2, 2, 2},
    {3, {Daohen, 1, 10, 0.045f}, {360, 790}, 2.8f, nullptr, false, 30, Beside, Follow::Animation_2},
    {15, {Dapan, 1, 15, 0.045f}, {360, 790}, 2.8f, nullptr, false, 30, Beside, Follow::Animation_2},
    {5, {Attack102, 1, 6, 0.045f}, {360, 790}, 2.8f, &kAdditive, false, 30, Beside, Follow::Animation_4},
    {5, {Attack102, 1, 6, 0.045f}, {360, 800}, 2.8f, &kAdditive, false, 30, Beside, Follow::Animation_4},
    {14, {Attack105, 1, 7, 0.055f}, {360, 790}, 2.8f, nullptr, false, 30, Beside, Follow::Animation_2},
    {14, {Attack105, 1, 7, 0.065f}, {360, 790}, 2.8f, nullptr, false, 30, Beside, Follow::Animation_2},
    {14, {Zhuahen, 11, 14, 0.065f}, {360, 790}, 1, nullptr, true, 29, Turned, Follow::Animation_2, 2.2f, 2.5f},
};
constexpr FrameEffect kDefaultEffect = {
    -1, {Qiangji, 1, 27, 0.022f}, {360, 740}, 1.5f, nullptr, false, 30, Again, Follow::None};

// Kinds whose monster reaction is another kind's.
struct SameReaction {
  int kind, as;
};
constexpr SameReaction kSameReactions[] = {{39, 3}, {35, 30}, {38, 30}};

// Kinds with an effect of their own below, or none.
constexpr int kOwnEffects[] = {1, 33, 19, 24, 9, 18, 30, 8, 10, 29};

// A self-removing particle of a hit reaction; `cureAfter` > 0 removes it by People_cure_remove,
// `emission` > 0 shortens its file's, and `hitAfter` > 0 calls the monster's hit reaction then.
struct HitParticle {
  int kind;
  const char* file;
  Vec2 position;
  float scaleX, scaleY;
  int z;
  float cureAfter = 0;
  float rotation = 0;
  float emission = 0;
  const BlendFunc* blend = nullptr;
  float hitAfter = 0;
};
constexpr HitParticle kHitParticles[] = {
    {18, "qzr_donghua/new_combat/NewParticle/Plist2/fire_001.plist", {360, 640}, 1, 1, 1, 1.8f},
    {18, "qzr_donghua/new_combat/NewParticle/Plist2/fire_002.plist", {360, 540}, 1, 1, 3, 1.8f},
    {18, "qzr_donghua/new_combat/NewParticle/Plist2/smoke_002.plist", {360, 540}, 1, 1, 2, 1.8f},
    {30, "qzr_donghua/new_combat/NewParticle/Plist2/fist_001.plist", {360, 740}, 1.5f, 1.5f, 3},
    {30, "qzr_donghua/new_combat/NewParticle/Plist2/fist_002.plist", {360, 740}, 0.85f, 0.85f, 2},
    {30, "qzr_donghua/new_combat/NewParticle/Plist2/smoke_004.plist", {360, 740}, 1.8f, 1.8f, 3},
    {30, "qzr_donghua/new_combat/NewParticle/Plist2/fist_003.plist", {360, 740}, 1.3f, 1.3f, 3},
    {24, "qzr_donghua/new_combat/Incident33_27.plist", {360, -60}, 2.65f, 1.65f, 2, 0, 0, 0.5f},
    {9, "qzr_donghua/new_combat/Incident33_35.plist", {260, 440}, 1, 1, 2, 0, -20, 0, &kAdditive, 0.2f},
};

constexpr Vec2 kStrikePoints[] = {{360, 690}, {310, 740}, {460, 790}};
constexpr int kNoShake = 8;
constexpr int kNeedles = 24;
// One of the volley that follows kind 24's hit, at each strike point.
constexpr FrameEffect kNeedle = {24, {Feizhen, 1, 11, 0.04f}, {}, 1, nullptr, false, 30, Needle, Follow::Animation_2};

int reactionKind(int kind) {
  for (const SameReaction& row : kSameReactions) {
    if (row.kind == kind) return row.as;
  }
  return kind;
}

void frameEffect(BattleScene& scene, const FrameEffect& e, People& caster, Vec2 position) {
  Sprite* picture = strikePicture(e.frames);
  picture->setPosition(position);
  picture->setScale(e.scale);
  if (e.blend) picture->setBlendFunc(*e.blend);
  if (e.hidden) picture->setOpacity(0);
  scene.rootNode->addChild(picture, e.z);
  picture->runAction(strikeAnimate(e.frames));
  People* who = &caster;
  FiniteTimeAction* follow = nullptr;
  switch (e.follow) {
    case Follow::Animation_1:
      follow = CallFunc::create([&scene] { scene.Animation_1(); });
      break;
    case Follow::Animation_2:
      follow = CallFunc::create([&scene, who] { scene.Animation_2(*who); });
      break;
    case Follow::Animation_4:
      follow = CallFunc::create([&scene] { scene.Animation_4(); });
      break;
    case Follow::None:
      break;
  }
  FiniteTimeAction* remove = CallFunc::create([&scene, picture] { scene.qiangji_cb(picture); });
  std::vector<FiniteTimeAction*> steps;
  if (e.end == EndList::Turned) {
    steps.push_back(
        Spawn::create(RotateBy::create(0, 180), ScaleBy::create(0, e.growX, e.growY), FadeTo::create(0, 255)));
  }
  if (e.end == EndList::Beside || e.end == EndList::Turned) {
    steps.push_back(Spawn::create(strikeAnimate(e.frames), Sequence::create(DelayTime::create(0.2f), follow)));
    steps.push_back(remove);
  } else {
    if (e.end == EndList::Needle) steps.push_back(DelayTime::create(0.001f));
    steps.push_back(strikeAnimate(e.frames));
    steps.push_back(remove);
    if (follow) steps.push_back(follow);
  }
  picture->runAction(Sequence::createWithVector(steps));
}

}  // namespace

void BattleScene::Monster_beigongji(People& caster) {
  Yin_xiao_1(3, caster);
  Sprite* flash = Sprite::create("qzr_donghua/new_combat/jinenggongji1.png");
  flash->setPosition(360, 835);
  flash->setOpacity(0);
  flash->setColor({200, 0, 0});
  rootNode->addChild(flash, 1);
  flash->runAction(Sequence::create(FadeTo::create(0.06f, 200), FadeTo::create(0.06f, 100), FadeTo::create(0.06f, 150),
                                    FadeTo::create(0.06f, 0), CallFunc::create([this, flash] { qiangji_cb(flash); })));
  const int kind = reactionKind(peopleCharacter(caster.id));
  bool own = false;
  for (const FrameEffect& e : kFrameEffects) {
    if (e.kind == kind) {
      frameEffect(*this, e, caster, e.position);
      own = true;
    }
  }
  for (const HitParticle& h : kHitParticles) {
    if (h.kind != kind) continue;
    ParticleSystem* p = ParticleSystem::create(h.file);
    p->setPosition(h.position);
    p->setScale(h.scaleX, h.scaleY);
    p->setRotation(h.rotation);
    if (h.emission > 0) p->setDuration(h.emission);
    if (h.blend) p->setBlendFunc(*h.blend);
    p->setAutoRemoveOnFinish(true);
    rootNode->addChild(p, h.z);
    if (h.cureAfter > 0) {
      p->runAction(
          Sequence::create(DelayTime::create(h.cureAfter), CallFunc::create([this, p] { People_cure_remove(p); })));
    }
    if (h.hitAfter > 0) {
      People* who = &caster;
      p->runAction(
          Sequence::create(DelayTime::create(h.hitAfter), CallFunc::create([this, who] { Animation_2(*who); })));
    }
  }
  if (!own && std::find(std::begin(kOwnEffects), std::end(kOwnEffects), kind) == std::end(kOwnEffects)) {
    frameEffect(*this, kDefaultEffect, caster, kDefaultEffect.position);
  }
  ownHitReaction(kind, caster);
  if (kind != kNoShake) shakeFigure(kind == kNeedles ? 1.0f : 0);
}

void BattleScene::ownHitReaction(int kind, People& caster) {
  People* who = &caster;
  if (kind == 1 || kind == 33) {
    Sprite* glare = Sprite::create("qzr_donghua/new_combat/chaofeng/dz2.png");
    glare->setPosition(360, 640);
    glare->setOpacity(0);
    glare->setScale(3);
    if (kind == 33) glare->setColor({0, 77, 122});
    rootNode->addChild(glare, 100);
    glare->runAction(Sequence::create(FadeTo::create(0.1f, 255), ScaleTo::create(0.1f, 2.3f), ScaleTo::create(0.1f, 2),
                                      ScaleTo::create(0.1f, 2.4f), ScaleTo::create(0.1f, 2), FadeTo::create(0.3f, 0),
                                      RemoveSelf::create()));
    rootNode->runAction(
        Repeat::create(Sequence::create(MoveBy::create(0.1f, Vec2(5, 0)), MoveBy::create(0.1f, Vec2(-5, 0))), 4));
  } else if (kind == 19) {
    for (size_t i = 0; i < std::size(kStrikePoints); ++i) {
      const float late = 0.1f * static_cast<float>(i);
      const Vec2 at = kStrikePoints[i];
      strikeMark({{StrikeSheet::Daji, 1, 7, 0.03f}, at, 1.5f, -105, 30, 0.1f + late});
      glowFlash({"qzr_donghua/new_combat/3282-1.png", at, 1, 29, 0.2f, 0.2f, 0.1f});
      strikeMark({{StrikeSheet::Xuewu, 1, 5, 0.05f}, at, 1.5f, -135, 30, 0.3f + late});
    }
  } else if (kind == kNeedles) {
    skillHitCaster = who;
    rootNode->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { needleVolley(); })));
  } else if (kind == 8) {
    Sprite* net = Sprite::create("qzr_donghua/new_combat/hex_net.png");
    net->setPosition(360, 540);
    net->setOpacity(100);
    net->setScale(5);
    rootNode->addChild(net, 2);
    net->runAction(
        Sequence::create(Spawn::create(MoveBy::create(0.5f, Vec2(0, 250)), RotateBy::create(0.5f, 270)),
                         EaseSineInOut::create(ScaleTo::create(0.4f, 2.5f)),
                         Spawn::create(FadeTo::create(0.4f, 0), CallFunc::create([this, net] { Animation_5(net); }))));
  } else if (kind == 10) {
    Sprite* shade = Sprite::create("qzr_donghua/new_combat/heiying.png");
    shade->setPosition(360, 340);
    shade->setScale(1.5f);
    shade->setOpacity(0);
    rootNode->addChild(shade, 2);
    shade->runAction(Sequence::create(
        DelayTime::create(0.05f), Spawn::create(MoveBy::create(0.5f, Vec2(0, 400)), FadeTo::create(0.25f, 200)),
        FadeTo::create(0.45f, 0), CallFunc::create([this, who] { Animation_2(*who); }), RemoveSelf::create()));
  }
}

void BattleScene::needleVolley() {
  if (!skillHitCaster) return;
  for (const Vec2& at : kStrikePoints) frameEffect(*this, kNeedle, *skillHitCaster, at);
}

void BattleScene::shakeFigure(float wait) {
  if (!monsterArmature) return;
  const float s = state.currentMonster->scale;
  auto shake = [s] {
    return Sequence::create(Spawn::create(MoveBy::create(0.03f, Vec2(-10, 0)), ScaleTo::create(0.03f, 0.9f * s)),
                            Spawn::create(MoveBy::create(0.03f, Vec2(10, 0)), ScaleTo::create(0.03f, s)),
                            Spawn::create(MoveBy::create(0.03f, Vec2(-5, 0)), ScaleTo::create(0.03f, 0.9f * s)),
                            Spawn::create(MoveBy::create(0.03f, Vec2(5, 0)), ScaleTo::create(0.03f, s)));
  };
  monsterArmature->runAction(
      Sequence::create(DelayTime::create(wait), shake(), shake(), DelayTime::create(0.12f), shake(), shake()));
}
