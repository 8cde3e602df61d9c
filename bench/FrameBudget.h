#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <utility>

namespace bench {

// One frame of game time at 30 frames a second.
inline constexpr double kFrameSeconds = 1.0 / 30.0;

// Times one iteration's body by hand and reports it as a share of the frame ("frames" column:
// 0.05 = 5 % of a frame), so every benchmark reads against the same budget. `settle` runs after
// each body, untimed: what the game leaves to other threads and never waits for in that frame.
template <typename Body, typename Settle>
void runAgainstFrameBudget(benchmark::State& state, Body&& body, Settle&& settle) {
  double total = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    body();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    settle();
  }
  state.counters["frames"] = benchmark::Counter(total / kFrameSeconds / static_cast<double>(state.iterations()));
}

template <typename Body>
void runAgainstFrameBudget(benchmark::State& state, Body&& body) {
  runAgainstFrameBudget(state, std::forward<Body>(body), [] {});
}

}  // namespace bench
