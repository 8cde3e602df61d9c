#pragma once

#include <gtest/gtest.h>

#include "home/HomeState.h"
#include "tests/support/MemoryStores.h"

// A home state with the fixed tables on stores in memory: items typed and weighed as a test sets
// them, characters obtained by id.
class ExpeditionTest : public ::testing::Test, protected testing_support::MemorySave {
 protected:
  void SetUp() override {
    state.WuPinNum = kHomeItemCount;
    state.merchants.SH_WP.assign(kHomeItemCount, JiaoYiDATA{-1, 0});
    state.setSiteTimes();
    state.setToolTable();
    state.XiaMuWuPin();
    state.buildFixedTables();
    state.RW_order = home_tables::kListingOrder;
    for (RenWuDATA& r : state.RW_DATA) r.TanSuo_ID = -1;
  }
  void obtain(std::initializer_list<int> ids, int site = -1) {
    for (int id : ids) {
      state.RW_DATA[id].obtained = 1;
      state.RW_DATA[id].TanSuo_ID = site;
    }
  }
  void hold(int id, float count, const char* type = "A", int weight = 0, int uses = 1) {
    WuPinDATA& item = state.WP_DATA[id];
    item.count = count;
    item.type = type;
    item.weight = weight;
    item.unitsPerStack = uses;
  }
  void yieldRow(int row, int id, int site, int minimum, float chance) {
    state.sites.TS_ShouHuo[row] = {id, site, minimum, minimum, chance};
  }

  testing_support::MemoryStores::Shelf defaults() { return stores.shelf(); }
  int tongji(const std::string& key) { return stores.getInt("tongji.xml", key, 0); }

  HomeState state{save};
};

// Draws that always give the same end of the range.
inline int lowestDraw(int low, int) {
  return low;
}
inline int highestDraw(int, int high) {
  return high - 1;
}
