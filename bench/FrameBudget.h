#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

#include <chrono>
#include <utility>

namespace bench {

// One frame of game time at 30 frames a second.
inline constexpr double kFrameSeconds = 1.0 / 30.0;

// The processor time this thread has used, in seconds.
inline double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// Times one iteration's body by hand and reports it as a share of the frame ("frames" column:
// 0.05 = 5 % of a frame), so every benchmark reads against the same budget. `settle` runs after
// each body, untimed: what the game leaves to other threads and never waits for in that frame.
// "cpu_frames" is the same share in this thread's processor time, which a loaded machine bends
// far less than the wall clock.
template <typename Body, typename Settle>
void runAgainstFrameBudget(benchmark::State& state, Body&& body, Settle&& settle) {
  double total = 0, cpu = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    const double cpuStart = threadSeconds();
    body();
    cpu += threadSeconds() - cpuStart;
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    settle();
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["frames"] = benchmark::Counter(total / kFrameSeconds / runs);
  state.counters["cpu_frames"] = benchmark::Counter(cpu / kFrameSeconds / runs);
}

template <typename Body>
void runAgainstFrameBudget(benchmark::State& state, Body&& body) {
  runAgainstFrameBudget(state, std::forward<Body>(body), [] {});
}

}  // namespace bench
