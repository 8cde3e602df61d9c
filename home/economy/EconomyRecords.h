#pragma once

#include <array>

#include "home/economy/WorkshopTables.h"

// One row of the recipe table as the home holds it: the fixed row and its unlock state.
struct ZZ_Recipe {
  int product = 0;
  int yield = 0;
  std::array<workshop_tables::Material, kRecipeMaterials> materials{};
  int state = 0;  // 0 locked, 1 unlocked and not yet seen craftable, 2 seen
  int facility = 0;
  bool news = false;  // state 1 and craftable: the panel marks it
};

// The production job of one facility.
struct ZZ_Job {
  int worker = -1;
  std::array<workshop_tables::Material, kRecipeMaterials> materials{};
  int product = -1;  // -1 no job
  int units = 0;     // 0 no job; 999 a batch
  int progress = 0;  // +200 per advancing frame
  int yield = 0;
  int recipe = 0;
  bool flag = false;
};

// One merchant type's plan of the day.
struct LF_PlanEntry {
  bool done = false;
  int tick = 9999;  // 9999 no visit today
};
