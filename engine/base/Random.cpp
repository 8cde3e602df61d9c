/*
 * Thin wrappers over the C generator; they share its one sequence, so every draw shifts those that
 * follow.
 */
#include "engine/base/Random.h"

#include <cstdlib>

namespace engine {

void seedRandom(unsigned seed) {
  std::srand(seed);
}
int randomInt() {
  return std::rand();
}
int randomMax() {
  return RAND_MAX;
}
float random01() {
  return static_cast<float>(std::rand()) / static_cast<float>(RAND_MAX);
}
float randomMinus1To1() {
  return random01() * 2.0f - 1.0f;
}
int randomRange(int low, int high) {
  if (high <= low) return low;
  // For 1 to 6, the remainder is 0..5.
  return low + std::rand() % (high - low + 1);
}

}  // namespace engine
