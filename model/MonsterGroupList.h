#pragma once

#include <string_view>
#include <vector>

#include "model/Monster.h"

class MonsterGroupList {
 public:
  // The group's monster string and loot group; a group without an entry gives "" and -1.
  static MonsterGroup getPropByGroupId(int groupId);
};

// A monster string split into its numbers: "a_b" is one of them (oneOf), "a,b" all in order, "a" one monster.
struct MonsterChoice {
  bool oneOf = false;
  std::vector<MonsterName> ids;
};

// Looks for "_" first, then ",". Parts that are not a plain positive number are dropped (and logged), so a
// damaged string never puts a monster without a catalogue row into a battle; "" gives no monsters.
MonsterChoice parseMonsterString(std::string_view monsters);

// The monsters of one battle: every id of a chain, or for a "_" list the one at `pick` (taken modulo the
// count, so any random number will do). Empty means there is no battle to fight.
std::vector<MonsterName> monstersToFight(const MonsterChoice& choice, int pick);
