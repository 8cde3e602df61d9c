#pragma once

#include <memory>

#include "model/Monster.h"

// The monster catalogue: every monster id, built afresh on each call.
class MonsterList {
 public:
  // A new record for the id. An id without an entry gives the default record (the id, attack -1000, hit
  // delay 10, everything else zero or empty) and is logged once.
  static std::unique_ptr<Monster> getMonsterByName(MonsterName id);
  // The derived values of a record before its buffs: maximum blood, attack, speed, dodge and the two
  // further integers, shield and damage reduction 0. A null record gives all zeros.
  static MonsterCurrent initMonsterCurrent(const Monster* monster);
};
