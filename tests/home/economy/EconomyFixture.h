#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "engine/base/Log.h"
#include "home/HomeState.h"
#include "tests/support/MemoryStores.h"

namespace economy_testing {

// Draws handed out in order (each checked against its range); past the script, the range's low end.
inline std::deque<int>& script() {
  static std::deque<int> values;
  return values;
}
inline int scriptedDraw(int low, int high) {
  if (script().empty()) return low;
  const int v = script().front();
  script().pop_front();
  EXPECT_TRUE(low == high ? v == 0 : v >= low && v < high) << v << " outside " << low << ".." << high;
  return v;
}

// A seeded generator with the game's draw contract.
inline std::mt19937& generator() {
  static std::mt19937 g;
  return g;
}
inline int seededDraw(int low, int high) {
  if (high <= low) return 0;
  return low + static_cast<int>(generator()() % static_cast<unsigned>(high - low));
}

// A home state with the item rows in use, on stores in memory.
class EconomyTest : public ::testing::Test, protected testing_support::MemorySave {
 protected:
  void SetUp() override {
    state.WuPinNum = kHomeItemCount;
    state.RenWuNum = kRosterCount;
    state.merchants.SH_WP.assign(kHomeItemCount, JiaoYiDATA{-1, 0});
    state.workshop.SheShi_RWID.fill(-1);
    state.LF_id = -1;
    script().clear();
    generator().seed(20261228);
  }
  testing_support::MemoryStores::Shelf defaults() { return stores.shelf(); }
  int tongji(const std::string& key) { return stores.getInt("tongji.xml", key, 0); }

  void hold(int id, float count) { state.WP_DATA[id].count = count; }

  HomeState state{save};
};

}  // namespace economy_testing
