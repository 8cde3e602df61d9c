/*
 * Checks that gzip packing round trips, gives a header that does not vary, and refuses damaged
 * input or output beyond a cap.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/io/Gzip.h"

namespace {

std::string sample() {
  std::string text;
  // The fixed seed makes the sample the same on each run.
  std::mt19937 random(7);
  // Every third byte is random and the rest follow the alphabet, so the data packs only in part.
  for (int i = 0; i < 200000; ++i) text += static_cast<char>(i % 3 == 0 ? random() : 'a' + i % 26);
  return text;
}

TEST(Gzip, RoundTripsEmptySmallAndLargeData) {
  for (const std::string& data : {std::string(), std::string("<map />"), sample()}) {
    std::string packed = engine::gzipCompress(data);
    // 18 is the 10-byte header plus the 8-byte trailer.
    ASSERT_GE(packed.size(), 18u) << "a gzip stream has a header and a trailer";
    EXPECT_EQ(static_cast<unsigned char>(packed[0]), 0x1f);
    EXPECT_EQ(static_cast<unsigned char>(packed[1]), 0x8b);
    EXPECT_EQ(engine::gzipDecompress(packed), data);
  }
}

TEST(Gzip, TheHeaderHoldsNoTimeAndOneSystem) {
  // Snapshots are compared whole between runs and machines, so the header must not vary.
  std::string packed = engine::gzipCompress("<map />");
  const std::string fixed("\x08\0\0\0\0\0\0\x03", 8);  // deflate, no flags, no time, no extra flags, Unix
  EXPECT_EQ(packed.substr(2, 8), fixed);
}

TEST(Gzip, CorruptOrTruncatedInputFails) {
  std::string packed = engine::gzipCompress(sample());
  std::string flipped = packed;
  flipped[packed.size() / 2] ^= 0x55;
  std::string badTrailer = packed;
  // The trailer is 4 bytes of checksum and 4 of length, so the sixth byte from the end is the
  // third of the checksum.
  badTrailer[packed.size() - 6] ^= 1;  // checksum
  for (const std::string& bad : {std::string(), std::string("plain text"), packed.substr(0, packed.size() / 2),
                                 packed.substr(0, packed.size() - 1), flipped, badTrailer})
    EXPECT_FALSE(engine::gzipDecompress(bad));
}

TEST(Gzip, OutputBeyondTheCapFails) {
  std::string zeros(1 << 20, '\0');
  std::string packed = engine::gzipCompress(zeros);
  EXPECT_LT(packed.size(), 5000u);
  EXPECT_FALSE(engine::gzipDecompress(packed, 1000));
  // The cap is inclusive: one byte less than the data fails, and exactly its size passes.
  EXPECT_FALSE(engine::gzipDecompress(packed, zeros.size() - 1));
  EXPECT_EQ(engine::gzipDecompress(packed, zeros.size()), zeros);
}

}  // namespace
