// Every picture of the bundled pack holds the data its name says, and the engine's readers take it.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/io/ImageHeader.h"
#include "tests/support/TempFolder.h"

#ifdef GRAVELIGHT_HAVE_SDL
#include <SDL.h>

#include "engine/backends/sdl/SdlImage.h"
#include "tests/support/TestPaths.h"
#endif

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = GRAVELIGHT_ASSETS;

// The signature's length also sets how many leading bytes of a file are compared: three for .jpg,
// eight for .png.
struct Format {
  const char* extension;
  std::string signature;
};

// The JPEG entry must stay first, as the decoder test below picks it by index 0.
const Format kFormats[] = {
    {".jpg", std::string("\xff\xd8\xff", 3)},
    {".png", std::string("\x89PNG\r\n\x1a\n", 8)},
};

// Walks the pack with all its subfolders and returns how many pictures matched. The extension must
// match exactly, case included, so a file ending in .PNG is neither checked nor counted.
template <typename Check>
int forEachPicture(const Format& format, Check check) {
  int count = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kAssets)) {
    if (!entry.is_regular_file() || entry.path().extension() != format.extension) continue;
    ++count;
    check(entry.path(), fs::relative(entry.path(), kAssets).string());
  }
  return count;
}

TEST(PictureFormatTest, EveryPictureHoldsTheDataItsNameSays) {
  for (const Format& format : kFormats) {
    const int count = forEachPicture(format, [&](const fs::path& path, const std::string& name) {
      // A file shorter than the signature gives a shorter head, so it fails the comparison instead
      // of throwing.
      const std::string head = testing_support::readFile(path.string()).substr(0, format.signature.size());
      EXPECT_EQ(head, format.signature) << name << " does not hold " << format.extension << " data";
      EXPECT_TRUE(engine::readImageSize(path)) << name << ": no size in its header";
    });
    // Without this floor the test would pass when the walk finds nothing to check.
    EXPECT_GT(count, 10) << "the pack has few " << format.extension << " pictures";
  }
}

#ifdef GRAVELIGHT_HAVE_SDL
TEST(PictureFormatTest, TheWindowsDecoderReadsEveryJpegToItsHeadersSize) {
  // A failed ASSERT returns from this lambda only, so the walk goes on to the next picture.
  forEachPicture(kFormats[0], [](const fs::path& path, const std::string& name) {
    SDL_Surface* decoded = engine::decodePicture(path.string());
    ASSERT_NE(decoded, nullptr) << name;
    const auto size = engine::readImageSize(path);
    ASSERT_TRUE(size) << name;
    EXPECT_EQ(decoded->w, size->width) << name;
    EXPECT_EQ(decoded->h, size->height) << name;
    SDL_FreeSurface(decoded);
  });
}

// Large panel pictures are stored with a palette: the see-through colour must come out clear,
// the translucent edge keep its alpha and the opaque colours stay opaque.
TEST(PictureFormatTest, PalettePicturesDecodeToTheirStraightAlphaTexels) {
  struct Texel {
    const char* name;
    int x, y;
    // Alpha is the top byte and the colour is not multiplied by it: 0x13967346 is alpha 19 with
    // red 150, where premultiplied red would be about 11.
    uint32_t argb;
  };
  const Texel texels[] = {
      {"hrd/hrdM_kuang.png", 0, 0, 0x00000000},
      {"hrd/hrdM_kuang.png", 70, 700, 0xFF785028},
      {"hrd/hrdM_kuang.png", 360, 640, 0x00000000},
      {"du_img/economy/market.png", 0, 0, 0x00000000},
      {"du_img/economy/market.png", 19, 0, 0x13967346},
      {"du_img/economy/market.png", 350, 590, 0xFF342820},
      {"res/options/options_bg.png", 320, 470, 0xFF28221E},
  };
  for (const Texel& t : texels) {
    SDL_Surface* decoded = engine::decodePicture((kAssets / t.name).string());
    ASSERT_NE(decoded, nullptr) << t.name;
    // The pitch counts bytes, so the row is found on a byte pointer before the cast; after it, x
    // counts whole four-byte texels.
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(decoded->pixels) + t.y * decoded->pitch);
    // The whole word is compared, so a clear texel must have zero colour as well as zero alpha.
    EXPECT_EQ(row[t.x], t.argb) << t.name << " at " << t.x << ", " << t.y;
    SDL_FreeSurface(decoded);
  }
}
#endif

}  // namespace
