/*
 * Builds the rows of the opening, episode 1. Step 1 writes the starting keys, members, recipes and
 * items and sets the guide and character 10 walking; eight speeches follow. Everything at step 280
 * closes the scene: the buttons light up, the last grants are made, and the opening ends.
 */
#include "home/story/StoryEpisodes.h"

using namespace story;

namespace {

constexpr int kGuide = storyFigure(5);

StoryEpisode build() {
  StoryEpisode e = episode(1, 0, StoryGate::A);
  // The guide and character 10 each get one long action list at step 1, and a 23 s delay in it
  // holds them in place for the talk. The guide's timed actions add up to 5 + 0.3 + 23 + 0.3 + 5 =
  // 33.6 s, so longer speeches need a longer delay too. The ids 90, 70 and 177 shown at 125 come
  // back at 280 in the grants with 10000 added.
  e.rows = {
      keyInt(1, "xytb_0", 0),
      keyBool(1, "ZiDong_GongJi", true),
      keyString(1, "RW_List_last", "11"),
      obtain(1, 10),
      member(1, StoryMember::Run, 1),
      member(1, StoryMember::JuQingId, 1),
      member(1, StoryMember::Target, -1),
      member(1, StoryMember::DayHold, 0),
      member(1, StoryMember::DayTick, 150),
      recipe(1, 0),
      recipe(1, 7),
      recipe(1, 14),
      grant(1, 5, 10),
      grant(1, 6, 10),
      grant(1, 22, 10),
      grant(1, 16, 1),
      nodeMoves(1, "home_hei",
                {moveTo(4, {722, 1214}), delay(25.5f), scaleTo(1.5f, 3, 1.35f), scaleTo(2, 3, 3), fadeOut(3)}),
      placeAt(1, kGuide, 0, {0, 0}, 180),
      moves(1, kGuide,
            {spline(5, {{549, 1273}, {560, 1131}, {570, 997}, {576, 870}}), rotateTo(0.3f, 270), loopCall(2), delay(23),
             rotateTo(0.3f, 360), loopCall(0), spline(5, {{576, 870}, {570, 997}, {560, 1131}, {549, 1273}})}),
      placeFrames(1, 10, 342, 371),
      moves(1, 10,
            {delay(0.5f), spline(5, {{497, 1274}, {515, 1132}, {522, 1004}, {525, 883}}), rotateTo(0.3f, 90),
             call(FigureCall::Zhanli), delay(23), rotateTo(1, 0), delay(1), call(FigureCall::Zou),
             spline(4.5f, {{516, 883}, {453, 855}, {373, 817}, {344, 744}, {342, 664}, {355, 575}}),
             call(FigureCall::Zhanli)}),
      speech(15, "JuQing_1_s_1", kGuide, 4, 3),
      speech(40, "JuQing_1_s_2", kGuide, 4, 3),
      speech(65, "JuQing_1_s_3", kGuide, 4, 4),
      speech(100, "JuQing_1_s_4", kGuide, 4, 4),
      loopFrames(100, kGuide, 144, 165),
      loop(107, kGuide, 2),
      pause(125, {kGuide, 10}, true),
      itemsGained(125, {{90, 1}, {70, 1}, {177, 1}}, 1),
      resume(127, {kGuide, 10}, true),
      speech(130, "JuQing_1_s_5", kGuide, 4, 4),
      speech(160, "JuQing_1_s_6", kGuide, 4, 3),
      speech(190, "JuQing_1_s_7", kGuide, 4, 4),
      speech(230, "JuQing_1_s_8", kGuide, 4, 3),
      showNode(280, "an_Node", -1),
  };
  // The three production buttons are highlighted for their first use, half a second apart.
  const char* highlights[] = {"Button_zhiyao_fx", "Button_zhizuo_fx", "Button_pengren_fx"};
  // The bound 3 must match the number of names in the array.
  for (int k = 0; k < 3; ++k) {
    e.rows.push_back(showNode(280, highlights[k], 0));
    // The delays are 0, 0.5 and 1 s and each fade takes 1.5 s, so the last button reaches opacity
    // 200 after 2.5 s.
    e.rows.push_back(nodeMoves(280, highlights[k], {delay(0.5f * k), fadeTo(1.5f, 200)}));
    e.rows.push_back(particle(280, highlights[k]));
  }
  const StoryRow ending[] = {
      keyInt(280, "home_zhizuo_fx", 1),
      keyInt(280, "home_pengren_fx", 1),
      keyInt(280, "home_zhiyao_fx", 1),
      member(280, StoryMember::ProductionHighlights, 1),
      memo(280, "bwl_str_1", false, true),
      memo(280, "bwl_str_101", false, true),
      grant(280, 10070, 1),
      grant(280, 10177, 1),
      grant(280, 10090, 1),
      achievement(280, 11, 1, -1),
      achievement(280, 13, 1, 1),
      endOpening(280),
      advance(280),
  };
  // Appended after the highlight rows, so that endOpening and advance close the table.
  e.rows.insert(e.rows.end(), std::begin(ending), std::end(ending));
  return e;
}

}  // namespace

const StoryEpisode& episodeOpening() {
  static const StoryEpisode episode = build();
  return episode;
}
