#include "model/People.h"

void People::updateBlood(int delta) {
  // Summed wide so that a huge delta clamps instead of wrapping.
  int64_t sum = int64_t{blood} + delta;
  if (static_cast<double>(sum) > maxBlood) sum = static_cast<int64_t>(maxBlood);
  if (sum < 0) sum = 0;
  blood = static_cast<int32_t>(sum);
}
