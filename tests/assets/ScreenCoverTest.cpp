// The screen cover is one picture drawn two ways: at full size over the whole screen (the title's
// fade, the battle's and the story's dark screens), and small as the title's two pulsing shades.
#include <gtest/gtest.h>

#ifdef GRAVELIGHT_HAVE_SDL
#include <SDL.h>

#include <string>

#include "engine/backends/sdl/SdlImage.h"
#include "tests/support/TestPaths.h"

namespace {

constexpr int kScreenWidth = 720;
constexpr int kScreenHeight = 1280;

uint8_t alphaAt(const SDL_Surface* picture, int x, int y) {
  constexpr size_t kAlphaByte = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 3 : 0;  // ARGB8888
  return static_cast<const uint8_t*>(picture->pixels)[static_cast<size_t>(y) * picture->pitch + x * 4 + kAlphaByte];
}

TEST(ScreenCoverTest, CentredAtFullSizeItHidesTheWholeScreenAndItsOwnEdgeIsClear) {
  SDL_Surface* cover = engine::decodePicture(std::string(GRAVELIGHT_ASSETS) + "/qzr_donghua/new_combat/black_bg.png");
  ASSERT_NE(cover, nullptr);
  ASSERT_GE(cover->w, kScreenWidth);
  ASSERT_GE(cover->h, kScreenHeight);
  SDL_LockSurface(cover);
  const int left = (cover->w - kScreenWidth) / 2, bottom = (cover->h - kScreenHeight) / 2;
  int seeThrough = 0;
  for (int y = bottom; y < bottom + kScreenHeight; ++y)
    for (int x = left; x < left + kScreenWidth; ++x) seeThrough += alphaAt(cover, x, y) != 255;
  EXPECT_EQ(seeThrough, 0) << "points of the screen the cover lets through";
  // Drawn small, a hard edge would be a dark box: the picture fades out to nothing at its rim.
  int hardRim = 0;
  for (int x = 0; x < cover->w; ++x) hardRim += alphaAt(cover, x, 0) > 8 || alphaAt(cover, x, cover->h - 1) > 8;
  for (int y = 0; y < cover->h; ++y) hardRim += alphaAt(cover, 0, y) > 8 || alphaAt(cover, cover->w - 1, y) > 8;
  EXPECT_EQ(hardRim, 0) << "rim points that are not clear";
  SDL_UnlockSurface(cover);
  SDL_FreeSurface(cover);
}

}  // namespace
#endif
