/*
 * Builds the rows of episode 7, in which figure 29 comes in with character 10, talks, hands over
 * items and is obtained. Both figures then walk down the map, and the closing rows share step 313
 * with the start of character 10's walk.
 */
#include "home/story/StoryEpisodes.h"

using namespace story;

namespace {

constexpr int kNewcomer = 29;

StoryEpisode build() {
  StoryEpisode e = episode(7, -10, StoryGate::A);
  // Both figures are paused at 295 and resumed at 297, around the row that shows the gained items.
  // Each later walk begins at the point where the entry stopped, {573, 866} for the newcomer and
  // {617, 890} for character 10, so the two points of a pair must change together.
  e.rows = {
      menu(-9, false),
      member(-9, StoryMember::Run, 1),
      member(-9, StoryMember::JuQingId, 7),
      member(-9, StoryMember::Target, -1),
      member(-9, StoryMember::DayHold, 0),
      placeAt(1, kNewcomer, 0, {0, 0}, -30),
      moves(1, kNewcomer,
            {spline(1.8f, {{744, 856}, {657, 860}, {573, 866}}), rotateTo(0.2f, 80), call(FigureCall::Zhanli)}),
      place(1, 10, 3),
      moves(1, 10,
            {spline(2.5f, {{749, 882}, {749, 882}, {677, 876}, {617, 890}}), rotateTo(0.2f, -110),
             call(FigureCall::Beibaozhanli)}),
      speech(15, "JuQing_7_s_1", kNewcomer, 4, 2),
      speech(45, "JuQing_7_s_2", kNewcomer, 4, 3),
      speech(85, "JuQing_7_s_3", kNewcomer, 4, 2.5f),
      speech(120, "JuQing_7_s_4", kNewcomer, 4, 3),
      speech(160, "JuQing_7_s_5", kNewcomer, 4, 3),
      speech(200, "JuQing_7_s_6", kNewcomer, 4, 2.5f),
      loop(210, kNewcomer, 1),
      loop(220, kNewcomer, 2),
      speech(235, "JuQing_7_s_7", kNewcomer, 4, 3),
      speech(275, "JuQing_7_s_8", kNewcomer, 4, 3),
      loop(285, kNewcomer, 1),
      loop(295, kNewcomer, 2),
      pause(295, {kNewcomer, 10}),
      itemsGained(295, {{66, 1}, {70, 1}}, 1),
      resume(297, {kNewcomer, 10}),
      banner(305, "JuQing_7_s_9"),
      obtain(305, kNewcomer, 1),
      restart(308, kNewcomer, 0),
      moves(308, kNewcomer, {rotateTo(0, 0), spline(7, downTheMap({{573, 866}, {466, 846}}))}),
      restart(313, 10, 3),
      moves(313, 10, {spline(7, downTheMap({{617, 890}, {536, 874}, {446, 846}}))}),
      end(313, false),
      memo(313, "bwl_str_1", true, true),
      grant(313, 10070, 4),
      achievement(313, 13, 1, 1),
      achievement(313, 34, 1, 3),
  };
  return e;
}

}  // namespace

const StoryEpisode& episode7() {
  static const StoryEpisode table = build();
  return table;
}
