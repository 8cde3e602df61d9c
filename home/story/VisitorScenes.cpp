/*
 * Builds the rows of a visitor's scene as short lists, one builder for each stage, that an episode
 * can join into its own table. The caller chooses the step at which a stage's rows run.
 * visitorArrives shows the pattern: four stages and two rows for the first line, placed at steps
 * 1, 45, 63 and 201.
 */
#include "home/story/VisitorScenes.h"

using namespace story;

namespace story_visits {

std::vector<StoryRow> opens(int step, int id) {
  return {member(step, StoryMember::Run, 1), member(step, StoryMember::JuQingId, id), menu(step, false)};
}

std::vector<StoryRow> arrives(int step, int figure, float wait, const std::vector<engine::Vec2>& route, bool grey) {
  return {placeAt(step, figure, 0, {0, 0}, 180, grey),
          moves(step, figure, {delay(wait), spline(4, route), loopCall(2)})};
}

std::vector<StoryRow> waitsForThePorter(int step, int figure, int counter) {
  return {loop(step, figure, 2), wait(step, counter), tradeButton(step, true)};
}

std::vector<StoryRow> meetsThePorter(int step, int figure) {
  return {tradeButton(step, false), stopActions(step, kPorter), loop(step, kPorter, 2),
          moves(step, figure, {rotateTo(0.3f, 270)})};
}

// The turn takes 0 seconds, so the figure already faces 0 degrees, opposite the 180 that arrives
// gives it, when the route starts.
std::vector<StoryRow> leaves(int step, int figure, const std::vector<engine::Vec2>& route) {
  return {stopActions(step, figure), moves(step, figure, {rotateTo(0, 0), spline(4, route)}), loop(step, figure, 0)};
}

std::vector<StoryRow> porterGoesHome(int step) {
  return {resident(step, kPorter, 1040), station(step, kPorter, 0)};
}

std::vector<StoryRow> visitorArrives(int visitor, const std::string& firstLine) {
  return join({opens(1, 5),
               arrives(1, visitor, 0.5f, kFromTheTop, true),
               {loop(45, visitor, 4), speech(45, firstLine, visitor, 6, 1.5f)},
               waitsForThePorter(63, visitor),
               meetsThePorter(201, visitor)});
}

}  // namespace story_visits
