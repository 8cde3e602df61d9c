#pragma once

// Switches that the second map's stone piles set and its tomb owner's coffins read.

// Every pile searched sets the lowest of these still clear, so their count is the piles searched.
inline constexpr const char* kSecondMapPilesCounted[] = {"map2_switch_shidui_001", "map2_switch_shidui_002",
                                                         "map2_switch_shidui_003", "map2_switch_shidui_004"};
inline constexpr const char* kSecondMapGuardianBeaten = "map2_switch_oskarn_guai";
