/*
 * Checks randomNumberBetween against the same formula worked out from the engine's own generator,
 * which is reseeded so that both sides see the same draw.
 */
#include <gtest/gtest.h>

#include "common/RandomNumber.h"
#include "engine/base/Random.h"

namespace {

// The draws of a seeded generator, so the expected numbers follow from the rule itself.
int drawAfterSeed(unsigned seed) {
  engine::seedRandom(seed);
  return engine::randomInt();
}

TEST(RandomNumber, IsTheLowBoundPlusTheDrawModuloTheWidthReadAsSigned) {
  struct Case {
    unsigned low;
    unsigned high;
    int lowest;
    int highest;
  };
  const Case cases[] = {
      {3, 6, 3, 5},
      {1, 101, 1, 100},
      {0, 100, 0, 99},
      {static_cast<unsigned>(-50), 150, -50, 149},
      {static_cast<unsigned>(-100), 100, -100, 99},
  };
  for (const Case& c : cases) {
    for (unsigned seed = 1; seed <= 50; ++seed) {
      const unsigned draw = static_cast<unsigned>(drawAfterSeed(seed));
      // The expected draw used up the first number of this seed, so seed again before the call
      // under test.
      engine::seedRandom(seed);
      const float number = randomNumberBetween(c.low, c.high);
      // The sum wraps as unsigned: from -50 to 150 the width is 200, and a draw leaving 30 gives
      // -20 once read as signed.
      EXPECT_EQ(number, static_cast<float>(static_cast<int>(c.low + draw % (c.high - c.low)))) << c.low;
      EXPECT_GE(number, c.lowest);
      EXPECT_LE(number, c.highest);
    }
  }
}

TEST(RandomNumber, EqualBoundsGiveZeroAndDrawNothing) {
  const int first = drawAfterSeed(9);
  engine::seedRandom(9);
  EXPECT_EQ(randomNumberBetween(7, 7), 0);
  EXPECT_EQ(engine::randomInt(), first);
}

}  // namespace
