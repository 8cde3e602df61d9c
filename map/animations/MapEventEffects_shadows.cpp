/*
 * Builds the effects for ids 10039 to 10059 out of particles, scale and move sequences and screen
 * shakes. Several ids form chains joined only by child names on the target: one entry places
 * "heiying_2", "baihun_0003" or "particle_korvel", and a later one finds it by that name to
 * animate or remove it. Delayed steps outlive the call that set them up, so they take the node
 * from the action itself or hold a reference to it. The smoke flash also changes the scheduler's
 * time scale, which is shared by everything, and has a guard node to restore it.
 */
#include <cmath>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "map/animations/ActionList.h"
#include "map/animations/ActionSteps.h"
#include "map/animations/MapEventActionTable.h"
#include "map/animations/PitfallCallBacks.h"

using namespace action_steps;
using P = PitfallCallBacks;

namespace {

// Shakes root's parent, so root and everything beside it move together.
void quake(const MapEventContext& c) {
  screenQuake(c.sceneLayer(), ActionList::IS_IPAD);
}

// Eight scale steps of 0.2 s.
engine::FiniteTimeAction* shadowPulse() {
  // The steps last 1.6 s in all and end at 0.35, the scale gatherOn leaves its particles at, so a
  // pulse can be repeated without the size drifting.
  static constexpr float kScales[] = {0.4f, 0.35f, 0.4f, 0.25f, 0.3f, 0.2f, 0.25f, 0.35f};
  std::vector<engine::FiniteTimeAction*> steps;
  for (float scale : kScales) steps.push_back(engine::ScaleTo::create(0.2f, scale));
  return engine::Sequence::createWithVector(steps);
}

// The particle starts at scale 0 and grows to 0.35 in 0.5 s while it wanders for 1.5 s around {33,
// 33}. The path ends at {38, 33}, so it comes to rest 5 to the right of where it began. The name
// matters: pulseBlackShadow and replaceBlackShadow look it up later.
void gatherOn(engine::Node* target, const char* file, int zOrder, const char* name, bool relative) {
  ParticleLook look = ParticleLook().scale(0).autoRemove(true);
  if (relative) look.positionType(PositionType::Relative);
  engine::ParticleSystem* system = placeParticle(file, {33, 33}, look, target, zOrder, name);
  if (system)
    system->runAction(engine::Spawn::create(engine::ScaleTo::create(0.5f, 0.35f),
                                            splinePath(1.5f, {{33, 33}, {33, 23}, {28, 43}, {38, 33}}, 50)));
}

// Runs `then` on `node` after `seconds`.
void afterOn(engine::Node* node, float seconds, std::function<void()> then) {
  node->runAction(delayThen(seconds, engine::CallFunc::create(std::move(then))));
}

// Counted from the call, the end radius drops to 5 at 0.8 s, jumps to 300 with a shorter life at 1
// s, and emission ends at 1.2 s.
void emberFadeOut(engine::RefPtr<engine::ParticleSystem> ember, bool changeBlend) {
  if (changeBlend) ember->setBlendFunc(kLight);
  ember->setEndRadius(30);
  // The steps capture a plain pointer because they run on this very system. A counted reference
  // here would make the node own an action that owns the node, and neither would be freed while
  // the action lasts.
  engine::ParticleSystem* p = ember.get();
  p->runAction(
      engine::Sequence::create(engine::DelayTime::create(0.8f), engine::CallFunc::create([p] { p->setEndRadius(5); }),
                               engine::DelayTime::create(0.2f), engine::CallFunc::create([p] {
                                 p->setEndRadius(300);
                                 p->setLife(0.35f);
                               }),
                               engine::DelayTime::create(0.2f), engine::CallFunc::create([p] { p->setDuration(0); })));
}

engine::ParticleSystem* flaringSoul(engine::Node* target, float scale, const char* name) {
  ParticleLook look =
      ParticleLook().scale(scale).autoRemove(true).positionType(PositionType::Relative).blend(kAdditive);
  engine::ParticleSystem* soul =
      placeParticle("qzr_donghua/new_combat/Incident33_9.plist", {66, -33}, look, target, 200, name);
  if (soul) soul->runAction(soulBounce(1.25f, 1));
  return soul;
}

// Sets an absolute angle, so running the same entry twice leaves the target where it was.
void turn(MapEventContext& c, float degrees) {
  c.target->setRotation(degrees);
}

// Puts the global time scale back when its node leaves before the step that does so has run.
class TimeScaleGuard : public engine::Node {
 public:
  static TimeScaleGuard* create() { return engine::createAutoreleased<TimeScaleGuard>(); }
  // Called once the normal step has restored the scale, so that a later exit does not reset a
  // scale somebody else has set since.
  void disarm() { armed_ = false; }
  void onExit() override {
    // Runs when the smoke is removed early and takes its pending actions with it; without this the
    // whole game would stay at the raised speed.
    if (armed_) engine::Director::getInstance()->getScheduler().setTimeScale(1);
    armed_ = false;
    engine::Node::onExit();
  }

 private:
  bool armed_ = true;
};

// Places smoke with a black sprite on it, raises the time scale to 10 and, after a 0.05 s delay,
// puts it back to 1, fades the black sprite and lets the smoke run 2.2 s more before emission
// stops. If the smoke cannot be created, nothing else happens, the quake and the time scale
// included.
void oneSmokeFlash(const MapEventContext& c) {
  engine::ParticleSystem* smoke =
      placeParticle("gc/yanwu.plist", {360, 640}, ParticleLook().autoRemove(false), c.root, 666667);
  if (!smoke) return;
  if (engine::Node* black = engine::Sprite::create("qzr_donghua/new_combat/black_bg.png")) {
    black->setPosition({0, 0});
    black->setAnchorPoint({0.5f, 0.5f});
    smoke->addChild(black, 666668, "black_bg_1");
  }
  quake(c);
  // The guard is attached before the scale is raised, so the raised scale has an owner from the
  // start. As a child of the smoke it lives as long as the smoke, which is why the step below can
  // hold it as a plain pointer.
  TimeScaleGuard* guard = TimeScaleGuard::create();
  smoke->addChild(guard);
  engine::Director::getInstance()->getScheduler().setTimeScale(10);
  smoke->runAction(delayThen(0.05f, engine::CallFuncN::create([guard](engine::Node* node) {
                               guard->disarm();
                               engine::Director::getInstance()->getScheduler().setTimeScale(1);
                               if (engine::Node* black = node->getChildByName("black_bg_1"))
                                 black->runAction(engine::FadeTo::create(0.5f, 0));
                               // The cast holds because this step runs only on the smoke system.
                               auto* system = static_cast<engine::ParticleSystem*>(node);
                               node->runAction(
                                   delayThen(2.2f, engine::CallFunc::create([system] { system->setDuration(0); })));
                             })));
}

// One arm of the tentacle effect: where it sits on the lead, how it is stretched and turned, and
// how it ends. Names repeat between rows, so a name does not single out one arm.
struct Tentacle {
  const char* file;
  engine::Vec2 position;
  float scaleY;
  float rotation;
  int zOrder;
  const char* name;
  float delay;
  float retract;  // 0: stop emitting
};

constexpr Tentacle kTentacles[] = {
    {"qzr_donghua/new_combat/Incident33_116.plist", {10, 100}, 0.35f, 60, 1, "chushou", 0.5f, 120},
    {"qzr_donghua/new_combat/Incident33_116.plist", {0, 75}, 0.25f, 60, 1, "chushou", 0.5f, 120},
    {"qzr_donghua/new_combat/Incident33_117.plist", {-10, 80}, 0.35f, -65, 1, "chushou1", 0.4f, 100},
    {"qzr_donghua/new_combat/Incident33_118.plist", {0, 200}, 1.2f, -270, 2, "chushou2", 1.1f, 0},
    {"qzr_donghua/new_combat/Incident33_119.plist", {0, 115}, 0.2f, -270, 1, "chushou2", 1.1f, 0},
};

// The cast is unchecked, so this action may only be run on a ParticleSystem.
engine::FiniteTimeAction* stopEmitting() {
  return engine::CallFuncN::create(
      [](engine::Node* node) { static_cast<engine::ParticleSystem*>(node)->setDuration(0); });
}

}  // namespace

namespace map_event_effects {

void gatherBlackShadow(MapEventContext& c) {
  gatherOn(c.target, "qzr_donghua/new_combat/heiying_2.plist", 200, "heiying_2", false);
  quake(c);
  gatherOn(c.target, "qzr_donghua/new_combat/qingyan_2.plist", 199, "qingyan_2", true);
}

void pulseBlackShadow(MapEventContext& c) {
  // The seven offsets add up to zero in both x and y, so root is back at its starting point after
  // 0.56 s. Keep that sum when changing a value, or root will drift with each run.
  static constexpr engine::Vec2 kMoves[] = {{5, 0}, {-8, 0}, {10, 3}, {-5, -5}, {10, 8}, {-5, -10}, {-7, 4}};
  std::vector<engine::FiniteTimeAction*> moves;
  for (engine::Vec2 by : kMoves) moves.push_back(engine::MoveBy::create(0.08f, by));
  c.root->runAction(engine::Sequence::createWithVector(moves));
  playEffect(kQuakeSound);
  // Either particle may be gone by now; each is pulsed on its own if found. They get separate
  // actions because one action object cannot run on two nodes.
  if (engine::Node* dark = childOf(c.target, "heiying_2")) dark->runAction(shadowPulse());
  if (engine::Node* smoke = childOf(c.target, "qingyan_2")) smoke->runAction(shadowPulse());
}

void replaceBlackShadow(MapEventContext& c) {
  quake(c);
  playEffect(kQuakeSound);
  // The old pair leaves at once, and the new particle takes over at the same 0.35 scale.
  c.target->removeChildByName("heiying_2");
  c.target->removeChildByName("qingyan_2");
  ParticleLook look = ParticleLook().scale(0.35f).autoRemove(true).positionType(PositionType::Relative);
  if (auto* system = placeParticle("qzr_donghua/new_combat/heiying_3.plist", {33, 33}, look, c.target, 199))
    system->setRotation(-90);
}

void soulBurstOnTarget(MapEventContext& c) {
  engine::Vec2 at = c.target->getPosition();
  // Drops the fractions toward zero, so {100.7, 50.2} becomes {100, 50}, and soulBurst starts from
  // whole coordinates.
  soulBurst(c, {std::trunc(at.x), std::trunc(at.y)});
}

// Each of the two files is placed twice, at the target's centre and 50 above it, which makes four
// particles. On a 66 by 66 target they sit at {33, 33} and {33, 83}.
void lightBurst(MapEventContext& c) {
  const engine::Size& size = c.target->getContentSize();
  for (const char* file : {"qzr_donghua/new_combat/Incident33_5.plist", "qzr_donghua/new_combat/Incident33_6.plist"})
    for (int i = 0; i < 2; ++i)
      placeParticle(file, {size.width / 2, size.height / 2 + 50.0f * i}, ParticleLook().autoRemove(true), c.target,
                    5000);
  quake(c);
  // The particles are children of the target, so they are narrowed along with it.
  c.target->setScaleX(0.85f);
}

// Two souls flare up and burn out while a third waits unseen. The pair stops emitting 1.7 s after
// the start, 0.5 s here plus 1.2 s in emberFadeOut, and the third is shown at 2.2 s.
void whiteSoulsFlare(MapEventContext& c) {
  for (auto [scale, name, changeBlend] :
       {std::tuple{0.8f, "baihun_0001", true}, std::tuple{0.7f, "baihun_0002", false}}) {
    engine::RefPtr<engine::ParticleSystem> soul(flaringSoul(c.target, scale, name));
    // The timer runs on the target, not on the soul, so the soul may have been removed before it
    // fires; the captured reference keeps it alive until then.
    if (soul) afterOn(c.target, 0.5f, [soul, changeBlend] { emberFadeOut(soul, changeBlend); });
  }
  quake(c);
  ParticleLook look = ParticleLook().scale(0.7f).autoRemove(true).positionType(PositionType::Relative).blend(kAdditive);
  engine::ParticleSystem* last =
      placeParticle("qzr_donghua/new_combat/Incident33_10.plist", {66, 33}, look, c.target, 500, "baihun_0003");
  if (!last) return;
  // Hidden but already bouncing, so it is in mid-motion when it appears. shrinkLastSoul finds it
  // later as "baihun_0003".
  last->setVisible(false);
  last->runAction(soulBounce(1.25f, 1));
  last->runAction(delayThen(2.2f, engine::Show::create()));
}

void shrinkLastSoul(MapEventContext& c) {
  if (engine::Node* soul = childOf(c.target, "baihun_0003"))
    soul->runAction(
        engine::Sequence::create(engine::ScaleTo::create(0.5f, 0), P::step(c.root, P::pitfall_CallBack12, soul)));
}

// The table stores plain function pointers, which cannot carry an angle, so each angle has a
// function of its own.
void turnTo0(MapEventContext& c) {
  turn(c, 0);
}
void turnTo180(MapEventContext& c) {
  turn(c, 180);
}
void turnTo270(MapEventContext& c) {
  turn(c, 270);
}

void smokeFlash(MapEventContext& c) {
  oneSmokeFlash(c);
  oneSmokeFlash(c);
}

void growGlow(MapEventContext& c) {
  c.target->setRotation(0);
  ParticleLook look = ParticleLook().positionType(PositionType::Relative).blend(kLight);
  if (auto* glow =
          placeParticle("qzr_donghua/new_combat/Incident33_23.plist", {20, 20}, look, c.target, 1, "particle_korvel"))
    glow->runAction(engine::ScaleTo::create(0.5f, 2));
  quake(c);
}

// Ends the glow that growGlow put on the target under this name.
void dropGlow(MapEventContext& c) {
  c.target->removeChildByName("particle_korvel");
}

void tentacles(MapEventContext& c) {
  // Earlier actions are cleared first so that they do not compete with the new timeline. Frames
  // 1835 to 1914 span 79, the frame count of the table row.
  c.lead->stopAllActions();
  if (auto* timeline = timelineOf(kLeadFile, 1835, 1914, false)) c.lead->runAction(timeline);
  for (const Tentacle& t : kTentacles) {
    ParticleLook look = ParticleLook().autoRemove(true);
    engine::ParticleSystem* arm = placeParticle(t.file, t.position, look, c.lead, t.zOrder, t.name);
    if (!arm) continue;
    arm->setScaleY(t.scaleY);
    arm->setRotation(t.rotation);
    // With a retract of 120 and a delay of 0.5 s, the arm pulls back from 0.5 to 1 s and then
    // stops emitting. With 0 it stops as soon as the delay is over, without moving.
    engine::FiniteTimeAction* followUp =
        t.retract > 0 ? engine::Sequence::create(engine::MoveBy::create(0.5f, {0, -t.retract}), stopEmitting())
                      : stopEmitting();
    arm->runAction(delayThen(t.delay, followUp));
  }
  engine::Node* layer = c.sceneLayer();
  if (layer)
    layer->runAction(delayThen(
        0.1f, engine::CallFuncN::create([](engine::Node* node) { screenQuake(node, ActionList::IS_IPAD, 3, 3); })));
}

// The target fades out over 3 s while a swirl turns on it from 1 s to 3.5 s. At 3 s the target
// gets nine lasting particles and a new z-order, and at 4 s it starts a looping timeline. Without
// a scene layer, the quake and that timeline are left out and the rest still runs.
void darkTableau(MapEventContext& c) {
  engine::Node* layer = c.sceneLayer();
  // The 4 s step belongs to the layer and can outlast the target, so it holds a reference.
  engine::RefPtr<engine::Node> target(c.target);
  if (layer) {
    layer->runAction(delayThen(
        1, engine::CallFuncN::create([](engine::Node* node) { screenQuake(node, ActionList::IS_IPAD, 3, 10); })));
    layer->runAction(delayThen(4, engine::CallFunc::create([target] {
                                 // Being alive is not enough: a target that has left the scene is
                                 // not given a looping timeline.
                                 if (!target->isRunning()) return;
                                 if (auto* timeline = timelineOf("donghua/154.csb", 100, 103, true))
                                   target->runAction(timeline);
                               })));
  }
  c.target->runAction(engine::FadeTo::create(3, 0));
  c.target->runAction(delayThen(3, engine::CallFuncN::create([](engine::Node* node) {
                                  ParticleLook kept = ParticleLook().autoRemove(false);
                                  placeParticle("qzr_donghua/new_combat/Incident33_111.plist", {0, 0}, kept, node, -1);
                                  // Done at the end of the fade, so the change of drawing order is
                                  // not seen on the target itself.
                                  if (engine::Node* parent = node->getParent()) parent->reorderChild(node, 5);
                                  static constexpr engine::Vec2 kPlaces[] = {{-132, 132}, {-66, 132},  {66, 132},
                                                                             {132, 132},  {-132, 198}, {-66, 198},
                                                                             {66, 198},   {132, 198}};
                                  for (engine::Vec2 at : kPlaces)
                                    placeParticle("qzr_donghua/new_combat/Incident33_112.plist", at, kept, node, -1);
                                })));
  ParticleLook kept = ParticleLook().autoRemove(false);
  if (auto* swirl = placeParticle("qzr_donghua/new_combat/Incident33_110.plist", {33, 33}, kept, c.target, -1))
    swirl->runAction(engine::Sequence::create(
        engine::DelayTime::create(1),
        engine::Spawn::create(engine::RotateTo::create(2, 1500), engine::ScaleTo::create(1.5f, 1)),
        engine::ScaleTo::create(0.5f, 0)));
}

}  // namespace map_event_effects
