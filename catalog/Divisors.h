#pragma once

#include <cstdint>

#include "model/Monster.h"
#include "model/People.h"

// The catalogues' default records (ids without an entry) carry maximum blood 0 and speed 0, and buffs can
// push a derived speed to 0. The battle divides by both, so it reads them through these.
namespace catalog {

inline float maxBloodDivisor(const People& people) {
  return people.maxBlood >= 1.0f ? people.maxBlood : 1.0f;
}
inline int32_t maxBloodDivisor(const Monster& monster) {
  return monster.maxBlood >= 1 ? monster.maxBlood : 1;
}
inline int32_t speedDivisor(int32_t speed) {
  return speed >= 1 ? speed : 1;
}

}  // namespace catalog
