#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/GameFonts.h"
#include "tests/support/TestPaths.h"

namespace {

std::string leadingBytes(const std::filesystem::path& file, size_t count) {
  std::ifstream in(file, std::ios::binary);
  std::string bytes(count, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<size_t>(in.gcount()));
  return bytes;
}

// A missing face falls back to the system's silently on a phone; here each must be in the pack,
// readable as a font, with the licence it was taken under.
TEST(PackFontsTest, EachGameFaceIsAFontWithItsLicenceBesideIt) {
  for (const char* name : {kPlainFont, kBrushFont, kFigureFont}) {
    SCOPED_TRACE(name);
    const std::filesystem::path font = std::filesystem::path(GRAVELIGHT_ASSETS) / name;
    const std::string tag = leadingBytes(font, 4);
    EXPECT_TRUE(tag == std::string("\0\1\0\0", 4) || tag == "OTTO" || tag == "true") << "not a font file";
    const std::filesystem::path licence = font.string() + ".license.txt";
    ASSERT_TRUE(std::filesystem::is_regular_file(licence));
    EXPECT_NE(leadingBytes(licence, 4096).find("icense"), std::string::npos);
  }
}

}  // namespace
