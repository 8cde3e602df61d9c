#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/Prop.h"

// How containers keep what is left in them and how a random container picks its loot group.

// A draw from `from` to `to` - 1, as the map's random number in a range gives it.
using RangeDraw = std::function<float(unsigned from, unsigned to)>;

// Sets the counts a container's stored text names ("id,count" pieces joined by "_", with or
// without a trailing comma). Bad pieces and ids outside the list are passed over.
void applyContainerText(std::vector<Prop>& loot, const std::string& text);

// What a container is filled with ahead of its loot event: each drop's maximum, "id,max" pieces
// joined by "_", drops without a maximum left out.
std::string presetContainerText(const PropGroup& group);

// The loot group a random container picks from its list ("_g1_g2..."): one of the pieces after
// the first, 0 for an empty or bad piece.
int pickContainerGroup(const std::string& list, const RangeDraw& draw);
