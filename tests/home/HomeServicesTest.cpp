#include <gtest/gtest.h>

#include "home/HomePanelOwner.h"
#include "home/HomeState.h"
#include "home/services/HomeServices.h"

namespace {

// The scene's bookkeeping without a scene: each recorded number lands in the state.
class RecordingOwner : public HomePanelOwner {
 public:
  explicit RecordingOwner(HomeState& state) : state(state) {}
  void OpenUI_Edit(int number, bool open) override {
    state.isOpenUI = open;
    state.OpenUI_ID = number;
  }
  void OpenAC(engine::Node*) override {}
  void SetWuPins(int, int64_t, const std::string&) override {}
  std::string Loadtext(const std::string& key) const override { return key; }
  void ERR_Text(const std::string&, const engine::Vec2&, float) override {}
  void Openhelp(int, const std::string&) override {}
  void Callsound(int) override {}
  void closePanel(engine::Node*) override {}
  void TongJi(const std::string&, int) override {}
  bool addAchievement(int, int) override { return false; }
  void ChengJiuMsgbox(float) override {}

  HomeState& state;
};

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
    RecordingOwner owner(state);
    ASSERT_TRUE(openServicePanel(owner, state, c.service)) << c.opened;
    EXPECT_TRUE(state.isOpenUI);
    EXPECT_EQ(state.OpenUI_ID, c.opened);
    closeServicePanel(owner, c.service);
    EXPECT_FALSE(state.isOpenUI);
    EXPECT_EQ(state.OpenUI_ID, c.closed);

    // With the divination panel open.
    owner.OpenUI_Edit(22, true);
    EXPECT_EQ(openServicePanel(owner, state, c.service), !c.waits) << c.opened;
    EXPECT_EQ(state.OpenUI_ID, c.waits ? 22 : c.opened);
  }
}

TEST(HomeServices, TheNoticeIsNewUntilItsTextHasBeenShown) {
  EXPECT_TRUE(noticeIsNew("Maintenance tonight", ""));
  EXPECT_TRUE(noticeIsNew("Maintenance tonight", "Old news"));
  EXPECT_FALSE(noticeIsNew("Maintenance tonight", "Maintenance tonight"));
  EXPECT_FALSE(noticeIsNew("", ""));
  EXPECT_FALSE(noticeIsNew("", "Old news"));
}

}  // namespace
