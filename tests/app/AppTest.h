/*
 * Gives the application tests a fixture that puts the engine's global state into a known condition
 * before each test and clears it afterwards. The store folder, search paths, wall clock, Java
 * answers and log sink are shared by the whole process, so what SetUp sets, TearDown must undo.
 * Tests change the Java fields, drive frames with the helpers, and then look at the log lines, the
 * store and the running scene.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/SceneFactories.h"
#include "common/JavaWrappers.h"
#include "common/SceneRouter.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/io/SearchPaths.h"
#include "engine/java/JavaAnswers.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/store/Store.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"

namespace app_testing {

// A Java side the test controls: what it answers, and what it was asked.
struct TestJava {
  int loginState = 1;
  std::string openid = "player-1";
  int ageBand = 18;
  int minutes = 60;
  int agreementAsked = 0;
  std::string lastLoginField;
  std::vector<std::string> pagesOpened;

  // The answers capture this object and read its fields when called, so a test may change a field
  // after installing. The object must stay at its address until the answers are cleared.
  void install() {
    engine::JavaAnswers& answers = engine::JavaCalls::desktopAnswers();
    answers.clear();
    answer(JavaWrapperId::OpenXieYi, [this](auto) {
      ++agreementAsked;
      return engine::JavaValue{};
    });
    answer(JavaWrapperId::OpenLicense, [this](auto) {
      pagesOpened.push_back("licence");
      return engine::JavaValue{};
    });
    answer(JavaWrapperId::OpenPrivacy, [this](auto) {
      pagesOpened.push_back("privacy");
      return engine::JavaValue{};
    });
    answer(JavaWrapperId::GetLoginState, [this](auto) { return engine::JavaValue{loginState}; });
    answer(JavaWrapperId::GetLoginContent, [this](std::span<const engine::JavaArg> args) {
      // The argument has to hold a string, or std::get throws. The field is recorded before the
      // answer is chosen, and any name but "openid" gets an empty string.
      lastLoginField = std::get<std::string>(args[0]);
      return engine::JavaValue{lastLoginField == "openid" ? openid : std::string()};
    });
    answer(JavaWrapperId::GetAntiAddictionAgeRange, [this](auto) { return engine::JavaValue{ageBand}; });
    answer(JavaWrapperId::GetRemainingTimeInMinutes, [this](auto) { return engine::JavaValue{minutes}; });
    answer(JavaWrapperId::GetVersionName, [](auto) { return engine::JavaValue{std::string("9.9.9")}; });
    answer(JavaWrapperId::CompressForGzip, [](std::span<const engine::JavaArg> args) {
      return engine::JavaValue{fakeCompress(std::get<std::string>(args[0]))};
    });
  }

  // Stands in for gzip and Base64: reversible and full of the "+" that snapshots rewrite.
  static std::string fakeCompress(const std::string& text) { return "+" + text + "+"; }

  static void answer(JavaWrapperId id, engine::JavaAnswers::Answer a) {
    engine::JavaCalls::desktopAnswers().set(javaMethodOf(id), std::move(a));
  }
  static void remove(JavaWrapperId id) { engine::JavaCalls::desktopAnswers().remove(javaMethodOf(id)); }
};

// A fresh director on the headless back end, an empty preference folder, the bundled assets with
// the game's search paths, a controllable Java side and the log lines.
class AppTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Store::setFolder(prefs.path());
    engine::SearchPaths& paths = engine::SearchPaths::instance();
    paths.reset();
    paths.setRoot(GRAVELIGHT_ASSETS);
    for (const char* folder : {"rootres", "res", "rmbshop", "SQtxt", "fonts"}) paths.addSearchPath(folder);
    // A fixed time keeps whatever reads the wall clock the same in each run.
    engine::Clock::setWallSeconds(1'800'000'000.0);
    java.install();
    registerGameScenes();
    engine::resetLogOnce();
    // Installed last, so logLines holds none of the lines that the steps above may log.
    engine::setLogSink([this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
  }

  void TearDown() override {
    // The sink captures this fixture, so it goes first. The base is then torn down while the Java
    // answers and the preference folder are still in place.
    engine::setLogSink({});
    EngineTest::TearDown();
    engine::JavaCalls::desktopAnswers().clear();
    SceneRouter::clear();
    engine::Clock::setWallSeconds(std::nullopt);
    engine::Store::setFolder("");
    engine::SearchPaths::instance().reset();
  }

  engine::Store& store() { return engine::Store::select(); }

  int countLines(const std::string& line) const {
    int n = 0;
    // Adds one for each line equal to the whole text; a line that merely contains it does not
    // count.
    for (const std::string& l : logLines) n += l == line;
    return n;
  }

  // A tap (down, then up in the next frame) at a design point.
  void tap(engine::Vec2 point) {
    director->injectInput(engine::InputEvent::touch(engine::InputEvent::Type::TouchDown, point));
    runFrames(1);
    director->injectInput(engine::InputEvent::touch(engine::InputEvent::Type::TouchUp, point));
    runFrames(1);
  }

  // Seconds of game time, as frames of 1/30 s.
  void runSeconds(double seconds) { runFrames(static_cast<int>(seconds * 30 + 0.5)); }

  // Looks only at direct children of the running scene and returns the first of class T, or null
  // when there is no scene or no match. The pointer does not own the layer, so fetch it again
  // after a scene change.
  template <typename T>
  T* runningLayer() {
    engine::Scene* running = director->getRunningScene();
    if (!running) return nullptr;
    for (engine::Node* child : running->getChildren())
      if (T* layer = dynamic_cast<T*>(child)) return layer;
    return nullptr;
  }

  testing_support::TempFolder prefs;
  TestJava java;
  std::vector<std::string> logLines;
};

}  // namespace app_testing
