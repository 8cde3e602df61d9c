#include "common/SharedKeys.h"
#include "home/story/StoryEpisodes.h"
#include "home/story/VisitorScenes.h"

using namespace story;
using namespace story_visits;

namespace {

// The courier brings the cook (20) and the herbalist (28) to the camp.
constexpr int kCourier = storyFigure(5);
constexpr int kCook = 20;
constexpr int kHerbalist = 28;
constexpr int kIndex = 4;

constexpr EpisodeSpeaker says{10, kCourier, kIndex};

// The newcomers walk the long way down after the porter, to the corner by the gate.
std::vector<engine::Vec2> toTheGate(std::initializer_list<engine::Vec2> lead) {
  std::vector<engine::Vec2> route = downTheMap(lead);
  route.push_back({587, 344});
  return route;
}

StoryEpisode build() {
  StoryEpisode e = episode(10, -10, StoryGate::A);
  e.rows = {
      grant(-9, 1, -1, "shijian"),
      member(-9, StoryMember::Run, 1),
      member(-9, StoryMember::JuQingId, 6),
      menu(-9, false),
      member(-9, StoryMember::Target, -1),
      member(-9, StoryMember::DayHold, 0),
      placeAt(-9, kCourier, 2, {554, 870}, 130),
      // The two newcomers keep the figures they may already have on the map.
      placeIfMissing(-9, kCook, 2, {529, 931}, 135),
      placeIfMissing(-9, kHerbalist, 2, {504, 892}, 130),
      placeIfMissing(1, kPorter, 3, {0, 0}, 0),
      moves(1, kPorter, {spline(1.2f, {{728, 874}, {610, 870}}), rotateTo(0.2f, -90), call(FigureCall::Beibaozhanli)}),
      counter(1, 30),
      says(30, 1, 2),
      moves(35, kCourier, {rotateTo(0.2f, 90)}),
      moves(36, kHerbalist, {rotateTo(0.3f, 90)}),
      moves(38, kCook, {rotateTo(0.2f, 90)}),
      loopFrames(58, kPorter, 105, 171),
      loop(63, kPorter, 5),
      says(70, 2, 2),
      says(100, 3, 2.5f),
      says(135, 4, 2.5f),
      says(170, 5, 3),
      says(210, 6, 3),
      says(250, 7, 3),
      stopActions(270, kCourier),
      moves(270, kCourier, {rotateTo(0, 0), spline(5, {{576, 870}, {570, 997}, {560, 1131}, {549, 1273}})}),
      loop(270, kCourier, 0),
      stopActions(280, kPorter),
      moves(280, kPorter, {spline(7, downTheMap({{610, 870}, {525, 873}, {466, 846}}))}),
      loop(280, kPorter, 3),
      banner(280, "JuQing_10_s_10"),
      banner(295, "JuQing_10_s_11"),
      restart(295, kHerbalist, 0),
      moves(295, kHerbalist, {spline(7, toTheGate({{504, 892}, {433, 870}}))}),
      restart(305, kCook, 0),
      moves(305, kCook, {spline(7, toTheGate({{529, 931}, {448, 885}}))}),
      banner(315, "JuQing_10_s_12"),
      redDot(315, "hongdian_xm", true),
      obtain(330, kCook, 2),
      obtain(330, kHerbalist, 2),
      achievement(330, 13, 2, 3),
      keyInt(330, shared_keys::kMapJD, 3),
      // Last, so that what the step takes is forgotten with the run.
      end(330, false),
  };
  return e;
}

}  // namespace

const StoryEpisode& episode10() {
  static const StoryEpisode episode = build();
  return episode;
}
