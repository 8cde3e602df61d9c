/*
 * Picks who speaks a line, which portrait goes with it and whom an illusion tip names, from the
 * party or from stored slots. A portrait code of 100 or more goes through the speaker choice
 * first. Character 11 is tested in two ways, by the raw id and by the character peopleCharacter
 * gives for an id, and the two must not be swapped.
 */
#include "model/DialogueRules.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace {

constexpr int kLoneCharacter = 11;

bool isLoneCharacter(PeopleName id) {
  return peopleCharacter(id) == kLoneCharacter;
}

std::string portraitOf(int character) {
  return engine::format("battle/people_img/people_img_%d.png", character);
}

}  // namespace

size_t chooseSpeaker(int code, const std::vector<std::unique_ptr<People>>& party, const RangeDraw& draw) {
  size_t chosen = 0;
  // The 0 returned here is not a valid index, so a caller has to check for an empty party itself,
  // as speakerPortrait does.
  if (party.empty()) return chosen;
  if (code == 104) {
    // Drawing goes on until someone but character 11 comes up, so there has to be one.
    const bool anyOther =
        std::any_of(party.begin(), party.end(), [](const auto& m) { return !isLoneCharacter(m->id); });
    const bool walked = std::any_of(party.begin(), party.end(), [](const auto& m) { return m->id != kLoneCharacter; });
    if (!anyOther || !walked) return chosen;
    while (true) {
      const size_t index = static_cast<size_t>(draw(0, static_cast<unsigned>(party.size())));
      if (index < party.size() && !isLoneCharacter(party[index]->id)) return index;
    }
  }
  for (size_t i = 0; i < party.size(); ++i) {
    const People& m = *party[i];
    const People& best = *party[chosen];
    if (m.id == kLoneCharacter) continue;
    // The comparisons are strict, so a tie keeps the earlier member: for code 101, first traits of
    // 5, 8 and 8 pick index 1. Codes without a rule here never replace index 0.
    const bool better = (code == 101 && m.traits[0] > best.traits[0]) ||
                        (code == 102 && m.foodPerMeal > best.foodPerMeal) ||
                        (code == 103 && m.traits[4] < best.traits[4]);
    if (better) chosen = i;
  }
  return chosen;
}

std::string speakerPortrait(int code, const std::string& ownPortrait, const std::vector<std::unique_ptr<People>>& party,
                            const RangeDraw& draw) {
  if (code < 0) return ownPortrait;
  if (code < 100) return portraitOf(code);
  if (party.empty()) return std::string();
  return portraitOf(peopleCharacter(party[chooseSpeaker(code, party, draw)]->id));
}

bool skipsDialogueLine(int code, const std::vector<std::unique_ptr<People>>& party) {
  return party.size() == 1 && isLoneCharacter(party[0]->id) && (code == kLoneCharacter || code >= 100);
}

IllusionTip illusionTip(const std::vector<PeopleName>& slots, int n) {
  IllusionTip tip;
  int left = n;
  // Only the first six slots count. The slot index includes character 11 while the countdown does
  // not: with character 11 in slot 1 and others in slots 0 and 2, n = 2 marks slot 2.
  for (size_t k = 0; k < slots.size() && k < 6 && slots[k] != -1; ++k) {
    if (isLoneCharacter(slots[k])) continue;
    tip.named = slots[k];
    // An n of 0 or less never counts down to 0, so nobody is hurt and the last member found is
    // named.
    if (--left == 0) {
      tip.hurtSlot = static_cast<int>(k);
      break;
    }
  }
  return tip;
}

std::optional<PeopleName> illusionSpeaker(const std::vector<PeopleName>& slots) {
  for (size_t k = 0; k < slots.size() && k < 6 && slots[k] != -1; ++k) {
    if (!isLoneCharacter(slots[k])) return slots[k];
  }
  return std::nullopt;
}

std::string rosterText(const std::vector<std::unique_ptr<People>>& party) {
  std::string text;
  for (const auto& member : party) {
    if (!text.empty()) text += "_";
    text += std::to_string(member->id);
  }
  return text;
}
