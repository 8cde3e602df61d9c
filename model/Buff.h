#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A buff number. Saved party state keeps only the id and amountCount of each held buff and rebuilds the rest
// from the buff table, so an id must keep its meaning across versions.
using BuffId = int32_t;

// How a buff runs out, and which counter it uses.
enum class BuffConsumptionMode : int32_t {
  Frames = 1,   // frameCount, battle frames
  Amount = 2,   // amountCount, map updates
  Actions = 3,  // actionCount, the holder's battle actions
  Once = 4,
  Lasting = 5,
};

// The effect kinds a buff's effect block lists.
enum class BuffExplainType : int32_t {
  Blood = 1,
  Reduction = 2,
  Attack = 3,
  Speed = 4,
  Dodge = 5,
  Extra = 6,
  TypeBonus = 7,
  Control = 8,
};

// The battle acts on WildSwing alone; the other controls take effect through the buff id.
enum class BuffControlType : int32_t {
  Stun = 1,
  GaugeReset = 2,
  Taunt = 3,
  Cover = 5,
  Hunger = 6,
  Reflect = 8,
  WildSwing = 9,
};

// What a buff does while held. The per-type values follow the monster-type order 1, 2, 4, 3.
struct BuffExplain {
  std::vector<BuffExplainType> types;
  int32_t bloodValue = 0;
  int32_t reductionValue = 0;
  int32_t attackValue = 0;
  int32_t speedValue = 0;
  int32_t dodgeValue = 0;
  int32_t extraValue = 0;
  int32_t attackVsType1 = 0;
  int32_t attackVsType2 = 0;
  int32_t attackVsType4 = 0;
  int32_t attackVsType3 = 0;
  int32_t reductionVsType1 = 0;
  int32_t reductionVsType2 = 0;
  int32_t reductionVsType4 = 0;
  int32_t reductionVsType3 = 0;
  std::vector<BuffControlType> controls;

  // The empty block every table entry starts from.
  static BuffExplain create() { return {}; }

  bool operator==(const BuffExplain&) const = default;
};

// A timed or lasting effect on a party member or a monster. Only the buff table fills one from scratch.
struct Buff {
  std::string iconPath;
  BuffId id = 0;
  int32_t targetKind = 0;  // who receives it when a battle gives it: 5 monster, 7 giver, 13 the one aimed at
  BuffExplain explain;
  BuffConsumptionMode consumptionMode = BuffConsumptionMode::Actions;
  int32_t frameCount = 0;
  int32_t actionCount = 0;
  int32_t amountCount = 0;
  int32_t chance = 0;     // percent chance to take hold when a battle gives it
  bool inBattle = false;  // acts and shows its icon in battle; false for the map's own effects
  bool keptAfterBattle = false;
  bool harmful = false;  // a cleansing skill or item takes it off, and wards keep it away
  int32_t poison = 0;    // 1: a poison, the immunity group that buff 807 and the shield keep off
  int32_t atBattleStart = 0;

  // Stores the mode, clears the three counters and puts `count` in the mode's own counter (modes 1 to 3);
  // the other modes keep all three at 0.
  void setConsumptionMode(BuffConsumptionMode mode, int count);
  // For the modes without a counter (Once, Lasting): the counters stay as they are.
  void setConsumptionMode(BuffConsumptionMode mode) { consumptionMode = mode; }

  bool operator==(const Buff&) const = default;
};
