/*
 * Checks that game code which works on a named store puts the caller's selection back afterwards.
 * The selected store is shared by the whole program, so a call that left another one selected
 * would send the next plain read or write to the wrong file. A table of calls is run one by one,
 * with the selection set before and compared after each.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "battle/BattleSave.h"
#include "engine/store/Store.h"
#include "home/HomeSave.h"
#include "map/MapSave.h"
#include "scripts/ScriptChain.h"
#include "scripts/ScriptListForTQ.h"
#include "tests/support/StoreFolder.h"

namespace {

using engine::Store;

class StoreSelectionTest : public ::testing::Test {
 protected:
  // Each test gets an empty folder of its own, so the calls find no earlier values and leave none
  // behind.
  void SetUp() override { folder = testing_support::freshStoreFolder("selection"); }
  void TearDown() override { testing_support::dropStoreFolder(folder); }

  std::filesystem::path folder;
};

// Game calls that read or write stores other than the default one, and the scripts that once
// left their store selected: each names its own store and leaves the selection as it found it.
TEST_F(StoreSelectionTest, NoGameCallLeavesAnotherStoreSelected) {
  struct Call {
    const char* name;
    std::function<void()> run;
  };
  // The casts to void drop results on purpose: only the selection left behind counts, not the
  // value read.
  const Call calls[] = {
      {"HomeSave::setTanSuoInt", [] { HomeSave::game().setTanSuoInt("suangua_time", 3); }},
      {"HomeSave::tanSuoInt", [] { (void)HomeSave::game().tanSuoInt("suangua_time"); }},
      {"HomeSave::addTongJi", [] { HomeSave::game().addTongJi("jishi", 2); }},
      {"HomeSave::setMapString", [] { HomeSave::game().setMapString("map2", "map2_point", ""); }},
      {"HomeSave::defaultInt", [] { (void)HomeSave::game().defaultInt("Map_JD", 1); }},
      {"MapSave::setInt", [] { MapSave("map1").setInt("guancai_3_opened", 0); }},
      {"MapSave::markCoffinCounted", [] { (void)MapSave("map1").markCoffinCounted(4); }},
      {"MapSave::setFifthMapInt", [] { MapSave::setFifthMapInt("current_level", 2); }},
      {"MapSave::getSwitch", [] { (void)MapSave::getSwitch("map5_save_random_fly_open"); }},
      {"BattleSave::setBattleResult", [] { BattleSave::setBattleResult(3); }},
      {"ScriptSideEffects::setString", [] { ScriptSideEffects::setString("map3_UserDefault", "k", "a"); }},
      {"ScriptListForTQ::getgewujiguantype", [] { (void)ScriptListForTQ::getgewujiguantype(); }},
      {"ScriptListForTQ::getyuanquanjiguan", [] { ScriptListForTQ::getyuanquanjiguan(); }},
  };
  for (const Call& call : calls) {
    // Selected anew for each call, so that one call which leaves its own store selected does not
    // make the following ones fail too. None of the calls uses this name itself.
    Store::select("selected_by_the_caller");
    call.run();
    EXPECT_EQ(Store::current().selectedName(), "selected_by_the_caller") << call.name;
  }
}

}  // namespace
