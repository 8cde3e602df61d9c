#pragma once

#include <cstdint>
#include <span>

#include "engine/base/Geometry.h"

namespace engine {
class Action;
class Node;
}  // namespace engine

// What one entry of the map-event table acts on.
struct MapEventContext {
  engine::Node* root = nullptr;
  engine::Node* lead = nullptr;
  engine::Node* target = nullptr;
  bool noResult = false;  // set by an entry that found nothing to act on

  engine::Node* mapNode() const;
  engine::Node* sceneLayer() const;
  // The sprite of a tile, or nullptr while the tile is not loaded.
  engine::Node* tileSprite(int x, int y) const;
  // The lead's point in the map node's coordinates.
  engine::Vec2 leadPoint() const;
};

struct MapEventRow {
  std::int32_t id;
  std::int32_t frames;
  void (*effects)(MapEventContext&);  // immediate effects, or nullptr
  engine::Action* (*returned)(const MapEventContext&);
};

const MapEventRow* mapEventRow(std::int32_t id);
std::span<const MapEventRow> mapEventRows();

// The immediate effects of the entries, by id.
namespace map_event_effects {
void hideSoulParticle(MapEventContext&);    // 10003
void reattachGhostLight(MapEventContext&);  // 10004
void gatherBlueSouls(MapEventContext&);     // 10006
void sinkBlueSouls(MapEventContext&);       // 10007
void circleShadow(MapEventContext&);        // 10008
void leadSpellPose(MapEventContext&);       // 10010
void trembleRoot(MapEventContext&);         // 10011
void diggingDust(MapEventContext&);         // 10012
void shadowFromTarget(MapEventContext&);    // 10013
void revealSearchSpot(MapEventContext&);    // 10015
void whiteSoulOnTarget(MapEventContext&);   // 10016
void whiteSoulsOnTiles(MapEventContext&);   // 10017
void shrinkWhiteSoul(MapEventContext&);     // 10018
void shakeLayer(MapEventContext&);          // 10019
void blinkLayer(MapEventContext&);          // 10020
void flickerLight(MapEventContext&);        // 10021
void placeRedSoul(MapEventContext&);        // 10022
void shrinkRedSoul(MapEventContext&);       // 10023
void redShadowFromAbove(MapEventContext&);  // 10024
void redShadowFromTile(MapEventContext&);   // 10025
void lowWhiteSoul(MapEventContext&);        // 10026
void replaceWhiteSoul(MapEventContext&);    // 10027
void turnAndOpen(MapEventContext&);         // 10028
void whiteSoulBurst(MapEventContext&);      // 10029
void gatherBlackShadow(MapEventContext&);   // 10039
void pulseBlackShadow(MapEventContext&);    // 10040
void replaceBlackShadow(MapEventContext&);  // 10041
void soulBurstOnTarget(MapEventContext&);   // 10043
void lightBurst(MapEventContext&);          // 10044
void whiteSoulsFlare(MapEventContext&);     // 10045
void shrinkLastSoul(MapEventContext&);      // 10046
void turnTo0(MapEventContext&);             // 10048
void turnTo180(MapEventContext&);           // 10049
void smokeFlash(MapEventContext&);          // 10051
void growGlow(MapEventContext&);            // 10052
void dropGlow(MapEventContext&);            // 10053
void turnTo270(MapEventContext&);           // 10054
void tentacles(MapEventContext&);           // 10058
void darkTableau(MapEventContext&);         // 10059
// Ten soul particles around the origin on the map node.
void soulBurst(const MapEventContext&, engine::Vec2 origin);
}  // namespace map_event_effects
