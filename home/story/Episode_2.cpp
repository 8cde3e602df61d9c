/*
 * Builds the rows of episode 2 once and returns the same table afterwards. Figures 0 and 10 walk
 * in at step 1 and figure 6 at step 140; speeches, a banner and three departures follow, and the
 * closing rows stand at step 430. The rows are plain data: the step numbers set what happens when,
 * and several rows may share a step.
 */
#include "home/story/StoryEpisodes.h"

using namespace story;

namespace {

StoryEpisode build() {
  StoryEpisode e = episode(2, 0, StoryGate::A);
  // Each departure starts where that figure's earlier path stopped: figure 10 at {334, 869},
  // figure 6 at {392, 865}, figure 0 at {357, 913}. Change such an end point and the first point
  // of the later spline together, or the path has a gap. The three set off ten steps apart, at
  // 370, 380 and 390.
  e.rows = {
      member(1, StoryMember::JuQingId, 2),
      member(1, StoryMember::Run, 1),
      menu(1, false),
      place(1, 0, 3),
      moves(1, 0,
            {spline(6, {{549, 1273}, {554, 1174}, {554, 1085}, {557, 986}, {537, 894}, {454, 853}, {368, 882}}),
             rotateTo(0.3f, 300), call(FigureCall::Beibaozhanli), delay(6), call(FigureCall::Beibaozou),
             spline(3, {{368, 880}, {299, 950}, {260, 1013}}), call(FigureCall::Beibaozhizuo), delay(4),
             call(FigureCall::Beibaozou), moveTo(2, {357, 913}), call(FigureCall::Beibaozhanli)}),
      placeFrames(1, 10, 5810, 5841),
      moves(1, 10,
            {spline(7, {{512, 1228}, {517, 1120}, {523, 1016}, {504, 918}, {417, 863}, {365, 794}, {367, 700}}),
             rotateTo(0.3f, 330), call(FigureCall::Beibaozhanli), delay(1), call(FigureCall::Beibaozou),
             spline(2, {{367, 700}, {365, 794}, {334, 869}}), call(FigureCall::Beibaozhanli)}),
      nodeMoves(1, "home_hei",
                {moveTo(2.8f, {722, 1214}), scaleTo(2, 2.8f, 2), delay(38), scaleTo(2, 2.8f, 3), fadeOut(3)}),
      speech(17, "JuQing_2_s_1", 0, 0, 1.5f),
      speech(35, "JuQing_2_s_2", 0, 0, 1.5f),
      speech(55, "JuQing_2_s_3", 0, 0, 2),
      speech(90, "JuQing_2_s_4", 0, 0, 2),
      speech(120, "JuQing_2_s_5", 0, 0, 2),
      place(140, 6, 3),
      moves(140, 6,
            {delay(0.5f), spline(5, {{539, 1269}, {537, 1139}, {535, 1016}, {497, 912}, {392, 865}}),
             call(FigureCall::Beibaozhanli), rotateTo(0.1f, -75), delay(27)}),
      nodeMoves(160, "home_feixu_111", {fadeOut(1)}),
      speech(170, "JuQing_2_s_6", 6, 6, 3),
      moves(172, 10, {rotateTo(0.3f, 95)}),
      member(190, StoryMember::DayTick, 700),
      speech(210, "JuQing_2_s_7", 6, 6, 3),
      speech(245, "JuQing_2_s_8", 6, 6, 3),
      speech(280, "JuQing_2_s_9", 0, 0, 2),
      speech(305, "JuQing_2_s_10", 0, 0, 3),
      speech(340, "JuQing_2_s_11", 6, 6, 1.5f),
      banner(370, "JuQing_2_s_13"),
      restart(370, 10, 3),
      moves(370, 10,
            {call(FigureCall::Beibaozou),
             spline(6, {{334, 869}, {369, 762}, {366, 636}, {360, 505}, {380, 379}, {466, 317}, {587, 344}})}),
      restart(380, 6, 3),
      moves(380, 6,
            {spline(6.5f,
                    {{392, 865}, {366, 755}, {361, 663}, {366, 560}, {379, 454}, {400, 351}, {484, 325}, {558, 367}})}),
      restart(390, 0, 3),
      moves(390, 0,
            {spline(8,
                    {{357, 913}, {355, 860}, {367, 751}, {366, 636}, {360, 505}, {380, 379}, {466, 317}, {587, 344}})}),
      reveal(430, "tansuo"),
      keyInt(430, "home_wa_fx", 0),
      redDot(430, "hongdian", false),
      obtain(430, 6),
      end(430, false),
      achievement(430, 13, 2, 1),
  };
  return e;
}

}  // namespace

const StoryEpisode& episode2() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const StoryEpisode table = build();
  return table;
}
