/*
 * Writes the party's blood and buffs as one text and reads it back, matching members by position.
 * Two members may give "80,318-1+808-2_100": the first has 80 blood and two buffs, the second 100
 * and none.
 */
#include "map/PartyState.h"

#include "common/TextSplit.h"
#include "engine/base/Log.h"
#include "map/MapText.h"

std::string writePartyState(const std::vector<std::unique_ptr<People>>& party) {
  std::string text;
  for (size_t i = 0; i < party.size(); ++i) {
    const People& member = *party[i];
    text += engine::format("%d", member.blood);
    for (size_t j = 0; j < member.buffs.size(); ++j) {
      text += j == 0 ? "," : "+";
      text += engine::format("%d-%d", member.buffs[j].id, member.buffs[j].amountCount);
    }
    if (i + 1 < party.size()) text += "_";
  }
  return text;
}

std::vector<SavedMemberState> readPartyState(const std::string& text) {
  std::vector<SavedMemberState> states;
  for (const std::string& piece : splitText(text, "_")) {
    SavedMemberState state;
    std::vector<std::string> parts = splitText(piece, ",");
    // An empty or damaged number sets nothing.
    if (isIntegerText(parts[0])) {
      state.hasBlood = true;
      state.blood = textToInt(parts[0]);
    }
    if (parts.size() > 1) {
      for (const std::string& item : splitText(parts[1], "+")) {
        std::vector<std::string> fields = splitText(item, "-");
        // A buff without a readable id is dropped, and the member's other buffs are still read.
        if (fields.size() < 2 || !isIntegerText(fields[0])) continue;
        state.buffs.push_back({textToInt(fields[0]), textToInt(fields[1])});
      }
    }
    // Added even when nothing could be read, so later pieces keep their place in party order.
    states.push_back(std::move(state));
  }
  return states;
}
