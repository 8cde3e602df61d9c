/*
 * Supplies the delayed visual steps of the map-event animations as plain static functions of one
 * signature. step wraps such a function with its nodes into an action that can stand in a
 * sequence. Most functions add an effect to the data node or change it, and a few remove it. The
 * white soul step has to run before the blue soul step, which removes the holder node that the
 * former adds.
 */
#include "map/animations/PitfallCallBacks.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/render/ParticleSystem.h"
#include "map/animations/ActionSteps.h"

using namespace action_steps;

namespace {

// Checking the parent makes a second removal, or one after the node was taken off elsewhere, do
// nothing.
void removeData(engine::Node* data) {
  if (data && data->getParent()) data->removeFromParent();
}

}  // namespace

engine::FiniteTimeAction* PitfallCallBacks::step(engine::Node* receiver, CallBack callBack, engine::Node* data) {
  // The lambda copies these references, so both nodes live at least as long as the action. Either
  // may be null and is then passed on as null.
  engine::RefPtr<engine::Node> keptReceiver(receiver), keptData(data);
  return engine::CallFuncN::create(
      [keptReceiver, callBack, keptData](engine::Node* node) { callBack(keptReceiver.get(), node, keptData.get()); });
}

void PitfallCallBacks::pitfall_CallBack3(engine::Node*, engine::Node*, engine::Node* data) {
  for (int k = 0; k < 8; ++k) {
    float c = randomFraction() * 12;
    float d = randomFraction() * 12;
    float e = randomFraction() * 6;
    float f = randomFraction() * 10;
    float g = randomFraction() * 15;
    float h = randomFraction() * 15;
    int layer = static_cast<int>(randomFraction() * 2);
    ParticleLook look = ParticleLook()
                            .scaleX(c * 0.01f + 0.05f)
                            .scaleY(d * 0.01f + 0.05f)
                            .autoRemove(false)
                            .positionType(PositionType::Relative)
                            .blend(kAdditive);
    engine::ParticleSystem* flame =
        placeParticle("donghua/shaoshiti/huoYanShiTi.plist", {33 + c, 33 + d}, look, data, 12 + layer);
    if (!flame) continue;
    flame->setEmissionRate(30);
    // e is a fraction times 6, so only fractions above 5/6 take this branch and drift right and
    // down; smaller ones drift left and up. The emitter has autoRemove off, so the last step of
    // the sequence takes it away.
    if (e > 5)
      flame->runAction(engine::Sequence::create(engine::MoveBy::create(0.5f, {e, -f}),
                                                engine::DelayTime::create(g * 0.1f + 1),
                                                step(data, pitfall_CallBack_huishou, flame)));
    else if (e < 5)
      flame->runAction(engine::Sequence::create(engine::MoveBy::create(0.5f, {-e, f}),
                                                engine::DelayTime::create(h * 0.1f + 1),
                                                step(data, pitfall_CallBack_huishou, flame)));
  }
}

// The tint runs over 2 seconds and leaves the node almost black; nothing here turns it back.
void PitfallCallBacks::pitfall_CallBack4(engine::Node*, engine::Node*, engine::Node* data) {
  ParticleLook smoke = ParticleLook().scale(0.3f).autoRemove(true).positionType(PositionType::Grouped).blend(kAlpha);
  placeParticle("donghua/shaoshiti/shaoshitiyanwu.plist", {33, 33}, smoke, data, 14);
  if (data) data->runAction(engine::Sequence::create(engine::TintTo::create(2, 1, 1, 1)));
}

// One soul on the data node itself. The name lanhun is the one the white souls carry inside their
// holder.
void PitfallCallBacks::pitfall_CallBack5(engine::Node*, engine::Node*, engine::Node* data) {
  ParticleLook soul = ParticleLook().positionType(PositionType::Relative);
  if (auto* system = placeParticle("donghua/shaoshiti/hun.plist", {33, 33}, soul, data, 100, "lanhun"))
    system->runAction(soulPath({33, 33}, 1.0f));
}

void PitfallCallBacks::pitfall_CallBack6(engine::Node*, engine::Node*, engine::Node* data) {
  if (data) data->removeChildByName("lanying");
}

// Uses the frames the object sequences play for a startled lead, here on whatever node is passed
// as data.
void PitfallCallBacks::pitfall_CallBack7(engine::Node*, engine::Node*, engine::Node* data) {
  if (!data) return;
  if (auto* timeline = timelineOf(kLeadFile, 1835, 1914, false)) data->runAction(timeline);
}

// Path and shrink run together for 1.5 seconds. Nothing happens if the data node has no child of
// that name.
void PitfallCallBacks::pitfall_CallBack8(engine::Node*, engine::Node*, engine::Node* data) {
  engine::Node* shadow = data ? data->getChildByName("heiying") : nullptr;
  if (!shadow) return;
  shadow->runAction(engine::Spawn::create(splinePath(1.5f, {{0, 0}, {230, 226}, {150, 50}, {1000, 1000}}, 0),
                                          engine::ScaleTo::create(1.5f, 0.3f)));
}

void PitfallCallBacks::pitfall_CallBack9(engine::Node*, engine::Node*, engine::Node* data) {
  // The cast gives null for a null node as well as for one that is not a particle system, so one
  // check covers both.
  auto* dust = dynamic_cast<engine::ParticleSystem*>(data);
  if (!dust) return;
  // A size of 10 with a variance of 10 spreads particles between 0 and 20. The angle variance of 0
  // sends them all in one direction.
  dust->setStartSize(10);
  dust->setStartSizeVar(10);
  dust->setEndSize(10);
  dust->setEndSizeVar(10);
  dust->setLife(2);
  dust->setSpeed(255);
  dust->setAngleVar(0);
}

// With autoRemove off the emitter stays on the data node until something removes it.
void PitfallCallBacks::pitfall_CallBack10(engine::Node*, engine::Node*, engine::Node* data) {
  placeParticle("donghua/xiaoguoshiti/wajue_3.plist", {-33, 33}, ParticleLook().autoRemove(false), data, 3);
}

void PitfallCallBacks::pitfall_CallBack11(engine::Node* receiver, engine::Node* node, engine::Node* data) {
  pitfall_CallBack7(receiver, node, data);
}

void PitfallCallBacks::pitfall_CallBack12(engine::Node*, engine::Node*, engine::Node* data) {
  removeData(data);
}

void PitfallCallBacks::pitfall_CallBack13(engine::Node*, engine::Node*, engine::Node* data) {
  removeData(data);
}

// Here data is the node to remove, not its parent: pitfall_CallBack3 passes each flame as its own
// data.
void PitfallCallBacks::pitfall_CallBack_huishou(engine::Node*, engine::Node*, engine::Node* data) {
  removeData(data);
}

// Puts seven souls under one holder, so that removing lanhunnode clears them all at once. They
// start at the same point and share the path settings.
void PitfallCallBacks::pitfall_CallBack_White_Soul(engine::Node*, engine::Node*, engine::Node* data) {
  if (!data) return;
  engine::Node* holder = engine::Node::create();
  data->addChild(holder, 100, "lanhunnode");
  for (int i = 0; i < 7; ++i) {
    ParticleLook soul = ParticleLook().scale(0.65f).positionType(PositionType::Relative).blend(kLight);
    engine::ParticleSystem* system =
        placeParticle("donghua/shaoshiti/shaoshiti_6.plist", {1, 1}, soul, holder, 100, "lanhun");
    if (!system) continue;
    system->setEmissionRate(5);
    system->runAction(soulPath({33, 33}, 1.5f));
  }
}

// Removes the white souls' holder after 2 seconds. The wait runs on the receiver, so stopping the
// data node's actions does not cancel it.
void PitfallCallBacks::pitfall_CallBack_Blue_Soul(engine::Node* receiver, engine::Node*, engine::Node* data) {
  if (!receiver || !data) return;
  // The wait runs on the root node, so the target may be gone by the time it ends.
  engine::RefPtr<engine::Node> target(data);
  receiver->runAction(delayThen(2, engine::CallFunc::create([target] {
                                  // The reference keeps the target alive, but it may have left the
                                  // scene, in which case its children are left alone.
                                  if (target->isRunning()) target->removeChildByName("lanhunnode");
                                })));
}
