// Colours read from the pack's pictures and how far apart two of them read.
#pragma once

#ifdef GRAVELIGHT_HAVE_SDL
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace picture_colours {

// Relative luminance and contrast ratio as the usual readability rules measure them.
inline double luminance(SDL_Color c) {
  const auto channel = [](uint8_t v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

inline double contrast(SDL_Color a, SDL_Color b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `over` with its alpha laid on an opaque `under`.
inline SDL_Color blended(SDL_Color over, SDL_Color under) {
  const auto mix = [&](uint8_t o, uint8_t u) {
    return static_cast<uint8_t>(std::lround((o * over.a + u * (255 - over.a)) / 255.0));
  };
  return {mix(over.r, under.r), mix(over.g, under.g), mix(over.b, under.b), 255};
}

inline SDL_Color colourAt(SDL_Surface* picture, int x, int y) {
  SDL_LockSurface(picture);
  const auto* row = static_cast<const uint8_t*>(picture->pixels) + static_cast<size_t>(y) * picture->pitch;
  uint32_t pixel = 0;
  std::memcpy(&pixel, row + x * 4, 4);
  SDL_UnlockSurface(picture);
  SDL_Color c;
  SDL_GetRGBA(pixel, picture->format, &c.r, &c.g, &c.b, &c.a);
  return c;
}

}  // namespace picture_colours

#endif
