/*
 * Counts, weighs and writes out items by stacks; a stack size of 0 becomes 1 ahead of each
 * division, which would otherwise divide by zero.
 */
#include "model/Prop.h"

namespace {
int effectiveStackSize(int stackSize) {
  return stackSize == 0 ? 1 : stackSize;
}
}  // namespace

int propStackCount(int count, int stackSize) {
  int size = effectiveStackSize(stackSize);
  int stacks = count / size;
  // A begun stack counts whole: 21 items in tens give 2 + 1 = 3.
  if (count % size > 0) ++stacks;
  return stacks;
}

int propLastStackCount(int count, int stackSize) {
  if (count <= 0) return 0;
  int size = effectiveStackSize(stackSize);
  int rest = count % size;
  return rest == 0 ? size : rest;
}

int propListWeight(const std::vector<Prop>& props) {
  int total = 0;
  for (const Prop& p : props) total += p.weight * propStackCount(p);
  return total;
}

int propLoadStacks(int count, int stackSize) {
  const float units = static_cast<float>(effectiveStackSize(stackSize));
  // 201 items in stacks of 200 give 1.005 + 0.99 = 1.995, so 1, where propStackCount gives 2.
  return static_cast<int>(static_cast<double>(static_cast<float>(count) / units) + 0.99);
}

std::string propCountsText(const std::vector<Prop>& props) {
  std::string text;
  for (const Prop& p : props) {
    if (p.count <= 0) continue;
    if (!text.empty()) text += "_";
    text += std::to_string(p.id) + "," + std::to_string(p.count);
  }
  return text;
}
