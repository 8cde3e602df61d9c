/*
 * Layers asset and log state for one test over the engine fixture. Setup points the process-wide
 * search paths at the chosen folder and installs a log sink that fills a vector, which the test
 * then searches for expected messages; teardown replaces the sink and resets the paths.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/SearchPaths.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestPaths.h"

namespace testing_support {

// An engine test whose asset root is one folder of tests/fixtures, with the log captured.
class FixtureAssetsTest : public EngineTest {
 protected:
  explicit FixtureAssetsTest(std::string folder) : folder_(std::move(folder)) {}

  void SetUp() override {
    EngineTest::SetUp();
    engine::SearchPaths::instance().reset();
    engine::SearchPaths::instance().setRoot(std::string(GRAVELIGHT_FIXTURES) + "/" + folder_);
    engine::resetLogOnce();
    engine::setLogSink([this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
  }

  void TearDown() override {
    // The sink captures this fixture, so it has to be replaced before the fixture is destroyed.
    engine::setLogSink({});
    EngineTest::TearDown();
    engine::SearchPaths::instance().reset();
  }

  // Counts lines, not occurrences: a line holding the text twice adds 1.
  size_t linesMentioning(const std::string& text) const {
    size_t count = 0;
    for (const std::string& line : logLines) count += line.find(text) != std::string::npos;
    return count;
  }

  std::vector<std::string> logLines;

 private:
  std::string folder_;
};

}  // namespace testing_support
