/*
 * Lists the courier's gift from the counts held now; it changes nothing in the state itself.
 */
#include "home/story/SongGift.h"

#include "home/HomeState.h"

std::array<JiaoYiDATA, 5> songGift(const HomeState& state, bool secondVisit) {
  std::array<JiaoYiDATA, 5> gift;
  // At most four entries get filled, so the last stays at -1.
  gift.fill({-1, 0});
  size_t next = 0;
  const auto add = [&](int id, float amount) { gift[next++] = {id, amount}; };
  const float rations = state.count(22);
  add(22, rations >= 60 ? 20 : (70 - rations) / 10 * 10);
  if (state.count(16) < 3) add(16, 3 - state.count(16));
  if (state.count(17) < 2) add(17, 2 - state.count(17));
  if (secondVisit) add(57, 6);
  return gift;
}
