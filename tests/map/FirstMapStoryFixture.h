#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/map/DemoLevelFixture.h"

namespace map_test {

// The demo level's story scripts, visited and played through one at a time.
class FirstMapStoryTest : public DemoLevelTest {
 protected:
  void SetUp() override {
    DemoLevelTest::SetUp();
    level = state.mapTiles;
  }

  bool shown(const std::string& line) const {
    return std::find(presenter.lines.begin(), presenter.lines.end(), line) != presenter.lines.end();
  }
  // Visits the script, taps its button and plays the step through; what it showed stays in `lines`.
  void visit(int id, int answer = -1) {
    arriveAt(19, 11);
    presenter.lines.clear();
    ASSERT_EQ(visitAndTap(id), id);
    ASSERT_TRUE(playOn(answer)) << id;
  }
  // The lead walks in from the start to the tile and what runs there by itself is played through.
  void walkTo(int column, int row, int direction = 1) {
    arriveAt(19, 11);
    presenter.lines.clear();
    arriveAt(column, row, direction);
    ASSERT_TRUE(playOn()) << column << "," << row << tail();
  }
  // A save as new: empty stores, the level as loaded, nothing waiting.
  void startAfresh() {
    engine::Store::closeAll();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    state.mapTiles = level;
    state.foundScripts.clear();
    state.continuityScriptId = -1;
    state.continuityScriptInfo = -1;
    presenter.paused = false;
    presenter.lines.clear();
    leftTheMap = false;
  }
  void setSwitch(const char* name) { engine::Store::select().setString(name, "a"); }
  // A decoration stands on the tile, so the frames played there are recorded.
  void decorate(engine::Vec2 tile) {
    presenter.decorationAt[{static_cast<int>(tile.x), static_cast<int>(tile.y)}] =
        static_cast<int>(state.decorations.size());
    state.decorations.emplace_back();
  }
  bool wentHome() const {
    return shown("scene " + std::to_string(static_cast<int>(SceneRouter::Destination::Loading)));
  }

  MapGrid level;  // the tiles as loaded
};

}  // namespace map_test
