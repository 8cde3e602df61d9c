#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/People.h"

// What the saved party text keeps of one member: its blood and the buffs it holds, each with its
// amount counter. A piece without blood leaves the member's own.
struct SavedMemberState {
  bool hasBlood = false;
  int blood = 0;
  struct HeldBuff {
    BuffId id = 0;
    int amountCount = 0;
  };
  std::vector<HeldBuff> buffs;
};

// "blood,id-count+id-count" per member, joined by "_" in party order.
std::string writePartyState(const std::vector<std::unique_ptr<People>>& party);
// One entry per "_" piece of the text, so an empty text gives one entry without blood.
std::vector<SavedMemberState> readPartyState(const std::string& text);
