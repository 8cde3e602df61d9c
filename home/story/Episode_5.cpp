/*
 * Builds the rows of episode 5: the shared arrival of a visitor, then a talk that splits at a
 * choice. One answer leads through 337 to an end at 430 with the visitor obtained; the other leads
 * through 1000 to an end at 1050 after the visitor has walked out.
 */
#include "home/story/StoryEpisodes.h"
#include "home/story/VisitorScenes.h"

using namespace story;

namespace {

constexpr int kVisitor = 18;
// Used for the count test and, with 10000 added, as the id 10103 granted at 430.
constexpr int kAskedFor = 103;

StoryEpisode build() {
  using Test = RowCondition::Test;
  StoryEpisode e = episode(5, -12, StoryGate::B);
  // The table is built only once, so the test travels with its rows instead of being an if here.
  const RowCondition keptIt = countIs(kAskedFor, Test::NotEquals, 0);
  e.rows = story_visits::visitorArrives(kVisitor, "JuQing_5_s_1");
  const StoryRow talk[] = {
      speech(205, "JuQing_5_s_2", kVisitor, 6, 3),
      speech(239, "JuQing_5_s_3", kVisitor, 6, 3),
      speech(275, "JuQing_5_s_4", kVisitor, 6, 3),
      speech(305, "JuQing_5_s_5", kVisitor, 6, 3),
      // The first answer goes on at 337, the second at 1000.
      choice(335, 336, "juqing5_xz", 2),
      speech(340, "JuQing_5_s_6", kVisitor, 6, 3),
      speech(365, "JuQing_5_s_7", kVisitor, 6, 3),
      banner(400, "JuQing_5_s_8"),
      resident(405, 10, 1040),
      station(405, 10, 0),
      loop(405, kVisitor, 0),
      moves(405, kVisitor, {moveTo(0.85f, {514, 849})}),
      resident(413, kVisitor, 1040),
      station(413, kVisitor, 0),
      grant(430, 10000 + kAskedFor, 0),
      obtain(430, kVisitor),
      end(430, true, false),
      speech(1000, "JuQing_5_s_9", kVisitor, 6, 3),
      restart(1020, kVisitor, 0),
      moves(1020, kVisitor, {rotateTo(0, 0), spline(4, {{576, 870}, {542, 1000}, {515, 1150}, {497, 1274}})}),
      resident(1040, 10, 1040),
      station(1040, 10, 0),
      end(1050, true, false),
  };
  e.rows.insert(e.rows.end(), std::begin(talk), std::end(talk));
  // A player who kept the item is counted, at either end.
  for (int step : {430, 1050}) {
    // The loop adds four rows, two for each end. Those for 430 land behind the 1050 rows, so the
    // table is not sorted by step.
    e.rows.push_back(when(keptIt, achievement(step, 13, 1, 1)));
    e.rows.push_back(when(keptIt, achievement(step, 24, 1, 3)));
  }
  return e;
}

}  // namespace

const StoryEpisode& episode5() {
  static const StoryEpisode table = build();
  return table;
}
