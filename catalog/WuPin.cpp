#include "catalog/WuPin.h"

#include <algorithm>
#include <iterator>

namespace {

// Items whose out-of-range level reads as level 9.
constexpr int kLevelNineItems[] = {180, 182, 183, 184, 189, 190, 191};
// Items that hold a switch: 0 up to level 8, 9999 at levels 9 and 10.
constexpr int kSwitchItems[] = {180, 183, 184, 189, 191};
constexpr float kSwitchOn = 9999;
constexpr int kSwitchLevel = 9;

bool among(const int* first, const int* last, int id) {
  return std::find(first, last, id) != last;
}

}  // namespace

float WuPin::getsq(int itemId, int level) {
  if (level < 0 || level > 10) {
    level = among(std::begin(kLevelNineItems), std::end(kLevelNineItems), itemId) ? kSwitchLevel : 0;
  }
  if (among(std::begin(kSwitchItems), std::end(kSwitchItems), itemId)) return level >= kSwitchLevel ? kSwitchOn : 0;
  return 0;
}
