#pragma once

#include <filesystem>
#include <string>

#include "engine/io/SearchPaths.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/store/Store.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"

namespace testing_support {

// A running scene over the fixture achievement table, texts and statistics store, with the
// panel's layouts and pictures from the demo assets.
class ChengJiuPanelScene : public EngineTest {
 protected:
  static std::string panelFixtures() { return std::string(GRAVELIGHT_FIXTURES) + "/screens/panel"; }

  void SetUp() override {
    EngineTest::SetUp();
    engine::Store::setFolder(folder.path());
    std::filesystem::copy_file(panelFixtures() + "/tongji.xml", engine::Store::filePathFor("tongji.xml"));
    engine::SearchPaths& paths = engine::SearchPaths::instance();
    paths.reset();
    paths.setRoot(panelFixtures());
    paths.addSearchPath(GRAVELIGHT_ASSETS);
    paths.addSearchPath(std::string(GRAVELIGHT_ASSETS) + "/res");
    engine::LayoutLoader::getInstance().clearCache();
  }
  void TearDown() override {
    EngineTest::TearDown();
    engine::Store::setFolder("");
    engine::SearchPaths::instance().reset();
    engine::LayoutLoader::getInstance().clearCache();
  }

  TempFolder folder;
};

}  // namespace testing_support
