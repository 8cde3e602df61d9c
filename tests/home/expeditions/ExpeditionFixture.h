#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/store/Store.h"
#include "home/HomeState.h"
#include "tests/support/StoreFolder.h"

// A home state with the fixed tables and a store folder of its own: items typed and weighed as a
// test sets them, characters obtained by id.
class ExpeditionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = testing_support::freshStoreFolder("expeditions");
    state.WuPinNum = kHomeItemCount;
    state.SH_WP.assign(kHomeItemCount, JiaoYiDATA{-1, 0});
    state.setSiteTimes();
    state.setToolTable();
    state.XiaMuWuPin();
    state.buildFixedTables();
    state.RW_order = home_tables::kListingOrder;
    for (RenWuDATA& r : state.RW_DATA) r.TanSuo_ID = -1;
  }
  void TearDown() override { testing_support::dropStoreFolder(folder); }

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
    state.TS_ShouHuo[row] = {id, site, minimum, minimum, chance};
  }

  static engine::Store& defaults() { return engine::Store::select(); }
  static int tongji(const std::string& key) { return engine::Store::select("tongji.xml").getInt(key, 0); }

  std::filesystem::path folder;
  HomeState state;
};

// Draws that always give the same end of the range.
inline int lowestDraw(int low, int) {
  return low;
}
inline int highestDraw(int, int high) {
  return high - 1;
}
