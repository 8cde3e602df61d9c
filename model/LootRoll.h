#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/Prop.h"

// How loot groups turn into item lists and how containers keep what is left in them.

// A draw from `from` to `to` - 1, as the map's random number in a range gives it.
using RangeDraw = std::function<float(unsigned from, unsigned to)>;

// Rolls every drop of the group in order: a roll from 1 to 100 at most the drop's chance hits and
// sets (does not add) the item's count to a draw from the minimum to the maximum. Drops of items
// outside the list are passed over. `hit` tells whether any drop hit.
std::vector<Prop> rollLoot(const PropGroup& group, const std::vector<Prop>& emptyList, const RangeDraw& draw,
                           bool* hit = nullptr);

// The loot of a battle: nothing when no drop hits. A bonus battle gives item "C006" three more and
// items of grade "J" up to one more than their maximum.
std::vector<Prop> rollBattleLoot(const PropGroup& group, const std::vector<Prop>& emptyList, bool bonus,
                                 const RangeDraw& draw);

// Sets the counts a container's stored text names ("id,count" pieces joined by "_", with or
// without a trailing comma). Bad pieces and ids outside the list are passed over.
void applyContainerText(std::vector<Prop>& loot, const std::string& text);

// What a container is filled with ahead of its loot event: each drop's maximum, "id,max" pieces
// joined by "_", drops without a maximum left out.
std::string presetContainerText(const PropGroup& group);

// The loot group a random container picks from its list ("_g1_g2..."): one of the pieces after
// the first, 0 for an empty or bad piece.
int pickContainerGroup(const std::string& list, const RangeDraw& draw);

// The carried list as stored: "id,count" for every count above 0, joined by "_".
std::string carriedListText(const std::vector<Prop>& props);
