/*
 * Checks the answers a picture's alpha summary gives about boxes of texels: whether a box is clear
 * throughout or opaque throughout. One test asks about a mixed picture, where both answers can be
 * false; the other asks about uniform ones, where even a box reaching outside gets a yes.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/AlphaBlocks.h"

namespace {

using engine::AlphaBlocks;
using engine::Rect;

// A 40 x 24 RGBA picture: clear left of x 16, opaque from x 24 on, half-covered between, and one
// opaque texel in the clear part at (3, 20).
struct Picture {
  static constexpr int kWidth = 40, kHeight = 24;
  // All bytes start at 0 and only alpha is written afterwards, so the colour bytes play no part.
  std::vector<uint8_t> rgba = std::vector<uint8_t>(kWidth * kHeight * 4, 0);
  Picture() {
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) alpha(x, y) = x < 16 ? 0 : x < 24 ? 128 : 255;
    alpha(3, 20) = 255;
  }
  uint8_t& alpha(int x, int y) { return rgba[(y * kWidth + x) * 4 + 3]; }
  // Reading starts at the first texel's alpha byte, steps 4 bytes per texel and 160 bytes per row.
  AlphaBlocks blocks() const { return AlphaBlocks(kWidth, kHeight, rgba.data() + 3, 4, kWidth * 4); }
};

struct BoxCase {
  const char* name;
  Rect texels;
  bool clear, opaque;
};

TEST(AlphaBlocksTest, TellsBoxesOfClearAndOfOpaqueTexels) {
  // The picture is a temporary that is gone after this line, so the summary has to answer without
  // its bytes.
  const AlphaBlocks blocks = Picture().blocks();
  // Boxes are x, y, width, height. The one from 0.5 with width 15.2 ends at 15.7, within clear
  // texel 15; width 16.1 from 0 enters texel 16, whose alpha is 128. The box from 30 with width 12
  // ends at 42, past the edge at 40, so it is not opaque although its texels inside are.
  const BoxCase cases[] = {
      {"the clear part above the stray texel", {0, 0, 16, 16}, true, false},
      {"a box with the stray opaque texel", {0, 8, 16, 16}, false, false},
      {"the opaque part", {24, 0, 16, 24}, false, true},
      {"across the half-covered texels", {8, 0, 24, 8}, false, false},
      {"parts of texels count whole", {0.5f, 0.5f, 15.2f, 7}, true, false},
      {"a part of texel 16 reaches the half-covered ones", {0, 0, 16.1f, 8}, false, false},
      {"reaching outside the picture", {-2, 0, 10, 8}, false, false},
      {"reaching past its right edge", {30, 0, 12, 8}, false, false},
      {"no texels", {5, 5, 0, 0}, false, false},
  };
  for (const BoxCase& c : cases) {
    EXPECT_EQ(blocks.clear(c.texels), c.clear) << c.name;
    EXPECT_EQ(blocks.opaque(c.texels), c.opaque) << c.name;
  }
}

TEST(AlphaBlocksTest, APictureClearOrOpaqueThroughoutIsSoWhereverABoxReaches) {
  // Here the bytes are alpha alone, so the step is 1 and a row is 13 bytes.
  std::vector<uint8_t> alpha(13 * 9, 255);
  const AlphaBlocks opaque(13, 9, alpha.data(), 1, 13);
  EXPECT_TRUE(opaque.opaque({-3, -3, 20, 20}));
  EXPECT_FALSE(opaque.clear({0, 0, 4, 4}));
  alpha.assign(alpha.size(), 0);
  const AlphaBlocks clear(13, 9, alpha.data(), 1, 13);
  EXPECT_TRUE(clear.clear({-3, -3, 20, 20}));
  EXPECT_FALSE(AlphaBlocks().clear({0, 0, 1, 1})) << "no picture tells nothing";
}

}  // namespace
