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

// Times a body on the wall clock and in this thread's processor time. The processor clock's read is
// a system call of about a microsecond on a virtual machine, some three per cent of a walking
// frame, so the wall clock's reads lie inside its pair and the wall time holds none of it.
class BodyClock {
 public:
  struct Times {
    double seconds, cpuSeconds;
  };
  BodyClock() : cpuStart_(threadSeconds()), start_(std::chrono::steady_clock::now()) {}
  Times stop() const {
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    return {seconds, threadSeconds() - cpuStart_};
  }

 private:
  double cpuStart_;
  std::chrono::steady_clock::time_point start_;
};

// Times one iteration's body by hand and reports it as a share of the frame ("frames" column:
// 0.05 = 5 % of a frame), so every benchmark reads against the same budget. `settle` runs after
// each body, untimed: what the game leaves to other threads and never waits for in that frame.
// "cpu_frames" is the same share in this thread's processor time, which a loaded machine bends
// far less than the wall clock.
template <typename Body, typename Settle>
void runAgainstFrameBudget(benchmark::State& state, Body&& body, Settle&& settle) {
  double total = 0, cpu = 0;
  for (auto _ : state) {
    const BodyClock clock;
    body();
    const BodyClock::Times times = clock.stop();
    total += times.seconds;
    cpu += times.cpuSeconds;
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
