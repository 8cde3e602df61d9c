#pragma once

#include <cstdint>
#include <span>

#include "model/Buff.h"

enum BuffFlag : uint8_t {
  kBuffInBattle = 1,
  kBuffKept = 2,
  kBuffHarmful = 4,
  kBuffPoison = 8,
  kBuffAtStart = 16,
};

// Where an effect's value goes; each slot but Control is one value of the effect block.
enum class BuffSlot : uint8_t {
  None,
  Blood,
  Reduction,
  Attack,
  Speed,
  Dodge,
  Extra,
  AttackVsType1,
  AttackVsType2,
  AttackVsType4,
  AttackVsType3,
  ReductionVsType1,
  ReductionVsType2,
  ReductionVsType4,
  ReductionVsType3,
  Control,  // value: the control kind, 0 for a control block that lists none
};

struct BuffEffect {
  BuffSlot slot = BuffSlot::None;
  int32_t value = 0;
  bool listed = true;  // false: the value is stored without its kind, so it has no effect
};

struct BuffRow {
  BuffId id;
  const char* icon;  // word of "battle/buff/<word>.png"; "" for no icon
  int32_t targetKind;
  BuffConsumptionMode mode;
  int32_t count;  // the mode's counter; for Lasting, the action count between two blood changes
  uint8_t flags;
  BuffEffect effects[2];
  int32_t chance = 100;
};

std::span<const BuffRow> buffRows();
