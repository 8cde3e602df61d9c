/*
 * Plain color values with byte or float channels, and the blend factors that go with them. Colors
 * default to opaque white and widen from Color3B to Color4B to Color4F.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
  uint8_t r = 255, g = 255, b = 255;
  constexpr bool operator==(const Color3B&) const = default;

  // Only declared here, since the type is still incomplete inside its own body; the definitions
  // follow it.
  static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, GRAY;
};

inline constexpr Color3B Color3B::WHITE{255, 255, 255};
inline constexpr Color3B Color3B::BLACK{0, 0, 0};
inline constexpr Color3B Color3B::RED{255, 0, 0};
inline constexpr Color3B Color3B::GREEN{0, 255, 0};
inline constexpr Color3B Color3B::BLUE{0, 0, 255};
inline constexpr Color3B Color3B::YELLOW{255, 255, 0};
inline constexpr Color3B Color3B::GRAY{166, 166, 166};

struct Color4B {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr Color4B() = default;
  constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  // Not explicit, so a Color3B can be passed where a Color4B is expected and becomes opaque.
  constexpr Color4B(Color3B c, uint8_t a_ = 255) : r(c.r), g(c.g), b(c.b), a(a_) {}
  constexpr bool operator==(const Color4B&) const = default;
};

struct Color4F {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color4F&) const = default;
  // Maps 0..255 onto 0..1: 51 becomes 0.2 and 255 becomes 1.
  static constexpr Color4F from(Color4B c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
};

// Source and destination blend factors as GL enum values (1 = ONE, 770 = SRC_ALPHA, 771 = ONE_MINUS_SRC_ALPHA,
// 774 = DST_COLOR, ...), because layout and particle files store them that way.
struct BlendFunc {
  uint32_t src = 1;
  uint32_t dst = 771;
  constexpr bool operator==(const BlendFunc&) const = default;

  static const BlendFunc ALPHA_PREMULTIPLIED, ALPHA_NON_PREMULTIPLIED, ADDITIVE, DISABLE;
};

// Source colors already multiplied by their alpha are added at full weight.
inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{1, 771};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{770, 771};
// The destination keeps its full weight, so drawing can only brighten it.
inline constexpr BlendFunc BlendFunc::ADDITIVE{770, 1};
inline constexpr BlendFunc BlendFunc::DISABLE{1, 0};

}  // namespace engine
