#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleScene.h"
#include "bench/FrameBudget.h"
#include "catalog/MonsterList.h"
#include "catalog/PeopleList.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/base/Random.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/io/SearchPaths.h"
#include "engine/store/Store.h"
#include "tests/support/TestPaths.h"

namespace {

// A director on the headless back end with the demo assets, and a battle of six members against a
// chain of five monsters with auto-attack and the auto skill on.
class BattleBenchWorld {
 public:
  BattleBenchWorld() {
    std::string pattern = (std::filesystem::temp_directory_path() / "gravelight-battlebench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    engine::Store::setFolder(folder_ + "/");
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
    engine::Director::destroyInstance();
    director = engine::Director::getInstance();
    director->setBackend(std::make_unique<engine::HeadlessBackend>());
    director->runWithScene(engine::Scene::create());
    director->mainLoop();
    engine::seedRandom(11);
    engine::Store& store = engine::Store::select();
    store.setString("current_map_name", "map1");
    store.setBool("ZiDong_GongJi", true);
    store.setInt("automatic_people_id", 1);
    store.setInt("combat_yindao", 1);  // past the first battle's tutorial
  }
  ~BattleBenchWorld() {
    engine::Store::closeAll();
    engine::Director::destroyInstance();
    engine::Store::setFolder("");
    engine::SearchPaths::instance().reset();
    std::filesystem::remove_all(folder_);
  }

  // A fresh battle pushed over the running scene; the records are made stronger so that it lasts.
  BattleScene* startBattle() {
    party.clear();
    monsters.clear();
    for (PeopleName id : {1, 2, 3, 4, 5, 6}) {
      party.push_back(PeopleList::getPeopleByName(id));
      party.back()->blood = 1000000;
      party.back()->maxBlood = 1000000;
    }
    for (MonsterName id : {1, 2, 3, 4, 5}) {
      monsters.push_back(MonsterList::getMonsterByName(id));
      monsters.back()->blood = monsters.back()->maxBlood = 200000;
      monsters.back()->current = MonsterList::initMonsterCurrent(monsters.back().get());
    }
    SceneRouter::BattleHandOver handOver;
    for (auto& m : monsters) handOver.monsters.push_back(m.get());
    for (auto& p : party) handOver.peoples.push_back(p.get());
    engine::Scene* scene = BattleScene::createScene(handOver);
    director->pushScene(scene);
    director->mainLoop();
    return dynamic_cast<BattleScene*>(scene->getChildren().front());
  }

  engine::Director* director = nullptr;
  std::vector<std::unique_ptr<People>> party;
  std::vector<std::unique_ptr<Monster>> monsters;

 private:
  std::string folder_;
};

// One frame of a running battle: gauges, attacks and their slashes, skill landings, buff timers,
// the bars and the draw. Budget: under 1 % of a frame.
void BattleFrame(benchmark::State& state) {
  BattleBenchWorld world;
  BattleScene* battle = world.startBattle();
  // Warm up until the first attacks, skills and their pictures have been loaded once.
  for (int i = 0; i < 300; ++i) world.director->mainLoop();
  double worst = 0;
  bench::runAgainstFrameBudget(state, [&] {
    const auto start = std::chrono::steady_clock::now();
    world.director->mainLoop();
    worst = std::max(worst, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  });
  state.counters["worst_frames"] = worst / bench::kFrameSeconds;
  benchmark::DoNotOptimize(battle);
}
BENCHMARK(BattleFrame)->Unit(benchmark::kMicrosecond);

// A whole battle, from the hand-over to the pop after the last monster: frames per second.
void WholeBattle(benchmark::State& state) {
  BattleBenchWorld world;
  int frames = 0;
  for (auto _ : state) {
    BattleScene* battle = world.startBattle();
    for (auto& m : world.monsters) m->blood = m->maxBlood = 300;
    const size_t depth = world.director->getSceneCount();
    while (world.director->getSceneCount() == depth && frames < 1000000) {
      world.director->mainLoop();
      ++frames;
    }
    benchmark::DoNotOptimize(battle);
    engine::AutoreleasePool::instance().drain();
  }
  state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}
BENCHMARK(WholeBattle)->Unit(benchmark::kMillisecond);

// A long fight against monsters that do not fall: thousands of blows and skills, each with its
// pictures. The root node's children and the effect-node list must end at their size after the
// set-up, give or take the pictures of the last second.
void LongFightLeavesNoNodes(benchmark::State& state) {
  BattleBenchWorld world;
  for (auto _ : state) {
    BattleScene* battle = world.startBattle();
    for (auto& m : world.monsters) m->blood = m->maxBlood = 100000000;
    for (int i = 0; i < 30; ++i) world.director->mainLoop();
    const double children = static_cast<double>(battle->rootNode->getChildrenCount());
    const double listed = static_cast<double>(battle->battleActionNodes.size());
    int blows = 0;
    for (int frame = 0; frame < state.range(0); ++frame) {
      const int blood = world.monsters.front()->blood;
      world.director->mainLoop();
      blows += world.monsters.front()->blood < blood;
    }
    state.counters["blows"] = blows;
    state.counters["root_children_growth"] = static_cast<double>(battle->rootNode->getChildrenCount()) - children;
    state.counters["listed_growth"] = static_cast<double>(battle->battleActionNodes.size()) - listed;
    world.director->popScene();
    world.director->mainLoop();
    engine::AutoreleasePool::instance().drain();
  }
}
BENCHMARK(LongFightLeavesNoNodes)->Arg(15000)->Arg(60000)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
