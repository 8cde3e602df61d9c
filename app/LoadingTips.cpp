/*
 * Chooses a tip that has not been shown in the present cycle. chooseLoadingTip strikes the stored
 * numbers from a pool of 1 to poolSize, and pickFrom draws from the rest.
 */
#include "app/LoadingTips.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "common/RandomNumber.h"
#include "common/TextSplit.h"
#include "engine/io/NumberText.h"

int loadingTipPoolSize(int exploration) {
  if (exploration <= 24) return 7;
  if (exploration <= 49) return 11;
  return 17;
}

namespace {

int pickFrom(const std::vector<int>& pool) {
  // The upper bound is exclusive, so the index stays within the pool, which must not be empty.
  auto index = static_cast<size_t>(randomNumberBetween(0, static_cast<unsigned>(pool.size())));
  return pool[index];
}

}  // namespace

LoadingTipChoice chooseLoadingTip(int poolSize, const std::string& shown) {
  std::vector<int> pool;
  for (int n = 1; n <= poolSize; ++n) pool.push_back(n);
  if (!shown.empty()) {
    std::vector<std::string> pieces;
    splitText(shown, "_", pieces);
    for (const std::string& piece : pieces) {
      int64_t v = engine::parseLeadingInteger(piece).value_or(0);
      if (v < 0 || v > poolSize) continue;
      // 0 stands for the first tip; a number already taken out is left alone.
      auto found = std::find(pool.begin(), pool.end(), std::max<int>(static_cast<int>(v), 1));
      if (found != pool.end()) pool.erase(found);
    }
  }
  if (pool.empty()) {
    for (int n = 1; n <= poolSize; ++n) pool.push_back(n);
    int tip = pickFrom(pool);
    return {tip, std::to_string(tip)};
  }
  int tip = pickFrom(pool);
  // With 7 tips and "3_7_1" shown, 2, 4, 5 and 6 remain; drawing 5 gives "3_7_1_5".
  return {tip, shown.empty() ? std::to_string(tip) : shown + "_" + std::to_string(tip)};
}
