/*
 * Shows short-lived effects over the map: rising numbers, trap hits, dodges and healing. Each
 * effect creates its nodes and also arranges their removal, by a closing action, a callback or the
 * particle system's own auto-remove, so callers keep no pointers and can start several at once.
 * Nodes removed through the callbacks must be direct children of rootNode, while the number from
 * zhongxianjing hangs on the scene and removes itself.
 */
#include "common/GameFonts.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Label.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "map/MapScene.h"

namespace {

// A null result tells zhongxianjing1 that this kind has no hit effect, and it then draws nothing,
// not even the light.
const char* trapHitParticle(ActionObj kind) {
  switch (kind) {
    case ActionObj::GasTrap:
      return "qzr_donghua/new_combat/du2016.plist";
    case ActionObj::ExplosionTrap:
      return "qzr_donghua/new_combat/Incident33_11.plist";
    case ActionObj::BurningTrap:
      return "qzr_donghua/new_combat/Incident33_12.plist";
    default:
      return nullptr;
  }
}

// A whole number from a to b - 1, drawn as the map's random numbers are.
int randomFrom(int a, int b) {
  // The upper bound is left out: randomFrom(-25, 25) has a span of 50, so its largest result is
  // -25 + 49 = 24. b must be greater than a, since equal bounds would mean a remainder by zero.
  return a + engine::randomInt() % (b - a);
}

engine::Text* figureText(const std::string& words, float size, engine::Color4B color) {
  engine::Text* text = engine::Text::create(words, kPlainFont, size);
  text->setTextColor(color);
  text->setAnchorPoint({0.5f, 0.5f});
  return text;
}

}  // namespace

void MapScene::TqHz(int number, engine::Vec2 position) {
  engine::Text* figure = figureText(engine::format("%d", number), 24, {161, 106, 9, 255});
  // The offset is added here, so callers pass the counter's own place: (600, 155) puts the figure
  // at (650, 170).
  figure->setPosition(position + engine::Vec2(50, 15));
  rootNode->addChild(figure, 1000);
  // The rise and the fade share one Spawn, so the figure is fully faded just as it ends its climb.
  // The callback gets the figure as its data.
  figure->runAction(engine::Sequence::create(
      engine::FadeTo::create(0.1f, 255),
      engine::Spawn::create(engine::MoveBy::create(0.8f, {0, 30}), engine::FadeTo::create(0.8f, 0)),
      engine::CallFuncN::create(this, engine::callfuncNDSelector(&MapScene::removeChild_TqHz), figure)));
}

void MapScene::zhongxianjing(engine::Vec2 point, int value) {
  // The start offset and the drift are drawn separately, so that several hits on one point spread
  // out. With dy from -25 to 24 the climb of dy + 85 is 60 to 109, so the number rises whatever is
  // drawn.
  const int dx = randomFrom(-25, 25);
  const int dy = randomFrom(-25, 25);
  const int ox = randomFrom(-20, 20);
  const int oy = randomFrom(-15, 25);
  engine::Label* figure = engine::Label::createWithBMFont("zzz.fnt", "+-0123456789");
  figure->setPosition(point + engine::Vec2(0, -65) + engine::Vec2(static_cast<float>(ox), static_cast<float>(oy)));
  addChild(figure, 99991);
  figure->setString(engine::format("%d", value));
  figure->setColor({255, 0, 0});
  figure->setScale(0.6f);
  figure->runAction(engine::Sequence::create(
      engine::Spawn::create(engine::FadeTo::create(0.9f, 0),
                            engine::MoveBy::create(0.9f, {static_cast<float>(dx), static_cast<float>(dy + 85)})),
      engine::RemoveSelf::create()));
}

void MapScene::zhongxianjing1(engine::Vec2 point, int, ActionObj kind) {
  const char* file = trapHitParticle(kind);
  if (!file) return;
  // A flash that cannot be created does not stop the light below from playing.
  if (auto* flash = engine::ParticleSystem::create(file)) {
    flash->setPosition(point);
    // The system goes away by itself when its particles end, so it needs no callback, unlike the
    // light.
    flash->setAutoRemoveOnFinish(true);
    rootNode->addChild(flash, 13);
  }
  engine::Sprite* light = engine::Sprite::create("qzr_donghua/new_combat/people_light.png");
  if (!light) return;
  light->setRotation(90);
  light->setPosition(point);
  light->setScaleX(0.65f);
  light->setScaleY(0.95f);
  rootNode->addChild(light, 13);
  // The flicker lasts 0.1 + 0.1 + 0.05 + 0.05 = 0.3 seconds and ends at zero opacity, so the
  // removal is not seen.
  light->runAction(engine::Sequence::create(
      engine::FadeTo::create(0.1f, 200), engine::FadeTo::create(0.1f, 50), engine::FadeTo::create(0.05f, 150),
      engine::FadeTo::create(0.05f, 0),
      engine::CallFuncN::create(this, engine::callfuncNDSelector(&MapScene::removeChild_zhongxianjing), light)));
}

void MapScene::zhongxianjing2(engine::Vec2 point, int) {
  // A missing entry gives an empty label instead of a lookup with an absent key.
  const std::string words = stringDict.contains("xianjingshanbi_0") ? text("xianjingshanbi_0") : std::string();
  engine::Label* dodge = engine::Label::createWithTTF(words, kPlainFont, 26);
  dodge->setPosition(point + engine::Vec2(0, -15));
  dodge->setTextColor({255, 255, 255, 255});
  rootNode->addChild(dodge, 15);
  // Removed once faded, so that dodges do not pile up on the root node.
  dodge->runAction(engine::Sequence::create(engine::MoveBy::create(0.5f, {0, 15}), engine::FadeTo::create(0.5f, 0),
                                            engine::RemoveSelf::create()));
}

void MapScene::eataddblood(engine::Vec2 point, People*, int amount) {
  // Two systems are layered at one point, and one that fails to load is skipped without losing the
  // other or the number.
  for (const char* file : {"qzr_donghua/new_combat/AddBlood.plist", "qzr_donghua/new_combat/AddBlood_light.plist"}) {
    engine::ParticleSystem* burst = engine::ParticleSystem::create(file);
    if (!burst) continue;
    burst->setPosition(point + engine::Vec2(0, -30));
    // Auto-remove is off because the callback takes the burst away after 0.55 seconds, whether or
    // not particles remain.
    burst->setAutoRemoveOnFinish(false);
    burst->setScaleX(0.55f);
    burst->setScaleY(1.45f);
    rootNode->addChild(burst, 30);
    burst->runAction(engine::Sequence::create(
        engine::DelayTime::create(0.55f),
        engine::CallFuncN::create(this, engine::callfuncNDSelector(&MapScene::removeChild_eataddblood), burst)));
  }
  engine::Text* figure = figureText(engine::format("+ %d", amount), 26, {0, 255, 0, 255});
  figure->setPosition(point + engine::Vec2(0, -85));
  // The figure starts unseen. The zero-length fade switches it on at 0.5 seconds, then it rises
  // for 0.5 and fades for 0.8, so it goes after 1.8 seconds.
  figure->setOpacity(0);
  rootNode->addChild(figure, 100);
  figure->runAction(engine::Sequence::create(
      engine::DelayTime::create(0.5f), engine::FadeTo::create(0, 255), engine::MoveBy::create(0.5f, {0, 20}),
      engine::FadeTo::create(0.8f, 0),
      engine::CallFuncN::create(this, engine::callfuncNDSelector(&MapScene::removeChild_txn), figure)));
}

// Runs as the last step of the sequence, with the node to remove passed as data. A node added to
// another parent would not be found among rootNode's children.
void MapScene::removeChild_TqHz(engine::Node*, void* data) {
  rootNode->removeChild(static_cast<engine::Node*>(data), true);
}

void MapScene::removeChild_zhongxianjing(engine::Node*, void* data) {
  rootNode->removeChild(static_cast<engine::Node*>(data), true);
}

void MapScene::removeChild_eataddblood(engine::Node*, void* data) {
  rootNode->removeChild(static_cast<engine::Node*>(data), true);
}

// Serves the healing number, while the bursts of the same effect go through
// removeChild_eataddblood.
void MapScene::removeChild_txn(engine::Node*, void* data) {
  rootNode->removeChild(static_cast<engine::Node*>(data), true);
}
