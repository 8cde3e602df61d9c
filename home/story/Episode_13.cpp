#include "home/story/StoryEpisodes.h"
#include "home/story/VisitorScenes.h"

using namespace story;
using namespace story_visits;

namespace {

// The envoy warns of the lord of the fourth tomb and leaves a charm (item 39).
constexpr int kEnvoy = storyFigure(6);

constexpr EpisodeSpeaker says{13, kEnvoy, 6};

// The envoy works its hands (range 1) and stands again.
std::vector<StoryRow> gestures(int step, int until) {
  return {stopActions(step, kEnvoy), loop(step, kEnvoy, 1), stopActions(until, kEnvoy), loop(until, kEnvoy, 2)};
}

StoryEpisode build() {
  StoryEpisode e = episode(13, 0, StoryGate::B);
  e.rows = join({
      opens(1, 12),
      arrives(1, kEnvoy, 0.5f, kFromTheTop, true),
      {says(35, 1, 2.5f)},
      waitsForThePorter(45, kEnvoy),
      meetsThePorter(201, kEnvoy),
      {says(205, 2, 3)},
      gestures(215, 220),
      {says(240, 3, 3), says(275, 4, 3), says(310, 5, 3), says(345, 6, 2), says(370, 7, 3), says(405, 8, 3),
       says(440, 9, 4)},
      gestures(455, 462),
      // The resume row meets the counter the popup row has just advanced: the figures go on moving.
      {pause(465, {kEnvoy, kPorter}), itemsGained(465, {{39, 1}}, 1), resume(466, {kEnvoy, kPorter}), says(475, 10, 3)},
      leaves(490, kEnvoy, kToTheTop),
      porterGoesHome(500),
      {end(510, true)},
  });
  return e;
}

}  // namespace

const StoryEpisode& episode13() {
  static const StoryEpisode episode = build();
  return episode;
}
