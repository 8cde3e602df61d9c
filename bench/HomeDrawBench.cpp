#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>

#include "bench/DrawnFrames.h"
#include "bench/LoadSequence.h"
#include "bench/MapBenchWorld.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/io/SearchPaths.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/TextureCache.h"
#include "engine/store/Store.h"
#include "home/HelloWorld.h"

namespace {

enum class Layouts { Cold, Warm };

// The frames of an opening timed: the open's own frame and half a second after it, longer than the
// panels' 0.4 s growth into place.
constexpr int kOpeningFrames = 16;

// A home drawn through SDL's software renderer offscreen at 720 x 1280, in a world of its own.
class DrawnHome {
 public:
  DrawnHome() {
    engine::SearchPaths::instance().addSearchPath("res");
    engine::SearchPaths::instance().addSearchPath("fonts");
  }

  // A fresh home, whose earlier panels' pictures are gone, shown as a player's first open meets
  // it: until its menu is up (the menu appears after a second and fades in over another, as the
  // black cover over the home fades out), and for as long as its worker takes to decode the
  // panels' large pictures ahead. `Layouts::Cold` reads every layout file anew.
  void showFresh(Layouts layouts) {
    engine::Director* director = rig.world().director;
    // The last home and its panel go first, so that no picture of theirs is still cached when the
    // new home asks for its panels' pictures.
    director->replaceScene(engine::Scene::create());
    director->mainLoop();
    engine::TextureCache::getInstance()->removeUnusedTextures();
    if (layouts == Layouts::Cold) engine::LayoutLoader::getInstance().clearCache();
    engine::Scene* scene = HelloWorld::createScene();
    director->replaceScene(scene);
    director->mainLoop();
    director->mainLoop();
    // Two seconds of the home's game time in drawn frames of a quarter second, then one of the
    // usual length.
    const double frame = director->getAnimationInterval();
    director->setAnimationInterval(0.25);
    for (int i = 0; i < 8; ++i) director->mainLoop();
    director->setAnimationInterval(frame);
    director->mainLoop();
    engine::TextureCache::getInstance()->removeUnusedTextures();
    home = dynamic_cast<HelloWorld*>(scene->getChildren()[0]);
    rig.backend().waitForDecodesAhead();
  }

  bench::DrawnRig rig;
  HelloWorld* home = nullptr;
};

// A panel of the home opened for the first time, its layout, pictures and texts made, and its
// whole opening drawn, each frame at the host's pace (see SequenceFigures; `worst_frames` is the
// frame a player waits longest for), on a fresh home (see DrawnHome; untimed). `Layouts::Cold`
// opens it as at the first open after a start: each run in a world of its own (a new back end,
// whose fonts are not open yet; the tables read through the search paths read again) with no
// layout file read; `Layouts::Warm` in one world after an open of the panel, as at a later visit
// of the home. Fails when the panel does not open, or when a quad names a picture that is not
// drawn.
void runDrawnFirstOpen(benchmark::State& state, Layouts layouts, void (*open)(HelloWorld&)) {
  auto drawn = std::make_unique<DrawnHome>();
  if (!drawn->rig.ready(state)) return;
  if (layouts == Layouts::Warm) {
    drawn->showFresh(layouts);
    open(*drawn->home);
    for (int i = 0; i < kOpeningFrames; ++i) drawn->rig.world().director->mainLoop();
  }
  drawn->showFresh(layouts);
  bench::SequenceFigures figures;
  size_t notDrawn = 0, notOpened = 0;
  for (auto _ : state) {
    engine::Director* director = drawn->rig.world().director;
    HelloWorld& home = *drawn->home;
    const size_t children = home.getChildren().size();
    bench::PacedSequence run(drawn->rig);
    run.frame([&] {
      open(home);
      director->mainLoop();
    });
    notOpened += home.getChildren().size() <= children;
    notDrawn += drawn->rig.backend().picturesNotDrawn();
    for (int i = 1; i < kOpeningFrames; ++i) {
      run.frame([&] { director->mainLoop(); });
      notDrawn += drawn->rig.backend().picturesNotDrawn();
    }
    figures.add(run);
    if (layouts == Layouts::Cold) {
      drawn.reset();
      drawn = std::make_unique<DrawnHome>();
      if (!drawn->rig.ready(state)) return;
    }
    drawn->showFresh(layouts);
  }
  figures.report(state);
  if (notOpened > 0) state.SkipWithError("the panel did not open");
  if (notDrawn > 0) state.SkipWithError("a picture the frame names was not drawn");
}

// The panels, each opened as its button opens it.
struct Panel {
  const char* benchmark;
  void (*open)(HelloWorld&);
};
constexpr Panel kPanels[] = {
    {"DrawnFirstOpenAchievements", [](HelloWorld& home) { home.OpenChengJiu(-1); }},
    {"DrawnFirstOpenMarket", [](HelloWorld& home) { home.Openjishi(-1); }},
    {"DrawnFirstOpenSettings", [](HelloWorld& home) { home.OpenOptions(-1); }},
    {"DrawnFirstOpenExpeditionSites", [](HelloWorld& home) { home.OpenTanSuo(-1); }},
    {"DrawnFirstOpenTreasureBox", [](HelloWorld& home) { home.openMarketBox(); }},
};

// Each panel's "/cold" and "/warm" benchmarks.
const bool kFirstOpensRegistered = [] {
  for (const Panel& panel : kPanels) {
    for (auto [suffix, layouts] : {std::pair{"/cold", Layouts::Cold}, std::pair{"/warm", Layouts::Warm}}) {
      benchmark::RegisterBenchmark(
          (std::string(panel.benchmark) + suffix).c_str(),
          [open = panel.open, layouts = layouts](benchmark::State& state) { runDrawnFirstOpen(state, layouts, open); })
          ->Iterations(7)
          ->Unit(benchmark::kMillisecond);
    }
  }
  return true;
}();

// The home loaded as a host just started on a save at home loads it (a save past the opening
// episode, as at nearly every start), drawn from the loading scene to the home's first second,
// its pictures decoded through SDL as the host decodes them (see runDrawnLoads).
void DrawnHomeStart(benchmark::State& state) {
  bench::runDrawnLoads(state, "HelloWorld", [] {
    engine::Store& save = engine::Store::select();
    save.setInt("CG_ok", 1);
    save.setInt("JuQing_ID", -1);
    save.setString("current_map_name", "home");
  });
}
BENCHMARK(DrawnHomeStart)->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
