#include <gtest/gtest.h>

#include <map>

#include "engine/core/Director.h"
#include "map/animations/ActionList.h"
#include "map/animations/MapEventActionTable.h"
#include "map/animations/ObjectKinds.h"
#include "tests/map/animations/AnimationFixture.h"

namespace {

// Nodes an entry leaves by design outside its target: kept emitters and holders on the root, the
// map node or the lead, which later entries or the scene's end remove.
const std::map<int, size_t> kLeftOutsideTarget = {
    {10006, 9},  // "lanying" and its eight souls, until 10007
    {10017, 2},  // white souls on the two loaded tiles of the six, until 10018
    {10022, 2},  // the red soul and its halo on tile (98, 20), until 10023
    {10051, 6},  // two kept smoke emitters, each with its black picture and time-scale guard
};

class AnimationLifetimeTest : public AnimationTest {
 protected:
  // Runs the animation as the map does, waits until well after its event ends, then takes the
  // target off the map; answers how many nodes are left beyond the start.
  long runAndCount(int id) {
    size_t before = countNodes(scene) - countNodes(target);
    MyEventAction result =
        id > 10000 ? ActionList::getActionById(MyEventAction::creatWithInit(id, true, "t"), 1, root, lead, {target})
                   : ActionList::getActionById(MyEventAction::creatWithInit(id, true, "t"), 5);
    if (result.action && id != 26) target->runAction(result.action);
    runFrames(result.actionParam + 1);
    runSeconds(8);
    target->removeFromParent();
    runFrames(1);
    return static_cast<long>(countNodes(scene)) - static_cast<long>(before);
  }
};

TEST_F(AnimationLifetimeTest, EveryAnimationIdLeavesOnlyWhatItKeepsByDesign) {
  std::vector<int> ids;
  for (int id = 0; id <= 60; ++id) ids.push_back(id);
  for (int id = 10000; id <= 10062; ++id) ids.push_back(id);
  for (int id : ids) {
    SCOPED_TRACE(id);
    TearDown();
    SetUp();
    auto kept = kLeftOutsideTarget.find(id);
    EXPECT_EQ(runAndCount(id), kept == kLeftOutsideTarget.end() ? 0 : static_cast<long>(kept->second));
    EXPECT_FLOAT_EQ(director->getScheduler().getTimeScale(), 1);
  }
}

TEST_F(AnimationLifetimeTest, EverySpecialSequenceEndsWithTheTreeItStartedWith) {
  for (const ObjectKindRow& row : objectKindRows()) {
    for (ActionObj outcome :
         {ActionObj::Nothing, ActionObj::GasTrap, ActionObj::Loot, ActionObj::ExplosionTrap, ActionObj::BurningTrap}) {
      SCOPED_TRACE(testing::Message() << row.file << " outcome " << static_cast<int>(outcome));
      TearDown();
      SetUp();
      size_t before = countNodes(scene) - countNodes(target);
      float seconds = ActionList::runSpecialAction(target, lead, 5, std::string(row.file), outcome, 0);
      runSeconds(seconds + 6);
      target->removeFromParent();
      runFrames(1);
      EXPECT_EQ(countNodes(scene), before);
    }
  }
}

}  // namespace
