#pragma once

#include <benchmark/benchmark.h>

#include "app/LoadingScene.h"
#include "app/SceneFactories.h"
#include "bench/DrawnFrames.h"
#include "bench/MapBenchWorld.h"
#include "common/SceneRouter.h"
#include "engine/core/Director.h"
#include "engine/store/Store.h"

namespace bench {

// A second of the opened scene: what it shows while its first pictures come in.
inline constexpr int kFramesAfterLoad = 30;
// Past this the load is taken as never ending.
inline constexpr int kMostLoadFrames = 300;

// The save `storeSave` stores loaded as a host just started loads it, drawn: the loading scene (its
// tip, its snapshot, its preloads), the hand-over and the first second of the scene it opens, whose
// layer is named `layerName`, every frame measured at the host's pace (see SequenceFigures). Each
// run starts, untimed, in a world of its own as a host just started: a new back end, no scene
// shown, no picture, sheet or layout kept, the host's search paths. Fails when the load never
// opens the scene, or when a quad names a picture that is not drawn.
inline void runDrawnLoads(benchmark::State& state, const char* layerName, void (*storeSave)()) {
  registerGameScenes();
  SequenceFigures figures;
  size_t notDrawn = 0;
  int notOpened = 0;
  for (auto _ : state) {
    DrawnRig rig;
    if (!rig.ready(state)) break;
    rig.world().startCold();
    storeSave();
    engine::Director* director = rig.world().director;
    PacedSequence run(rig);
    run.frame([&] {
      director->replaceScene(LoadingScene::createScene());
      director->mainLoop();
    });
    int shown = -1;  // frames drawn of the opened scene
    for (int i = 0; i < kMostLoadFrames && shown < kFramesAfterLoad; ++i) {
      run.frame([&] { director->mainLoop(); });
      notDrawn += rig.backend().picturesNotDrawn();
      if (shown >= 0 || director->getRunningScene()->getChildByName(layerName)) ++shown;
    }
    notOpened += shown < kFramesAfterLoad;
    figures.add(run);
    engine::Store::waitForWrites();
  }
  SceneRouter::clear();
  figures.report(state);
  if (notOpened > 0) state.SkipWithError("the load did not open its scene");
  if (notDrawn > 0) state.SkipWithError("a picture the frame names was not drawn");
}

}  // namespace bench
