#include "home/story/StoryEpisodes.h"
#include "home/story/VisitorScenes.h"

using namespace story;
using namespace story_visits;

namespace {

// The epilogue: the cook drops a note for the porter; the merchant in yellow comes down to see
// the camp that beat the fifth tomb and the code plate shows.
constexpr int kCook = 20;
constexpr int kMerchant = storyFigure(1);

constexpr EpisodeSpeaker says{16, kMerchant, 6};

StoryEpisode build() {
  StoryEpisode e = episode(16, 0, StoryGate::B);
  e.rows = join({
      // Nothing happens until the porter has come in on the left of the map; the wait holds
      // at its last step, so that no later row acts on figures that were never made.
      {waitUntilLeftOf(11, 199, kPorter, 400, 200)},
      {member(200, StoryMember::Run, 1), member(200, StoryMember::JuQingId, 16), menu(200, false),
       placeAt(200, kCook, 0, {0, 0}, 180, true),
       moves(200, kCook,
             {delay(0.5f), spline(4, {{549, 1273}, {560, 1131}, {570, 997}, {560, 870}}), call(FigureCall::DropNote)})},
      {stopWhenBelow(201, 499, kPorter, 500, 5, 500)},
      {restart(510, kPorter, 3),
       moves(510, kPorter, {spline(4, {{342, 497}, {338, 622}, {350, 743}, {412, 857}, {539, 870}}), loopCall(5)}),
       restart(525, kCook, 0), moves(525, kCook, {spline(3, kToTheTop)})},
      {stopActions(550, kPorter), playFramesOnce(550, kPorter, 1106, 1191),
       moves(550, kPorter, {delay(3), loopCall(5)}), removeNote(565), showNote(575)},
      {placeAt(1000, kMerchant, 3, {0, 0}, 180, true),
       moves(1000, kMerchant, {delay(0.5f), spline(3.5f, {{549, 1273}, {543, 1078}, {539, 931}}), loopCall(5)}),
       says(1020, 1, 2), moves(1025, kPorter, {rotateTo(0.2f, 0)}), says(1050, 2, 3), says(1090, 3, 3),
       moves(1120, kMerchant, {rotateTo(0, 0), spline(3, {{539, 931}, {543, 1078}, {549, 1273}})}),
       loop(1120, kMerchant, 3), codePanel(1140)},
      {member(2003, StoryMember::PathLength, 8), stopActions(2003, kPorter),
       moves(2003, kPorter, {spline(7, downTheMap({{525, 873}, {466, 846}}))}), loop(2003, kPorter, 3),
       grant(2003, 46, 1, "shijian"), grant(2003, 292, 1, "shijian"), end(2003, false)},
  });
  return e;
}

}  // namespace

const StoryEpisode& episode16() {
  static const StoryEpisode episode = build();
  return episode;
}
