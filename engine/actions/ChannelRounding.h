#pragma once

#include <cstdint>

namespace engine {

// A colour channel's value rounded half away from zero and held to 0..255, NaN as 0: what
// lround then a clamp give, without the library call a fade pays for every frame. Far past 255,
// where lround has no answer, it holds to 255.
inline uint8_t roundedChannel(float value) {
  if (!(value > 0)) return 0;
  if (value >= 255) return 255;
  auto whole = static_cast<uint8_t>(value);
  // Exact: both lie within one unit of each other below 2^23.
  return whole + (value - static_cast<float>(whole) >= 0.5f ? 1 : 0);
}

}  // namespace engine
