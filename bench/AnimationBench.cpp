#include <benchmark/benchmark.h>

#include <memory>

#include "bench/FrameBudget.h"
#include "bench/MapBenchWorld.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/base/Ref.h"
#include "map/MapScene.h"
#include "map/animations/ActionList.h"

namespace {

// Looking up an animation: a fresh timeline or action for the id. Budget: under 0.05 % of a frame.
void ActionListLookup(benchmark::State& state) {
  bench::MapBenchWorld world(std::make_unique<engine::HeadlessBackend>());
  const int id = static_cast<int>(state.range(0));
  bench::runAgainstFrameBudget(state, [&] {
    MyEventAction action = ActionList::getActionById(id, 5);
    benchmark::DoNotOptimize(action.action);
  });
  engine::AutoreleasePool::instance().drain();
}
BENCHMARK(ActionListLookup)->Arg(1)->Arg(31)->Arg(32)->Arg(36);

// A map-event lookup on a tile of the map: the entry's immediate effects and its action.
void MapEventLookup(benchmark::State& state) {
  bench::MapBenchWorld world(std::make_unique<engine::HeadlessBackend>());
  MapScene* map = world.openMap();
  const int id = static_cast<int>(state.range(0));
  engine::Node* target = engine::Node::create();
  map->mapNode->addChild(target);
  bench::runAgainstFrameBudget(state, [&] {
    MyEventAction action = ActionList::getActionById(id, map->rootNode, map->leadNode, {target});
    benchmark::DoNotOptimize(action.action);
    target->removeAllChildren();
  });
  engine::AutoreleasePool::instance().drain();
}
BENCHMARK(MapEventLookup)->Arg(10014)->Arg(10048);

// A walking frame while a trap sequence, the torch burning down and a floating figure run.
// Budget: under 10 % of a frame, as any walking frame.
void MapWalkingFrameWithHazards(benchmark::State& state) {
  bench::MapBenchWorld world(std::make_unique<engine::HeadlessBackend>());
  engine::RefPtr<engine::Node> chest(engine::Node::create());
  // Each round of 90 frames starts them again, so that they run all through the measurement.
  bench::runWalkingFrames(state, world, [&chest](MapScene* map, int frame) {
    if (frame % 90 != 1) return;
    if (!chest->getParent()) map->mapNode->addChild(chest.get());
    map->torchBurnoutCallBack(1);
    ActionList::runSpecialAction(chest.get(), map->leadNode, 5, "donghua/017.csb", ActionObj::GasTrap, 0);
    map->TqHz(-1, {10, 300});
    map->zhongxianjing(portraitPoint(0), -12);
  });
}
BENCHMARK(MapWalkingFrameWithHazards)->Iterations(4 * bench::kHallWalkFrames);

}  // namespace
