/*
 * Plays the visual sequence of a map object for the lead and returns a length in seconds.
 * ActionList::runSpecialAction finds the host through the lead, stores the run's data on it, stops
 * both nodes and picks a sequence by the object's file. A sequence starts its first animations at
 * once and puts later steps on the lead, the object or the scene layer as timed actions. Steps
 * that end in ObjectActionHost::ACCallBack read the stored fields, so these must be set before a
 * sequence starts. pitFlag is not reset between runs, which is how the pit tells its two halves
 * apart.
 */
#include <cmath>
#include <cstdio>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "map/animations/ActionList.h"
#include "map/animations/ActionSteps.h"
#include "map/animations/EventActionTable.h"
#include "map/animations/ObjectActionHost.h"
#include "map/animations/ObjectKinds.h"

using namespace action_steps;

namespace {

// For this step ACCallBack does nothing but put the lead back to idle, whatever the object's file
// is.
constexpr int kIdleStep = 8000;
constexpr const char* kGlowChild = "huid11_31";

// The lead runs, after `seconds`, the step call `step`.
void stepCallAfter(ObjectActionHost* host, engine::Node* lead, float seconds, int step) {
  lead->runAction(delayThen(seconds, engine::CallFuncN::create([host, step](engine::Node* node) {
                              // The step is written when the wait ends, not when it is scheduled.
                              // trapTail queues two of these calls on one lead, and an early write
                              // would let the second step replace the first.
                              host->specialStep = step;
                              host->ACCallBack(node);
                            })));
}

// The scene layer runs the ending of a coffin or search spot, with itself as the node.
void sceneEndingAfter(ObjectActionHost* host, float seconds) {
  // No step is set here, so ACCallBack sees the 0 from runSpecialAction and decides by file. The
  // wait sits on the layer, so stopping the lead's or the object's actions does not cancel it.
  engine::Node* layer = host->specialLayer();
  layer->runAction(delayThen(seconds, engine::CallFunc::create([host] { host->ACCallBack(host->specialLayer()); })));
}

// Takes a plain function pointer, so a lambda passed here cannot capture anything; steps that need
// the host or a file build their own call. The wait belongs to the node and ends with its
// stopAllActions.
void onObjectAfter(engine::Node* object, float seconds, void (*steps)(engine::Node*)) {
  object->runAction(delayThen(seconds, engine::CallFuncN::create(steps)));
}

// Flame and glow pulse without end on the object. The smoke follows 0.2 seconds later and grows
// from scale 0.3 to 1.2, as ScaleBy multiplies by 4.
void addFire(engine::Node* object) {
  ParticleLook flame = ParticleLook().scale(0.85f).autoRemove(true).positionType(PositionType::Relative);
  if (auto* fire = placeParticle("du_img/Map2_Incident_1.plist", {66, 33}, flame, object, 10))
    fire->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.2f, 0.9f), engine::ScaleTo::create(0.3f, 0.85f))));
  if (engine::Node* glow = addPicture(object, "huoba2.png", {66, 33}, 100)) {
    glow->setScale(0.25f);
    glow->setBlendFunc(kLight);
    glow->runAction(engine::RepeatForever::create(engine::Sequence::create(engine::ScaleTo::create(0.4f, 0.3f),
                                                                           engine::ScaleTo::create(0.4f, 0.35f),
                                                                           engine::ScaleTo::create(0.45f, 0.25f))));
  }
  onObjectAfter(object, 0.2f, [](engine::Node* node) {
    ParticleLook smoke = ParticleLook().scale(0.3f).autoRemove(true).positionType(PositionType::Relative);
    if (auto* system = placeParticle("du_img/Map2_Incident_2.plist", {66, 33}, smoke, node, 10))
      system->runAction(engine::ScaleBy::create(3, 4));
  });
}

// Fades to full black in 0.5 seconds, holds for 1 and then vanishes at once without fading back,
// so it is gone after 1.5 seconds. The high z-order keeps it above the layer's other children with
// lower ones.
void addBlackScreen(engine::Node* layer) {
  engine::Node* black = addPicture(layer, "qzr/black_bg.png", {360, 640}, 99999);
  if (!black) return;
  black->setAnchorPoint({0.5f, 0.5f});
  black->setOpacity(0);
  black->runAction(engine::Sequence::create(engine::FadeTo::create(0.5f, 255), engine::DelayTime::create(1),
                                            engine::RemoveSelf::create()));
}

// The lead goes idle after 1 second and the returned length is 3, but the black screen starts at 4
// and lasts until 5.5. It therefore runs on the scene layer, apart from the lead and the object.
float burning(ObjectActionHost* host, engine::Node* object, engine::Node* lead) {
  lead->stopAllActions();
  if (auto* timeline = leadTimeline(5471, 5500, false)) lead->runAction(timeline);
  stepCallAfter(host, lead, 1, kIdleStep);
  onObjectAfter(lead, 0.8f, [](engine::Node* node) {
    ParticleLook look = ParticleLook().scale(0.3f).autoRemove(true).positionType(PositionType::Relative);
    if (auto* system = placeParticle("du_img/Map2_Incident_2.plist", {0, 33}, look, node, 10))
      system->runAction(engine::ScaleBy::create(2, 1));
  });
  onObjectAfter(object, 0.8f, addFire);
  engine::Node* layer = host->specialLayer();
  layer->runAction(delayThen(4, engine::CallFunc::create([host] { addBlackScreen(host->specialLayer()); })));
  return 3;
}

// Restores the lead directly, without ACCallBack. The wait has to be added after stopAllActions,
// which would otherwise cancel it. The returned 0.3 seconds end before the restore at 0.5.
float spikes(engine::Node* lead) {
  lead->stopAllActions();
  if (auto* timeline = leadTimeline(1835, 1914, false)) lead->runAction(timeline);
  ObjectActionHost::Callsounda(9);
  onObjectAfter(lead, 0.5f, idleRestore);
  return 0.3f;
}

// Adds the hole picture that fits the file: one list shows it at once, the other lets it open. A
// pit file in neither list, such as donghua/064.csb, gets no picture. The picture ends at opacity
// 0 but stays a child of the object.
void addPitPicture(engine::Node* object, const std::string& file) {
  static constexpr const char* kHole[] = {"donghua/062.csb", "donghua/91.csb", "donghua/92.csb", "donghua/93.csb",
                                          "donghua/94.csb"};
  static constexpr const char* kOpening[] = {"donghua/166.csb", "donghua/141.csb", "donghua/142.csb",
                                             "donghua/143.csb", "donghua/144.csb", "donghua/145.csb"};
  // Generic because the two lists differ in length. The comparison is by text, since file is a
  // std::string.
  auto listed = [&file](const auto& files) {
    for (const char* f : files)
      if (file == f) return true;
    return false;
  };
  if (listed(kHole)) {
    if (engine::Node* hole = addPicture(object, "du_img/keng.png", {33, 33}, 0))
      hole->runAction(engine::Sequence::create(engine::DelayTime::create(3), engine::FadeTo::create(0.1f, 0)));
  } else if (listed(kOpening)) {
    if (engine::Node* hole = addPicture(object, "du_img/keng1.png", {33, 33}, 0)) {
      // Only the width starts at 0, so ScaleTo opens the hole sideways. It is open after 0.2
      // seconds and starts to fade at 3.2.
      hole->setScaleX(0);
      hole->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 1), engine::DelayTime::create(3),
                                               engine::FadeTo::create(0.1f, 0)));
    }
  }
}

// Two calls make a whole pit: the first drops the lead and sets pitFlag, the next brings the lead
// back and clears it. The fall schedules no idle step, so the lead stays small and invisible until
// that second call.
float pit(ObjectActionHost* host, engine::Node* object, engine::Node* lead, const std::string& file) {
  if (host->pitFlag == 1) {
    host->pitFlag = 0;
    hideFlame(lead);
    if (auto* timeline = leadTimeline(6825, 6900, false)) lead->runAction(timeline);
    // Undoes the shrink and fade of the fall with absolute values, so the result is right even if
    // the fall was cut short.
    lead->setOpacity(255);
    lead->setScale(1.5f);
    stepCallAfter(host, lead, 1.75f, kIdleStep);
    return 0.75f;
  }
  host->pitFlag = 1;
  if (auto* timeline = leadTimeline(1835, 1914, false)) lead->runAction(timeline);
  // The shrink is relative and the fade waits for it: a lead at scale 1.5 reaches 0.75 after 0.3
  // seconds and is invisible after 0.6, slightly past the returned 0.5.
  lead->runAction(engine::Sequence::create(engine::ScaleBy::create(0.3f, 0.5f), engine::FadeTo::create(0.3f, 0)));
  addPitPicture(object, file);
  screenQuake(host->specialLayer(), ActionList::IS_IPAD);
  // Three dust clouds with scattered place, size and depth. A random fraction of 0.5 for every
  // draw gives position 20, 25, scales 0.425 and 0.435, and z-order 13.
  for (int i = 0; i < 3; ++i) {
    int x = static_cast<int>(20 * randomFraction());
    int y = static_cast<int>(30 * randomFraction());
    float sx = 5 * randomFraction() + 5;
    float sy = 5 * randomFraction() + 6;
    int layer = static_cast<int>(2 * randomFraction());
    ParticleLook dust = ParticleLook()
                            .scaleX(0.35f + sx / 100)
                            .scaleY(0.35f + sy / 100)
                            .autoRemove(false)
                            .positionType(PositionType::Relative)
                            .blend(kAlpha);
    placeParticle("du_img/bwl_3.plist", {10.0f + x, 10.0f + y}, dust, object, 12 + layer);
  }
  ObjectActionHost::Callsounda(8);
  return 0.5f;
}

// Loads the same frames 6 to 8 that runSpecialAction sets as the decoration's state. The names
// given to the picture and the shine let other code find these children.
void showOpenedChest(engine::Node* object) {
  if (auto* timeline = timelineOf("donghua/001.csb", 6, 8, true)) object->runAction(timeline);
  addPicture(object, "du_img/baoxiang_wp.png", {33, 33}, 0, "baoguang");
  ParticleLook shine = ParticleLook().autoRemove(true).positionType(PositionType::Grouped);
  placeParticle("qzr_donghua/new_combat/Incident33_106.plist", {33, 33}, shine, object, 0, "baoguang1");
}

// Mode 2 has its own sound, lead frames and a length of 2 seconds instead of 1.5. The caller
// passes the length to trapTail, which schedules the lead's ending.
float chest(engine::Node* object, engine::Node* lead, const std::string& file, int mode) {
  hideFlame(lead);
  bool crowbar = mode == 2;
  ObjectActionHost::Callsounda(crowbar ? 6 : 4);
  lead->stopAllActions();
  if (auto* timeline = crowbar ? leadTimeline(3872, 3961, false) : leadTimeline(4132, 4231, false))
    lead->runAction(timeline);
  float result = crowbar ? 2 : 1.5f;
  // Only this file gets the opened look, 0.2 seconds before the end: at 1.8 seconds in mode 2,
  // otherwise at 1.3.
  if (file == "donghua/001.csb") onObjectAfter(object, result - 0.2f, showOpenedChest);
  return result;
}

float rubble(engine::Node* object, engine::Node* lead) {
  ObjectActionHost::Callsounda(7);
  if (auto* timeline = leadTimeline(4422, 4629, false)) lead->runAction(timeline);
  onObjectAfter(object, 1.5f, [](engine::Node* node) {
    placeParticle("donghua/guanzi/0_yan.plist", {30, 30}, ParticleLook().positionType(PositionType::Free), node, 0);
  });
  hideFlame(lead);
  return 2.5f;
}

float jar(ObjectActionHost* host, engine::Node* object, engine::Node* lead) {
  if (auto* timeline = leadTimeline(6103, 6160, false)) lead->runAction(timeline);
  // A copy for the delayed step: host->specialFile may already name another object if a new
  // sequence starts within the 0.8 seconds.
  std::string file = host->specialFile;
  object->runAction(delayThen(0.8f, engine::CallFuncN::create([file](engine::Node* node) {
                                if (auto* timeline = timelineOf(file, 10, 60, false)) node->runAction(timeline);
                                ObjectActionHost::Callsounda(1);
                                ParticleLook free = ParticleLook().positionType(PositionType::Free);
                                placeParticle("donghua/guanzi/0_suipian.plist", {30, 30}, free, node, 0);
                                placeParticle("donghua/guanzi/0_yan.plist", {30, 30}, free, node, 0);
                              })));
  hideFlame(lead);
  return 1.2f;
}

// Finds the frames of a variant in row 15 for mode 2 and in row 1 for the rest. Both rows must be
// in the table, as row is used unchecked. The result points into the table and is null for an
// unlisted variant.
const EventFrames* coffinFrames(int mode, int variant) {
  const EventTimelineRow* row = eventTimelineRow(mode == 2 ? 15 : 1);
  for (const EventFrames& frames : row->frames)
    if (frames.variant == variant) return &frames;
  return nullptr;
}

// Draws on the named child, so an object without it gets no glow. With its anchor and position at
// 0, 0, a picture of 40 by 20 has its middle at 20, 10, where the shine goes.
void addCoffinGlow(engine::Node* object) {
  engine::Node* child = object->getChildByName(kGlowChild);
  if (!child) return;
  engine::Node* picture = addPicture(child, "du_img/guancai_wp.png", {0, 0}, 1, "baoguang");
  if (!picture) return;
  picture->setAnchorPoint({0, 0});
  picture->setTag(1001);
  const engine::Size& size = picture->getContentSize();
  ParticleLook shine = ParticleLook().autoRemove(true).positionType(PositionType::Grouped);
  if (auto* system = placeParticle("qzr_donghua/new_combat/Incident33_107.plist", {size.width / 2, size.height / 2},
                                   shine, child, 0, "baoguang1"))
    system->setAnchorPoint({0, 0});
}

// The scene ending and the returned length are both 4.2 seconds and have to change together.
float coffin(ObjectActionHost* host, engine::Node* object, engine::Node* lead) {
  ObjectActionHost::Callsounda(5);
  bool crowbar = host->specialMode == 2;
  if (auto* timeline = crowbar ? leadTimeline(3725, 3869, false) : leadTimeline(2311, 2590, false))
    lead->runAction(timeline);
  hideFlame(lead);
  sceneEndingAfter(host, 4.2f);
  engine::ActionTimeline* timeline = engine::LayoutLoader::getInstance().createTimeline(host->specialFile);
  const EventFrames* frames = coffinFrames(host->specialMode, host->specialVariant);
  if (timeline) {
    timeline->setTag(kLeadActionTag);
    if (frames) timeline->gotoFrameAndPlay(frames->first, frames->last, false);
    object->runAction(timeline);
  }
  // A variant without frames leaves the object as it stands, so its state keeps the opened frames.
  if (frames) {
    char state[32];
    // Keeps the last four frames as the state, for example 57_60 when last is 60. This replaces
    // the 6_8 set by runSpecialAction.
    std::snprintf(state, sizeof state, "%d_%d", frames->last - 3, frames->last);
    host->setDecorationState(object->getTag(), state);
  }
  addCoffinGlow(object);
  return 4.2f;
}

float searchSpot(ObjectActionHost* host, engine::Node* lead) {
  ObjectActionHost::Callsounda(4);
  if (auto* timeline = leadTimeline(5471, 5558, false)) lead->runAction(timeline);
  hideFlame(lead);
  sceneEndingAfter(host, 2);
  return 2;
}

// Adds the trap, if the outcome is one, and the return to idle. A gas trap after a 2 second
// sequence runs step 8001 at 2 seconds and idle at 3, and returns 3. Other outcomes go idle at 2
// and return 2. The numbers must match the cases in ACCallBack.
float trapTail(ObjectActionHost* host, engine::Node* lead, ActionObj outcome, float result) {
  int trapStep = 0;
  if (outcome == ActionObj::GasTrap) trapStep = 8001;
  if (outcome == ActionObj::ExplosionTrap) trapStep = 8003;
  if (outcome == ActionObj::BurningTrap) trapStep = 8002;
  if (trapStep == 0) {
    stepCallAfter(host, lead, result, kIdleStep);
    return result;
  }
  stepCallAfter(host, lead, result, trapStep);
  stepCallAfter(host, lead, result + 1, kIdleStep);
  return result + 1;
}

void addGlowOnly(engine::Node* object) {
  engine::Node* child = object->getChildByName(kGlowChild);
  if (!child) return;
  const engine::Size& size = child->getContentSize();
  ParticleLook glow = ParticleLook().scale(0.85f).positionType(PositionType::Relative);
  placeParticle("du_img/bwl_7.plist", {size.width / 2, size.height / 2}, glow, child, 1000);
}

// Gives null when the lead is null, has no parent, or has a grandparent that is missing or not a
// host.
ObjectActionHost* hostOf(engine::Node* lead) {
  engine::Node* root = lead ? lead->getParent() : nullptr;
  return root ? dynamic_cast<ObjectActionHost*>(root->getParent()) : nullptr;
}

}  // namespace

// Returns 0 if the host or object is missing, before anything is changed, and also for a file of
// no known kind.
float ActionList::runSpecialAction(engine::Node* object, engine::Node* lead, std::int32_t variant,
                                   const std::string& file, ActionObj outcome, std::int32_t mode) {
  ObjectActionHost* host = hostOf(lead);
  if (!host || !object) return 0;
  host->specialTarget = object;
  host->specialLead = lead;
  host->specialVariant = variant;
  host->specialFile = file;
  host->specialOutcome = static_cast<std::int32_t>(outcome);
  host->specialMode = mode;
  // Clears the step left by the last run, often 8000. The scene endings set none themselves and
  // need 0 to reach the part of ACCallBack that decides by file.
  host->specialStep = 0;
  // Ends animations and waiting steps of an earlier run on these two nodes. It must come before
  // the sequences, which add their own actions.
  lead->stopAllActions();
  object->stopAllActions();
  host->setDecorationState(object->getTag(), "6_8");
  // Mode 1000 shows only a glow, whatever the file. The fields are stored and the state is set by
  // now, but no ending is scheduled.
  if (mode == 1000) {
    addGlowOnly(object);
    return 2;
  }
  // Chest, rubble and jar return a length that trapTail extends; the other kinds schedule their
  // own ending or, for the falling half of a pit, none.
  switch (objectKindOf(file)) {
    case ObjectKind::Burning:
      return burning(host, object, lead);
    case ObjectKind::Spikes:
      return spikes(lead);
    case ObjectKind::Pit:
      return pit(host, object, lead, file);
    case ObjectKind::Chest:
      return trapTail(host, lead, outcome, chest(object, lead, file, mode));
    case ObjectKind::Rubble:
      return trapTail(host, lead, outcome, rubble(object, lead));
    case ObjectKind::Jar:
      return trapTail(host, lead, outcome, jar(host, object, lead));
    case ObjectKind::Coffin:
      return coffin(host, object, lead);
    case ObjectKind::SearchSpot:
      return searchSpot(host, lead);
    case ObjectKind::None:
      break;
  }
  return 0;
}
