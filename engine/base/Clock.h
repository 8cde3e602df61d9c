#pragma once

#include <cstdint>
#include <optional>

namespace engine {

// Wall-clock time and time since boot. Game code never reads the system clock directly, so
// tests can set either reading.
class Clock {
 public:
  static double wallSeconds();  // seconds since the Unix epoch
  static int64_t wallMilliseconds();
  static double secondsSinceBoot();  // never goes back while the process runs
  static int64_t wholeSecondsSinceBoot();
  static void setWallSeconds(std::optional<double> fixed);  // nullopt: the real clock again
  static void setSecondsSinceBoot(std::optional<double> fixed);
  static void advance(double seconds);  // moves both fixed readings forward
};

}  // namespace engine
