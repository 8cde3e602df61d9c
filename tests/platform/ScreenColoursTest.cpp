#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/ScreenColours.h"

namespace {

using screen_sight::contrastRatio;
using screen_sight::Rgb;

TEST(ScreenColours, ContrastIsTheRatioOfLuminancesInLinearLight) {
  struct Case {
    Rgb a, b;
    float ratio;
  };
  const Rgb white{1, 1, 1}, black{0, 0, 0};
  const float grey = 119 / 255.0f;  // the web's well-known grey that just misses 4.5:1 on white
  const Case cases[] = {
      {white, black, 21.0f},
      {black, white, 21.0f},
      {white, white, 1.0f},
      {white, {grey, grey, grey}, 4.48f},
      // Green carries most of the light, blue the least.
      {{0, 1, 0}, black, 15.3f},
      {{0, 0, 1}, black, 2.44f},
      // The pack's pale page text on its light tan page.
      {white, {230 / 255.0f, 210 / 255.0f, 170 / 255.0f}, 1.48f},
  };
  for (const Case& c : cases) EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.02f) << c.ratio;
}

TEST(ScreenColours, LayersBlendOverWhatLiesBelowOrAddTheirLight) {
  const Rgb white{1, 1, 1}, grey{0.5f, 0.5f, 0.5f};
  const Rgb halfBlack = screen_sight::over(white, {{0, 0, 0}, 0.5f}, false);
  const Rgb halfRed = screen_sight::over(grey, {{0.5f, 0, 0}, 0.5f}, false);
  const Rgb added = screen_sight::over(grey, {{0.75f, 0.25f, 0}, 0.5f}, true);
  EXPECT_EQ(halfBlack, (Rgb{0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(halfRed, (Rgb{0.75f, 0.25f, 0.25f}));
  EXPECT_EQ(added, (Rgb{1, 0.75f, 0.5f}));
}

TEST(ScreenColours, APicturesMeanWeighsItsColoursByTheirAlpha) {
  // Two rows of four: opaque red, clear green (its colour must not count), then half-clear white.
  const std::vector<uint8_t> texels = {255, 0,   0,   255, 0,   255, 0,   0,   255, 0,   0,   255, 0,   255, 0,   0,
                                       255, 255, 255, 128, 255, 255, 255, 128, 255, 255, 255, 128, 255, 255, 255, 128};
  const screen_sight::TexelColours picture(4, 2, texels.data(), 16);
  const screen_sight::Layer top = picture.mean({0, 0, 4, 1});
  EXPECT_NEAR(top.colour[0], 0.5f, 1e-4);
  EXPECT_NEAR(top.colour[1], 0.0f, 1e-4);
  EXPECT_NEAR(top.alpha, 0.5f, 1e-4);
  const screen_sight::Layer bottom = picture.mean({0, 1, 4, 1});
  EXPECT_NEAR(bottom.colour[2], 128 / 255.0f, 1e-4);
  // A box reaching past the picture is cut to it.
  const screen_sight::Layer all = picture.mean({-10, -10, 100, 100});
  EXPECT_NEAR(all.alpha, (0.5f + 128 / 255.0f) / 2, 1e-4);
}

std::vector<uint8_t> pngWith(const std::string& kind, const std::string& data) {
  std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  auto chunk = [&](const std::string& k, const std::string& d) {
    for (int shift = 24; shift >= 0; shift -= 8) file.push_back(static_cast<uint8_t>(d.size() >> shift));
    file.insert(file.end(), k.begin(), k.end());
    file.insert(file.end(), d.begin(), d.end());
    file.insert(file.end(), 4, 0);  // the check sum, which the reader does not need
  };
  chunk("IHDR", std::string(13, '\0'));
  chunk(kind, data);
  chunk("IDAT", "x");
  chunk("IEND", "");
  return file;
}

TEST(ScreenColours, WordsDrawnInAPictureAreReadFromItsFile) {
  const std::string lines =
      "2 3 86 20 250 240 215 14 10 8 235: Lan Ye\n"
      "not a line of words\n"
      "10 150 250 40 220 210 190 25 20 15 150: the lamps go out, the road goes on";
  const auto words = screen_sight::wordsDrawnIn(pngWith("tEXt", std::string("Words\0", 6) + lines));
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(words[0].text, "Lan Ye");
  EXPECT_EQ(words[0].box.getMinX(), 2);
  EXPECT_EQ(words[0].box.getMinY(), 3);
  EXPECT_EQ(words[0].box.size.width, 86);
  EXPECT_EQ(words[0].ink, (engine::Color4B{250, 240, 215, 255}));
  EXPECT_EQ(words[0].under, (engine::Color4B{14, 10, 8, 235}));
  EXPECT_EQ(words[1].text, "the lamps go out, the road goes on");

  // Another text chunk, another kind of chunk, or no picture at all: no words.
  EXPECT_TRUE(screen_sight::wordsDrawnIn(pngWith("tEXt", std::string("Author\0", 7) + lines)).empty());
  EXPECT_TRUE(screen_sight::wordsDrawnIn(pngWith("zTXt", std::string("Words\0", 6) + lines)).empty());
  const std::string jpeg = "\xff\xd8\xff\xe0 not a PNG";
  EXPECT_TRUE(screen_sight::wordsDrawnIn({reinterpret_cast<const uint8_t*>(jpeg.data()), jpeg.size()}).empty());
}

}  // namespace
