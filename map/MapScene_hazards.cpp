/*
 * Plays two torch burnouts and a curse outbreak as timed steps on the map's nodes. The burnouts
 * share startBurnout, which shrinks the flame and glow and darkens the scene; one then lets the
 * flame grow back, the other takes the light away. Steps are queued with delays, so the methods
 * return at once and a later step has to check which nodes are still there. The overlay's name and
 * the torchGlow and torchSmoke fields carry nodes from one step to the next.
 */
#include "common/GameFonts.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/PointArray.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Label.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "map/MapLight.h"
#include "map/MapScene.h"

namespace {

constexpr const char* kOverlayName = "black_bg100";
constexpr const char* kSmoke = "qzr_donghua/new_combat/Incident33_7.plist";
constexpr const char* kBurst = "qzr_donghua/new_combat/Incident33_8.plist";
constexpr engine::Vec2 kTorchCounter{10, 300};
constexpr engine::Vec2 kFlamePlace{-7, 16};

engine::ParticleSystem* smokeAt(engine::Node* lead, engine::Vec2 position) {
  engine::ParticleSystem* smoke = engine::ParticleSystem::create(kSmoke);
  if (!smoke) return nullptr;
  smoke->setPosition(position);
  smoke->setScale(0.3f);
  smoke->setAutoRemoveOnFinish(true);
  lead->addChild(smoke, 1000);
  return smoke;
}

}  // namespace

engine::ParticleSystem* MapScene::liveTorchFire() const {
  // The fire counts only while it hangs on leadNode. Steps ask again each time instead of keeping
  // the pointer, since it may have gone in between.
  return torchFire && torchFire->getParent() == leadNode ? torchFire : nullptr;
}

void MapScene::afterOnRoot(float seconds, std::function<void()> step) {
  // Each call starts its own sequence, so delays count from the call and not from the step before.
  // Running on rootNode keeps the pending steps out of reach of leadNode->stopAllActions().
  rootNode->runAction(
      engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(step))));
}

void MapScene::addTorchBurst(engine::Vec2 position) {
  if (engine::ParticleSystem* burst = engine::ParticleSystem::create(kBurst)) {
    burst->setPosition(position);
    leadNode->addChild(burst, 1000);
  }
}

void MapScene::startBurnout(float overlayFade) {
  if (engine::ParticleSystem* fire = liveTorchFire()) fire->runAction(engine::ScaleTo::create(0.5f, 0.2f));
  // After the 0.1 second wait the overlay is full at 0.3 seconds for a fade of 0.2, and at 0.6 for
  // a fade of 0.5.
  if (engine::Sprite* overlay = engine::Sprite::create("shadow_bg.png")) {
    overlay->setPosition({360, 640});
    overlay->setOpacity(0);
    rootNode->addChild(overlay, 2, kOverlayName);
    overlay->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.1f), engine::FadeTo::create(overlayFade, 255)));
  }
  torchGlow = lightingSprite ? lightingSprite->getChildByName("lighting_sprite2") : nullptr;
  if (torchGlow) {
    // The glow shrinks for 0.8 seconds, holds for 0.5 and vanishes over 0.8. That is 2.1 in all,
    // so it has ended before torchBurnoutCallBack scales it back at 2.3.
    torchGlow->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeTo::create(0.8f, 150), engine::ScaleTo::create(0.8f, 0.5f)),
        engine::DelayTime::create(0.5f),
        engine::Spawn::create(engine::FadeTo::create(0.8f, 0), engine::ScaleTo::create(0.8f, 0))));
  }
}

void MapScene::torchBurnoutCallBack(int burnt) {
  if (burnt != 1) return;
  state.isTorchBurnout = true;
  stand(0);
  startBurnout(0.2f);
  afterOnRoot(0.2f, [this] {
    engine::ParticleSystem* fire = liveTorchFire();
    const engine::Vec2 at = fire ? fire->getPosition() : kFlamePlace;
    // Without a live fire the puffs stand at (-7, 16) and (-5, 18). They are kept in torchSmoke so
    // that the next step can remove them.
    for (int i = 0; i < 2; ++i) torchSmoke[i] = smokeAt(leadNode, at + engine::Vec2(2.0f * i, 2.0f * i));
  });
  afterOnRoot(1.5f, [this] {
    // The lead's running actions end first, so that they do not play against frames 102 to 171 of
    // the new timeline.
    leadNode->stopAllActions();
    auto* timeline = engine::LayoutLoader::getInstance().createTimeline("renwudongzuo/zhujuedonghua.csb");
    leadNode->runAction(timeline);
    timeline->gotoFrameAndPlay(102, 171, false);
    engine::ParticleSystem* fire = liveTorchFire();
    const engine::Vec2 p = fire ? fire->getPosition() : kFlamePlace;
    if (fire) {
      // The path starts and ends at p and lasts 0.8 seconds, from 1.5 to 2.3, so the flame is back
      // in place when the closing step is due.
      fire->runAction(engine::CardinalSplineTo::create(
          0.8f, engine::PointArray::create({p, p + engine::Vec2(3, -2), p + engine::Vec2(5, -5), p}), 0));
    }
    for (auto& smoke : torchSmoke) {
      // A puff that has already finished and removed itself no longer has leadNode as its parent,
      // so only its reference is dropped.
      if (smoke && smoke->getParent() == leadNode) leadNode->removeChild(smoke.get(), true);
      smoke = nullptr;
    }
    addTorchBurst(p);
  });
  afterOnRoot(2.3f, [this] {
    stand(0);
    state.isTorchBurnout = false;
    if (engine::ParticleSystem* fire = liveTorchFire()) fire->runAction(engine::ScaleTo::create(0.2f, 1));
    if (torchGlow && torchGlow->getParent()) torchGlow->runAction(engine::ScaleTo::create(0.2f, 1));
    torchGlow = nullptr;
    rootNode->removeChildByName(kOverlayName);
  });
}

void MapScene::torchBurnoutCallBack2() {
  // Touch stays paused until the 1.5 second step resumes it, so that step must keep its resume
  // call.
  pauseSceneTouch();
  stand(0);
  startBurnout(0.5f);
  afterOnRoot(0.2f, [this] {
    for (int i = 0; i < 2; ++i) smokeAt(leadNode, kFlamePlace);
  });
  afterOnRoot(2.0f, [this] { addTorchBurst(kFlamePlace); });
  afterOnRoot(1.5f, [this] {
    state.isTorchBurnout = false;
    rootNode->removeChildByName(kOverlayName);
    // Redrawing the light replaces the glow picture.
    torchGlow = nullptr;
    replaceLightingByNum(kNoLight);
    showToast(text("script_1284_text_1"), true);
    // The figure reads -1 and appears at (60, 315), once TqHz has added its offset.
    TqHz(-1, kTorchCounter);
    // The state changes before the portraits are redrawn, so that they are drawn from the new
    // values.
    state.fallIntoDarkness();
    updatePeoplesShowState(true);
    stand(0);
    resumeSceneTouch();
  });
}

void MapScene::ZuZhouBaoFa(People& member, int kind) {
  const int character = peopleCharacter(member.id);
  // Other characters leave here, before any node is touched.
  if (character != 11 && character != 30) return;
  size_t slot = 0;
  for (size_t i = 0; i < state.peoples.size(); ++i) {
    if (state.peoples[i]->id == member.id) {
      slot = i;
      break;
    }
  }
  // Portraits are named by slot, so slot 2 looks up people_node_2. Without a portrait the whole
  // effect is dropped, including the flashes on the lead.
  engine::Node* portrait = peopleNode ? peopleNode->getChildByName(engine::format("people_node_%zu", slot)) : nullptr;
  if (!portrait) return;
  const float x = portraitPoint(slot).x;
  // Cascading passes the flash colours and opacity on to the lead's child nodes.
  leadNode->setCascadeColorEnabled(true);
  leadNode->setCascadeOpacityEnabled(true);

  const char* markName = character == 11 ? "liehen" : "liehen1";
  if (engine::Sprite* mark = engine::Sprite::create(character == 11 ? "qzr_donghua/new_combat/people_img_111.png"
                                                                    : "qzr_donghua/new_combat/people_img_301.png")) {
    mark->setPosition({x, 1139});
    mark->setScale(0.92f);
    mark->setOpacity(0);
    portrait->addChild(mark, 12, markName);
    // Ten pulses of 2 seconds would take 20, but the removal at 2.3 seconds cuts them off early in
    // the second.
    mark->runAction(engine::Repeat::create(
        engine::Sequence::create(engine::FadeTo::create(1.5f, 255), engine::FadeTo::create(0.5f, 100)), 10));
  }
  const std::string words = stringDict.contains("zuzhoufazuo") ? text("zuzhoufazuo") : std::string();
  engine::Label* curse = engine::Label::createWithTTF(words, kPlainFont, 24);
  curse->setPosition({x, 1120});
  curse->setTextColor({166, 26, 69, 255});
  // Crimson over the bust reads only with a pale edge.
  curse->enableOutline({240, 226, 200, 255}, 2);
  portrait->addChild(curse, 15, "zuzhoubaofa");
  curse->runAction(engine::Sequence::create(engine::MoveBy::create(0.7f, {0, 15}), engine::FadeTo::create(0.5f, 0)));
  // The portrait node stays with the scene, so the removals can run on the scene itself.
  engine::RefPtr<engine::Node> holder(portrait);
  const std::string mark(markName);
  // The captured holder keeps the portrait alive until this step has run, even if peopleNode lets
  // go of it first.
  afterOnScene(2.3f, [holder, mark] {
    holder->removeChildByName(mark);
    holder->removeChildByName("zuzhoubaofa");
  });

  for (int k = 0; k < 4; ++k) {
    engine::Sprite* crack = engine::Sprite::create("qzr_donghua/new_combat/tx_earth_1126.png");
    if (!crack) continue;
    crack->setBlendFunc({774, 1});
    crack->setScale(0.45f);
    leadNode->addChild(crack, 1, "liehen");
    if (k == 1) crack->setRotation(90);
    if (k == 2) crack->setRotation(135);
  }
  // The cracks share one name, so a removal is queued for each of the four. The portrait's mark
  // may have the same name but has another parent, so it is not affected.
  for (int k = 0; k < 4; ++k) afterOnScene(0.8f, [this] { leadNode->removeChildByName("liehen"); });

  const engine::Color3B red{255, 0, 0}, white{255, 255, 255};
  const std::pair<engine::Color3B, uint8_t> flashes[] = {{red, 200}, {white, 255}, {red, 200}, {white, 255}};
  for (int k = 0; k < 4; ++k) {
    // The looks change at 0.15, 0.3, 0.45 and 0.6 seconds. The last is white at full opacity,
    // which ends the red tint before the cracks go at 0.8.
    afterOnScene(0.15f * (k + 1), [this, look = flashes[k]] {
      leadNode->setColor(look.first);
      leadNode->setOpacity(look.second);
    });
  }
  if (kind != 1) {
    // Kind 1 leaves touch alone. For the others the pause of 1 second outlasts both the flashes
    // and the cracks.
    pauseSceneTouch();
    afterOnScene(1, [this] { resumeSceneTouch(); });
  }
}

void MapScene::afterOnScene(float seconds, std::function<void()> step) {
  // These steps belong to the scene itself, so stopping the actions of leadNode or a portrait does
  // not cancel them.
  runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(std::move(step))));
}
