/*
 * Works out the side a container is opened from, what comes out of it, and what the rat takes and
 * adds to its nest. For containers, a roll function first gives a number from 0 to 100, and an
 * outcome function then compares it with the chances. Nothing is kept between calls: results
 * depend on the arguments and on the draws passed in.
 */
#include "model/ContainerRules.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/base/Log.h"

namespace {

// The fraction is cut off and the angle brought into 0 to 359: 450.7 gives 90, and -90 gives 270.
int wholeDegrees(float rotation) {
  int angle = static_cast<int>(rotation) % 360;
  if (angle < 0) angle += 360;
  return angle;
}

ContainerOutcome trapOf(BuffId buff) {
  if (buff >= 122 && buff <= 129) return ContainerOutcome::SecondTrap;
  if (buff >= 168 && buff <= 175) return ContainerOutcome::BleedingTrap;
  return ContainerOutcome::BuffTrap;
}

// A draw of `from` up to `limit` pieces; a range that holds nothing gives one piece.
int drawPieces(int from, int limit, const RangeDraw& draw) {
  const int pieces = static_cast<int>(draw(static_cast<unsigned>(from), static_cast<unsigned>(std::max(limit, 0))));
  return std::max(pieces, 1);
}

}  // namespace

// The x difference is tested first, so differences of 1 on both axes give 4. The result is also 0
// when the lead is farther off and neither difference is exactly 1 or -1.
int approachDirection(engine::Vec2 object, engine::Vec2 lead) {
  const float dx = object.x - lead.x, dy = object.y - lead.y;
  if (dx == 1) return 4;
  if (dx == -1) return 2;
  if (dy == 1) return 3;
  if (dy == -1) return 1;
  return 0;
}

int turnedDirection(int direction, float rotation, bool listedElsewhere, TurnBelowOne belowOne) {
  const int angle = wholeDegrees(rotation);
  int d = direction;
  if (angle >= 89 && angle <= 91) d -= 1;
  if (angle >= 179 && angle <= 181) d -= 2;
  if (angle >= 269 && angle <= 271) d -= 3;
  if (angle == 359) d -= 4;
  // Side 1 turned by 180 degrees is -1, which wraps to 3 or becomes 4, depending on belowOne. A
  // direction of 0 ends up here as well; unturned, it gives 4 either way.
  if (d < 1) d = belowOne == TurnBelowOne::WrapRound ? d + 4 : 4;
  return listedElsewhere ? d + 4 : d;
}

int fixedContainerRoll(int32_t seed, int x, int y, int battleChance, int lootChance, int buffChance) {
  // Wraps around as 32-bit arithmetic does, without the undefined signed overflow.
  const uint32_t sum = static_cast<uint32_t>(seed) * static_cast<uint32_t>(x) * static_cast<uint32_t>(y) +
                       static_cast<uint32_t>(battleChance) * static_cast<uint32_t>(x) +
                       static_cast<uint32_t>(lootChance) * static_cast<uint32_t>(y) + static_cast<uint32_t>(buffChance);
  // Taking the remainder first keeps the value within -100 to 100, so abs never meets the lowest
  // int. Seed 7, tile (3, 2) and chances 20, 50 and 10 give 42 + 60 + 100 + 10 = 212, and 212 %
  // 101 = 10.
  return std::abs(static_cast<int32_t>(sum) % 101);
}

ContainerOutcome fixedContainerOutcome(int roll, int battleChance, int lootChance, int buffChance, BuffId trapBuff) {
  if (roll < battleChance) return buffChance == 100 ? trapOf(trapBuff) : ContainerOutcome::Battle;
  // A roll can be 100, which is not below a chance of 100, so the tests for exactly 100 make such
  // an outcome certain. They run in order: trap before loot, loot before battle.
  if (buffChance == 100) return trapOf(trapBuff);
  if (lootChance == 100) return ContainerOutcome::Loot;
  if (battleChance == 100) return ContainerOutcome::Battle;
  // The chances are laid end to end: with 20, 50 and 10, rolls 0 to 19 are a battle, 20 to 69
  // loot, 70 to 79 a trap, and the rest nothing.
  if (roll < battleChance + lootChance) return ContainerOutcome::Loot;
  if (roll < battleChance + lootChance + buffChance) return trapOf(trapBuff);
  return ContainerOutcome::Nothing;
}

int randomContainerRoll(float draw, int x, int y, int a, int b, int c) {
  // Converting a float outside the range of uint32_t straight to it is undefined, so the product
  // goes through int64_t, from which it wraps.
  const auto spread = static_cast<uint32_t>(static_cast<int64_t>(draw * static_cast<float>(x) * static_cast<float>(y)));
  const uint32_t sum = spread + static_cast<uint32_t>(a) * static_cast<uint32_t>(x) +
                       static_cast<uint32_t>(b) * static_cast<uint32_t>(y) + static_cast<uint32_t>(c);
  return static_cast<int>(sum % 101u);
}

// The bounds are inclusive here, unlike in fixedContainerOutcome. In mode 1 with a = 20 and c =
// 10, rolls 0 to 20 are a battle, 21 to 30 a buff trap, and higher ones nothing.
ContainerOutcome randomContainerOutcome(int mode, int roll, int a, int c) {
  switch (mode) {
    case 1:
      if (roll <= a) return ContainerOutcome::Battle;
      return roll <= a + c ? ContainerOutcome::BuffTrap : ContainerOutcome::Nothing;
    case 2:
      return roll <= a ? ContainerOutcome::Battle : ContainerOutcome::Nothing;
    case 3:
      return ContainerOutcome::Nothing;
    case 4:
      return roll <= a ? ContainerOutcome::Battle : ContainerOutcome::Loot;
    default:
      return roll <= c ? ContainerOutcome::BuffTrap : ContainerOutcome::Loot;
  }
}

ContainerOutcome refinedTrap(int draw) {
  if (draw <= 32) return ContainerOutcome::BuffTrap;
  return draw <= 65 ? ContainerOutcome::SecondTrap : ContainerOutcome::BleedingTrap;
}

StolenShare stolenShare(int itemId, int unitsPerStack, int count, const RangeDraw& draw) {
  // Zero units per stack count as one, and every theft takes at least one piece.
  const int units = std::max(unitsPerStack, 1);
  const int stacks = count / units;
  auto share = [&](bool many, int from, int limit) {
    // With too little to draw from, the whole count goes: item 152 with 5 units per stack and a
    // count of 8 gives 1 piece and 8 units.
    if (!many) return StolenShare{std::max(stacks, 1), count};
    // The draw stops short of the smaller of stacks and limit, so the theft cannot exceed what is
    // carried. Item 152 with 5 units per stack and a count of 40 has 8 stacks; a draw of 4 takes 4
    // pieces, 20 units.
    const int pieces = drawPieces(from, std::min(stacks, limit), draw);
    return StolenShare{pieces, units * pieces};
  };
  switch (itemId) {
    case 18:
      return units < count ? share(true, 1, 3) : StolenShare{1, count};
    case 152:
    case 156:
      return share(2 * units < count, 2, 10);
    case 22:
      return share(30 * units < count, 20, 45);
    default:
      return units < count ? share(true, 1, 4) : StolenShare{1, count};
  }
}

// Entries keep their order: adding 4 of item 5 to "3,2_5,1" gives "3,2_5,5", while adding 4 of
// item 9 gives "3,2_5,1_9,4".
std::string nestListWith(const std::string& list, int itemId, int amount) {
  std::string out;
  bool found = false;
  size_t start = 0;
  while (!list.empty() && start <= list.size()) {
    // After the last separator find gives npos; cutting it to the list's size reads the last
    // entry, and start then passes the size and ends the loop.
    const size_t end = std::min(list.find('_', start), list.size());
    const std::string entry = list.substr(start, end - start);
    const size_t comma = entry.find(',');
    int id = std::atoi(entry.c_str());
    int count = comma == std::string::npos ? 0 : std::atoi(entry.c_str() + comma + 1);
    if (id == itemId) {
      count += amount;
      found = true;
    }
    if (!out.empty()) out += "_";
    out += engine::format("%d,%d", id, count);
    start = end + 1;
  }
  if (!found) {
    if (!out.empty()) out += "_";
    out += engine::format("%d,%d", itemId, amount);
  }
  return out;
}
