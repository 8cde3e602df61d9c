#include "home/story/StoryEpisodes.h"
#include "home/story/VisitorScenes.h"

using namespace story;
using namespace story_visits;

namespace {

// The envoy brings the lamps that burn without oil (item 70): one shown, five kept.
constexpr int kEnvoy = storyFigure(6);

constexpr EpisodeSpeaker says{12, kEnvoy, 6};

StoryEpisode build() {
  StoryEpisode e = episode(12, 0, StoryGate::B);
  e.rows = join({
      opens(1, 12),
      arrives(1, kEnvoy, 0.5f, kFromTheTop, true),
      {says(35, 0, 2.5f)},
      waitsForThePorter(45, kEnvoy),
      meetsThePorter(201, kEnvoy),
      {says(205, 1, 2), says(235, 2, 3), says(275, 3, 3), stopActions(290, kEnvoy), loop(290, kEnvoy, 1),
       stopActions(300, kEnvoy), loop(300, kEnvoy, 2), pause(305, {kEnvoy, kPorter}), itemsGained(305, {{70, 1}}, 1),
       resume(310, {kEnvoy, kPorter}), says(310, 4, 3), says(350, 5, 3), says(390, 6, 3)},
      leaves(410, kEnvoy, kToTheTop),
      porterGoesHome(420),
      // The gift of the popup is overwritten: five lamps are kept whatever was held.
      {grant(420, 10070, 5), end(420, true)},
  });
  return e;
}

}  // namespace

const StoryEpisode& episode12() {
  static const StoryEpisode episode = build();
  return episode;
}
