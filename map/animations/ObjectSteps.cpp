/*
 * Holds the later steps of the object sequences, run when their timed actions fire. ACCallBack
 * works on the nodes and values that runSpecialAction stored in the host: steps 8000 to 8003 are
 * complete in themselves, and any other step is decided by file, outcome and mode. The trap steps
 * share the startled lead animation, and the two blasts share blastOn.
 */
#include <string_view>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/render/ParticleSystem.h"
#include "map/animations/ActionSteps.h"
#include "map/animations/ObjectActionHost.h"
#include "map/animations/ObjectKinds.h"

using namespace action_steps;

namespace {

// The order is the sound number: Callsounda(1) plays the first entry and Callsounda(9) the last.
constexpr const char* kEffectSounds[] = {
    "yx/donghua/wafeixu/guanzisui.mp3",       "yx/donghua/pendu/pendu.mp3",
    "yx/donghua/baozha/baozha.mp3",           "yx/donghua/wafeixu/fandongxi.mp3",
    "yx/donghua/qiaoguancai/qiaoguancai.mp3", "yx/donghua/qiaobaoxiang/qiaobaoxiang.mp3",
    "yx/donghua/wafeixu/wafeixu.mp3",         "yx/donghua/xianjing/diaokeng.mp3",
    "yx/donghua/xianjing/cizhong.mp3",
};

constexpr std::string_view kChest = "donghua/001.csb";

// Leaves out donghua/019.csb, which is also of the Chest kind, and kChest, which has its own rules
// in ACCallBack.
bool isPlainChest(std::string_view file) {
  return file == "donghua/017.csb" || file == "donghua/016.csb" || file == "donghua/015.csb" ||
         file == "donghua/004.csb";
}

void playLeadStartled(engine::Node* lead, bool loop) {
  if (auto* timeline = leadTimeline(1835, 1914, loop)) lead->runAction(timeline);
}

// Stops the object's actions first, so that the opened frames 6 to 8 do not play on beside frames
// 11 to 13.
void showBrokenChest(engine::Node* object) {
  object->stopAllActions();
  if (auto* timeline = timelineOf(std::string(kChest), 11, 13, true)) object->runAction(timeline);
}

}  // namespace

void ObjectActionHost::Callsounda(int number) {
  if (number >= 1 && number <= 9) playEffect(kEffectSounds[number - 1]);
}

void ObjectActionHost::trapEffect(const char* smokeFile) {
  engine::Node* lead = specialLead.get();
  engine::Node* object = specialTarget.get();
  if (!lead || !object) return;
  Callsounda(2);
  // Stops by tag only. trapTail has the return to idle waiting on the same lead, and
  // stopAllActions would cancel it and leave the lead startled.
  lead->stopActionByTag(kLeadActionTag);
  playLeadStartled(lead, false);
  ParticleLook free = ParticleLook().positionType(PositionType::Free);
  placeParticle("donghua/guanzi/0_suipian.plist", {30, 30}, free, object, 0);
  ParticleLook gas = ParticleLook().scale(0.2f).positionType(PositionType::Free);
  if (auto* system = placeParticle(smokeFile, {30, 30}, gas, object, 0))
    system->runAction(engine::ScaleTo::create(0.3f, 1));
}

// The picture stands for 0.15 seconds, then fades within 0.08 while growing from scale 1.5 towards
// 3. Quake and pulse run on the layer at the same time.
void ObjectActionHost::blastOn(engine::Node* object) {
  ParticleLook fire = ParticleLook().scale(2).positionType(PositionType::Free);
  placeParticle("donghua/guanzi/0_huo.plist", {30, 30}, fire, object, 0);
  if (engine::Node* blast = addPicture(object, "du_img/baozha.png", {30, 30}, 9999)) {
    blast->setScale(1.5f);
    blast->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.15f),
        engine::Spawn::create(engine::FadeOut::create(0.08f), engine::ScaleTo::create(0.15f, 3))));
  }
  engine::Node* layer = specialLayer();
  layer->runAction(quakeMoves(specialIpadLayout()));
  layer->runAction(scalePulse());
}

// Ignores its argument and uses the stored nodes, so it works the same from the lead or the scene
// layer.
void ObjectActionHost::ACCallBack(engine::Node*) {
  engine::Node* lead = specialLead.get();
  engine::Node* object = specialTarget.get();
  switch (specialStep) {
    case 8000:
      idleRestore(lead);
      return;
    case 8001:
      trapEffect("donghua/guanzi/0_du.plist");
      return;
    case 8002:
      trapEffect("donghua/guanzi/0_ranshao.plist");
      return;
    case 8003:
      if (!lead || !object) return;
      Callsounda(3);
      lead->stopActionByTag(kLeadActionTag);
      playLeadStartled(lead, false);
      blastOn(object);
      return;
    default:
      break;
  }
  const std::string& file = specialFile;
  if (objectKindOf(file) == ObjectKind::Coffin) idleRestore(lead);
  if (file == "donghua/020.csb") idleRestore(lead);
  if (file == kChest && specialStep == 2) idleRestore(lead);
  if (isPlainChest(file) || (file == kChest && specialOutcome == 4)) idleRestore(lead);
  // Step 0 is the first pass. Setting step 2 makes the call queued for one second later restore
  // the idle lead instead of blasting again; until then the startled animation loops.
  if (file == kChest && specialOutcome == 2 && specialStep == 0 && lead && object) {
    Callsounda(3);
    lead->stopAllActions();
    playLeadStartled(lead, true);
    specialLayer()->runAction(delayThen(1, engine::CallFunc::create([this] { ACCallBack(specialLayer()); })));
    specialStep = 2;
    blastOn(object);
    showBrokenChest(object);
    addPicture(object, "du_img/baoxiang_wp.png", {33, 33}, 0);
    hideFlame(lead);
  }
  if (file == kChest && specialMode == 2 && object) {
    showBrokenChest(object);
    specialStep = 2;
  }
}
