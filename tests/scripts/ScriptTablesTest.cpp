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
  for (Case c :
       {Case{-1, 1095}, Case{0, 1095}, Case{3, 5040}, Case{-1, 6404}, Case{10, 10087}, Case{-1, 2}, Case{0, -7}}) {
    for (Script answer : {ScriptList::getScriptById(c.step, c.id), ScriptListForKW::getScriptById(c.step, c.id),
                          ScriptListForTQ::getScriptById(c.step, c.id)}) {
      EXPECT_EQ(answer, scriptNotFound()) << c.step << " " << c.id;
      EXPECT_TRUE(answer.notFound);
      EXPECT_TRUE(answer.steps.empty());
    }
  }
}

}  // namespace
