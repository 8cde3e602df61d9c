#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/ContainerLoot.h"
#include "model/People.h"

// Who speaks a line of the map's dialogues and who the illusion tips name, apart from the panels.

// The party member a speaker code of 100 or more picks, by index: 101 the greatest first trait,
// 102 the greatest food per meal, 103 the smallest fifth trait, 104 anyone drawn at random but
// character 11; any other code the first member. A member whose id is exactly 11 never replaces
// the one chosen. 0 for an empty party.
size_t chooseSpeaker(int code, const std::vector<std::unique_ptr<People>>& party, const RangeDraw& draw);

// The portrait of a line: its own picture for code -1, the roster character's for 0 .. 99, the
// chosen member's for 100 and more.
std::string speakerPortrait(int code, const std::string& ownPortrait, const std::vector<std::unique_ptr<People>>& party,
                            const RangeDraw& draw);

// Character 11 alone does not hear lines of 11 or of a member chosen by rule.
bool skipsDialogueLine(int code, const std::vector<std::unique_ptr<People>>& party);

// The illusion party by slot as stored ("HUANJ_PEOPLE_0" ..), -1 ending the list.
struct IllusionTip {
  std::optional<PeopleName> named;  // the member the tip names
  int hurtSlot = -1;                // the slot marked hurt; -1 when nobody is
};
// The hurt one is the n-th member who is not character 11; with fewer such members nobody is
// hurt and the last of them is named.
IllusionTip illusionTip(const std::vector<PeopleName>& slots, int n);

// The first stored member of the real party who is not character 11.
std::optional<PeopleName> illusionSpeaker(const std::vector<PeopleName>& slots);

// The party as "RW_List" stores it: the ids joined by "_".
std::string rosterText(const std::vector<std::unique_ptr<People>>& party);
