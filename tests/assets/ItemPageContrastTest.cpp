// A writing's page shows the item's text in white over the item's picture, drawn at opacity 220:
// the picture must be dark enough where the text stands for the words to read.
#include <gtest/gtest.h>

#ifdef GRAVELIGHT_HAVE_SDL
#include <SDL.h>

#include <cmath>
#include <string>

#include "engine/backends/sdl/SdlImage.h"
#include "tests/support/TestPaths.h"

namespace {

// Where the text stands on the 720 x 1280 page: centred on (360, 720), wrapped at 500 points.
constexpr int kTextLeft = 110, kTextRight = 610, kTextTop = 1280 - 820, kTextBottom = 1280 - 620;
// The least contrast of white words on their ground that reads at a glance.
constexpr double kLeastContrast = 4.5;

double linear(double channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The page's mean colour where the text stands, as a relative luminance. The map shows a little
// through the page; it is taken as bright as the page, its worst case.
double luminanceUnderText(SDL_Surface* page) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(page, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_LockSurface(rgba);
  double sum = 0;
  int count = 0;
  const int sx = rgba->w, sy = rgba->h;
  for (int y = kTextTop * sy / 1280; y < kTextBottom * sy / 1280; ++y) {
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    for (int x = kTextLeft * sx / 720; x < kTextRight * sx / 720; ++x) {
      const uint8_t* p = row + x * 4;
      sum += 0.2126 * linear(p[0]) + 0.7152 * linear(p[1]) + 0.0722 * linear(p[2]);
      ++count;
    }
  }
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return sum / count;
}

TEST(ItemPageContrastTest, WhiteWordsReadOnEveryWritingsPage) {
  for (const char* kind : {"boshu", "guijia", "lingpai", "shu", "yuanpan", "zhujian", "zitiao"}) {
    const std::string path =
        std::string(GRAVELIGHT_ASSETS) + "/map/event/special_tips_bg/special_tips_bg_" + kind + ".jpg";
    SDL_Surface* page = engine::decodePicture(path);
    ASSERT_NE(page, nullptr) << path;
    const double ground = luminanceUnderText(page);
    SDL_FreeSurface(page);
    EXPECT_GE(1.05 / (ground + 0.05), kLeastContrast) << kind;
  }
}

}  // namespace
#endif
