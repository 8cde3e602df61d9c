/*
 * Builds the short actions, particles, pictures and timelines from which longer map animations are
 * put together. Most functions only create an action and leave running it to the caller, while the
 * screen quake, the idle restore and the flame helper act on the nodes they are given. A timeline
 * or picture that cannot be loaded comes back as null, and a missing lead or scene layer is passed
 * over. The lead's torch flame is found by its tag, and its presence decides which idle loop the
 * lead returns to.
 */
#include "map/animations/ActionSteps.h"

#include <vector>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/PointArray.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Random.h"
#include "engine/core/Node.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"

namespace action_steps {

int randomPercent() {
  return engine::randomInt() % 100;
}

// A draw of 1073741824 gives 0.5. A draw of 2147483647 rounds up to 2^31 as a float and gives
// exactly 1, so callers should not count on a result below 1.
float randomFraction() {
  return static_cast<float>(engine::randomInt()) / 2147483648.0f;
}

engine::FiniteTimeAction* nearNoOp() {
  return engine::MoveBy::create(0.01f, {0.01f, 0});
}

engine::FiniteTimeAction* quickFadeIn() {
  return engine::FadeTo::create(0.1f, 255);
}

engine::FiniteTimeAction* delayThen(float seconds, engine::FiniteTimeAction* then) {
  return engine::Sequence::create(engine::DelayTime::create(seconds), then);
}

engine::ParticleSystem* placeParticle(const std::string& file, engine::Vec2 position, const ParticleLook& look,
                                      engine::Node* parent, int zOrder, const std::string& name) {
  engine::ParticleSystem* system = engine::ParticleSystem::create(file);
  if (!system) return nullptr;
  system->setPosition(position);
  // The overall scale is set before the axis scales so that a value given for one axis has the
  // last word.
  system->setScale(look.scaleValue);
  if (look.scaleXValue) system->setScaleX(*look.scaleXValue);
  if (look.scaleYValue) system->setScaleY(*look.scaleYValue);
  if (look.autoRemoveValue) system->setAutoRemoveOnFinish(*look.autoRemoveValue);
  if (look.positionTypeValue) system->setPositionType(*look.positionTypeValue);
  if (look.blendValue) system->setBlendFunc(*look.blendValue);
  // Without a parent the system is still returned, and the caller has to attach it.
  if (parent) {
    if (name.empty())
      parent->addChild(system, zOrder);
    else
      parent->addChild(system, zOrder, name);
  }
  return system;
}

engine::FiniteTimeAction* soulBounce(float a, float b) {
  return engine::RepeatForever::create(engine::Sequence::create(
      engine::EaseBounceOut::create(engine::ScaleTo::create(0.3f, 1, a)), engine::ScaleTo::create(0.3f, 1, b)));
}

engine::FiniteTimeAction* splinePath(float seconds, std::initializer_list<engine::Vec2> points, float tension) {
  return engine::CardinalSplineTo::create(seconds, engine::PointArray::create(std::vector<engine::Vec2>(points)),
                                          tension);
}

engine::FiniteTimeAction* quakeMoves(bool ipad) {
  static constexpr engine::Vec2 kNarrow[6] = {{35, 35}, {-20, -20}, {18, 18}, {-15, -15}, {8, 8}, {0, 0}};
  // These are the narrow points moved 120 to the right, the layer's resting x on the wide screen:
  // 35 becomes 155 and 0 becomes 120. The moves are absolute, so a wrong table would leave the
  // layer displaced. Six moves of 0.04 s take 0.24 s.
  static constexpr engine::Vec2 kWide[6] = {{155, 35}, {100, -20}, {138, 18}, {105, -15}, {128, 8}, {120, 0}};
  const engine::Vec2* points = ipad ? kWide : kNarrow;
  std::vector<engine::FiniteTimeAction*> moves;
  for (int i = 0; i < 6; ++i) moves.push_back(engine::MoveTo::create(0.04f, points[i]));
  return engine::Sequence::createWithVector(moves);
}

// It ends at scale 1 after 0.28 s, so repeats join without a jump and the layer is left at its
// normal size.
engine::FiniteTimeAction* scalePulse() {
  return engine::Sequence::create(engine::ScaleTo::create(0.04f, 1.05f), engine::ScaleTo::create(0.08f, 1.02f),
                                  engine::ScaleTo::create(0.08f, 1.05f), engine::ScaleTo::create(0.08f, 1));
}

void playEffect(const std::string& file) {
  engine::AudioEngine::instance().playEffect(file, false, 1, 0, 1);
}

void screenQuake(engine::Node* sceneLayer, bool ipad, unsigned moves, unsigned pulses) {
  if (!sceneLayer) return;
  // The moves and the pulse run side by side, since one changes position and the other scale. With
  // both counts at 3 the moves last 0.72 s and the pulse 0.84 s.
  sceneLayer->runAction(moves == 1 ? quakeMoves(ipad) : engine::Repeat::create(quakeMoves(ipad), moves));
  playEffect(kQuakeSound);
  sceneLayer->runAction(pulses == 1 ? scalePulse() : engine::Repeat::create(scalePulse(), pulses));
}

engine::ActionTimeline* timelineOf(const std::string& file, int first, int last, bool loop) {
  engine::ActionTimeline* timeline = engine::LayoutLoader::getInstance().createTimeline(file);
  if (timeline) timeline->gotoFrameAndPlay(first, last, loop);
  return timeline;
}

engine::ActionTimeline* leadTimeline(int first, int last, bool loop) {
  engine::ActionTimeline* timeline = timelineOf(kLeadFile, first, last, loop);
  if (timeline) timeline->setTag(kLeadActionTag);
  return timeline;
}

engine::Node* torchFlameOf(engine::Node* lead) {
  return lead ? lead->getChildByTag(kTorchFlameTag) : nullptr;
}

}  // namespace action_steps

namespace action_steps {

engine::Node* childOf(engine::Node* node, const char* name) {
  return node ? node->getChildByName(name) : nullptr;
}

engine::FiniteTimeAction* soulPath(engine::Vec2 centre, float base) {
  engine::Vec2 p[3];
  // With draws of 80 and 10 around a centre of (200, 300), the point is (230, 260).
  for (engine::Vec2& point : p) {
    float x = static_cast<float>(randomPercent() - 50);
    float y = static_cast<float>(randomPercent() - 50);
    point = engine::Vec2{x, y} + centre;
  }
  // A draw of 37 with a base of 2 gives 2.37 s for one round.
  float duration = static_cast<float>(randomPercent()) * 0.01f + base;
  // The first point is repeated at the end to close the curve; without it each new round would
  // start with a jump.
  return engine::RepeatForever::create(splinePath(duration, {p[0], p[1], p[2], p[0]}, 0));
}

void idleRestore(engine::Node* lead) {
  if (!lead) return;
  engine::Node* flame = torchFlameOf(lead);
  if (flame) flame->setVisible(true);
  // A lead with a flame child gets the lit loop, even if the flame was hidden until now.
  engine::ActionTimeline* timeline = flame ? leadTimeline(1332, 1832, true) : leadTimeline(491, 966, true);
  // Stopping has to come before the new timeline runs, or it would stop that one too. If the
  // timeline could not be made, the lead is left without any action.
  lead->stopAllActions();
  if (timeline) lead->runAction(timeline);
}

void hideFlame(engine::Node* lead) {
  // The flame is hidden, not removed, so that restoring the idle loop can still find it by tag and
  // show it again.
  if (engine::Node* flame = torchFlameOf(lead)) flame->setVisible(false);
}

engine::Node* addPicture(engine::Node* parent, const std::string& file, engine::Vec2 position, int zOrder,
                         const std::string& name) {
  engine::Sprite* sprite = engine::Sprite::create(file);
  // Unlike the particle helper, this returns nullptr when there is no parent, so a picture that is
  // returned is already attached.
  if (!sprite || !parent) return nullptr;
  sprite->setPosition(position);
  if (name.empty())
    parent->addChild(sprite, zOrder);
  else
    parent->addChild(sprite, zOrder, name);
  return sprite;
}

}  // namespace action_steps
