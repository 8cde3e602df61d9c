/*
 * Builds the rows of episode 14 once: two visitors arrive together, speak with the porter, leave
 * an item and go separately. Shared helpers give the arrivals, the wait and the departures, while
 * the meeting from step 201 is written out row by row, since the porter and both visitors turn in
 * it.
 */
#include "home/story/StoryEpisodes.h"
#include "home/story/VisitorScenes.h"

using namespace story;
using namespace story_visits;

namespace {

// The envoy and the courier come together; the envoy leaves two lanterns (item 177).
constexpr int kEnvoy = storyFigure(6);
constexpr int kCourier = companionFigure(5);

constexpr EpisodeSpeaker courierSays{14, kCourier, 6};
constexpr EpisodeSpeaker envoySays{14, kEnvoy, 6};

// The departure reads these points backwards, so changing one alters both ways. The list is filled
// at program start, so episode14 must not be called from another file's static initialiser.
const std::vector<engine::Vec2> kEnvoysWay = {{497, 1287}, {500, 1187}, {505, 1087}, {520, 997}, {540, 910}};

StoryEpisode build() {
  StoryEpisode e = episode(14, 0, StoryGate::B);
  // The envoy's line at 450 falls between the pause at 442 and the resume at 466, and the
  // departure at 470 has to stay after that resume.
  e.rows = join({
      opens(1, 12),
      arrives(1, kEnvoy, 0.7f, kEnvoysWay, true),
      arrives(1, kCourier, 0.5f, kFromTheTop, true),
      {courierSays(35, 1, 2.5f)},
      waitsForThePorter(45, kEnvoy),
      {tradeButton(201, false),
       stopActions(201, kPorter),
       moves(201, kPorter, {rotateTo(0, 75)}),
       loop(201, kPorter, 2),
       moves(201, kEnvoy, {rotateTo(0.2f, 240)}),
       moves(201, kCourier, {rotateTo(0.3f, 270)}),
       courierSays(205, 2, 3),
       courierSays(240, 3, 3),
       courierSays(275, 4, 3),
       envoySays(310, 5, 3),
       envoySays(345, 6, 3),
       envoySays(380, 7, 3),
       envoySays(415, 8, 3),
       stopActions(435, kEnvoy),
       loop(435, kEnvoy, 1),
       stopActions(440, kEnvoy),
       loop(440, kEnvoy, 2),
       pause(442, {kEnvoy, kPorter}),
       itemsGained(442, {{177, 2}}, 1),
       envoySays(450, 9, 4),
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
