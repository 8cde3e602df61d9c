/*
 * Checks how SceneRouter turns a destination into a scene through registered factories, and how it
 * hands scenes to the director. The fixture starts and ends with an empty router and collects the
 * log lines, so a test registers just the factories it needs. Replaced and pushed scenes take over
 * at a frame boundary, which is why the tests call runFrames before looking at the running scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "common/SceneRouter.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "model/Monster.h"
#include "model/MyEvent.h"
#include "model/People.h"
#include "tests/support/EngineTest.h"

namespace {

using SceneRouter::Destination;

constexpr Destination kDestinations[] = {Destination::Title, Destination::Loading, Destination::CutScene,
                                         Destination::Home, Destination::Map};

class SceneRouterTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    SceneRouter::clear();
    // The sink captures this, so TearDown has to take it out before the fixture goes away.
    engine::setLogSink([this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
  }
  void TearDown() override {
    engine::setLogSink({});
    // The factories are dropped as well: some capture locals of a test body that has already
    // returned.
    SceneRouter::clear();
    EngineTest::TearDown();
  }

  static engine::Scene* namedScene(const std::string& name) {
    engine::Scene* made = engine::Scene::create();
    made->setName(name);
    return made;
  }

  std::vector<std::string> logLines;
};

TEST_F(SceneRouterTest, AnUnregisteredDestinationGivesNullAndOneLogLine) {
  for (Destination destination : kDestinations) {
    logLines.clear();
    EXPECT_EQ(SceneRouter::createScene(destination), nullptr);
    EXPECT_EQ(logLines.size(), 1u) << static_cast<int>(destination);
  }
  // Replacing towards nothing leaves the running scene in place.
  SceneRouter::replaceScene(Destination::Home);
  // A frame is run so that a wrongly queued change of scene would show.
  runFrames(1);
  EXPECT_EQ(director->getRunningScene(), scene);
}

// Each factory puts its destination's number into the scene's name, so a mixed-up registration
// shows both in the name and in the order of calls.
TEST_F(SceneRouterTest, EachDestinationCallsItsOwnFactory) {
  std::vector<Destination> called;
  for (Destination destination : kDestinations) {
    // destination is captured by value because the loop variable ends with each pass, while called
    // outlives the calls.
    SceneRouter::registerScene(destination, [destination, &called] {
      called.push_back(destination);
      return namedScene("scene " + std::to_string(static_cast<int>(destination)));
    });
  }
  for (Destination destination : kDestinations) {
    engine::Scene* made = SceneRouter::createScene(destination);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getName(), "scene " + std::to_string(static_cast<int>(destination)));
  }
  EXPECT_EQ(called, std::vector<Destination>(std::begin(kDestinations), std::end(kDestinations)));
  EXPECT_TRUE(logLines.empty());
}

TEST_F(SceneRouterTest, ReplaceSceneRunsTheNewSceneFromTheFrameBoundary) {
  SceneRouter::registerScene(Destination::Title, [] { return namedScene("title"); });
  SceneRouter::replaceScene(Destination::Title);
  // The request alone changes nothing yet: the old scene may still be in the middle of its frame.
  EXPECT_EQ(director->getRunningScene(), scene);
  runFrames(1);
  ASSERT_NE(director->getRunningScene(), nullptr);
  EXPECT_EQ(director->getRunningScene()->getName(), "title");
}

TEST_F(SceneRouterTest, PushBattleHandsOverTheMonstersThePeoplesAndTheEvent) {
  Monster first, second;
  People lead;
  MyEvent event;
  SceneRouter::BattleHandOver received;
  int calls = 0;
  SceneRouter::registerBattle([&](const SceneRouter::BattleHandOver& handOver) {
    ++calls;
    // The hand-over is copied, as the reference is only sure to hold during the call; the
    // monsters, people and event inside stay the test's own objects.
    received = handOver;
    return namedScene("battle");
  });
  SceneRouter::pushBattle({{&first, &second}, {&lead}, &event});
  runFrames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(received.monsters, (std::vector<Monster*>{&first, &second}));
  EXPECT_EQ(received.peoples, (std::vector<People*>{&lead}));
  EXPECT_EQ(received.event, &event);
  ASSERT_NE(director->getRunningScene(), nullptr);
  EXPECT_EQ(director->getRunningScene()->getName(), "battle");
  // The map stays below the battle, to come back to when it pops.
  director->popScene();
  runFrames(1);
  EXPECT_EQ(director->getRunningScene(), scene);
}

// Even an empty hand-over must not be pushed as a null scene.
TEST_F(SceneRouterTest, PushBattleWithoutAFactoryLogsOnceAndStays) {
  SceneRouter::pushBattle({});
  runFrames(1);
  EXPECT_EQ(logLines.size(), 1u);
  EXPECT_EQ(director->getRunningScene(), scene);
}

}  // namespace
