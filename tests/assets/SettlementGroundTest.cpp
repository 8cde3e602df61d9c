// The idle settlement lays copies of its ground 236 points apart down its list: they must join
// into one ground, or each two rows of finds stand in a box of their own and the next box looks
// like a list of its own with no title.
#include <gtest/gtest.h>

#ifdef GRAVELIGHT_HAVE_SDL
#include <SDL.h>

#include <string>

#include "engine/backends/sdl/SdlImage.h"
#include "tests/assets/PictureColours.h"
#include "tests/support/TestPaths.h"

namespace {

constexpr int kPitch = 236;

bool sameColour(SDL_Color a, SDL_Color b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST(SettlementGroundTest, StackedCopiesJoinWithoutASeam) {
  SDL_Surface* ground = engine::decodePicture(std::string(GRAVELIGHT_ASSETS) + "/du_img/guaji_kuang.png");
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->h, kPitch) << "copies would overlap or leave a gap";
  // Down every column the picture keeps one colour, so the foot of one copy meets the head of the next.
  int seams = 0;
  for (int x = 0; x < ground->w; ++x) {
    const SDL_Color middle = picture_colours::colourAt(ground, x, ground->h / 2);
    for (int y : {0, ground->h - 1}) seams += !sameColour(picture_colours::colourAt(ground, x, y), middle);
  }
  EXPECT_EQ(seams, 0);
  SDL_FreeSurface(ground);
}

}  // namespace
#endif
