#pragma once

#include <array>

#include "home/HomeRecords.h"

class HomeState;

// What the courier from the valley town brings on a visit: item 22 up to 70 (20 more when 60 or
// more are held), items 16 and 17 up to 3 and 2, and six of item 57 on the second visit. The
// entries are filled from the first on; the rest hold item -1.
std::array<JiaoYiDATA, 5> songGift(const HomeState& state, bool secondVisit);
