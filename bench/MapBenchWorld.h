#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "bench/FrameBudget.h"
#include "engine/backends/Backend.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/io/SearchPaths.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/store/Store.h"
#include "map/MapScene.h"
#include "tests/support/TestPaths.h"

namespace bench {

// A director on the given back end, the demo assets and an empty preference folder, with the
// first map chosen. Every world starts with empty picture caches, so each run loads its pictures
// on its own back end.
class MapBenchWorld {
 public:
  explicit MapBenchWorld(std::unique_ptr<engine::Backend> backend) {
    dropCaches();
    std::string pattern = (std::filesystem::temp_directory_path() / "gravelight-mapbench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    engine::Store::setFolder(folder_ + "/");
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
    engine::Director::destroyInstance();
    director = engine::Director::getInstance();
    director->setBackend(std::move(backend));
    director->runWithScene(engine::Scene::create());
    director->mainLoop();
    engine::Store::select().setString("current_map_name", "map1");
    engine::Store::select().setString("WP_List", "16,100000");
  }
  ~MapBenchWorld() {
    engine::Store::closeAll();
    engine::Director::destroyInstance();
    dropCaches();
    engine::Store::setFolder("");
    engine::SearchPaths::instance().reset();
    std::filesystem::remove_all(folder_);
  }

  // Opens the chosen map, or `mapName` when given.
  MapScene* openMap(const char* mapName = nullptr) {
    if (mapName) engine::Store::select().setString("current_map_name", mapName);
    engine::Scene* scene = MapScene::createScene();
    director->replaceScene(scene);
    director->mainLoop();
    director->mainLoop();
    return dynamic_cast<MapScene*>(scene->getChildByName("MapScene"));
  }

  // The state of a host just started: no scene shown, no picture, sheet or layout kept, and the
  // host's asset search paths, set anew so that every table read through them is read again.
  void startCold() {
    director->replaceScene(engine::Scene::create());
    director->mainLoop();
    engine::AutoreleasePool::instance().drain();
    dropCaches();
    engine::LayoutLoader::getInstance().clearCache();
    engine::SearchPaths& paths = engine::SearchPaths::instance();
    paths.reset();
    paths.setRoot(GRAVELIGHT_ASSETS);
    for (const char* folder : {"rootres", "res", "rmbshop", "SQtxt", "fonts"}) paths.addSearchPath(folder);
  }

  engine::Director* director = nullptr;

 private:
  static void dropCaches() {
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
  }

  std::string folder_;
};

// Builds the chosen map's scene and lets it go as a replaced scene goes, its actions and timers
// stopped (the teardown counts too): without the stop the action manager would keep every run's
// nodes, and each run would cost more than the last.
inline void buildAndDropMapScene() {
  engine::Scene* scene = MapScene::createScene();
  scene->cleanup();
  engine::AutoreleasePool::instance().drain();
}

// Stores the save of a party in the first map's long hall: the first descent's guides, the note
// on carried artefacts and the battle tutorial seen, three members, torches and grain, the warding
// charm (no encounter ends the walk, though each step still rolls for one) and the everlasting
// torch (the light never goes out).
inline void storeWalkingParty() {
  engine::Store& save = engine::Store::select();
  for (const char* seen : {"DIYICIXIAMU", "DIYICIXIAMU_232", "DIYICIXIAMU_232_1", "xiajibaqi", "combat_yindao",
                           "user_guide_1", "user_guide_4"})
    save.setInt(seen, 1);
  save.setInt("CG_ok", 1);
  save.setInt("JuQing_ID", -1);
  save.setString("RW_List", "1101_2_1108");
  save.setString("SQ_List", "190,10_185,10");
  save.setString("WP_List", "0,30_16,110_22,90_204,1");
  save.setInt("hunger", 80);
  engine::Store::select("map1_UserDefault.xml").setString("map1_point", "53,13");
}

// The walk of the long hall and back, driven as a player drives it: a key of the pad held, the
// finger slid to the next key while the lead steps onto a corner, round at either end.
class HallWalk {
 public:
  explicit HallWalk(engine::Director* director) : director_(director) {}

  // Holds the key toward the second corner; the lead stands on the first.
  void start(MapScene* map) {
    map_ = map;
    last_ = map->state.leadPoint;
    key_ = keyToward(kCorners[1]);
    director_->getEventDispatcher().touchBegan(director_->getRunningScene(), key_);
  }

  // Before a frame: slides the finger to the next corner's key once the lead is on a corner.
  void steer() {
    if (map_->state.leadPoint != kCorners[next_]) return;
    if (next_ + step_ < 0 || next_ + step_ >= static_cast<int>(std::size(kCorners))) step_ = -step_;
    next_ += step_;
    const engine::Vec2 key = keyToward(kCorners[next_]);
    if (key == key_) return;
    key_ = key;
    director_->getEventDispatcher().touchMoved(director_->getRunningScene(), key_);
  }

  // After a frame: counts the cells the lead stepped onto. Half hungry, the party eats, as a
  // player feeds it on the long ways.
  void afterFrame() {
    if (map_->state.leadPoint != last_) ++cells_;
    last_ = map_->state.leadPoint;
    if (map_->state.hunger < 50) map_->state.hunger = 100;
  }

  int cells() const { return cells_; }

 private:
  // The pad's keys where a finger holds them: up and down step a row, left and right a column.
  engine::Vec2 keyToward(engine::Vec2 corner) const {
    const engine::Vec2 lead = map_->state.leadPoint;
    if (corner.x > lead.x) return {500, 66};
    if (corner.x < lead.x) return {215, 66};
    return corner.y > lead.y ? engine::Vec2(357, 200) : engine::Vec2(357, 70);
  }

  static inline const engine::Vec2 kCorners[] = {{53, 13}, {72, 13}, {72, 14}, {83, 14}};

  engine::Director* director_;
  MapScene* map_ = nullptr;
  engine::Vec2 last_, key_;
  int next_ = 1, step_ = 1, cells_ = 0;
};

// The frames of one walk of the hall and back: 62 steps of 12 frames and six turns of 6.
inline constexpr int kHallWalkFrames = 62 * 12 + 6 * 6;

// Whole frames while the lead walks the long hall and back with the pad held: actions, streaming,
// after-step processing, the light and the draw, the finger's slide at a corner included.
// `beforeFrame`, timed, runs before each frame with the frame's number; `afterFrame`, untimed, gets each frame's share.
// Reports the cells walked while timed ("cells") and fails when the lead stood still, or when a guide box covers the
// map.
inline void runWalkingFrames(benchmark::State& state, MapBenchWorld& world,
                             const std::function<void(MapScene*, int)>& beforeFrame = {},
                             const std::function<void(double)>& afterFrame = {}) {
  storeWalkingParty();
  MapScene* map = world.openMap();
  if (!map) {
    state.SkipWithError("the map did not open");
    return;
  }
  if (map->userGuide) {
    state.SkipWithError("a guide box covers the map");
    return;
  }
  HallWalk walk(world.director);
  walk.start(map);
  // A second of walking first, so that the frames timed are those of a walk, not of the load.
  for (int i = 0; i < 30; ++i) {
    walk.steer();
    world.director->mainLoop();
    walk.afterFrame();
  }
  const int cellsBefore = walk.cells();
  double total = 0, cpu = 0;
  int frame = 0;
  for (auto _ : state) {
    const BodyClock clock;
    walk.steer();
    if (beforeFrame) beforeFrame(map, ++frame);
    world.director->mainLoop();
    const BodyClock::Times times = clock.stop();
    cpu += times.cpuSeconds;
    total += times.seconds;
    walk.afterFrame();
    if (afterFrame) afterFrame(times.seconds / kFrameSeconds);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["frames"] = total / kFrameSeconds / runs;
  state.counters["cpu_frames"] = cpu / kFrameSeconds / runs;
  state.counters["cells"] = walk.cells() - cellsBefore;
  if (walk.cells() == cellsBefore) state.SkipWithError("the lead walked no cell");
}

}  // namespace bench
