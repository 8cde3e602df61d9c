/*
 * Works out the wait for the free diamonds and its text: taken at 1000 and asked at 4600, 10800 s
 * remain, shown as "3:00:00".
 */
#include "screens/RMBShopDiamonds.h"

#include <algorithm>

#include "engine/base/Log.h"

int freeDiamondWait(int64_t lastTaken, int64_t now) {
  if (lastTaken <= 0 || lastTaken > now) return 0;
  return static_cast<int>(std::clamp<int64_t>(lastTaken + kFreeDiamondSeconds - now, 0, kFreeDiamondSeconds));
}

std::string countdownText(int seconds) {
  seconds = std::max(0, seconds);
  return engine::format("%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}
