// Panels that stand over the map: nothing of the map (its floor, its buttons) may show through the
// words and portraits on them.
#include <gtest/gtest.h>

#ifdef GRAVELIGHT_HAVE_SDL
#include <SDL.h>

#include <string>

#include "engine/backends/sdl/SdlImage.h"
#include "tests/support/TestPaths.h"

namespace {

class SolidPanelPicturesTest : public testing::TestWithParam<const char*> {};

TEST_P(SolidPanelPicturesTest, ThePanelIsSolidAllOver) {
  SDL_Surface* panel = engine::decodePicture(std::string(GRAVELIGHT_ASSETS) + "/" + GetParam());
  ASSERT_NE(panel, nullptr);
  SDL_LockSurface(panel);
  constexpr size_t kAlphaByte = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 3 : 0;  // ARGB8888
  int seeThrough = 0;
  for (int y = 0; y < panel->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(panel->pixels) + static_cast<size_t>(y) * panel->pitch;
    for (int x = 0; x < panel->w; ++x) seeThrough += row[x * 4 + kAlphaByte] != 255;
  }
  EXPECT_EQ(seeThrough, 0) << "points of the panel the map shows through";
  SDL_UnlockSurface(panel);
  SDL_FreeSurface(panel);
}

// The choice box under its half-dark veil; the speech panel, over the bare map.
INSTANTIATE_TEST_SUITE_P(MapPanels, SolidPanelPicturesTest,
                         testing::Values("map/event/select_box/event_select_box_bg.9.png",
                                         "map/event/speak/people_speak_bg.png"));

}  // namespace
#endif
