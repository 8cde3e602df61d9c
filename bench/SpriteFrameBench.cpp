/*
 * Times whole director frames over a scene of animated sprites on a backend without a window, and
 * checks that the work was really done. Quads are counted after the frames and callbacks over the
 * entire run; a shortfall in either marks the benchmark as failed.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

#include "bench/FrameBudget.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace {

// One headless frame of a busy scene: 2,000 sprites, each moving, fading and calling back in an
// endless sequence, then drawn.
void SpriteSceneFrame(benchmark::State& state) {
  engine::Director::destroyInstance();
  engine::Director* director = engine::Director::getInstance();
  auto owned = std::make_unique<engine::HeadlessBackend>();
  // The director takes ownership of the backend below, so this plain pointer is kept for reading
  // the quad count and must not be used once the director is destroyed.
  const engine::HeadlessBackend* backend = owned.get();
  director->setBackend(std::move(owned));
  engine::Scene* scene = engine::Scene::create();
  director->runWithScene(scene);
  engine::Texture* texture = engine::Texture::create({{64, 64}, nullptr}, "bench");
  long callbacks = 0;
  for (int i = 0; i < 2000; ++i) {
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    // A grid of 40 columns by 50 rows: sprite 1999 lands at 39 * 18 = 702, 49 * 25 = 1225.
    sprite->setPosition(static_cast<float>(i % 40) * 18, static_cast<float>(i / 40) * 25);
    // The second move undoes the first and the last fade returns to 255, so repeated cycles
    // neither drift nor fade out.
    auto* steps = engine::Sequence::create(engine::MoveBy::create(0.5f, {30, 10}), engine::FadeTo::create(0.3f, 120),
                                           engine::CallFunc::create([&callbacks] { ++callbacks; }),
                                           engine::MoveBy::create(0.5f, {-30, -10}), engine::FadeTo::create(0.3f, 255),
                                           engine::CallFunc::create([&callbacks] { ++callbacks; }));
    sprite->runAction(engine::RepeatForever::create(steps));
    scene->addChild(sprite);
  }
  director->mainLoop();
  // Callbacks made before the timed frames are subtracted from the check below.
  const long callbacksBefore = callbacks;
  long framesShort = 0;  // frames that drew fewer than every sprite
  bench::runAgainstFrameBudget(
      state, [&] { director->mainLoop(); }, [&] { framesShort += backend->quadsInLastFrame() != 2000 ? 1 : 0; });
  // Each sprite calls back twice a cycle of 1.6 s (48 frames): fewer means steps were skipped.
  const long cyclesRun = static_cast<long>(state.iterations()) / 48;
  // The division above drops an unfinished cycle: 100 frames count as 2 cycles and demand 8000
  // callbacks, while fewer than 48 demand none.
  if (framesShort > 0) state.SkipWithError("a frame did not draw every sprite");
  if (callbacks - callbacksBefore < 2 * 2000 * cyclesRun) state.SkipWithError("the sprites' actions did not all run");
  engine::Director::destroyInstance();
}
BENCHMARK(SpriteSceneFrame);

}  // namespace
