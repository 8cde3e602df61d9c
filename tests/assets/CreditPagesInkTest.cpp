// The end credits lay a half-dark shade over each page: its ink must be at full brightness to read
// through it.
#include <gtest/gtest.h>

#ifdef GRAVELIGHT_HAVE_SDL
#include <SDL.h>

#include <algorithm>
#include <string>

#include "engine/backends/sdl/SdlImage.h"
#include "engine/base/Log.h"
#include "tests/support/TestPaths.h"

namespace {

// The brightest channel of the page's opaque points.
int brightestInk(SDL_Surface* page) {
  SDL_LockSurface(page);
  constexpr size_t kAlphaByte = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 3 : 0;  // ARGB8888
  int brightest = 0;
  for (int y = 0; y < page->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(page->pixels) + static_cast<size_t>(y) * page->pitch;
    for (int x = 0; x < page->w; ++x) {
      const uint8_t* point = row + x * 4;
      if (point[kAlphaByte] != 255) continue;
      for (size_t c = 0; c < 4; ++c)
        if (c != kAlphaByte) brightest = std::max(brightest, static_cast<int>(point[c]));
    }
  }
  SDL_UnlockSurface(page);
  return brightest;
}

TEST(CreditPagesInkTest, EachPageIsInkedAtFullBrightness) {
  for (int k = 0; k < 14; ++k) {
    SCOPED_TRACE(engine::format("page %d", k));
    SDL_Surface* page = engine::decodePicture(std::string(GRAVELIGHT_ASSETS) +
                                              engine::format("/qzr_donghua/new_combat/pianwei/no_%d.png", k));
    ASSERT_NE(page, nullptr);
    EXPECT_GE(brightestInk(page), 250);
    SDL_FreeSurface(page);
  }
}

}  // namespace
#endif
