/*
 * Each reading comes from its fixed value when one is set and from the system clock otherwise. The
 * integer readings derive from the floating-point ones, so one fixed value governs both forms.
 */
#include "engine/base/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {
namespace {

std::optional<double> fixedWall;
std::optional<double> fixedBoot;

}  // namespace

double Clock::wallSeconds() {
  if (fixedWall) return *fixedWall;
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

int64_t Clock::wallMilliseconds() {
  return static_cast<int64_t>(wallSeconds() * 1000.0);
}

int64_t Clock::wholeSecondsSinceBoot() {
  return static_cast<int64_t>(std::floor(secondsSinceBoot()));
}

double Clock::secondsSinceBoot() {
  if (fixedBoot) return *fixedBoot;
  timespec ts{};
  // Boot time also counts time spent suspended; where that clock cannot be read, the monotonic one
  // stands in.
  if (clock_gettime(CLOCK_BOOTTIME, &ts) != 0) clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

void Clock::setWallSeconds(std::optional<double> fixed) {
  fixedWall = fixed;
}
void Clock::setSecondsSinceBoot(std::optional<double> fixed) {
  fixedBoot = fixed;
}

void Clock::advance(double seconds) {
  // A reading with no fixed value keeps following the real clock.
  if (fixedWall) *fixedWall += seconds;
  if (fixedBoot) *fixedBoot += seconds;
}

}  // namespace engine
