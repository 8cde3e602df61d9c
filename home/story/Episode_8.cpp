#include "home/story/StoryEpisodes.h"
#include "home/story/VisitorScenes.h"

using namespace story;

namespace {

constexpr int kVisitor = 34;
constexpr const char* kVisits = "JQ_DK";

// The visitor walks back out and character 10 leaves the trade post.
void leave(std::vector<StoryRow>& rows, int step) {
  rows.push_back(restart(step, kVisitor, 0));
  rows.push_back(
      moves(step, kVisitor, {rotateTo(0, 0), spline(4, {{576, 870}, {542, 1000}, {515, 1150}, {497, 1274}})}));
  rows.push_back(resident(step + 10, 10, 1040));
  rows.push_back(station(step + 10, 10, 0));
}

StoryEpisode build() {
  using Test = RowCondition::Test;
  // A visit is a run of its own: one broken off is not played again.
  StoryEpisode e = episode(8, -12, StoryGate::B);
  e.replays = false;
  const RowCondition firstMeeting = keyIs(kVisits, Test::Equals, 0);
  const RowCondition metBefore = keyIs(kVisits, Test::NotEquals, 0);
  // It runs under the id 5, which the trade post's guidance and the choice box serve.
  std::vector<StoryRow>& r = e.rows;
  r = story_visits::visitorArrives(kVisitor, "JuQing_8_s_1");
  const StoryRow talk[] = {
      when(firstMeeting, speech(205, "JuQing_8_s_2", kVisitor, 6, 2)),
      when(metBefore, speech(205, "JuQing_8_s_5", kVisitor, 6, 2)),
      when(firstMeeting, speech(230, "JuQing_8_s_3", kVisitor, 6, 2)),
      when(metBefore, speech(230, "JuQing_8_s_6", kVisitor, 6, 2)),
      when(firstMeeting, keyInt(230, kVisits, 1)),
      // Pay at 337, refuse at 1000.
      choice(255, 336, "juqing8_xz", 2),
      when(keyIs(kVisits, Test::Below, 5), speech(340, "JuQing_8_s_4", kVisitor, 6, 3)),
      keyAdd(340, kVisits, 1),
      grant(340, 22, -20),
      // The payment made when five had been paid before wins the visitor over.
      when(keyIs(kVisits, Test::AtLeast, 6), counter(340, 2000)),
  };
  r.insert(r.end(), std::begin(talk), std::end(talk));
  leave(r, 365);
  r.push_back(end(400, false, false));
  r.push_back(when(keyIs(kVisits, Test::Below, 2), speech(1000, "JuQing_8_s_13", kVisitor, 6, 3)));
  r.push_back(when(keyIs(kVisits, Test::AtLeast, 2), counter(1000, 3000)));
  leave(r, 1015);
  r.push_back(end(1050, false, false));
  // Won over after paying, or refused after paying once: the visitor reveals itself.
  const StoryRow joining[] = {
      speech(2001, "JuQing_8_s_7", kVisitor, 6, 2),
      speech(2025, "JuQing_8_s_8", kVisitor, 6, 2),
      speech(2050, "JuQing_8_s_9", kVisitor, 6, 2),
      speech(2080, "JuQing_8_s_15", kVisitor, 6, 2.5f),
      speech(2110, "JuQing_8_s_16", kVisitor, 6, 2.5f),
      counter(2110, 3111),
      speech(3001, "JuQing_8_s_10", kVisitor, 6, 2),
      speech(3025, "JuQing_8_s_11", kVisitor, 6, 2),
      speech(3050, "JuQing_8_s_12", kVisitor, 6, 2),
      speech(3080, "JuQing_8_s_15", kVisitor, 6, 2.5f),
      speech(3110, "JuQing_8_s_16", kVisitor, 6, 2.5f),
      loop(3120, kVisitor, 1),
      loop(3130, kVisitor, 5),
      pause(3140, {10, kVisitor}),
      itemsGained(3140, {{1, 1}}, 1),
      resume(3145, {10, kVisitor}),
      resident(3145, 10, 1040),
      station(3145, 10, 0),
      loop(3150, kVisitor, 0),
      moves(3150, kVisitor, {moveTo(0.85f, {514, 849})}),
      resident(3158, kVisitor, 1040),
      station(3158, kVisitor, 0),
      banner(3160, "JuQing_8_s_14"),
      obtain(3180, kVisitor),
      keyInt(3180, kVisits, 10),
      achievement(3180, 13, 1, 1),
      end(3180, false, false),
  };
  r.insert(r.end(), std::begin(joining), std::end(joining));
  return e;
}

}  // namespace

const StoryEpisode& episode8() {
  static const StoryEpisode table = build();
  return table;
}
