#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/io/SearchPaths.h"
#include "engine/store/Store.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

// A running scene over the demo assets (texts, layouts, pictures) with the stores in a folder of
// the test's own, for the screens that the scenes open.
class ScreenFixtureTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    folder = std::filesystem::temp_directory_path() / ("screen_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Store::setFolder(folder.string() + "/");
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
    engine::SearchPaths::instance().addSearchPath(std::string(GRAVELIGHT_ASSETS) + "/res");
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Store::closeAll();
    engine::Store::setFolder("");
    engine::SearchPaths::instance().reset();
    std::filesystem::remove_all(folder);
  }

  std::filesystem::path folder;
};

}  // namespace testing_support
