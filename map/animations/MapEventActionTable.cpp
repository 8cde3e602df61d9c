/*
 * Turns a numeric event id into a constant row holding a frame count, an optional function with
 * immediate effects and a builder for one action. Both functions work on the same MapEventContext:
 * effects take it by mutable reference and can set noResult, while builders take it as const and
 * only create an action for someone else to run. The builders here are short, and the effects live
 * in the map_event_effects namespace. The context's own helpers find the map, the layer and the
 * tiles by walking from root, and give nullptr when a link is absent.
 */
#include "map/animations/MapEventActionTable.h"

#include <algorithm>
#include <string>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Node.h"
#include "engine/layout/ActionTimeline.h"
#include "map/animations/ActionSteps.h"
#include "map/animations/PitfallCallBacks.h"

using namespace action_steps;
using namespace map_event_effects;
using P = PitfallCallBacks;

engine::Node* MapEventContext::mapNode() const {
  return root ? root->getChildByName("map_node") : nullptr;
}

engine::Node* MapEventContext::sceneLayer() const {
  return root ? root->getParent() : nullptr;
}

// Tiles are found by a name made of their pixel position, 66 per tile: tile (98, 20) is looked up
// as "d_sprite_6468_1320". The name must match the one given to the sprite exactly, so both
// coordinates are whole tile numbers, not pixels.
engine::Node* MapEventContext::tileSprite(int x, int y) const {
  engine::Node* map = mapNode();
  return map ? map->getChildByName("d_sprite_" + std::to_string(66 * x) + "_" + std::to_string(66 * y)) : nullptr;
}

// The lead is taken to stand at the fixed point {360, 640}, and the map's offset is subtracted
// from it. With the map at {-1000, -2000} the result is {1360, 2640}; without a map it is plain
// {360, 640}. Only the position is used, so a scaled or rotated map would need more than this.
engine::Vec2 MapEventContext::leadPoint() const {
  engine::Node* map = mapNode();
  engine::Vec2 m = map ? map->getPosition() : engine::Vec2{};
  return {360 - m.x, 640 - m.y};
}

namespace {

constexpr const char* kSoldier = "res/renwudongzuo/junren.csb";
constexpr const char* kCharacter2 = "res/renwudongzuo/renwu2.csb";

// Fills the builder column for rows whose real work is done by their effects function, so that
// column is never nullptr.
engine::Action* noOp(const MapEventContext&) {
  return nearNoOp();
}
engine::Action* fadeIn(const MapEventContext&) {
  return quickFadeIn();
}
// One cycle takes 4 s, and the action has no end of its own: it stops only when the node's actions
// are stopped or the node goes away.
engine::Action* pulseForever(const MapEventContext&) {
  return engine::RepeatForever::create(
      engine::Sequence::create(engine::FadeTo::create(2, 200), engine::FadeTo::create(2, 80)));
}
// Shared by 10003 and 10004, which differ only in their effects. Frames 100 to 170 span 70, the
// frame count both rows carry.
engine::Action* ghostTimeline(const MapEventContext&) {
  return timelineOf("donghua/046.csb", 100, 170, false);
}
// The delays add up, so the three call-backs come at 2, 4 and 6.5 s. All of them get the same
// target, which has to last until the final one.
engine::Action* corpseBurns(const MapEventContext& c) {
  return engine::Sequence::create(engine::DelayTime::create(2), P::step(c.root, P::pitfall_CallBack3, c.target),
                                  engine::DelayTime::create(2), P::step(c.root, P::pitfall_CallBack4, c.target),
                                  engine::DelayTime::create(2.5f), P::step(c.root, P::pitfall_CallBack5, c.target));
}
engine::Action* settle(const MapEventContext&) {
  return engine::ScaleTo::create(0.1f, 1);
}
engine::Action* settleSlowly(const MapEventContext&) {
  return engine::ScaleTo::create(0.2f, 1);
}
engine::Action* leadStartled(const MapEventContext& c) {
  return delayThen(1.5f, P::step(c.root, P::pitfall_CallBack7, c.lead));
}
engine::Action* shadowLeaves(const MapEventContext& c) {
  return delayThen(1.5f, P::step(c.root, P::pitfall_CallBack8, c.lead));
}
engine::Action* briefPause(const MapEventContext&) {
  return engine::DelayTime::create(0.01f);
}
// The call-back comes at 0.5 s, the same delay diggingDust uses for its own step. The trailing
// delay keeps the action going until 1 s.
engine::Action* thirdDust(const MapEventContext& c) {
  return engine::Sequence::create(engine::DelayTime::create(0.5f), P::step(c.root, P::pitfall_CallBack10, c.target),
                                  engine::DelayTime::create(0.5f));
}
// Paired with rows whose shadow follows a 1.5 s path, so when both start together the hit comes
// 0.2 s before the shadow reaches the lead. Change the two times together.
engine::Action* shadowHits(const MapEventContext& c) {
  return delayThen(1.3f, P::step(c.root, P::pitfall_CallBack11, c.lead));
}
engine::Action* waitAndFade(const MapEventContext&) {
  return delayThen(1, engine::FadeTo::create(1.5f, 0));
}
engine::Action* slowFadeIn(const MapEventContext&) {
  return engine::FadeTo::create(1.5f, 255);
}
engine::Action* whiteSoulsRise(const MapEventContext& c) {
  return delayThen(4.3f, P::step(c.root, P::pitfall_CallBack_White_Soul, c.target));
}
engine::Action* climb(const MapEventContext&) {
  return engine::MoveBy::create(4.5f, {0, -285});
}
engine::Action* soldierMarch(const MapEventContext&) {
  return timelineOf(kSoldier, 98, 385, true);
}
engine::Action* character2Walk(const MapEventContext&) {
  return timelineOf(kCharacter2, 684, 1028, true);
}
engine::Action* soldierFalls(const MapEventContext&) {
  return timelineOf(kSoldier, 9800, 9850, false);
}
engine::Action* character2Falls(const MapEventContext&) {
  return timelineOf(kCharacter2, 10000, 10280, false);
}
// The node moves 100 down in y over 1.8 s, then 50 more while fading. The fade ends at 2.3 s and
// the move at 2.55 s, so the last quarter second is unseen.
engine::Action* riseAndVanish(const MapEventContext&) {
  return engine::Sequence::create(
      engine::MoveBy::create(1.8f, {0, -100}),
      engine::Spawn::create(engine::MoveBy::create(0.75f, {0, -50}), engine::FadeTo::create(0.5f, 0)));
}
engine::Action* soldierStands(const MapEventContext&) {
  return timelineOf(kSoldier, 0, 29, true);
}
engine::Action* character2Stands(const MapEventContext&) {
  return timelineOf(kCharacter2, 235, 263, true);
}
engine::Action* nudge(const MapEventContext&) {
  return engine::MoveBy::create(0.01f, {0.02f, 0});
}
engine::Action* blueSoulsGo(const MapEventContext& c) {
  return delayThen(0.3f, P::step(c.root, P::pitfall_CallBack_Blue_Soul, c.target));
}
engine::Action* oneSecond(const MapEventContext&) {
  return engine::DelayTime::create(1);
}
engine::Action* burstLoop(const MapEventContext&) {
  return timelineOf("donghua/095.csb", 11, 21, true);
}
engine::Action* restLoop(const MapEventContext&) {
  return timelineOf("donghua/095.csb", 0, 3, true);
}
engine::Action* floatAway(const MapEventContext&) {
  return engine::Spawn::create(engine::MoveBy::create(1, {0, -65}), engine::FadeTo::create(1, 0));
}

// Sorted by id; 10030 has no entry.
constexpr MapEventRow kRows[] = {
    {10002, 1, nullptr, pulseForever},
    {10003, 70, hideSoulParticle, ghostTimeline},
    {10004, 70, reattachGhostLight, ghostTimeline},
    {10005, 240, nullptr, corpseBurns},
    {10006, 45, gatherBlueSouls, settle},
    {10007, 45, sinkBlueSouls, settle},
    {10008, 125, circleShadow, settleSlowly},
    {10009, 125, nullptr, leadStartled},
    {10010, 110, leadSpellPose, shadowLeaves},
    {10011, 10, trembleRoot, briefPause},
    {10012, 40, diggingDust, thirdDust},
    {10013, 75, shadowFromTarget, shadowHits},
    {10014, 90, nullptr, waitAndFade},
    {10015, 60, revealSearchSpot, slowFadeIn},
    {10016, 1, whiteSoulOnTarget, noOp},
    {10017, 1, whiteSoulsOnTiles, noOp},
    {10018, 15, shrinkWhiteSoul, noOp},
    {10019, 15, shakeLayer, noOp},
    {10020, 40, blinkLayer, noOp},
    {10021, 80, flickerLight, noOp},
    {10022, 1, placeRedSoul, noOp},
    {10023, 1, shrinkRedSoul, noOp},
    {10024, 100, redShadowFromAbove, shadowHits},
    {10025, 100, redShadowFromTile, shadowHits},
    {10026, 1, lowWhiteSoul, noOp},
    {10027, 15, replaceWhiteSoul, noOp},
    {10028, 5, turnAndOpen, noOp},
    {10029, 100, whiteSoulBurst, whiteSoulsRise},
    {10031, 120, nullptr, climb},
    {10032, 5, nullptr, soldierMarch},
    {10033, 5, nullptr, character2Walk},
    {10034, 5, nullptr, soldierFalls},
    {10035, 5, nullptr, character2Falls},
    {10036, 5, nullptr, riseAndVanish},
    {10037, 29, nullptr, soldierStands},
    {10038, 5, nullptr, character2Stands},
    {10039, 1, gatherBlackShadow, noOp},
    {10040, 30, pulseBlackShadow, nudge},
    {10041, 1, replaceBlackShadow, noOp},
    {10042, 100, nullptr, blueSoulsGo},
    {10043, 100, soulBurstOnTarget, oneSecond},
    {10044, 1, lightBurst, burstLoop},
    {10045, 90, whiteSoulsFlare, noOp},
    {10046, 15, shrinkLastSoul, noOp},
    {10047, 1, nullptr, restLoop},
    {10048, 10, turnTo0, fadeIn},
    {10049, 10, turnTo180, fadeIn},
    {10050, 10, nullptr, floatAway},
    {10051, 1, smokeFlash, fadeIn},
    {10052, 10, growGlow, fadeIn},
    {10053, 10, dropGlow, fadeIn},
    {10054, 10, turnTo270, fadeIn},
    {10055, 10, nullptr, fadeIn},
    {10056, 10, nullptr, fadeIn},
    {10057, 10, nullptr, fadeIn},
    {10058, 79, tentacles, fadeIn},
    {10059, 90, darkTableau, fadeIn},
    {10060, 10, nullptr, fadeIn},
    {10061, 10, nullptr, fadeIn},
};

}  // namespace

// The binary search needs kRows sorted by id, so a new row must go in at its place. For 10030 the
// search stops at 10031 and the id test turns that into nullptr; an id above the last row gives
// the end, which is tested before it is read. The pointer refers to a static table and stays valid
// for the whole run.
const MapEventRow* mapEventRow(std::int32_t id) {
  auto it = std::lower_bound(std::begin(kRows), std::end(kRows), id,
                             [](const MapEventRow& r, std::int32_t v) { return r.id < v; });
  return it != std::end(kRows) && it->id == id ? it : nullptr;
}

// A view of the static table in id order; nothing is copied.
std::span<const MapEventRow> mapEventRows() {
  return kRows;
}
