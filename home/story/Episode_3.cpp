/*
 * Builds the rows of episode 3, in which figures 6 and 26 come in, talk and leave again. The talk
 * breaks off at step 130 with a wait while character 10 is sent away; the rows from 201 on carry
 * the scene through the gain of item 221 to the closing rows at 465.
 */
#include "common/SharedKeys.h"
#include "home/story/StoryEpisodes.h"

using namespace story;

namespace {

constexpr int kGuest = 26;

StoryEpisode build() {
  StoryEpisode e = episode(3, 0, StoryGate::B);
  // Item 221 is set to 0 at step 1, shown as gained at 385 and granted at 465 as 10221, which is
  // 221 plus 10000. Figures 6, 26 and 10 are paused at 385 and resumed at 387 around the gain, so
  // both lists must name the same figures. The exits at 410 and 425 run the entry points in
  // reverse.
  e.rows = {
      member(1, StoryMember::Run, 1),
      member(1, StoryMember::JuQingId, 3),
      setCount(1, 221, 0),
      menu(1, false),
      keyInt(1, shared_keys::kJuQingID, 3),
      place(1, 6, 3),
      moves(1, 6,
            {delay(0.5f), spline(6, {{497, 1274}, {515, 1150}, {522, 1020}, {525, 896}}),
             call(FigureCall::Beibaozhanli)}),
      place(1, kGuest, 0),
      moves(1, kGuest, {spline(8, {{549, 1273}, {560, 1131}, {570, 997}, {576, 870}}), call(FigureCall::Zhanli)}),
      speech(21, "JuQing_3_s_1", 6, 6, 3),
      speech(50, "JuQing_3_s_2", kGuest, 7, 3),
      speech(80, "JuQing_3_s_3", kGuest, 7, 2),
      loop(110, 6, 4),
      speech(115, "JuQing_3_s_4", 6, 6, 1.5f),
      // Character 10 is to be sent to the trade post, which shows itself first; its arrival goes
      // on at 200.
      loop(130, 6, 5),
      tradeButton(130, true),
      particle(130, "Button_jiaoyi"),
      wait(130, 131),
      tradeButton(201, false),
      unparent(201, "Button_jiaoyi"),
      stopActions(201, 10),
      loop(201, 10, 2),
      moves(201, kGuest, {rotateTo(0.3f, 270)}),
      speech(210, "JuQing_3_s_5", kGuest, 7, 1.5f),
      speech(225, "JuQing_3_s_6", kGuest, 7, 3),
      speech(255, "JuQing_3_s_7", kGuest, 7, 3),
      speech(285, "JuQing_3_s_8", kGuest, 7, 3),
      speech(315, "JuQing_3_s_9", kGuest, 7, 3),
      speech(345, "JuQing_3_s_10", 6, 6, 3),
      loop(375, 6, 1),
      loop(385, 6, 5),
      pause(385, {6, kGuest, 10}),
      itemsGained(385, {{221, 1}}, 1),
      resume(387, {kGuest, 6, 10}),
      speech(390, "JuQing_3_s_11", kGuest, 7, 3),
      restart(410, kGuest, 0),
      moves(410, kGuest, {spline(8, {{576, 870}, {570, 997}, {560, 1131}, {549, 1273}}), call(FigureCall::Zhanli)}),
      moves(413, 10, {rotateTo(0.3f, 25)}),
      speech(415, "JuQing_3_s_12", 6, 6, 3),
      restart(425, 6, 3),
      moves(425, 6, {spline(6, {{525, 896}, {522, 1020}, {515, 1150}, {497, 1274}}), call(FigureCall::Zhanli)}),
      resident(465, 10, 1040),
      station(465, 10, 0),
      reveal(465, "diaoyu"),
      reveal(465, "xiamu", true),
      redDot(465, "hongdian_xm", true),
      reveal(465, "jia"),
      grant(465, 10221, 1),
      end(465, false),
  };
  return e;
}

}  // namespace

const StoryEpisode& episode3() {
  static const StoryEpisode table = build();
  return table;
}
