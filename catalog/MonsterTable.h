#pragma once

#include <cstdint>
#include <span>

#include "catalog/TableValues.h"

namespace catalog {

// A row with no skills that still starts the battle with one counter carries it as its lone
// counter; kNoCounter means none.
inline constexpr int kNoCounter = kKeep;

// A change to one buff inside a copied skill; slot 1 is the skill's first buff.
struct MonsterBuffChange {
  int slot;
  int id = kKeep;
  int recipient = kKeep;
  int effect1 = kKeep;
  int effect2 = kKeep;
  int effect3 = kKeep;
  int effect4 = kKeep;
  int effect5 = kKeep;
  // Buff::setConsumptionMode(setMode, setCount), or its one-argument form when setCount is kKeep.
  int setMode = kKeep;
  int setCount = kKeep;
  // Consumption fields written directly, leaving the other counters alone.
  int directMode = kKeep;
  int directActionCounter = kKeep;
  int chance = kKeep;
  int addEffectKind = kKeep;  // appended even when the buff already lists it
};

// One skill copied from the skill table, with the fields the monster changes on its copy.
struct MonsterSkillEntry {
  int id;
  int kind = kKeep;
  int target = kKeep;
  int power = kKeep;
  int heal = kKeep;
  int cooldown = kKeep;
  int threshold = kKeep;
  std::span<const MonsterBuffChange> buffs = {};
  int counter = 0;  // actions since last use at the start of a battle
};

struct MonsterSounds {
  int attack;
  int selfSkill;
};

struct MonsterAnimations {
  int idle;
  int attack;
  int selfSkill;
};

struct MonsterOffset {
  float x;
  float y;
};

struct MonsterTint {
  uint8_t r, g, b;  // (0, 0, 0) shows as white
};

struct MonsterRow {
  int id;
  const char* nameKey;
  int type;
  int maxBlood;
  int blood;
  int attack;
  int speed;
  int dodge;
  int escape;
  int lootGroup;
  int attackTarget;
  MonsterSounds sounds;
  MonsterAnimations animations;
  int lowBloodSkill;  // index into skills, -1 none
  MonsterOffset offset;
  float scale;
  MonsterTint tint;
  const char* cryFolder;
  int startBuffs;
  std::span<const MonsterSkillEntry> skills;
  int loneCounter;
};

// The row of a monster id, or nullptr.
const MonsterRow* findMonsterRow(int id);
// Every row, by ascending id.
std::span<const MonsterRow> monsterRows();

}  // namespace catalog
