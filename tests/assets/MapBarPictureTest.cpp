// The map's bottom bar writes its counters in a dark grey-brown; what they stand on must be light
// enough for them to read.
#include <gtest/gtest.h>

#ifdef GRAVELIGHT_HAVE_SDL
#include <SDL.h>

#include <string>

#include "engine/backends/sdl/SdlImage.h"
#include "tests/assets/PictureColours.h"
#include "tests/support/TestPaths.h"

namespace {

// The counters' colour.
constexpr SDL_Color kCounter{98, 87, 76, 255};

using picture_colours::colourAt;
using picture_colours::contrast;

TEST(MapBarPictureTest, TheCountersStandOnALightGround) {
  // (picture, x, y from the picture's top): the tools' counters at (50 + 133 k, 300) of the strip
  // drawn from the screen's foot, 340 tall; the buttons' counters at (67, 15) of a 130-point button.
  const struct {
    const char* picture;
    int x, y;
  } places[] = {
      {"information_bottom_bg.png", 50, 40},
      {"information_bottom_bg.png", 183, 40},
      {"information_bottom_bg.png", 316, 40},
      {"backpack_button.png", 67, 115},
      {"map_button.png", 67, 115},
      {"eat_button.png", 67, 115},
  };
  for (const auto& place : places) {
    SDL_Surface* picture = engine::decodePicture(std::string(GRAVELIGHT_ASSETS) + "/map/information/" + place.picture);
    ASSERT_NE(picture, nullptr) << place.picture;
    const SDL_Color ground = colourAt(picture, place.x, place.y);
    EXPECT_EQ(ground.a, 255) << place.picture;
    EXPECT_GE(contrast(ground, kCounter), 3.0) << place.picture << " at " << place.x << ", " << place.y;
    SDL_FreeSurface(picture);
  }
}

}  // namespace
#endif
