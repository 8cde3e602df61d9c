// The map's choice box stands over the map under a half-dark veil: nothing of the map may show
// through the question and its answers.
#include <gtest/gtest.h>

#ifdef GRAVELIGHT_HAVE_SDL
#include <SDL.h>

#include <string>

#include "engine/backends/sdl/SdlImage.h"
#include "tests/support/TestPaths.h"

namespace {

TEST(ChoiceBoxPictureTest, TheBoxIsSolidAllOver) {
  SDL_Surface* box =
      engine::decodePicture(std::string(GRAVELIGHT_ASSETS) + "/map/event/select_box/event_select_box_bg.9.png");
  ASSERT_NE(box, nullptr);
  SDL_LockSurface(box);
  constexpr size_t kAlphaByte = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 3 : 0;  // ARGB8888
  int seeThrough = 0;
  for (int y = 0; y < box->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(box->pixels) + static_cast<size_t>(y) * box->pitch;
    for (int x = 0; x < box->w; ++x) seeThrough += row[x * 4 + kAlphaByte] != 255;
  }
  EXPECT_EQ(seeThrough, 0) << "points of the box the map shows through";
  SDL_UnlockSurface(box);
  SDL_FreeSurface(box);
}

}  // namespace
#endif
