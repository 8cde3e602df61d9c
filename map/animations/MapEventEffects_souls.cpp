/*
 * Builds the effects for ids 10003 to 10029 that deal with souls, shadows, dust and shaking
 * layers, mostly by placing a particle and giving it a path or a bounce. Entries hand over to each
 * other through child names: what one places as "lanying", "baihun" or "white_hun", a later one
 * looks up, shrinks and passes to a PitfallCallBacks step. Tiles and children may be absent, and
 * those lookups are then skipped quietly, except in shrinkRedSoul, which reports it through
 * noResult. Shadows flying to the lead use map coordinates, so they end at the lead's point as it
 * was at the start.
 */
#include <string>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Node.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "map/animations/ActionSteps.h"
#include "map/animations/MapEventActionTable.h"
#include "map/animations/PitfallCallBacks.h"

using namespace action_steps;
using P = PitfallCallBacks;

namespace {

// Each round moves by dx and back, so the node ends where it began. The total time is 2 * seconds
// * times: 0.4 s both for trembleRoot and for shakeLayer.
engine::FiniteTimeAction* tremble(float dx, float seconds, unsigned times) {
  return engine::Repeat::create(
      engine::Sequence::create(engine::MoveBy::create(seconds, {dx, 0}), engine::MoveBy::create(seconds, {-dx, 0})),
      times);
}

// Shrinks a soul away and hands it to the removal call-back.
void shrinkAway(const MapEventContext& c, engine::Node* soul, PitfallCallBacks::CallBack removal) {
  // The removal step comes after the shrink in the same sequence, so it runs at 0.5 s and not at
  // all if the soul's actions are stopped before. A missing soul is accepted and ignored.
  if (soul) soul->runAction(engine::Sequence::create(engine::ScaleTo::create(0.5f, 0), P::step(c.root, removal, soul)));
}

// Always uses the name "baihun", which shrinkWhiteSoul and replaceWhiteSoul rely on to find the
// soul again.
void whiteSoul(engine::Node* parent, const char* file, float a, float b) {
  ParticleLook look = ParticleLook().scale(0.8f).autoRemove(true).positionType(PositionType::Relative);
  if (auto* soul = placeParticle(file, {66, 33}, look, parent, 2, "baihun")) soul->runAction(soulBounce(a, b));
}

// The point is in the parent's coordinates: callers pass the lead for a shadow that moves with it,
// or the map node for one that crosses the map.
engine::ParticleSystem* shadow(engine::Node* parent, engine::Vec2 at) {
  ParticleLook look = ParticleLook().scale(0.45f).autoRemove(true).blend(kAlpha);
  return placeParticle("donghua/shaoshiti/Heiying.plist", at, look, parent, 14, "heiying");
}

void redShadow(const MapEventContext& c, engine::Vec2 from, engine::Vec2 via1, engine::Vec2 via2) {
  engine::Vec2 lead = c.leadPoint();
  engine::ParticleSystem* red = shadow(c.mapNode(), from);
  if (!red) return;
  red->setColor({255, 0, 0});
  red->runAction(engine::Sequence::create(splinePath(1.5f, {from, via1, via2, lead}, 0),
                                          P::step(c.root, P::pitfall_CallBack_huishou, red)));
}

}  // namespace

namespace map_event_effects {

// Each soul gets its own random offset, size and timing, so the ten do not move in step. With
// every draw at 0.5 the offset is {50, 45}, the final scale 0.3 and the wait 2.75 s, which puts
// the last call-back at 4.25 s. The systems do not remove themselves; that call-back is the end of
// their sequence.
void soulBurst(const MapEventContext& c, engine::Vec2 origin) {
  engine::Node* map = c.mapNode();
  for (int i = 0; i < 10; ++i) {
    int a = static_cast<int>(randomFraction() * 100);
    int b = static_cast<int>(randomFraction() * 90);
    float cs = randomFraction() * 40 + 5;
    float e = randomFraction() * 5;
    float f = randomFraction() * 4;
    float h = randomFraction() * 15;
    int layer = static_cast<int>(randomFraction() * 2);
    ParticleLook look = ParticleLook().scaleX(2.5f).scaleY(2.5f).autoRemove(false).positionType(PositionType::Relative);
    engine::Vec2 at = origin + engine::Vec2{static_cast<float>(a), static_cast<float>(b)};
    engine::ParticleSystem* soul = placeParticle("donghua/shaoshiti/bwl_2.plist", at, look, map, 12 + layer);
    if (!soul) continue;
    soul->setEmissionRate(20);
    if (e < 5)
      soul->runAction(engine::Sequence::create(
          engine::ScaleTo::create(1, cs * 0.01f + 0.05f), P::step(c.root, P::pitfall_CallBack4, soul),
          engine::MoveBy::create(0.5f, {-e, f}), engine::DelayTime::create(h * 0.1f + 2),
          P::step(c.root, P::pitfall_CallBack_huishou, soul)));
  }
}

// Nothing is hidden here: the particle is only switched to free positioning. The cast also covers
// a missing child, since a null pointer stays null.
void hideSoulParticle(MapEventContext& c) {
  if (auto* soul = dynamic_cast<engine::ParticleSystem*>(childOf(childOf(c.target, "ProjectNode_2"), "xiaohailizi")))
    soul->setPositionType(PositionType::Free);
}

void reattachGhostLight(MapEventContext& c) {
  engine::Node* holder = childOf(c.target, "ProjectNode_2");
  if (!holder) return;
  // The old light goes first, so the holder keeps a single child of this name.
  holder->removeChildByName("xiaohailizi");
  placeParticle("donghua/xiaohai/0_gui6.plist", {0, 0}, ParticleLook().positionType(PositionType::Free), holder, -1,
                "xiaohailizi");
}

// Clears the "lanhun" children from the tiles that are loaded, then starts eight souls on one
// holder at the lead's fixed point. Since the souls are children of the holder, sinkBlueSouls can
// shrink them all by scaling just that node.
void gatherBlueSouls(MapEventContext& c) {
  static constexpr int kTiles[14][2] = {{38, 95}, {38, 93}, {38, 91}, {38, 89}, {42, 94}, {45, 94}, {46, 94},
                                        {53, 95}, {53, 93}, {53, 89}, {53, 87}, {38, 87}, {53, 91}, {49, 94}};
  for (const auto& tile : kTiles)
    if (engine::Node* sprite = c.tileSprite(tile[0], tile[1])) sprite->removeChildByName("lanhun");
  engine::Sprite* holder = engine::Sprite::create();
  holder->setPosition({360, 640});
  c.root->addChild(holder, 13, "lanying");
  for (int i = 0; i < 8; ++i) {
    engine::ParticleSystem* soul = placeParticle("donghua/shaoshiti/hun.plist", {0, 0},
                                                 ParticleLook().positionType(PositionType::Relative), holder, 100);
    engine::FiniteTimeAction* path = soulPath({0, 0}, 1);
    if (soul) soul->runAction(path);
  }
}

void sinkBlueSouls(MapEventContext& c) {
  if (engine::Node* holder = childOf(c.root, "lanying"))
    holder->runAction(
        engine::Sequence::create(engine::ScaleTo::create(1, 0.1f), P::step(c.root, P::pitfall_CallBack6, c.root)));
  ParticleLook glow = ParticleLook().scale(0.65f).autoRemove(true).blend(kAdditive);
  placeParticle("donghua/shaoshiti/people_blue_buff.plist", {0, 0}, glow, c.lead, 3);
}

// The path is in the lead's own coordinates and ends at its origin, so the shadow still arrives if
// the lead moves meanwhile.
void circleShadow(MapEventContext& c) {
  engine::Vec2 start{0, 640};
  if (auto* dark = shadow(c.lead, start)) dark->runAction(splinePath(1.5f, {start, {230, 226}, {150, 50}, {0, 0}}, 0));
}

void leadSpellPose(MapEventContext& c) {
  if (auto* timeline = timelineOf(kLeadFile, 6297, 6407, false)) c.lead->runAction(timeline);
}

void trembleRoot(MapEventContext& c) {
  c.root->runAction(tremble(3, 0.1f, 2));
}

void diggingDust(MapEventContext& c) {
  ParticleLook kept = ParticleLook().autoRemove(false);
  engine::ParticleSystem* first = placeParticle("donghua/xiaoguoshiti/wajue_2.plist", {-33, 33}, kept, c.target, 4);
  engine::ParticleSystem* second = placeParticle("donghua/xiaoguoshiti/wajue_1.plist", {-33, 33}, kept, c.target, 3);
  // The timer sits on the first cloud but acts on the second, so both are needed.
  if (first && second) first->runAction(delayThen(0.5f, P::step(c.root, P::pitfall_CallBack9, second)));
  trembleRoot(c);
}

// For a target at {1000, 500} the path starts at {900, 500}, passes {1000, 533} and {1033, 467},
// and ends at the lead.
void shadowFromTarget(MapEventContext& c) {
  engine::Vec2 t = c.target->getPosition();
  engine::Vec2 start = t + engine::Vec2{-100, 0};
  if (auto* dark = shadow(c.mapNode(), start))
    dark->runAction(splinePath(1.5f, {start, {t.x, t.y + 33}, {t.x + 33, t.y - 33}, c.leadPoint()}, 0));
}

void revealSearchSpot(MapEventContext& c) {
  // The row's slowFadeIn raises the opacity to 255; starting from 0 is what makes that fade
  // visible.
  c.target->setOpacity(0);
  if (auto* timeline = timelineOf("donghua/020.csb", 1, 3, false)) c.target->runAction(timeline);
}

void whiteSoulOnTarget(MapEventContext& c) {
  whiteSoul(c.target, "qzr/baihun/white_hun.plist", 1.25f, 1);
}

void whiteSoulsOnTiles(MapEventContext& c) {
  static constexpr int kTiles[6][2] = {{20, 23}, {20, 20}, {20, 17}, {20, 14}, {26, 23}, {26, 17}};
  for (const auto& tile : kTiles)
    if (engine::Node* sprite = c.tileSprite(tile[0], tile[1])) whiteSoul(sprite, "qzr/baihun/white_hun.plist", 1, 0.8f);
}

void shrinkWhiteSoul(MapEventContext& c) {
  shrinkAway(c, childOf(c.target, "baihun"), P::pitfall_CallBack12);
}

void shakeLayer(MapEventContext& c) {
  if (engine::Node* layer = c.sceneLayer()) layer->runAction(tremble(-5, 0.05f, 4));
}

// Three rounds of 0.4 s, ending at full opacity whatever the layer had before.
void blinkLayer(MapEventContext& c) {
  if (engine::Node* layer = c.sceneLayer())
    layer->runAction(engine::Repeat::create(
        engine::Sequence::create(engine::FadeTo::create(0.2f, 0), engine::FadeTo::create(0.2f, 255)), 3));
}

void flickerLight(MapEventContext& c) {
  engine::Node* glow = childOf(childOf(childOf(c.root, "_clip2"), "lighting_sprite"), "lighting_sprite2");
  if (!glow) return;
  // The seven fades take 2.3 s and leave the light at 150.
  glow->runAction(engine::Sequence::create(engine::FadeTo::create(0.5f, 100), engine::FadeTo::create(0.2f, 80),
                                           engine::FadeTo::create(0.2f, 150), engine::FadeTo::create(0.1f, 70),
                                           engine::FadeTo::create(0.1f, 150), engine::FadeTo::create(0.2f, 50),
                                           engine::FadeTo::create(1, 150)));
}

// Works on the fixed tile (98, 20) and ignores the target. Neither particle removes itself, so
// both stay until shrinkRedSoul fetches them by name.
void placeRedSoul(MapEventContext& c) {
  engine::Node* tile = c.tileSprite(98, 20);
  if (!tile) return;
  ParticleLook red = ParticleLook().scale(0.8f).autoRemove(false).positionType(PositionType::Relative);
  if (auto* soul = placeParticle("qzr/baihun/red_hun.plist", {33, 33}, red, tile, 2, "white_hun"))
    soul->runAction(soulBounce(1.25f, 1));
  ParticleLook halo = ParticleLook().scale(1.8f).autoRemove(false).positionType(PositionType::Relative);
  if (auto* soul = placeParticle("qzr/baihun/Incident33_104.plist", {33, 33}, halo, tile, 2, "Incident33_104"))
    soul->runAction(soulBounce(1.85f, 1.5f));
}

// Only the soul decides the outcome: without it noResult is set and the halo is left alone, while
// a missing halo is passed over. A tile that is not loaded ends the same way as a missing soul.
void shrinkRedSoul(MapEventContext& c) {
  engine::Node* tile = c.tileSprite(98, 20);
  engine::Node* soul = childOf(tile, "white_hun");
  if (!soul) {
    c.noResult = true;
    return;
  }
  shrinkAway(c, soul, P::pitfall_CallBack13);
  shrinkAway(c, childOf(tile, "Incident33_104"), P::pitfall_CallBack13);
}

// The offsets are whole tiles of 66: the shadow starts 5 left and 6 up, then passes 2 left and 3
// up, then 1 left and 1 up.
void redShadowFromAbove(MapEventContext& c) {
  engine::Vec2 l = c.leadPoint();
  redShadow(c, l + engine::Vec2{-330, 396}, l + engine::Vec2{-132, 198}, l + engine::Vec2{-66, 66});
}

void redShadowFromTile(MapEventContext& c) {
  engine::Vec2 l = c.leadPoint();
  // The middle of tile (8, 85), which is {561, 5643}: 66 per tile plus half a tile.
  engine::Vec2 s{8 * 66 + 33, 85 * 66 + 33};
  redShadow(c, s, (s + l) * 0.5f, {l.x + 33, l.y - 33});
}

void lowWhiteSoul(MapEventContext& c) {
  whiteSoul(c.target, "qzr/baihun/white_hun.plist", 0.85f, 0.65f);
}

void replaceWhiteSoul(MapEventContext& c) {
  // The old soul must be looked up before the new one is placed, because both are called "baihun".
  // For the 0.5 s of the shrink the target has two children of that name.
  shrinkWhiteSoul(c);
  ParticleLook look = ParticleLook().scale(0.8f).autoRemove(true).positionType(PositionType::Relative);
  placeParticle("qzr/baihun/Incident33_103.plist", {66, 33}, look, c.target, 2, "baihun");
}

void turnAndOpen(MapEventContext& c) {
  c.target->setRotation(270);
  if (auto* timeline = timelineOf("donghua/033.csb", 257, 349, false)) c.target->runAction(timeline);
}

// The burst starts from the fixed tile (45, 94), at {2970, 6204}; the target is only used by the
// row's later whiteSoulsRise step.
void whiteSoulBurst(MapEventContext& c) {
  soulBurst(c, {45 * 66, 94 * 66});
}

}  // namespace map_event_effects
