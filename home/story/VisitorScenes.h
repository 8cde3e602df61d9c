#pragma once

#include <string>
#include <vector>

#include "home/story/LateStoryRows.h"

// The scenes the visitors of the later episodes share: one walks in and stands at the counter,
// waits for the porter (character 10) to be sent to the trade post, turns to him, and walks off;
// the porter goes back home after.
namespace story_visits {

inline constexpr int kPorter = 10;

// The visitor's routes down from the top of the map to the counter and back up.
inline const std::vector<engine::Vec2> kFromTheTop = {{549, 1273}, {560, 1131}, {570, 997}, {576, 870}};
inline const std::vector<engine::Vec2> kToTheTop = {{576, 870}, {542, 1000}, {515, 1150}, {497, 1274}};

// The episode begins under the id `id`, the building buttons hidden.
std::vector<StoryRow> opens(int step, int id);
// Made at (0, 0) facing down (grey with `grey`) walking; after `wait` seconds it walks `route` and
// stands.
std::vector<StoryRow> arrives(int step, int figure, float wait, const std::vector<engine::Vec2>& route, bool grey);
// The visitor stands; the episode waits at counter 131 with the trade button shown.
std::vector<StoryRow> waitsForThePorter(int step, int figure, int counter = 131);
// The porter is at the post: the trade button goes, he stands and the visitor turns to him.
std::vector<StoryRow> meetsThePorter(int step, int figure);
// The visitor turns round and walks `route` looping its walk.
std::vector<StoryRow> leaves(int step, int figure, const std::vector<engine::Vec2>& route);
// The porter walks home along the resident route and leaves his post.
std::vector<StoryRow> porterGoesHome(int step);
// The coming of a visitor who waits under the id 5: it walks in to the counter, says its first
// line, and waits until the porter has been sent to the trade post (step 200).
std::vector<StoryRow> visitorArrives(int visitor, const std::string& firstLine);

}  // namespace story_visits
