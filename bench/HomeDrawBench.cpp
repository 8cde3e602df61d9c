#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

#include "bench/FrameBudget.h"
#include "bench/MapBenchWorld.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/render/TextureCache.h"
#include "home/HelloWorld.h"

namespace {

// A panel of the home opened for the first time on a home drawn through SDL's software renderer
// offscreen at 720 x 1280: its layout, pictures and texts made, and the frame that shows it drawn.
// Each run opens it on a fresh home whose earlier panels' pictures are gone (untimed), as a
// player's first open meets it: the home has shown until its menu is up (the menu appears after a
// second and fades in over another, as the black cover over the home fades out), and for as long
// as its worker takes to decode the panels' large pictures ahead, which the untimed part waits
// for. Fails when a quad names a picture that is not drawn.
void runDrawnFirstOpen(benchmark::State& state, const std::function<void(HelloWorld&)>& open) {
  engine::SdlBackend::Options options;
  options.offscreen = true;
  options.windowSize = {720, 1280};
  std::unique_ptr<engine::SdlBackend> owned = engine::SdlBackend::create(options);
  if (!owned) {
    state.SkipWithError("SDL's offscreen video driver is unavailable");
    return;
  }
  engine::SdlBackend* backend = owned.get();
  bench::MapBenchWorld world(std::move(owned));
  engine::SearchPaths::instance().addSearchPath("res");
  engine::SearchPaths::instance().addSearchPath("fonts");
  HelloWorld* home = nullptr;
  auto freshHome = [&] {
    // The last home and its panel go first, so that no picture of theirs is still cached when the
    // new home asks for its panels' pictures.
    world.director->replaceScene(engine::Scene::create());
    world.director->mainLoop();
    engine::TextureCache::getInstance()->removeUnusedTextures();
    engine::Scene* scene = HelloWorld::createScene();
    world.director->replaceScene(scene);
    world.director->mainLoop();
    world.director->mainLoop();
    // Two seconds of the home's game time in drawn frames of a quarter second, then one of the
    // usual length.
    const double frame = world.director->getAnimationInterval();
    world.director->setAnimationInterval(0.25);
    for (int i = 0; i < 8; ++i) world.director->mainLoop();
    world.director->setAnimationInterval(frame);
    world.director->mainLoop();
    engine::TextureCache::getInstance()->removeUnusedTextures();
    home = dynamic_cast<HelloWorld*>(scene->getChildren()[0]);
    backend->waitForDecodesAhead();
  };
  freshHome();
  size_t notDrawn = 0, notOpened = 0, children = 0;
  bench::runAgainstFrameBudget(
      state,
      [&] {
        children = home->getChildren().size();
        open(*home);
        world.director->mainLoop();
      },
      [&] {
        notDrawn += backend->picturesNotDrawn();
        notOpened += home->getChildren().size() <= children;
        freshHome();
      });
  if (notOpened > 0) state.SkipWithError("the panel did not open");
  if (notDrawn > 0) state.SkipWithError("a picture the frame names was not drawn");
}

void DrawnFirstOpenAchievements(benchmark::State& state) {
  runDrawnFirstOpen(state, [](HelloWorld& home) { home.OpenChengJiu(-1); });
}
BENCHMARK(DrawnFirstOpenAchievements)->Unit(benchmark::kMillisecond);

void DrawnFirstOpenMarket(benchmark::State& state) {
  runDrawnFirstOpen(state, [](HelloWorld& home) { home.Openjishi(-1); });
}
BENCHMARK(DrawnFirstOpenMarket)->Unit(benchmark::kMillisecond);

void DrawnFirstOpenSettings(benchmark::State& state) {
  runDrawnFirstOpen(state, [](HelloWorld& home) { home.OpenOptions(-1); });
}
BENCHMARK(DrawnFirstOpenSettings)->Unit(benchmark::kMillisecond);

void DrawnFirstOpenExpeditionSites(benchmark::State& state) {
  runDrawnFirstOpen(state, [](HelloWorld& home) { home.OpenTanSuo(-1); });
}
BENCHMARK(DrawnFirstOpenExpeditionSites)->Unit(benchmark::kMillisecond);

void DrawnFirstOpenTreasureBox(benchmark::State& state) {
  runDrawnFirstOpen(state, [](HelloWorld& home) { home.openMarketBox(); });
}
BENCHMARK(DrawnFirstOpenTreasureBox)->Unit(benchmark::kMillisecond);

}  // namespace
