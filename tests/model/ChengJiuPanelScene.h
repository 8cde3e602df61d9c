/*
 * Runs the base scene with the engine's shared store folder, search paths and layout cache pointed
 * at fixture data, and resets them afterwards so that later tests don't inherit them.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/io/SearchPaths.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/store/Store.h"
#include "tests/support/EngineTest.h"

namespace testing_support {

// A running scene over the fixture achievement table, texts and statistics store, with the
// panel's layouts and pictures from the demo assets.
class ChengJiuPanelScene : public EngineTest {
 protected:
  static std::string panelFixtures() { return std::string(GRAVELIGHT_FIXTURES) + "/model/panel"; }

  void SetUp() override {
    EngineTest::SetUp();
    folder = std::filesystem::temp_directory_path() / ("chengjiu_panel_" + std::to_string(getpid()));
    // A killed run can leave its folder behind and the system can hand out the same process id
    // again; copy_file below throws if its target already exists.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    engine::Store::setFolder(folder.string() + "/");
    std::filesystem::copy_file(panelFixtures() + "/tongji.xml", engine::Store::filePathFor("tongji.xml"));
    engine::SearchPaths& paths = engine::SearchPaths::instance();
    paths.reset();
    paths.setRoot(panelFixtures());
    paths.addSearchPath(GRAVELIGHT_ASSETS);
    paths.addSearchPath(std::string(GRAVELIGHT_ASSETS) + "/res");
    // Layouts cached under earlier search paths would otherwise still be served.
    engine::LayoutLoader::getInstance().clearCache();
  }
  void TearDown() override {
    // The base fixture ends first, while the folder and search paths it ran with are still in
    // place.
    EngineTest::TearDown();
    engine::Store::setFolder("");
    engine::SearchPaths::instance().reset();
    engine::LayoutLoader::getInstance().clearCache();
    std::filesystem::remove_all(folder);
  }

  std::filesystem::path folder;
};

}  // namespace testing_support
