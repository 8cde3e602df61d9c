// How the pack's goods count when they come home: the spoils give the level-up materials in uses
// and a level-up asks pieces, so each use a party brings back must be a piece.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "catalog/ItemCells.h"
#include "catalog/WuPinTable.h"
#include "engine/io/SearchPaths.h"
#include "home/HomeState.h"
#include "home/HomeTables.h"
#include "tests/support/MemoryStores.h"
#include "tests/support/TestPaths.h"

namespace {

constexpr int kUsesCarried = 4;  // what one monster's spoils give of a material at most

class PackGoodsTest : public ::testing::Test, protected testing_support::MemorySave {
 protected:
  void SetUp() override {
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
    state.loadItems(readWuPinTable(ItemCells::load("qzr/wp_new.xml", kHomeItemCount)));
    state.buildFixedTables();
  }
  void TearDown() override { engine::SearchPaths::instance().reset(); }

  // Every material the level-ups from level 4 on ask for.
  std::set<int> levelUpMaterials() const {
    std::set<int> materials;
    for (int item : state.SJ_CaiLiao[0]) {
      if (item > 0) materials.insert(item);
    }
    return materials;
  }

  HomeState state{save};
};

TEST_F(PackGoodsTest, EveryLevelUpMaterialComesHomeOnePieceAUse) {
  const std::set<int> materials = levelUpMaterials();
  ASSERT_EQ(materials.size(), 18u);
  std::string carried;
  for (int item : materials)
    carried += (carried.empty() ? "" : "_") + std::to_string(item) + "," + std::to_string(kUsesCarried);
  stores.shelf().setString("WP_List", carried);
  (void)state.bringCarriedItemsHome();
  for (int item : materials) {
    EXPECT_FLOAT_EQ(state.WP_DATA[item].count, kUsesCarried) << item << " " << state.WP_DATA[item].name;
    EXPECT_EQ(state.WP_DATA[item].durability, 0) << item << ": no piece comes home part used";
  }
}

}  // namespace
