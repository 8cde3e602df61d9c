#include "home/story/StoryEpisodes.h"
#include "home/story/VisitorScenes.h"

using namespace story;
using namespace story_visits;

namespace {

// The courier from the valley town; "JQ_Song" tells the first visit (0) from the second.
constexpr int kCourier = storyFigure(5);
constexpr int kIndex = 6;

// Before the gift the second visit reads 1, after it 2.
StoryRow firstVisit(StoryRow r, int song) {
  return when(keyIs("JQ_Song", RowCondition::Test::Equals, song), std::move(r));
}
StoryRow secondVisit(StoryRow r, int song) {
  return when(keyIs("JQ_Song", RowCondition::Test::NotEquals, song), std::move(r));
}

// Speech of the first visit's key, or of the second visit's (ten on).
std::vector<StoryRow> says(int step, int line, float seconds, int songOfFirstVisit) {
  constexpr EpisodeSpeaker courier{9, kCourier, kIndex};
  return {firstVisit(courier(step, line, seconds), songOfFirstVisit),
          secondVisit(courier(step, line + 10, seconds), songOfFirstVisit)};
}

StoryEpisode build() {
  StoryEpisode e = episode(9, -5, StoryGate::B);
  e.replays = false;
  e.rows = join({
      opens(1, 5),
      arrives(1, kCourier, 0.5f, kFromTheTop, true),
      says(45, 1, 2.5f, 0),
      waitsForThePorter(63, kCourier),
      meetsThePorter(201, kCourier),
      says(205, 2, 3, 0),
      says(239, 3, 3, 0),
      says(275, 4, 3, 0),
      {songGift(290), pause(290, {kCourier, kPorter}), resume(295, {kCourier, kPorter})},
      says(295, 5, 3, 1),
      {secondVisit(member(295, StoryMember::MarketClock, 6000), 1), secondVisit(reveal(295, "jishi"), 1),
       secondVisit(redDot(295, "hongdian_js", true), 1)},
      says(330, 6, 2, 1),
      leaves(340, kCourier, kToTheTop),
      porterGoesHome(350),
      {end(350, false, false)},
  });
  return e;
}

}  // namespace

const StoryEpisode& episode9() {
  static const StoryEpisode episode = build();
  return episode;
}
