#pragma once

namespace engine {

// The platform's standard generator (rand/srand) behind one call, so that tests can seed it and
// the same seed replays the same game.
void seedRandom(unsigned seed);
int randomInt();  // 0 .. randomMax()
int randomMax();
float random01();                    // [0, 1]
float randomMinus1To1();             // [-1, 1]
int randomRange(int low, int high);  // inclusive

}  // namespace engine
