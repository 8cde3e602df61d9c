// The monster's blood is written in a pale, half-clear pink over its bar, and as the bar shrinks
// over the trail that follows it: both must stay dark enough for the digits to read.
#include <gtest/gtest.h>

#ifdef GRAVELIGHT_HAVE_SDL
#include <SDL.h>

#include <string>

#include "engine/backends/sdl/SdlImage.h"
#include "tests/assets/PictureColours.h"
#include "tests/support/TestPaths.h"

namespace {

// The blood digits' colour, alpha included.
constexpr SDL_Color kDigits{255, 200, 200, 180};
// Body text's floor of the usual readability rules: the digits are small.
constexpr double kLeastContrast = 4.5;

TEST(MonsterBloodPictureTest, TheDigitsReadOverTheBarAndItsTrail) {
  for (const char* name : {"monster_blood_ps.png", "monster_blood_pds.png", "monster_blood_ps_bg.png"}) {
    SDL_Surface* picture = engine::decodePicture(std::string(GRAVELIGHT_ASSETS) + "/battle/" + name);
    ASSERT_NE(picture, nullptr) << name;
    const SDL_Color ground = picture_colours::colourAt(picture, picture->w / 2, picture->h / 2);
    EXPECT_EQ(ground.a, 255) << name;
    EXPECT_GE(picture_colours::contrast(picture_colours::blended(kDigits, ground), ground), kLeastContrast) << name;
    SDL_FreeSurface(picture);
  }
}

}  // namespace
#endif
