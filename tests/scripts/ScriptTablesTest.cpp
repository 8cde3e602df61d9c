#include <gtest/gtest.h>

#include "scripts/ScriptList.h"
#include "scripts/ScriptListForKW.h"
#include "scripts/ScriptListForTQ.h"

namespace {

// Every table answers an id it does not know with notFound and nothing else set, whatever the
// step; the third and second tables pass such ids on and keep the inner answer.
TEST(ScriptTablesTest, UnknownIdsComeBackNotFoundFromEveryTable) {
  struct Case {
    int step;
    int id;
  };
  for (Case c : {Case{-1, 1095}, Case{0, 1095}, Case{3, 5056}, Case{0, 5070}, Case{-1, 6405}, Case{10, 10354},
                 Case{-1, 2}, Case{0, -7}}) {
    for (Script answer : {ScriptList::getScriptById(c.step, c.id), ScriptListForKW::getScriptById(c.step, c.id),
                          ScriptListForTQ::getScriptById(c.step, c.id)}) {
      EXPECT_EQ(answer, scriptNotFound()) << c.step << " " << c.id;
      EXPECT_TRUE(answer.notFound);
      EXPECT_TRUE(answer.steps.empty());
    }
  }
}

// The outer tables pass the first table's ids inward, the white ape's reward included, and give
// its answer back whole at every step.
TEST(ScriptTablesTest, TheOuterTablesGiveTheFirstTablesScripts) {
  for (int id : {301, 311, 1035, 1091, 1106}) {
    for (int step : {-1, 0, 2, 50}) {
      Script inner = ScriptList::getScriptById(step, id);
      EXPECT_EQ(ScriptListForKW::getScriptById(step, id), inner) << id << " at " << step;
      EXPECT_EQ(ScriptListForTQ::getScriptById(step, id), inner) << id << " at " << step;
    }
  }
}

}  // namespace
