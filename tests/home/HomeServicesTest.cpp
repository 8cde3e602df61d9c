/*
 * Checks, without building a scene, which OpenUI_ID number each service panel records on opening
 * and closing, which panels refuse to open over another, and when a notice counts as new.
 */
#include <gtest/gtest.h>

#include "home/HomeState.h"
#include "home/services/HomeServices.h"
#include "tests/home/RecordingPanelOwner.h"

namespace {

using testing_support::RecordingPanelOwner;

TEST(HomeServices, EachPanelRecordsItsNumbersAndTheGuardedOnesWaitForAnOpenPanel) {
  struct Case {
    HomeService service;
    int opened;
    int closed;
    bool waits;
  };
  const Case cases[] = {
      {HomeService::Options, 12, 21, false}, {HomeService::RMBShop, 16, 16, true},
      {HomeService::ChengJiu, 18, 16, true}, {HomeService::GongGao, 23, 23, false},
      {HomeService::HuoDong, 20, 20, false}, {HomeService::LianDong, 24, 24, true},
  };
  for (const Case& c : cases) {
    HomeState state;
    RecordingPanelOwner owner(state);
    ASSERT_TRUE(openServicePanel(owner, state, c.service)) << c.opened;
    EXPECT_TRUE(state.panels.isOpenUI);
    EXPECT_EQ(state.panels.OpenUI_ID, c.opened);
    closeServicePanel(owner, c.service);
    EXPECT_FALSE(state.panels.isOpenUI);
    EXPECT_EQ(state.panels.OpenUI_ID, c.closed);

    // With the divination panel open.
    owner.OpenUI_Edit(22, true);
    // A waiting panel is refused and leaves 22 in place, so the open panel's number survives; the
    // others open over it and put in their own, such as 12 for Options.
    EXPECT_EQ(openServicePanel(owner, state, c.service), !c.waits) << c.opened;
    EXPECT_EQ(state.panels.OpenUI_ID, c.waits ? 22 : c.opened);
  }
}

// The comparison is by text alone, and an empty notice is not new even after an old one.
TEST(HomeServices, TheNoticeIsNewUntilItsTextHasBeenShown) {
  EXPECT_TRUE(noticeIsNew("Maintenance tonight", ""));
  EXPECT_TRUE(noticeIsNew("Maintenance tonight", "Old news"));
  EXPECT_FALSE(noticeIsNew("Maintenance tonight", "Maintenance tonight"));
  EXPECT_FALSE(noticeIsNew("", ""));
  EXPECT_FALSE(noticeIsNew("", "Old news"));
}

}  // namespace
