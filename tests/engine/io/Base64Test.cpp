/*
 * Checks the Base64 encoder and decoder with known pairs, a round trip of all byte values, and
 * text that must be accepted or refused.
 */
#include <gtest/gtest.h>

#include "engine/io/Base64.h"

namespace {

TEST(Base64, KnownTexts) {
  struct Case {
    const char* plain;
    const char* encoded;
  };
  const Case cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xfb\xff", "+/8="},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::base64Encode(c.plain), c.encoded);
    EXPECT_EQ(engine::base64Decode(c.encoded), c.plain);
  }
}

TEST(Base64, EveryByteValueRoundTrips) {
  std::string bytes;
  // 7 and 256 share no factor, so each run of 256 steps meets every byte value once; 769 bytes
  // leave one over after groups of three.
  for (int i = 0; i < 256 * 3 + 1; ++i) bytes += static_cast<char>(i * 7);
  EXPECT_EQ(engine::base64Decode(engine::base64Encode(bytes)), bytes);
}

TEST(Base64, LineBreaksAndMissingPaddingAreAccepted) {
  EXPECT_EQ(engine::base64Decode("Zm9v\nYmFy\r\nYg"), "foobarb");
  EXPECT_EQ(engine::base64Decode("Zm8"), "fo");
}

TEST(Base64, InvalidTextGivesNothing) {
  for (const char* bad : {"Zm9v*", "Z", "Zm9vY", "=Zm9", "Zg==Zg==", "Zg===", "Z===", "Zm9\x80"})
    EXPECT_FALSE(engine::base64Decode(bad)) << bad;
}

}  // namespace
