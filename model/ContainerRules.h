#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"
#include "model/Buff.h"
#include "model/ContainerLoot.h"

// The rules of opening a container on the map and of the rat that steals from the party, apart
// from what the map shows.

// What comes out of a container.
enum class ContainerOutcome : int32_t {
  Nothing = 1,
  BuffTrap = 2,
  Battle = 3,
  Loot = 4,
  BleedingTrap = 5,
  SecondTrap = 6,
};

// The side of an object the lead stands on (1 up, 2 right, 3 down, 4 left; 0 on it), turned with
// the object's sprite and moved to 5 .. 8 when the script is listed away from its own tile. An
// animation wraps a side turned below 1 round by 4; a container's opening takes side 4 for it.
int approachDirection(engine::Vec2 object, engine::Vec2 lead);
enum class TurnBelowOne { WrapRound, SideFour };
int turnedDirection(int direction, float rotation, bool listedElsewhere, TurnBelowOne belowOne);

// A fixed container: the roll comes from the game's seed and the tile, the same in every opening.
int fixedContainerRoll(int32_t seed, int x, int y, int battleChance, int lootChance, int buffChance);
ContainerOutcome fixedContainerOutcome(int roll, int battleChance, int lootChance, int buffChance, BuffId trapBuff);

// A random-level container: the roll from a draw of 500 .. 999, kept per tile by the caller.
int randomContainerRoll(float draw, int x, int y, int a, int b, int c);
ContainerOutcome randomContainerOutcome(int mode, int roll, int a, int c);
// A buff trap of a random container turns into one of the three kinds by a draw of 0 .. 99.
ContainerOutcome refinedTrap(int draw);

// What the rat takes of one carried item: how many pieces and how many units.
struct StolenShare {
  int pieces = 0;
  int amount = 0;
};
StolenShare stolenShare(int itemId, int unitsPerStack, int count, const RangeDraw& draw);

// The rat's nest list ("id,count" joined by "_") after it brings `amount` of the item.
std::string nestListWith(const std::string& list, int itemId, int amount);
