/*
 * Pairs group ids with monster strings; a row that omits lootGroup gets -1.
 */
#pragma once

#include <cstdint>
#include <span>

struct MonsterGroupRow {
  int32_t groupId;
  const char* monsters;
  int32_t lootGroup = -1;
};

std::span<const MonsterGroupRow> monsterGroupRows();
