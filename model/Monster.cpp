/*
 * Changes a monster's blood, summed in 64 bits so huge deltas clamp.
 */
#include "model/Monster.h"

void Monster::updateBlood(int delta) {
  int64_t sum = int64_t{blood} + delta;
  if (sum > maxBlood) {
    sum = maxBlood;
  } else if (sum < 0) {
    sum = 0;
  }
  blood = static_cast<int32_t>(sum);
}
