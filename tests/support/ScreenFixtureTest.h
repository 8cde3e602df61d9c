#pragma once

#include <filesystem>
#include <string>

#include "engine/io/SearchPaths.h"
#include "engine/store/Store.h"
#include "tests/support/EngineTest.h"
#include "tests/support/StoreFolder.h"
#include "tests/support/TestPaths.h"

namespace testing_support {

// A running scene over the demo assets (texts, layouts, pictures) with the stores in a folder of
// the test's own, for the screens that the scenes open.
class ScreenFixtureTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    folder = freshStoreFolder("screen");
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
    engine::SearchPaths::instance().addSearchPath(std::string(GRAVELIGHT_ASSETS) + "/res");
  }
  void TearDown() override {
    EngineTest::TearDown();
    dropStoreFolder(folder);
    engine::SearchPaths::instance().reset();
  }

  std::filesystem::path folder;
};

}  // namespace testing_support
