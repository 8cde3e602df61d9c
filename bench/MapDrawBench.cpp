#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/FrameBudget.h"
#include "bench/MapBenchWorld.h"
#include "engine/backends/sdl/SdlBackend.h"

namespace {

constexpr int kWidth = 720, kHeight = 1280;

std::unique_ptr<engine::SdlBackend> offscreenBackend() {
  engine::SdlBackend::Options options;
  options.offscreen = true;
  options.windowSize = {kWidth, kHeight};
  return engine::SdlBackend::create(options);
}

// The least a drawn frame costs on this renderer: one opaque screen and one blended screen
// composed into the canvas, which is then shown, as the back end does with every frame.
class RendererFloor {
 public:
  explicit RendererFloor(SDL_Renderer* renderer) : r_(renderer) {
    canvas_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
    opaque_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
    blended_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
    std::vector<Uint32> pixels(static_cast<size_t>(kWidth) * kHeight);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | static_cast<Uint32>(i * 2654435761u >> 8);
    SDL_UpdateTexture(opaque_, nullptr, pixels.data(), kWidth * 4);
    for (Uint32& p : pixels) p = (p & 0x00FFFFFFu) | 0x80000000u;
    SDL_UpdateTexture(blended_, nullptr, pixels.data(), kWidth * 4);
    SDL_SetTextureBlendMode(opaque_, SDL_BLENDMODE_NONE);
    SDL_SetTextureBlendMode(blended_, SDL_BLENDMODE_BLEND);
  }
  ~RendererFloor() {
    for (SDL_Texture* t : {canvas_, opaque_, blended_})
      if (t) SDL_DestroyTexture(t);
  }
  bool ready() const { return canvas_ && opaque_ && blended_; }

  void compose() {
    SDL_SetRenderTarget(r_, canvas_);
    SDL_RenderCopy(r_, opaque_, nullptr, nullptr);
    SDL_RenderCopy(r_, blended_, nullptr, nullptr);
    SDL_SetRenderTarget(r_, nullptr);
    SDL_RenderCopy(r_, canvas_, nullptr, nullptr);
    SDL_RenderPresent(r_);
  }

  // The median of several compositions, in frames.
  double measure() {
    std::vector<double> frames;
    for (int i = 0; i < 31; ++i) {
      auto start = std::chrono::steady_clock::now();
      compose();
      frames.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() /
                       bench::kFrameSeconds);
    }
    std::nth_element(frames.begin(), frames.begin() + 15, frames.end());
    return frames[15];
  }

 private:
  SDL_Renderer* r_;
  SDL_Texture* canvas_ = nullptr;
  SDL_Texture* opaque_ = nullptr;
  SDL_Texture* blended_ = nullptr;
};

// The renderer's floor at 720 x 1280 on SDL's software renderer offscreen.
void DrawnFrameFloor(benchmark::State& state) {
  std::unique_ptr<engine::SdlBackend> backend = offscreenBackend();
  if (!backend) {
    state.SkipWithError("SDL's offscreen video driver is unavailable");
    return;
  }
  RendererFloor floor(SDL_GetRenderer(backend->window()));
  if (!floor.ready()) {
    state.SkipWithError("the floor's textures cannot be made");
    return;
  }
  bench::runAgainstFrameBudget(state, [&] { floor.compose(); });
}
BENCHMARK(DrawnFrameFloor);

// The walking frame of MapWalkingFrame drawn through SDL's software renderer offscreen into a
// 720 x 1280 canvas, a phone's full design size, with the first map's pictures loaded on this back
// end: what a player's frame costs. Fails when a quad of a frame names a picture that is not
// drawn. `over_floor` is the frame over the renderer's floor, measured in the same run.
void MapWalkingFrameDrawn(benchmark::State& state) {
  std::unique_ptr<engine::SdlBackend> owned = offscreenBackend();
  if (!owned) {
    state.SkipWithError("SDL's offscreen video driver is unavailable");
    return;
  }
  engine::SdlBackend* backend = owned.get();
  RendererFloor floor(SDL_GetRenderer(backend->window()));
  const double floorFrames = floor.ready() ? floor.measure() : 0;
  bench::MapBenchWorld world(std::move(owned));
  size_t notDrawn = 0;
  bench::runWalkingFrames(state, world, [&](MapScene*, int) { notDrawn += backend->picturesNotDrawn(); });
  notDrawn += backend->picturesNotDrawn();
  if (notDrawn > 0) state.SkipWithError("a picture the frame names was not drawn");
  if (floorFrames > 0) {
    state.counters["floor_frames"] = floorFrames;
    state.counters["over_floor"] = state.counters["frames"].value / floorFrames;
  }
}
BENCHMARK(MapWalkingFrameDrawn);

}  // namespace
