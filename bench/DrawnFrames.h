#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "bench/FrameBudget.h"
#include "bench/MapBenchWorld.h"
#include "engine/backends/sdl/SdlBackend.h"

namespace bench {

inline constexpr int kDrawnWidth = 720, kDrawnHeight = 1280;

// SDL's software renderer offscreen at a phone's full design size; null when SDL has no offscreen
// video driver here.
inline std::unique_ptr<engine::SdlBackend> offscreenBackend() {
  engine::SdlBackend::Options options;
  options.offscreen = true;
  options.windowSize = {kDrawnWidth, kDrawnHeight};
  return engine::SdlBackend::create(options);
}

inline double medianOf(std::vector<double> values) {
  if (values.empty()) return 0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

inline double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The least a drawn frame costs on this renderer: one opaque screen and one blended screen
// composed into the canvas, which is then shown, as the back end does with every frame.
class RendererFloor {
 public:
  explicit RendererFloor(SDL_Renderer* renderer) : r_(renderer) {
    canvas_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kDrawnWidth, kDrawnHeight);
    opaque_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kDrawnWidth, kDrawnHeight);
    blended_ = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kDrawnWidth, kDrawnHeight);
    std::vector<Uint32> pixels(static_cast<size_t>(kDrawnWidth) * kDrawnHeight);
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | static_cast<Uint32>(i * 2654435761u >> 8);
    SDL_UpdateTexture(opaque_, nullptr, pixels.data(), kDrawnWidth * 4);
    for (Uint32& p : pixels) p = (p & 0x00FFFFFFu) | 0x80000000u;
    SDL_UpdateTexture(blended_, nullptr, pixels.data(), kDrawnWidth * 4);
    SDL_SetTextureBlendMode(opaque_, SDL_BLENDMODE_NONE);
    SDL_SetTextureBlendMode(blended_, SDL_BLENDMODE_BLEND);
  }
  ~RendererFloor() {
    for (SDL_Texture* t : {canvas_, opaque_, blended_})
      if (t) SDL_DestroyTexture(t);
  }
  RendererFloor(const RendererFloor&) = delete;
  RendererFloor& operator=(const RendererFloor&) = delete;

  bool ready() const { return canvas_ && opaque_ && blended_; }

  // The back end sets its own target, clip and blend at the start of every frame, so a floor
  // drawn between two of its frames changes nothing it draws.
  void compose() {
    SDL_SetRenderTarget(r_, canvas_);
    SDL_RenderCopy(r_, opaque_, nullptr, nullptr);
    SDL_RenderCopy(r_, blended_, nullptr, nullptr);
    SDL_SetRenderTarget(r_, nullptr);
    SDL_RenderCopy(r_, canvas_, nullptr, nullptr);
    SDL_RenderPresent(r_);
  }

  // One composition, in frames.
  double timedCompose() {
    const auto start = std::chrono::steady_clock::now();
    compose();
    return secondsSince(start) / kFrameSeconds;
  }

 private:
  SDL_Renderer* r_;
  SDL_Texture* canvas_ = nullptr;
  SDL_Texture* opaque_ = nullptr;
  SDL_Texture* blended_ = nullptr;
};

// A world drawn on SDL's software renderer offscreen, with the floor beside it. The floor is drawn
// right after each measured frame in the same process, so that a figure and the floor it is read
// against meet the same load of the machine; a ratio is taken pair by pair.
class DrawnRig {
 public:
  DrawnRig() {
    std::unique_ptr<engine::SdlBackend> owned = offscreenBackend();
    backend_ = owned.get();
    if (!backend_) return;
    floor_ = std::make_unique<RendererFloor>(SDL_GetRenderer(backend_->window()));
    world_ = std::make_unique<MapBenchWorld>(std::move(owned));
  }

  // Whether the back end and the floor could be made; fails the benchmark when not.
  bool ready(benchmark::State& state) const {
    if (!backend_) {
      state.SkipWithError("SDL's offscreen video driver is unavailable");
      return false;
    }
    if (!floor_->ready()) {
      state.SkipWithError("the floor's textures cannot be made");
      return false;
    }
    return true;
  }

  MapBenchWorld& world() { return *world_; }
  engine::SdlBackend& backend() { return *backend_; }
  RendererFloor& floor() { return *floor_; }

  // Draws the floor and pairs it with a frame of `frames`.
  void pair(double frames) {
    const double floor = floor_->timedCompose();
    floors_.push_back(floor);
    ratios_.push_back(frames / floor);
  }

  // "floor_frames": the median floor; "floor_ratio": the median of the pairs' ratios.
  void report(benchmark::State& state) const {
    state.counters["floor_frames"] = medianOf(floors_);
    state.counters["floor_ratio"] = medianOf(ratios_);
  }

 private:
  engine::SdlBackend* backend_ = nullptr;
  // The world owns the back end: it goes after the floor, whose textures are its renderer's.
  std::unique_ptr<MapBenchWorld> world_;
  std::unique_ptr<RendererFloor> floor_;
  std::vector<double> floors_, ratios_;
};

// The frames of one run of a sequence (an opening, a load), each measured alone and drawn at the
// host's pace: after a frame and its floor the rest of its 1/30 s is slept away, untimed, so that
// the work the game hands to other threads meets the frames it meets in the host.
class PacedSequence {
 public:
  explicit PacedSequence(DrawnRig& rig) : rig_(rig) {}

  template <typename Body>
  void frame(Body&& body) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = threadSeconds();
    body();
    const double frames = secondsSince(start) / kFrameSeconds;
    cpu_ += (threadSeconds() - cpuStart) / kFrameSeconds;
    total_ += frames;
    ++count_;
    const double floor = rig_.floor().timedCompose();
    floors_.push_back(floor);
    if (frames >= worst_) {
      worst_ = frames;
      worstFloor_ = floor;
    }
    std::this_thread::sleep_until(start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                              std::chrono::duration<double>(kFrameSeconds)));
  }

  double total() const { return total_; }
  double cpu() const { return cpu_; }
  double worst() const { return worst_; }
  double worstOverFloor() const { return worstFloor_ > 0 ? worst_ / worstFloor_ : 0; }
  double floor() const { return medianOf(floors_); }
  int count() const { return count_; }

 private:
  DrawnRig& rig_;
  double total_ = 0, cpu_ = 0, worst_ = 0, worstFloor_ = 0;
  std::vector<double> floors_;
  int count_ = 0;
};

// What each run of a sequence benchmark gave, reported as medians over the runs: "frames" and
// "cpu_frames" the whole sequence's work, "worst_frames" its worst frame, "floor_ratio" that frame
// over the floor drawn right after it, "floor_frames" the floor, "sequence_frames" the frames in
// one run.
class SequenceFigures {
 public:
  void add(const PacedSequence& run) {
    totals_.push_back(run.total());
    cpus_.push_back(run.cpu());
    worsts_.push_back(run.worst());
    ratios_.push_back(run.worstOverFloor());
    floors_.push_back(run.floor());
    count_ = run.count();
  }
  void report(benchmark::State& state) const {
    state.counters["frames"] = medianOf(totals_);
    state.counters["cpu_frames"] = medianOf(cpus_);
    state.counters["worst_frames"] = medianOf(worsts_);
    state.counters["floor_ratio"] = medianOf(ratios_);
    state.counters["floor_frames"] = medianOf(floors_);
    state.counters["sequence_frames"] = count_;
  }

 private:
  std::vector<double> totals_, cpus_, worsts_, ratios_, floors_;
  int count_ = 0;
};

}  // namespace bench
