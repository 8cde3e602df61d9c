/*
 * Checks that building a script merely to look at it leaves no trace outside, while fetching it to
 * run lets its sounds and stored keys through. A replacement installed for one scope puts the
 * fixture's noisy builder in place of the real tables, so both kinds of call reach the same code.
 * Played sounds collect in a vector, and keys go to a temporary store folder that is emptied
 * before and removed after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/store/Store.h"
#include "scripts/ScriptChain.h"
#include "tests/support/TestTemp.h"

namespace {

using engine::Store;

// A fixture table whose step 0 plays a sound, writes a key and draws a random number while it is
// built, as a template may.
class ScriptChainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = testing_support::processTempFolder() / "script_chain_test";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Store::setFolder(folder.string() + "/");
    ScriptSideEffects::setSoundPlayer([this](int effect) { sounds.push_back(effect); });
  }
  void TearDown() override {
    // The player captures the fixture, so it is taken off before the fixture and its vector are
    // gone.
    ScriptSideEffects::setSoundPlayer(nullptr);
    Store::closeAll();
    Store::setFolder("");
    std::filesystem::remove_all(folder);
  }

  static Script noisyTable(int step, int id) {
    if (id != 3) return scriptNotFound();
    Script script;
    script.id = id;
    if (countStepBlock(script, step, 0)) {
      ScriptSideEffects::playSound(23);
      ScriptSideEffects::setString("UserDefault", "built", "yes");
      ScriptSideEffects::setInt("map1_UserDefault.xml", "built_count", 4);
      MyEvent event = MyEvent::creatWithInit(EventType::Delay);
      // The remainder stays below 1000 in size, which a float holds exactly, so two equal draws
      // compare equal with EXPECT_EQ.
      event.delaySeconds = static_cast<float>(engine::randomInt() % 1000);
      script.steps.push_back({event});
    }
    return script;
  }

  std::filesystem::path folder;
  std::vector<int> sounds;
};

TEST_F(ScriptChainTest, WithoutAReplacementTheOutermostTableAnswers) {
  EXPECT_TRUE(ScriptChain::look(-1, 1095).notFound);
  EXPECT_TRUE(ScriptChain::fetchToRun(0, 1095).notFound);
}

TEST_F(ScriptChainTest, AReplacementAnswersUntilItGoes) {
  {
    ScriptChain::Replacement fixture(noisyTable);
    EXPECT_EQ(ScriptChain::look(-1, 3).stepCount, 1);
    EXPECT_TRUE(ScriptChain::look(-1, 4).notFound);
  }
  EXPECT_TRUE(ScriptChain::look(-1, 3).notFound);
}

TEST_F(ScriptChainTest, ALookPlaysNoSoundAndWritesNoKeyButDrawsItsRandomNumbers) {
  ScriptChain::Replacement fixture(noisyTable);
  engine::seedRandom(5);
  const float lookedDraw = ScriptChain::look(0, 3).steps.at(0).at(0).delaySeconds;
  EXPECT_TRUE(sounds.empty());
  EXPECT_EQ(Store::select().getString("built", "none"), "none");
  EXPECT_EQ(Store::select("map1_UserDefault.xml").getInt("built_count", -1), -1);
  EXPECT_FALSE(ScriptChain::isLooking());

  // Seeding with 5 again repeats the sequence, so the run's delay matches the look's if both took
  // the same draw from it.
  engine::seedRandom(5);
  const float runDraw = ScriptChain::fetchToRun(0, 3).steps.at(0).at(0).delaySeconds;
  EXPECT_EQ(runDraw, lookedDraw);
  EXPECT_EQ(sounds, std::vector<int>{23});
  EXPECT_EQ(Store::select().getString("built"), "yes");
  EXPECT_EQ(Store::select("map1_UserDefault.xml").getInt("built_count"), 4);
}

}  // namespace
