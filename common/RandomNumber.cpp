/*
 * Equal bounds return early because a remainder by zero is undefined.
 */
#include "common/RandomNumber.h"

#include "engine/base/Random.h"

float randomNumberBetween(unsigned a, unsigned b) {
  if (a == b) return 0;
  unsigned r = static_cast<unsigned>(engine::randomInt());
  return static_cast<float>(static_cast<int>(a + r % (b - a)));
}
