/*
 * Builds the rows of episode 11 on the first request and hands out the same object afterwards.
 * Rows carry the step they belong to, and join merges single rows with the lists that the scene
 * helpers return. The run is set up at step -9, then the courier's talk, the envoy's visit and the
 * walk of the porter and the hunter follow, and one last row ends it. Several figures act at once,
 * so moving a row to another step also means checking the rows of the other figures around it.
 */
#include "common/SharedKeys.h"
#include "home/story/StoryEpisodes.h"
#include "home/story/VisitorScenes.h"

using namespace story;
using namespace story_visits;

namespace {

// The courier says goodbye; days later the envoy in grey comes; the cook leaves with her.
constexpr int kCourier = storyFigure(5);
constexpr int kEnvoy = storyFigure(6);
constexpr int kHunter = 6;

constexpr EpisodeSpeaker courierSays{11, kCourier, 4};
constexpr EpisodeSpeaker envoySays{11, kEnvoy, 6};
constexpr EpisodeSpeaker hunterSays{11, kHunter, 6};

// All actions stopped, walking, range 0, then the walk to `last` facing `facing`, standing after.
std::vector<StoryRow> walks(int step, int figure, float seconds, std::vector<engine::Vec2> route, float facing) {
  // The restart row comes first, so that no earlier loop or movement goes on beside the new walk.
  // The turn and the standing call sit in the same chain as the spline and so follow it.
  return {restart(step, figure, 0),
          moves(step, figure, {spline(seconds, std::move(route)), rotateTo(0.1f, facing), call(FigureCall::Zhanli)})};
}

StoryEpisode build() {
  // The -10 is one below the step of the first rows, -9.
  StoryEpisode e = episode(11, -10, StoryGate::B);
  // A figure's second walk begins where its first one ended: the porter stops at {339, 518} and
  // goes on from there at 690, and the hunter's way back is his way in reversed. Change such
  // points in pairs. The pause at 525 and the resume at 530 name the same two figures, or one
  // would stay paused. The second argument of the speaking rows does not follow the steps: 14
  // comes at 315, before 7 at 405.
  e.rows = join({
      {member(-9, StoryMember::Run, 1), member(-9, StoryMember::JuQingId, 11), menu(-9, false),
       member(-9, StoryMember::Target, -1), member(-9, StoryMember::DayHold, 0),
       placeAt(-9, kCourier, 2, {554, 870}, 120)},
      {placeIfMissing(1, kPorter, 3, {0, 0}, 0),
       moves(1, kPorter, {spline(1.2f, {{728, 874}, {610, 870}}), rotateTo(0.1f, -90), call(FigureCall::Beibaozhanli)}),
       moves(10, kCourier, {rotateTo(0.2f, 90)}), courierSays(12, 0, 2), courierSays(35, 1, 2),
       courierSays(60, 2, 2.5f), loopFrames(80, kPorter, 130, 160), courierSays(90, 3, 3), loop(100, kPorter, 5),
       courierSays(125, 4, 2.5f), courierSays(155, 5, 3)},
      {stopActions(170, kCourier),
       moves(170, kCourier, {rotateTo(0, 0), spline(5, {{554, 870}, {570, 997}, {560, 1131}, {549, 1273}})}),
       loop(170, kCourier, 0), stopActions(190, kPorter),
       moves(190, kPorter, {spline(7, downTheMap({{610, 870}, {525, 873}, {466, 846}}))}), loop(190, kPorter, 3)},
      {blackout(220, true), caption(230, "JuQing_11_s_6"), blackout(260, false), removeFigure(270, kCourier)},
      arrives(270, kEnvoy, 0.5f, kFromTheTop, true),
      {envoySays(315, 14, 2.5f)},
      waitsForThePorter(325, kEnvoy, 350),
      meetsThePorter(401, kEnvoy),
      {envoySays(405, 7, 3), envoySays(439, 8, 3), envoySays(475, 9, 3), envoySays(510, 10, 3),
       stopActions(515, kEnvoy), loop(515, kEnvoy, 1), stopActions(520, kEnvoy), loop(520, kEnvoy, 2),
       pause(525, {kEnvoy, kPorter}), itemsGained(525, {{388, 1}}, 1), resume(530, {kEnvoy, kPorter}),
       envoySays(535, 12, 3), envoySays(570, 13, 3)},
      leaves(585, kEnvoy, kToTheTop),
      {banner(585, "JuQing_11_s_19"), keyInt(585, shared_keys::kMapJD, 4), redDot(585, "hongdian_xm", true)},
      walks(600, kPorter, 4.5f, {{514, 849}, {399, 841}, {348, 755}, {341, 635}, {339, 518}}, 180),
      {placeIfMissing(610, kHunter, 0, {0, 0}, 0)},
      walks(610, kHunter, 3, {{566, 344}, {459, 323}, {378, 369}, {342, 447}}, 0),
      {hunterSays(630, 15, 2), hunterSays(655, 16, 2.5f), tapToGoOn(675, "JuQing_11_s_17")},
      walks(680, kHunter, 3, {{342, 447}, {378, 369}, {459, 323}, {566, 344}}, 0),
      walks(690, kPorter, 3, {{339, 518}, {348, 429}, {388, 357}, {466, 321}, {566, 344}}, 0),
      // The end comes last, so that what the step gives is forgotten with the run.
      {grant(690, 10294, 0, "shijian"), memo(690, "bwl_str_101", true, true), station(690, kPorter, 0),
       grant(690, 401, 1, "shijian"), end(690, true)},
  });
  return e;
}

}  // namespace

const StoryEpisode& episode11() {
  // Built once and kept until the program ends, so the reference stays valid for callers that hold
  // it.
  static const StoryEpisode episode = build();
  return episode;
}
