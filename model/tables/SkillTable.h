#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "model/Buff.h"
#include "model/Skill.h"

enum class SkillColor : uint8_t { None, Red, Green, Purple, Yellow };

struct SkillRow {
  SkillId id;
  int32_t kind;
  Target target;
  int32_t damagePercent = 0;
  int32_t healPercent = 0;
  int32_t cost = 0;
  int32_t chance = 100;
  SkillColor color = SkillColor::None;
  int32_t startBuffs = 0;
  int32_t hpLinePercent = 0;
  int32_t hpLineAtStart = 0;
};

// One buff a skill applies, with the changes the skill makes to the buff table's record. Rows of one skill
// are listed in the order the skill applies them.
struct SkillBuffRow {
  SkillId skill;
  BuffId buff;
  int32_t targetKind = 0;  // 0 keeps the buff table's
  std::optional<int32_t> blood{};
  std::optional<int32_t> reduction{};
  std::optional<int32_t> attack{};
  std::optional<int32_t> speed{};
  std::optional<int32_t> dodge{};
  std::optional<BuffConsumptionMode> mode{};
  std::optional<int32_t> frames{};
  std::optional<int32_t> chance{};
};

std::span<const SkillRow> skillRows();
std::span<const SkillBuffRow> skillBuffRows();
