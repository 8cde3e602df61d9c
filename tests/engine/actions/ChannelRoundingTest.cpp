/*
 * Compares roundedChannel, which turns a float into a colour channel from 0 to 255, with the
 * standard library's lround followed by a clamp. Hand-picked edges come first, then a fine sweep;
 * values lround can't hold are checked against fixed results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/actions/ChannelRounding.h"

namespace engine {
namespace {

// Only for values lround can hold: beyond them its result is unspecified.
uint8_t libraryRounded(float value) {
  return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

TEST(ChannelRounding, EdgesRoundAsTheLibraryDoes) {
  // Adding 0.5 to this value gives exactly 1 in float arithmetic, so rounding by adding a half and
  // cutting off would wrongly return 1.
  const float justBelowHalf = std::nextafter(0.5f, 0.0f);
  const float cases[] = {-1000.0f,
                         -0.5f,
                         -0.25f,
                         -0.0f,
                         0.0f,
                         justBelowHalf,
                         0.5f,
                         1.5f,
                         2.5f,
                         std::nextafter(127.5f, 0.0f),
                         127.5f,
                         254.5f,
                         std::nextafter(254.5f, 0.0f),
                         std::nextafter(255.0f, 0.0f),
                         255.0f,
                         255.4f,
                         255.5f,
                         256.0f,
                         1e9f,
                         -1e9f};
  for (float value : cases) EXPECT_EQ(roundedChannel(value), libraryRounded(value)) << value;
}

TEST(ChannelRounding, ValuesPastAnyRangeHoldToTheNearEnd) {
  EXPECT_EQ(roundedChannel(std::numeric_limits<float>::infinity()), 255);
  EXPECT_EQ(roundedChannel(1e30f), 255);
  EXPECT_EQ(roundedChannel(-std::numeric_limits<float>::infinity()), 0);
  // A NaN fails every ordered comparison, so the order of the range checks decides its result; it
  // has to come out as 0.
  EXPECT_EQ(roundedChannel(std::numeric_limits<float>::quiet_NaN()), 0);
}

// Every float from just below zero to just past 255 in fine steps, the halves among them.
TEST(ChannelRounding, SweepMatchesTheLibrary) {
  // A step of 1/1024 is exact in a float over this range, so the sweep lands on each half
  // precisely, and the neighbour just below it must round down: 127.5 gives 128, the float before
  // it 127.
  for (float value = -2.0f; value < 258.0f; value += 1.0f / 1024) {
    ASSERT_EQ(roundedChannel(value), libraryRounded(value)) << value;
    const float below = std::nextafter(value, -1000.0f);
    ASSERT_EQ(roundedChannel(below), libraryRounded(below)) << below;
  }
}

}  // namespace
}  // namespace engine
