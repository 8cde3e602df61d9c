/*
 * Tells at which step an episode goes on when its call to the market falls inside a listed window,
 * and sends character 10 there; sending sets the target that makes further queries answer nothing.
 */
#include "home/story/MarketCall.h"

#include "home/HomeState.h"

namespace {

constexpr int kMarketTarget = 40;
constexpr int kMarketPost = 4;
constexpr int kCalled = 10;
constexpr int kDescentPlace = 6;

struct CallWindow {
  int episode;
  int firstStep;
  int lastStep;
  int goesOnAt;
};

constexpr CallWindow kWindows[] = {
    {3, 111, 189, 129}, {5, 111, 189, 129}, {12, 111, 189, 129}, {17, 111, 189, 129}, {11, 301, 399, 350},
};

}  // namespace

std::optional<int> marketCallStep(const HomeState& state) {
  if (state.story.JQ_target == kMarketTarget) return std::nullopt;
  for (const CallWindow& window : kWindows) {
    if (state.story.JuQing_ID == window.episode && state.story.JQ_step >= window.firstStep &&
        state.story.JQ_step <= window.lastStep) {
      return window.goesOnAt;
    }
  }
  return std::nullopt;
}

void sendTenToMarket(HomeState& state) {
  state.story.JQ_target = kMarketTarget;
  state.workshop.XuanRen_SheShi = kMarketPost;
  RenWuDATA& called = state.RW_DATA[kCalled];
  // Must be worked out before place is overwritten below: from place 6 it is 1000 + 4 + 60 = 1064,
  // from anywhere else 1004.
  called.action = 1000 + kMarketPost + (called.place == kDescentPlace ? 60 : 0);
  called.place = called.post = kMarketPost;
}
