/*
 * Plays the special animations of map objects on the fixture's nodes and checks what the caller
 * gets back at once and what changes as time passes. A call returns the seconds to wait, while the
 * host records the file, the current step and the lead's idle frames. The tests then advance the
 * clock with runSeconds and look at host, lead and target again. Nodes and host state are shared
 * by the calls within one test, so each call is played out before the next begins.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/layout/ActionTimeline.h"
#include "map/animations/ActionList.h"
#include "map/animations/ObjectKinds.h"
#include "tests/map/animations/AnimationFixture.h"

namespace {

class ObjectActionTest : public AnimationTest {
 protected:
  // The defaults are the plain case, mode 0 and variant 1. The returned float is the wait in
  // seconds, counted from the moment of the call.
  float run(const std::string& file, ActionObj outcome, int mode = 0, int variant = 1) {
    return ActionList::runSpecialAction(target, lead, variant, file, outcome, mode);
  }
};

TEST_F(ObjectActionTest, EveryKindAnswersItsWait) {
  struct Case {
    const char* file;
    ActionObj outcome;
    int mode;
    float seconds;
  };
  // The wait depends on file, outcome and mode together: 017 takes 2.5 seconds with GasTrap but
  // 1.5 with Loot. Mode 1000 answers 2 whatever the file, even for 999, which answers 0 in mode 0.
  const Case cases[] = {
      {"donghua/90.csb", ActionObj::Nothing, 0, 3},     {"donghua/063.csb", ActionObj::GasTrap, 0, 0.3f},
      {"donghua/131.csb", ActionObj::Loot, 2, 0.3f},    {"donghua/017.csb", ActionObj::GasTrap, 0, 2.5f},
      {"donghua/017.csb", ActionObj::Loot, 0, 1.5f},    {"donghua/004.csb", ActionObj::ExplosionTrap, 2, 3},
      {"donghua/001.csb", ActionObj::Battle, 2, 2},     {"donghua/018.csb", ActionObj::BurningTrap, 0, 3.5f},
      {"donghua/037.csb", ActionObj::Loot, 0, 2.5f},    {"donghua/039.csb", ActionObj::Nothing, 0, 1.2f},
      {"donghua/048.csb", ActionObj::GasTrap, 0, 2.2f}, {"donghua/002.csb", ActionObj::GasTrap, 0, 4.2f},
      {"donghua/055.csb", ActionObj::Loot, 2, 4.2f},    {"donghua/020.csb", ActionObj::Loot, 0, 2},
      {"donghua/999.csb", ActionObj::GasTrap, 0, 0},    {"donghua/017.csb", ActionObj::GasTrap, 1000, 2},
      {"donghua/999.csb", ActionObj::Loot, 1000, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    EXPECT_FLOAT_EQ(run(c.file, c.outcome, c.mode), c.seconds);
    // Read before any time passes, so the step has to be back at 0 although an earlier gas trap
    // case moved it on.
    EXPECT_EQ(host->specialStep, 0);
    EXPECT_EQ(host->specialFile, c.file);
    // Coffins are left out because they store frames that depend on the variant; they have their
    // own test below.
    if (objectKindOf(c.file) != ObjectKind::Coffin) {
      EXPECT_EQ(host->states[3], "6_8");
    }
    // Longer than the longest wait in the table, 4.2 seconds, so no case runs into the one before
    // it.
    runSeconds(5);
  }
}

TEST_F(ObjectActionTest, ObjectKindsByFile) {
  struct Case {
    const char* file;
    ObjectKind kind;
  };
  const Case cases[] = {{"donghua/90.csb", ObjectKind::Burning},
                        {"donghua/131.csb", ObjectKind::Spikes},
                        {"donghua/064.csb", ObjectKind::Pit},
                        {"donghua/94.csb", ObjectKind::Pit},
                        {"donghua/019.csb", ObjectKind::Chest},
                        {"donghua/036.csb", ObjectKind::Rubble},
                        {"donghua/047.csb", ObjectKind::Jar},
                        {"donghua/099.csb", ObjectKind::Coffin},
                        {"donghua/020.csb", ObjectKind::SearchSpot},
                        {"donghua/90", ObjectKind::None},
                        {"", ObjectKind::None}};
  for (const Case& c : cases) EXPECT_EQ(objectKindOf(c.file), c.kind) << c.file;
}

TEST_F(ObjectActionTest, PitsAlternateBetweenFallAndClimb) {
  const float expected[] = {0.5f, 0.75f, 0.5f};
  // The same call gives a different wait each time because the host's flag flips. Three calls, an
  // odd number, leave it at 1.
  for (float seconds : expected) {
    EXPECT_FLOAT_EQ(run("donghua/064.csb", ActionObj::Nothing), seconds);
    runSeconds(2);
  }
  EXPECT_EQ(host->pitFlag, 1);
}

TEST_F(ObjectActionTest, ChestGasTrapStepsComeAtTheirMoments) {
  run("donghua/017.csb", ActionObj::GasTrap);
  // The checks fall at 1.4, 1.6 and 2.6 seconds. They bracket the change to 8001 and look for 8000
  // just after the 2.5 second wait.
  runSeconds(1.4f);
  EXPECT_EQ(host->specialStep, 0);
  runSeconds(0.2f);
  EXPECT_EQ(host->specialStep, 8001);
  runSeconds(1);
  EXPECT_EQ(host->specialStep, 8000);
  auto* idle = dynamic_cast<engine::ActionTimeline*>(lead->getActionByTag(66));
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(idle->getStartFrame(), 1332);
  EXPECT_TRUE(flame->isVisible());
}

TEST_F(ObjectActionTest, IdleRestoreWithoutAFlameStandsInTheDark) {
  // The flame decides which idle frames are restored: with it the idle starts at 1332, without it
  // at 491.
  flame->removeFromParent();
  run("donghua/063.csb", ActionObj::Nothing);
  runSeconds(0.6f);
  auto* idle = dynamic_cast<engine::ActionTimeline*>(lead->getActionByTag(66));
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(idle->getStartFrame(), 491);
  EXPECT_EQ(idle->getEndFrame(), 966);
}

TEST_F(ObjectActionTest, CoffinsStoreTheirLastFramesAndGlowWhenTheyCan) {
  struct Case {
    int mode;
    int variant;
    const char* state;
  };
  // Only some variants store frames of their own; variants 2 and 8 fall back to the common 6_8.
  const Case cases[] = {{0, 5, "1034_1037"}, {2, 7, "1181_1184"}, {0, 2, "6_8"}, {2, 8, "6_8"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    run("donghua/002.csb", ActionObj::Loot, c.mode, c.variant);
    EXPECT_EQ(host->states[3], c.state);
    runSeconds(4.5f);
  }
  EXPECT_NE(target->getChildByName("huid11_31")->getChildByName("baoguang"), nullptr);
  // Without the child that carries the glow, the call must still work and answer its full wait.
  target->removeChildByName("huid11_31");
  EXPECT_FLOAT_EQ(run("donghua/002.csb", ActionObj::Loot, 0, 5), 4.2f);
}

TEST_F(ObjectActionTest, ChestWithCrowbarShowsItsOpenedFrames) {
  run("donghua/001.csb", ActionObj::Loot, 2);
  runSeconds(1.7f);
  EXPECT_EQ(target->getChildByName("baoguang"), nullptr);
  runSeconds(0.2f);
  EXPECT_NE(target->getChildByName("baoguang"), nullptr);
}

TEST_F(ObjectActionTest, QuakeEndsWhereTheLayoutPutsTheLayer) {
  host->ipad = true;
  // A layer that starts away from the origin shows whether the quake returns it to its place or to
  // zero.
  host->setPosition({120, 0});
  run("donghua/017.csb", ActionObj::ExplosionTrap);
  runSeconds(2);
  EXPECT_EQ(host->getPosition(), (engine::Vec2{120, 0}));
}

TEST_F(ObjectActionTest, EffectSoundsByNumber) {
  for (int number : {0, 1, 9, 10}) ObjectActionHost::Callsounda(number);
  std::vector<std::string> lines = engine::AudioEngine::instance().recording()->lines();
  // Four calls leave two lines, so two of the numbers are silent. Stopping here on a wrong count
  // keeps the indexing below in range.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("yx/donghua/wafeixu/guanzisui.mp3"), std::string::npos);
  EXPECT_NE(lines[1].find("yx/donghua/xianjing/cizhong.mp3"), std::string::npos);
}

}  // namespace
