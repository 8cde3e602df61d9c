// Every picture of the bundled pack holds the data its name says, and the engine's readers take it.
#include <gtest/gtest.h>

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

struct Format {
  const char* extension;
  std::string signature;
};

const Format kFormats[] = {
    {".jpg", std::string("\xff\xd8\xff", 3)},
    {".png", std::string("\x89PNG\r\n\x1a\n", 8)},
};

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
      const std::string head = testing_support::readFile(path.string()).substr(0, format.signature.size());
      EXPECT_EQ(head, format.signature) << name << " does not hold " << format.extension << " data";
      EXPECT_TRUE(engine::readImageSize(path)) << name << ": no size in its header";
    });
    EXPECT_GT(count, 10) << "the pack has few " << format.extension << " pictures";
  }
}

#ifdef GRAVELIGHT_HAVE_SDL
TEST(PictureFormatTest, TheWindowsDecoderReadsEveryJpegToItsHeadersSize) {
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
#endif

}  // namespace
