#pragma once

#include <deque>
#include <utility>
#include <vector>

namespace testing_support {

// Random draws that answer from a script and remember the ranges asked for.
inline std::deque<int> scriptedAnswers;
inline std::vector<std::pair<int, int>> scriptedRanges;

inline int scriptedDraw(int low, int high) {
  scriptedRanges.emplace_back(low, high);
  const int value = scriptedAnswers.front();
  scriptedAnswers.pop_front();
  return value;
}

}  // namespace testing_support
