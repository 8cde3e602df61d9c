/*
 * Builds the rows of episode 17 and hands them out as one shared table. Scene helpers supply the
 * opening, the arrival, the wait for the porter, the meeting and the departures; the speeches and
 * the closing rows are written here.
 */
#include "home/story/StoryEpisodes.h"
#include "home/story/VisitorScenes.h"

using namespace story;
using namespace story_visits;

namespace {

// The fortune teller, drawn with character 3's model but not character 3.
constexpr int kSeer = borrowedFigure(3);
constexpr int kIndex = 6;

// Episode, figure and index are bound here, so each speech row gives just its step, line and
// seconds.
constexpr EpisodeSpeaker says{17, kSeer, kIndex};

StoryEpisode build() {
  StoryEpisode e = episode(17, -2, StoryGate::B);
  e.rows = join({
      opens(1, 17),
      arrives(1, kSeer, 0.5f, {{731, 1110}, {662, 1071}, {595, 1020}, {568, 951}, {576, 870}}, false),
      {says(45, 1, 1.5f), says(65, 2, 3)},
      waitsForThePorter(100, kSeer),
      meetsThePorter(201, kSeer),
      {says(205, 3, 3), says(240, 4, 3), says(275, 5, 3), says(310, 6, 3)},
      leaves(330, kSeer, {{576, 870}, {568, 951}, {595, 1020}, {668, 1071}, {745, 1110}}),
      porterGoesHome(365),
      {end(375, true, false), keyInt(375, "home_suangua_ok", 1), showNode(375, "Button_suangua", 0),
       nodeMoves(375, "Button_suangua", {fadeTo(0.5f, 255)})},
  });
  return e;
}

}  // namespace

const StoryEpisode& episode17() {
  static const StoryEpisode episode = build();
  return episode;
}
