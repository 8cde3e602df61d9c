#include "engine/base/Log.h"
#include "home/story/StoryEpisodes.h"
#include "home/story/VisitorScenes.h"

using namespace story;
using namespace story_visits;

namespace {

// The envoy and the courier come together; the envoy leaves two lanterns (item 177).
constexpr int kEnvoy = storyFigure(6);
constexpr int kCourier = companionFigure(5);

StoryRow says(int step, int line, int figure, float seconds) {
  return speech(step, engine::format("JuQing_14_s_%d", line), figure, 6, seconds);
}

const std::vector<engine::Vec2> kEnvoysWay = {{497, 1287}, {500, 1187}, {505, 1087}, {520, 997}, {540, 910}};

StoryEpisode build() {
  StoryEpisode e = episode(14, 0, StoryGate::B);
  e.rows = join({
      opens(1, 12),
      arrives(1, kEnvoy, 0.7f, kEnvoysWay, true),
      arrives(1, kCourier, 0.5f, kFromTheTop, true),
      {says(35, 1, kCourier, 2.5f)},
      waitsForThePorter(45, kEnvoy),
      {tradeButton(201, false),
       stopActions(201, kPorter),
       moves(201, kPorter, {rotateTo(0, 75)}),
       loop(201, kPorter, 2),
       moves(201, kEnvoy, {rotateTo(0.2f, 240)}),
       moves(201, kCourier, {rotateTo(0.3f, 270)}),
       says(205, 2, kCourier, 3),
       says(240, 3, kCourier, 3),
       says(275, 4, kCourier, 3),
       says(310, 5, kEnvoy, 3),
       says(345, 6, kEnvoy, 3),
       says(380, 7, kEnvoy, 3),
       says(415, 8, kEnvoy, 3),
       stopActions(435, kEnvoy),
       loop(435, kEnvoy, 1),
       stopActions(440, kEnvoy),
       loop(440, kEnvoy, 2),
       pause(442, {kEnvoy, kPorter}),
       itemsGained(442, {{177, 2}}, 1),
       says(450, 9, kEnvoy, 4),
       resume(466, {kEnvoy, kPorter})},
      leaves(470, kEnvoy, {kEnvoysWay.rbegin(), kEnvoysWay.rend()}),
      leaves(475, kCourier, kToTheTop),
      porterGoesHome(485),
      {end(485, true)},
  });
  return e;
}

}  // namespace

const StoryEpisode& episode14() {
  static const StoryEpisode episode = build();
  return episode;
}
