/*
 * Lends the item table to a screen as a copy and later folds the result back in. open records the
 * starting counts in CK_count, and merge needs them and clears them, so one open allows one merge.
 */
#include "home/economy/Warehouse.h"

#include <algorithm>
#include <cmath>

#include "home/HomeSave.h"
#include "screens/WuPinRules.h"

namespace warehouse {

std::vector<WuPinDATA> open(HomeState& state) {
  state.CK_count.assign(static_cast<size_t>(state.WuPinNum), 0);
  for (int i = 0; i < state.WuPinNum; ++i) state.CK_count[i] = static_cast<int>(state.WP_DATA[i].count);
  return {state.WP_DATA.begin(), state.WP_DATA.begin() + state.WuPinNum};
}

bool merge(HomeState& state, const std::vector<WuPinDATA>& screenRows) {
  if (state.CK_count.empty()) return false;
  const int rows =
      std::min({state.WuPinNum, static_cast<int>(screenRows.size()), static_cast<int>(state.CK_count.size())});
  for (int i = 0; i < rows; ++i) {
    const float a = screenRows[i].count;
    const float b = state.WP_DATA[i].count;
    const float c = static_cast<float>(state.CK_count[i]);
    state.WP_DATA[i] = screenRows[i];
    // Opened at 10, left at 7 by the screen and raised to 12 by the home, the count becomes 7 + 12
    // - 10 = 9. The home's count is read before the row is overwritten, and the other fields come
    // from the screen.
    state.WP_DATA[i].count = std::max(0.0f, std::trunc(a + b - c));
  }
  state.CK_count.clear();
  state.save().setItemList("WP_Sum", wupin::countList(state.WP_DATA, state.WuPinNum));
  state.save().setItemList("WP_LV", wupin::levelList(state.WP_DATA, state.WuPinNum));
  state.save().setItemList("WP_EXP", wupin::expList(state.WP_DATA, state.WuPinNum));
  std::string durabilities;
  for (int i = 0; i < state.WuPinNum; ++i) durabilities += std::to_string(state.WP_DATA[i].durability) + ",";
  state.save().setItemList("WP_NJ", durabilities);
  return true;
}

}  // namespace warehouse
