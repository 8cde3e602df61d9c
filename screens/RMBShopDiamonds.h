#pragma once

#include <cstdint>
#include <string>

// How the shop gives diamonds: a few free ones every few hours of the game's clock, and some for
// each rewarded advert watched to the end.
inline constexpr int kFreeDiamonds = 20;
inline constexpr int kFreeDiamondSeconds = 4 * 3600;
inline constexpr int kAdvertDiamonds = 10;

// Seconds until the free diamonds can be taken again, 0 when they can now. A time taken later than
// now (a clock turned back) does not lock them: they can be taken.
int freeDiamondWait(int64_t lastTaken, int64_t now);
// "H:MM:SS".
std::string countdownText(int seconds);
