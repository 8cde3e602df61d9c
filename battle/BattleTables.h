#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

#include "engine/base/Color.h"
#include "model/Monster.h"

// Tables of the battle that go by monster id or buff id.

// The animation number a fallen monster's figure plays.
int deathAnimation(MonsterName id);
// Monsters whose skill counters grow once more at every action.
bool countsEveryAction(const Monster& m);
// Text colour of the monster's name.
engine::Color4B monsterNameColour(MonsterName id);

// Where the background stands for a monster; found is false for a monster of no row.
struct BackgroundPlacement {
  bool found = false;
  float y = 0;
  float scale = 1;
  uint8_t opacity = 255;
};
BackgroundPlacement backgroundPlacement(MonsterName id);

// The effect picture number of a buff landing on a member.
int buffPictureNumber(int32_t buffId);

// Whether the monster is one of a table's.
inline bool monsterAmong(MonsterName id, std::span<const MonsterName> ids) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}
