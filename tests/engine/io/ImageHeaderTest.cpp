/*
 * Builds small PNG and JPEG headers byte by byte and checks the size that is read from them, from
 * memory and from files. The helpers nest: bigEndian writes numbers, segment wraps a JPEG payload,
 * and the two header functions put these together.
 */
#include <gtest/gtest.h>

#include "engine/io/ImageHeader.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::ImageSize;

// Writes the low bytes of v, highest first: 720 in 4 bytes gives 00 00 02 d0.
std::string bigEndian(uint32_t v, int bytes) {
  std::string out;
  for (int i = bytes - 1; i >= 0; --i) out += static_cast<char>(v >> (8 * i) & 0xff);
  return out;
}

// The chunk length 13 is width, height and 5 more bytes. The checksum is written as zero, so the
// tests rely on a reader that does not verify it.
std::string pngHeader(uint32_t width, uint32_t height) {
  return std::string("\x89PNG\r\n\x1a\n", 8) + bigEndian(13, 4) + "IHDR" + bigEndian(width, 4) + bigEndian(height, 4) +
         std::string("\x08\x06\x00\x00\x00", 5) + bigEndian(0, 4);
}

// The length field counts its own 2 bytes but not the marker, hence the + 2.
std::string segment(unsigned char marker, const std::string& payload) {
  return std::string("\xff") + static_cast<char>(marker) + bigEndian(static_cast<uint32_t>(payload.size() + 2), 2) +
         payload;
}

// Start of image, an application segment, fill bytes, a table, then the frame header.
std::string jpegHeader(unsigned width, unsigned height, unsigned char frameMarker = 0xc0) {
  // A frame stores height before width, the reverse of PNG. The table's marker 0xc4 lies in the
  // same range as frame markers; taken for a frame, its bytes of 0x01 would read as 257 by 257.
  return std::string("\xff\xd8", 2) + segment(0xe0, std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14)) +
         std::string("\xff\xff", 2) + segment(0xc4, std::string(30, '\x01')) +
         segment(frameMarker, std::string("\x08", 1) + bigEndian(height, 2) + bigEndian(width, 2) +
                                  std::string("\x03\x01\x22\x00", 4)) +
         segment(0xda, std::string(8, '\0'));
}

TEST(ImageHeader, ReadsPngAndJpegSizes) {
  EXPECT_EQ(engine::readImageSizeFromBuffer(pngHeader(720, 1280)), (ImageSize{720, 1280}));
  EXPECT_EQ(engine::readImageSizeFromBuffer(jpegHeader(66, 33)), (ImageSize{66, 33}));
  EXPECT_EQ(engine::readImageSizeFromBuffer(jpegHeader(4000, 3000, 0xc2)), (ImageSize{4000, 3000}));
}

TEST(ImageHeader, ReadsFromAFile) {
  testing_support::TempFolder folder;
  EXPECT_EQ(engine::readImageSize(folder.write("a.png", pngHeader(3, 5) + std::string(100, 'x'))), (ImageSize{3, 5}));
  EXPECT_EQ(engine::readImageSize(folder.write("b.jpg", jpegHeader(640, 480))), (ImageSize{640, 480}));
  EXPECT_FALSE(engine::readImageSize(folder / "missing.png"));
}

TEST(ImageHeader, AnythingElseGivesNothing) {
  std::string png = pngHeader(10, 10);
  std::string jpeg = jpegHeader(10, 10);
  // The PNG cut at 20 bytes ends after the width, and the JPEG cut at 30 ends inside the table. A
  // segment length of 1 is impossible because the length counts its own 2 bytes.
  const std::string cases[] = {
      "",
      "GIF89a......",
      png.substr(0, 20),                           // cut inside the header chunk
      pngHeader(0, 10),                            // zero width
      pngHeader(0x80000000u, 1),                   // beyond the format's range
      std::string(png).replace(12, 4, "IDAT"),     // header chunk not first
      jpeg.substr(0, 30),                          // cut before the frame
      std::string("\xff\xd8\xff\xda", 4) + jpeg,   // pixel data before any frame
      std::string("\xff\xd8\xff\xe0\x00\x01", 6),  // impossible segment length
      jpegHeader(0, 10),
  };
  for (const std::string& bytes : cases) EXPECT_FALSE(engine::readImageSizeFromBuffer(bytes)) << bytes.size();
}

}  // namespace
