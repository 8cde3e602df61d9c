#pragma once

#include <array>

// Ids of the third table that its map lists but that wait for their templates: they answer not
// found, as ids without a script do.
inline constexpr std::array<int, 32> kPendingThirdTableIds{
    10019, 10020, 10021, 10022, 10023, 10024, 10025, 10026,                              // coffins
    10328, 10329, 10330, 10331, 10332, 10333, 10334, 10335, 10336, 10337, 10338,         // coffins
    10083, 10084, 10087, 10099, 10100, 10101, 10102, 10103, 10104, 10105, 10106, 10107,  // broken doors
    11019,                                                                               // step-on trap
};
