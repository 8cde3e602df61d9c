// The busts carry their name on a plate at their top, for the battle cards and the speech box,
// which write none. A screen that writes the name itself lays a picture over the bust that hides
// the plate, so that each member is named once.
#include <gtest/gtest.h>

#ifdef GRAVELIGHT_HAVE_SDL
#include <SDL.h>

#include <functional>
#include <string>

#include "engine/backends/sdl/SdlImage.h"
#include "engine/base/Log.h"
#include "tests/assets/PictureColours.h"
#include "tests/support/TestPaths.h"

namespace {

// The busts write their name within their top 25 rows.
constexpr int kPlateRows = 25;

SDL_Surface* pictureOf(const std::string& path) {
  return engine::decodePicture(std::string(GRAVELIGHT_ASSETS) + "/" + path);
}

// How many shown pixels of the bust's plate land on no opaque pixel of `cover`; `onCover` takes a
// bust pixel to the cover pixel under it.
int uncoveredPlatePixels(SDL_Surface* bust, SDL_Surface* cover, const std::function<SDL_Point(int, int)>& onCover) {
  int uncovered = 0;
  for (int y = 0; y < kPlateRows; ++y) {
    for (int x = 0; x < bust->w; ++x) {
      if (picture_colours::colourAt(bust, x, y).a == 0) continue;
      const SDL_Point at = onCover(x, y);
      const bool inside = at.x >= 0 && at.y >= 0 && at.x < cover->w && at.y < cover->h;
      if (!inside || picture_colours::colourAt(cover, at.x, at.y).a < 255) ++uncovered;
    }
  }
  return uncovered;
}

TEST(PortraitNamesTest, TheMapsSlotButtonHidesTheBustsOwnName) {
  SDL_Surface* bust = pictureOf("battle/people_img/people_img_1.png");
  SDL_Surface* button = pictureOf("battle/people_img/people_btn.png");
  ASSERT_TRUE(bust && button);
  // The slot draws the bust at 0.92 and its button over it, both centred on the slot.
  constexpr float kScale = 0.92f;
  EXPECT_EQ(uncoveredPlatePixels(bust, button,
                                 [&](int x, int y) {
                                   return SDL_Point{
                                       static_cast<int>(button->w / 2.0f + (x + 0.5f - bust->w / 2.0f) * kScale),
                                       static_cast<int>(button->h / 2.0f + (y + 0.5f - bust->h / 2.0f) * kScale)};
                                 }),
            0);
  SDL_FreeSurface(bust);
  SDL_FreeSurface(button);
}

TEST(PortraitNamesTest, TheBagsNameStripHidesTheBustsOwnName) {
  SDL_Surface* bust = pictureOf("battle/people_img/people_img_1.png");
  SDL_Surface* strip = pictureOf("map/information/name_bg.png");
  ASSERT_TRUE(bust && strip);
  // The bag's choice of member draws the bust at 0.92 with no button over it, and the strip from
  // the bust's lower corner.
  constexpr float kScale = 0.92f;
  EXPECT_EQ(uncoveredPlatePixels(bust, strip,
                                 [&](int x, int y) {
                                   return SDL_Point{static_cast<int>((x + 0.5f) * kScale),
                                                    static_cast<int>(strip->h - (bust->h - y - 0.5f) * kScale)};
                                 }),
            0);
  SDL_FreeSurface(bust);
  SDL_FreeSurface(strip);
}

TEST(PortraitNamesTest, EveryLevelFrameHidesTheBustsOwnName) {
  SDL_Surface* bust = pictureOf("battle/people_img/people_img_1.png");
  ASSERT_NE(bust, nullptr);
  for (int level = 0; level <= 5; ++level) {
    const std::string name = engine::format("du_img/rw_kuang%d.png", level);
    SDL_Surface* frame = pictureOf(name);
    ASSERT_NE(frame, nullptr) << name;
    // Laid on the bust from its lower corner and as tall as it: a frame pixel lies on the bust's.
    ASSERT_EQ(frame->h, bust->h) << name;
    EXPECT_EQ(uncoveredPlatePixels(bust, frame, [](int x, int y) { return SDL_Point{x, y}; }), 0) << name;
    SDL_FreeSurface(frame);
  }
  SDL_FreeSurface(bust);
}

// The slot writes the name in a dark grey on its strip; the strip lies on the bust's coat, so it
// must read even laid over black.
TEST(PortraitNamesTest, TheMapsNameStripIsLightUnderItsDarkName) {
  constexpr SDL_Color kName{100, 94, 83, 255};
  SDL_Surface* strip = pictureOf("map/information/name_bg.png");
  ASSERT_NE(strip, nullptr);
  const SDL_Color ground =
      picture_colours::blended(picture_colours::colourAt(strip, strip->w / 2, strip->h - 10), SDL_Color{0, 0, 0, 255});
  EXPECT_GE(picture_colours::contrast(kName, ground), 4.5);
  SDL_FreeSurface(strip);
}

}  // namespace
#endif
