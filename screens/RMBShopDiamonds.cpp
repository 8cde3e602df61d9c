#include "screens/RMBShopDiamonds.h"

#include <algorithm>

#include "engine/base/Log.h"

int freeDiamondWait(int lastTaken, int now) {
  if (lastTaken <= 0 || lastTaken > now) return 0;
  const long long wait = static_cast<long long>(lastTaken) + kFreeDiamondSeconds - now;
  return static_cast<int>(std::max<long long>(wait, 0));
}

std::string countdownText(int seconds) {
  seconds = std::max(0, seconds);
  return engine::format("%d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}
