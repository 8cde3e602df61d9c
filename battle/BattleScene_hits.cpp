/*
 * Builds the short effects of hits and cures on rootNode and holds the helpers that other parts of
 * the scene use to find portraits, load layouts and add or remove effect nodes. Animation_2 picks
 * its marks by the member's character kind, while the other effects are fixed. Nodes that may have
 * to be found while they run are listed in battleActionNodes. They leave through qiangji_cb, which
 * takes only direct children of rootNode, or through Aida_blood_cb_3, which takes a node from any
 * parent; both also clear the list entry.
 */
#include <algorithm>

#include "battle/BattleScene.h"
#include "battle/BattleStrikes.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/figure/Figure.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Animate.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"

using namespace engine;

namespace {

constexpr const char* kEarth = "qzr_donghua/new_combat/tx_earth_1082.png";
constexpr BlendFunc kBrightening{0x0306, 1};
constexpr StrikeFrames kMist{StrikeSheet::Xuewu, 1, 5, 0.05f};
constexpr StrikeMark kHitMist{kMist, {360, 640}, 2, -135, 2, 0.3f, &kBrightening};
constexpr StrikeMark kHealMist{kMist, {360, 790}, 2.3f, -135, 30, 0.3f, &kBrightening};

// An earth mark of the hit reaction: turned, then scaled (at once before the wait when `grow`
// is 0) and faded out.
struct EarthMark {
  int kind;  // -1: any kind without a row
  float rotation;
  float grow;
  float scaleX, scaleY;
};
// The row with kind -1 must stay last, because Animation_2 takes the last row as its fallback.
constexpr EarthMark kEarthMarks[] = {
    {2, 45, 0.2f, 3.8f, 3.8f},
    {17, 45, 0.2f, 1.8f, 3},
    {24, 0, 0, 0.2f, 1.5f},
    {-1, 90, 0.2f, 3.8f, 3.8f},
};
// Kept out of the table because it comes on top of the normal mark: kind 15 gets this one at 45
// degrees and the fallback at 90, which cross.
constexpr EarthMark kKind15Mark{15, 45, 0.2f, 3.8f, 3.8f};
// This kind gets particles in place of an earth mark.
constexpr int kParticleKind = 9;

}  // namespace

void BattleScene::Animation_2(People& member) {
  strikeMark(kHitMist);
  auto earthMark = [this](const EarthMark& mark) {
    Sprite* earth = Sprite::create(kEarth);
    earth->setPosition(360, 790);
    earth->setScale(4);
    earth->setBlendFunc(kBrightening);
    earth->setRotation(mark.rotation);
    rootNode->addChild(earth, 2);
    FiniteTimeAction* scale = ScaleTo::create(mark.grow, mark.scaleX, mark.scaleY);
    FiniteTimeAction* wait = DelayTime::create(0.2f);
    // A growing mark waits 0.2 s, scales for 0.2 s and fades for 0.4 s, 0.8 s in all. With grow 0
    // the scale is set first, so the mark waits at its final size and is gone after 0.6 s.
    earth->runAction(Sequence::create(mark.grow > 0 ? wait : scale, mark.grow > 0 ? scale : wait,
                                      FadeTo::create(0.4f, 0), CallFunc::create([this, earth] { qiangji_cb(earth); })));
  };
  const int kind = peopleCharacter(member.id);
  if (kind == kKind15Mark.kind) earthMark(kKind15Mark);
  if (kind == kParticleKind) {
    ParticleSystem* sparks = ParticleSystem::create("qzr_donghua/new_combat/Incident33_35.plist");
    sparks->setPosition(360, 640);
    sparks->setStartColor({1, 0, 0, 0});
    sparks->setLife(0.3f);
    sparks->setBlendFunc(kBrightening);
    sparks->setAutoRemoveOnFinish(true);
    rootNode->addChild(sparks, 2);
    return;
  }
  // The fallback is set first and a matching row replaces it: kind 17 ends with scale 1.8 by 3,
  // kind 3 keeps the last row.
  const EarthMark* mark = &kEarthMarks[std::size(kEarthMarks) - 1];
  for (const EarthMark& row : kEarthMarks) {
    if (row.kind == kind) mark = &row;
  }
  earthMark(*mark);
}

// Two marks grow from 4 to 5, the second 0.2 s behind the first. The first stays at 150 degrees
// and is gone at 0.7 s; the second jumps to 230 before it fades and is gone at 0.9 s.
void BattleScene::Animation_1() {
  for (int i = 0; i < 2; ++i) {
    Sprite* earth = Sprite::create(kEarth);
    earth->setPosition(360, 790);
    earth->setScale(4);
    earth->setBlendFunc(kBrightening);
    earth->setRotation(150);
    rootNode->addChild(earth, 2);
    earth->runAction(Sequence::create(DelayTime::create(0.1f + 0.2f * static_cast<float>(i)), ScaleTo::create(0.2f, 5),
                                      RotateTo::create(0, 150.0f + 80.0f * static_cast<float>(i)),
                                      FadeTo::create(0.4f, 0), CallFunc::create([this, earth] { qiangji_cb(earth); })));
  }
}

void BattleScene::Animation_4() {
  strikeMark(kHealMist);
  ParticleSystem* light = ParticleSystem::create("qzr_donghua/new_combat/NewParticle/Plist2/skill_light_green.plist");
  light->setPosition(360, 740);
  light->setDuration(1);
  light->setAutoRemoveOnFinish(true);
  rootNode->addChild(light, 2);
}

void BattleScene::Animation_5(Node* node) {
  ParticleSystem* sparks = ParticleSystem::create("qzr_donghua/new_combat/NewParticle/Plist2/hex_net.plist");
  sparks->setPosition(360, 740);
  sparks->setScale(1.8f);
  sparks->setAutoRemoveOnFinish(true);
  rootNode->addChild(sparks, 2);
  // The node handed in gives way to the sparks; null, or a node that isn't directly under
  // rootNode, is left alone.
  qiangji_cb(node);
}

void BattleScene::People_cure_remove(Node* node) {
  // The flag is cleared even when the node is null.
  yanwudanFlag = false;
  Aida_blood_cb_3(node);
}

// The scale is absolute, so the monster comes back to its own size from whatever size it has.
void BattleScene::Aida_blood_cb_2() {
  if (monsterArmature) monsterArmature->runAction(ScaleTo::create(0.15f, state.currentMonster->scale));
}

// Member 7 is looked up as people_node_7 and then people_touxiang_7. The result is null when
// either is missing, so callers have to check it.
Node* BattleScene::portraitOf(const People& member) const {
  const std::string id = std::to_string(member.id);
  Node* card = rootNode->getChildByName("people_node_" + id);
  return card ? card->getChildByName("people_touxiang_" + id) : nullptr;
}

// Callers can add and run the result unchecked, as a missing layout gives an empty node. Without a
// timeline the layout simply stands still; with one it plays once, without looping.
Node* BattleScene::effectLayout(const std::string& file, int fromFrame, int toFrame) {
  Node* node = LayoutLoader::getInstance().createNode(file);
  if (!node) {
    logOnce(LogLevel::Warning, file, "battle: no layout %s; an empty node stands in", file.c_str());
    return Node::create();
  }
  if (ActionTimeline* timeline = LayoutLoader::getInstance().createTimeline(file)) {
    node->runAction(timeline);
    timeline->gotoFrameAndPlay(fromFrame, toFrame, false);
  }
  return node;
}

void BattleScene::strikeMark(const StrikeMark& mark) {
  Sprite* strike = strikePicture(mark.frames);
  strike->setPosition(mark.position);
  if (mark.blend) strike->setBlendFunc(*mark.blend);
  strike->setScale(mark.scale);
  strike->setRotation(mark.rotation);
  rootNode->addChild(strike, mark.z);
  strike->runAction(strikeAnimate(mark.frames));
  // The frames play once at once and again after replayAfter seconds, and the end of this second
  // run removes the strike.
  strike->runAction(Sequence::create(DelayTime::create(mark.replayAfter), strikeAnimate(mark.frames),
                                     CallFunc::create([this, strike] { qiangji_cb(strike); })));
}

void BattleScene::glowFlash(const GlowFlash& glow) {
  Sprite* picture = Sprite::create(glow.file);
  picture->setPosition(glow.position);
  picture->setScale(glow.scale);
  picture->setOpacity(0);
  rootNode->addChild(picture, glow.z);
  picture->runAction(Sequence::create(DelayTime::create(glow.wait), FadeTo::create(glow.fadeIn, 255),
                                      FadeTo::create(glow.fadeOut, 0), RemoveSelf::create()));
}

// A node is listed at most once. Whoever removes it must unlist it too, as qiangji_cb and
// Aida_blood_cb_3 do, or the list keeps an entry for a node that is gone.
void BattleScene::addActionNode(Node* node, int z) {
  rootNode->addChild(node, z);
  if (std::find(battleActionNodes.begin(), battleActionNodes.end(), node) == battleActionNodes.end()) {
    battleActionNodes.push_back(node);
  }
}

void BattleScene::addListedParticle(ParticleSystem* particle, int z) {
  addActionNode(particle, z);
  // A negative duration counts as 0. The wait covers a particle born at the very end that lives
  // its longest: duration 1, life 0.5 and variance 0.2 give 1.7 s.
  const float emission = std::max(0.0f, particle->getDuration());
  particle->runAction(Sequence::create(DelayTime::create(emission + particle->getLife() + particle->getLifeVar()),
                                       CallFunc::create([this, particle] { Aida_blood_cb_3(particle); })));
}

void BattleScene::qiangji_cb(Node* node) {
  if (!node || node->getParent() != rootNode) return;
  // Unlisted before it is removed, since the removal may free the node.
  std::erase(battleActionNodes, node);
  node->removeFromParent();
}

// Unlike qiangji_cb this doesn't ask for rootNode as parent, which the flash of M_Attack relies
// on.
void BattleScene::Aida_blood_cb_3(Node* node) {
  if (!node) return;
  std::erase(battleActionNodes, node);
  node->removeFromParent();
}
