/*
 * Checks that a handle bound to a named store reads and writes that store without disturbing which
 * store is selected. Handles and the plain selection share the same stores, so a test writes
 * through one and reads through the other. Each test works in its own fresh folder, dropped
 * afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/store/Store.h"
#include "tests/support/StoreFolder.h"

namespace {

using engine::Store;

class NamedStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { folder = testing_support::freshStoreFolder("named"); }
  void TearDown() override { testing_support::dropStoreFolder(folder); }

  std::filesystem::path folder;
};

TEST_F(NamedStoreTest, AKeptHandleReadsItsOwnStoreWhateverIsSelected) {
  const engine::NamedStore trips = Store::named("tansuo.xml");
  const engine::NamedStore defaults = Store::named();
  trips.setInt("n", 1);
  defaults.setInt("n", 2);
  // Selects a third store after both handles were made, so a handle that followed the selection
  // would read 3.
  Store::select("other").setInt("n", 3);
  EXPECT_EQ(trips.getInt("n"), 1);
  EXPECT_EQ(defaults.getInt("n"), 2);
  EXPECT_EQ(Store::select().getInt("n"), 2) << "the plain handle is the default store";
  EXPECT_EQ(Store::select("tansuo.xml").getInt("n"), 1);
}

TEST_F(NamedStoreTest, EveryCallGivesTheSelectionBack) {
  const engine::NamedStore map = Store::named("map1_UserDefault.xml");
  // The selection comes after the handle, so "chosen" must still be selected after every call
  // through map.
  Store::select("chosen");
  map.setString("s", "a");
  map.setBool("b", true);
  map.setFloat("f", 0.5f);
  map.setDouble("d", 0.25);
  EXPECT_EQ(Store::current().selectedName(), "chosen");
  EXPECT_EQ(map.getString("s"), "a");
  EXPECT_TRUE(map.getBool("b"));
  EXPECT_FLOAT_EQ(map.getFloat("f"), 0.5f);
  EXPECT_DOUBLE_EQ(map.getDouble("d"), 0.25);
  EXPECT_TRUE(map.hasKey("s"));
  map.removeKey("s");
  EXPECT_FALSE(map.hasKey("s"));
  map.flush();
  EXPECT_EQ(Store::current().selectedName(), "chosen");
  // A write that went to the selected store by mistake would leave "b" here, as only "s" is
  // removed.
  EXPECT_FALSE(Store::current().hasKey("b")) << "the selected store is untouched";
}

}  // namespace
