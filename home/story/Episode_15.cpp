/*
 * Assembles the ending from three blocks: the set-up and talk, the departures made by leaves, and
 * the closing rows. They are appended in the order of their steps, with the talk up to 245, the
 * departures from 255 to 315 and the closing from 315 to 350. The finished episode is built once
 * and shared by later calls.
 */
#include "common/SharedKeys.h"
#include "home/story/LateStoryRows.h"
#include "home/story/StoryEpisodes.h"

using namespace story;

namespace {

// The ending: the four companions talk, leave one by one, and the credits play.
constexpr int kRobber = 0;
constexpr int kHunter = 6;
constexpr int kPorter = 10;
constexpr int kWeaver = 29;

constexpr EpisodeSpeaker hunterSays{15, kHunter, 6};
constexpr EpisodeSpeaker weaverSays{15, kWeaver, 6};
constexpr EpisodeSpeaker robberSays{15, kRobber, 6};

// All four paths end at the same point by the camp's gate.
std::vector<StoryRow> leaves(int step, int figure, float seconds, std::vector<engine::Vec2> route) {
  // The common end is added here, so a caller passes just the start of a path and at most one
  // bend. The robber's single point {355, 429} becomes a path of four.
  route.insert(route.end(), {{395, 353}, {466, 321}, {558, 342}});
  return {restart(step, figure, 0), moves(step, figure, {rotateTo(0, 0), spline(seconds, std::move(route))})};
}

StoryEpisode build() {
  StoryEpisode e = episode(15, -10, StoryGate::A);
  // The points of the four placeAt rows are also the first points of the routes in departures, so
  // a figure moved here needs its route changed too.
  e.rows = {
      member(-9, StoryMember::Run, 1),
      member(-9, StoryMember::JuQingId, 15),
      menu(-9, false),
      member(-9, StoryMember::Target, -1),
      member(-9, StoryMember::DayHold, 0),
      placeAt(-9, kWeaver, 2, {376, 504}, 200),
      placeAt(-9, kPorter, 2, {410, 470}, 270),
      placeAt(-9, kRobber, 2, {355, 429}, 0),
      placeAt(-9, kHunter, 2, {315, 480}, 100),
      hunterSays(1, 1, 4),
      moves(45, kRobber, {rotateTo(0.2f, -20)}),
      robberSays(50, 2, 3),
      robberSays(90, 3, 2),
      hunterSays(120, 4, 2),
      weaverSays(150, 5, 2.5f),
      moves(160, kRobber, {rotateTo(0.3f, 0)}),
      weaverSays(185, 6, 3),
      robberSays(225, 7, 1),
      robberSays(245, 8, 2.5f),
  };
  // Each part is a list because leaves returns two rows; the weaver's line is wrapped in braces to
  // fit among them, and comes at 275, before the weaver sets off at 280.
  const std::vector<StoryRow> departures[] = {
      leaves(255, kRobber, 2.5f, {{355, 429}}),          {weaverSays(275, 9, 1)},
      leaves(280, kWeaver, 3, {{376, 504}, {374, 425}}), leaves(300, kHunter, 4, {{315, 480}, {348, 414}}),
      leaves(315, kPorter, 4, {{410, 470}, {355, 429}}),
  };
  for (const std::vector<StoryRow>& part : departures) e.rows.insert(e.rows.end(), part.begin(), part.end());
  // The first row shares step 315 with the porter's departure. At 350 the stored values and the
  // red dot come before the end row, which closes the run.
  const StoryRow closing[] = {
      credits(315, 317),
      banner(320, "JuQing_15_s_10"),
      endingPanel(350),
      keyString(350, shared_keys::kMap1SwitchZuzhou, ""),
      keyInt(350, shared_keys::kMapJD, 5),
      redDot(350, "hongdian_xm", true),
      end(350, true),
  };
  e.rows.insert(e.rows.end(), std::begin(closing), std::end(closing));
  return e;
}

}  // namespace

const StoryEpisode& episode15() {
  static const StoryEpisode episode = build();
  return episode;
}
