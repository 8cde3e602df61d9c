#pragma once

#include <vector>

#include "home/HomeState.h"

// The warehouse screen works on a copy of the item table while the home's timers keep changing
// counts; its close merges both sides' changes.
namespace warehouse {

// The rows the screen gets; the counts at opening are kept for the merge.
std::vector<WuPinDATA> open(HomeState& state);

// Copies the screen's rows back with each count the opening's plus both sides' changes (never
// below 0), and rewrites the four per-item lists. False, changing nothing, when the warehouse
// was not open (a second close).
bool merge(HomeState& state, const std::vector<WuPinDATA>& screenRows);

}  // namespace warehouse
