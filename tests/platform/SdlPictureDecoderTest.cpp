/*
 * Checks that pictures decoded in the background by SdlPictureDecoder match, byte for byte, those
 * that decodePictureQuietly decodes on the spot. The tests queue paths with decodeAhead and
 * collect them with take, which gives an empty picture when there is nothing to hand over. A
 * waitUntilIdle between the two makes the outcome certain; one test takes without it, so either
 * outcome is allowed there.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlPictureDecoder.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

using engine::DecodedPicture;
using engine::SdlPictureDecoder;

class SdlPictureDecoderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // IMG_Init returns a set of flags, so the whole mask is compared: with PNG alone the result is
    // non-zero, yet the JPEG among the pictures could not be decoded.
    if ((IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & (IMG_INIT_PNG | IMG_INIT_JPG)) != (IMG_INIT_PNG | IMG_INIT_JPG))
      GTEST_SKIP() << "SDL_image has no PNG or JPG decoder";
    std::ofstream(broken) << "not a picture";
  }

  // The same texels as the picture decoded here and now.
  static void expectPixelsOf(const std::string& path, const DecodedPicture& picture) {
    ASSERT_TRUE(picture) << path;
    DecodedPicture here = engine::decodePictureQuietly(path);
    ASSERT_TRUE(here) << path;
    const SDL_Surface *a = picture.pixels.get(), *b = here.pixels.get();
    ASSERT_EQ(a->w, b->w) << path;
    ASSERT_EQ(a->h, b->h) << path;
    // Row by row, because the two surfaces may pad their rows differently: only the w * 4 bytes of
    // texels count, not what follows up to the pitch.
    for (int y = 0; y < a->h; ++y)
      ASSERT_EQ(std::memcmp(static_cast<const char*>(a->pixels) + y * a->pitch,
                            static_cast<const char*>(b->pixels) + y * b->pitch, static_cast<size_t>(a->w) * 4),
                0)
          << path << " row " << y;
    EXPECT_EQ(picture.solid.has_value(), here.solid.has_value()) << path;
  }

  // Members are initialised in the order they stand here: assets must precede pictures, and dir
  // must precede broken.
  const fs::path assets = GRAVELIGHT_ASSETS;
  // A palette picture with a see-through colour, one with translucent colours, a JPEG.
  const std::vector<std::string> pictures = {(assets / "hrd/hrdM_kuang.png").string(),
                                             (assets / "du_img/economy/market.png").string(),
                                             (assets / "hrd/hrdM_bj.jpg").string()};
  testing_support::TempFolder dir;
  const std::string broken = (fs::path(dir.path()) / "broken.png").string();
};

TEST_F(SdlPictureDecoderTest, EachPictureDecodedAheadIsHandedOverOnceWithItsOwnTexels) {
  SdlPictureDecoder decoder;
  decoder.decodeAhead(pictures);
  decoder.decodeAhead(pictures);  // asked again while queued: still decoded once
  decoder.waitUntilIdle();
  // Taken last to first, so a decoder that could hand over only in queue order would fail.
  for (auto it = pictures.rbegin(); it != pictures.rend(); ++it) expectPixelsOf(*it, decoder.take(*it));
  for (const std::string& path : pictures) EXPECT_FALSE(decoder.take(path)) << path << " handed over twice";
  EXPECT_FALSE(decoder.take((assets / "hrd/hrdM_kuang2.png").string())) << "never asked for";
}

TEST_F(SdlPictureDecoderTest, APictureTakenAtOnceIsEitherItsOwnOrLeftToTheCallerForGood) {
  SdlPictureDecoder decoder;
  decoder.decodeAhead(pictures);
  std::vector<bool> handed;
  for (auto it = pictures.rbegin(); it != pictures.rend(); ++it) {
    DecodedPicture picture = decoder.take(*it);
    handed.push_back(static_cast<bool>(picture));
    if (picture) expectPixelsOf(*it, picture);
  }
  // Without this wait a picture still being decoded could turn up after the takes below and go
  // unnoticed.
  decoder.waitUntilIdle();
  // One taken while it waited left the queue: the caller decoded it, and the worker does not.
  for (const std::string& path : pictures) EXPECT_FALSE(decoder.take(path)) << path;
}

// Forgetting is tried in two states: straight after queueing, and once everything is decoded and
// waits to be taken.
TEST_F(SdlPictureDecoderTest, ForgottenPicturesAreNotHandedOver) {
  SdlPictureDecoder decoder;
  decoder.decodeAhead(pictures);
  decoder.forget();  // what waits, and the one being decoded
  decoder.waitUntilIdle();
  for (const std::string& path : pictures) EXPECT_FALSE(decoder.take(path)) << path;
  decoder.decodeAhead(pictures);
  decoder.waitUntilIdle();
  decoder.forget();
  for (const std::string& path : pictures) EXPECT_FALSE(decoder.take(path)) << path;
  decoder.decodeAhead(pictures);  // asked for anew after forgetting
  decoder.waitUntilIdle();
  for (const std::string& path : pictures) expectPixelsOf(path, decoder.take(path));
}

TEST_F(SdlPictureDecoderTest, APictureThatCannotBeDecodedIsLeftToTheCallerAndTheRestGoOn) {
  SdlPictureDecoder decoder;
  // The good picture is queued last, so it arrives only if the worker gets past a file of plain
  // text and a path with no file.
  const std::vector<std::string> asked = {broken, (fs::path(dir.path()) / "missing.png").string(), pictures[0]};
  decoder.decodeAhead(asked);
  decoder.waitUntilIdle();
  EXPECT_FALSE(decoder.take(asked[0]));
  EXPECT_FALSE(decoder.take(asked[1]));
  expectPixelsOf(pictures[0], decoder.take(pictures[0]));
}

}  // namespace
