/*
 * Builds the rows of episode 6. The visitor is placed at step -9, character 10 walks up at step 5,
 * and after seven speeches both walk off, with the closing rows at step 260.
 */
#include "common/SharedKeys.h"
#include "home/story/StoryEpisodes.h"

using namespace story;

namespace {

constexpr int kVisitor = storyFigure(5);

StoryEpisode build() {
  StoryEpisode e = episode(6, -10, StoryGate::A);
  // Map progress 2 is written twice at 260, to the key and to the member, and the two have to
  // agree. Character 10's seven-second walk starts at that same step, so the end row does not wait
  // for it.
  e.rows = {
      member(-9, StoryMember::Run, 1),
      member(-9, StoryMember::JuQingId, 6),
      menu(-9, false),
      member(-9, StoryMember::Target, -1),
      member(-9, StoryMember::DayHold, 0),
      placeAt(-9, kVisitor, 2, {554, 870}, 120),
      place(5, 10, 3),
      moves(5, 10, {spline(1.2f, {{728, 874}, {610, 870}}), rotateTo(0.2f, -90), call(FigureCall::Beibaozhanli)}),
      moves(18, kVisitor, {rotateTo(0.2f, 90)}),
      speech(20, "JuQing_6_s_1", kVisitor, 4, 2),
      speech(50, "JuQing_6_s_2", kVisitor, 4, 2),
      speech(80, "JuQing_6_s_3", kVisitor, 4, 2.5f),
      speech(115, "JuQing_6_s_4", kVisitor, 4, 2.5f),
      speech(150, "JuQing_6_s_5", kVisitor, 4, 3),
      speech(190, "JuQing_6_s_6", kVisitor, 4, 3),
      speech(230, "JuQing_6_s_7", kVisitor, 4, 3),
      restart(250, kVisitor, 0),
      moves(250, kVisitor, {rotateTo(0, 0), spline(5, {{554, 870}, {570, 997}, {560, 1131}, {549, 1273}})}),
      banner(260, "JuQing_6_s_m"),
      restart(260, 10, 3),
      moves(260, 10, {spline(7, downTheMap({{610, 870}, {525, 873}, {466, 846}}))}),
      end(260, true),
      keyInt(260, shared_keys::kMapJD, 2),
      member(260, StoryMember::MapProgress, 2),
      redDot(260, "hongdian_xm", true),
  };
  return e;
}

}  // namespace

const StoryEpisode& episode6() {
  static const StoryEpisode table = build();
  return table;
}
