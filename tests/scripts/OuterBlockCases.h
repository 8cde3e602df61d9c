#pragma once

#include <functional>
#include <initializer_list>
#include <set>
#include <vector>

#include "model/Script.h"

// What the checks of the third table's id blocks share.

inline constexpr int kHighestStep = 99;  // no template of the table numbers a block above this

struct Run {
  int first;
  int last;
};

inline std::vector<int> idsOf(std::initializer_list<Run> runs) {
  std::vector<int> ids;
  for (Run run : runs) {
    for (int id = run.first; id <= run.last; ++id) ids.push_back(id);
  }
  return ids;
}

// The third map's ids without an entry, as the map's list gives them.
inline const std::set<int>& thirdMapGaps() {
  static const std::set<int> gaps = [] {
    std::vector<int> ids = idsOf({{9304, 9321}, {9328, 9328}, {9332, 9332}, {9335, 9335}, {9339, 9339}, {9511, 9519}});
    return std::set<int>(ids.begin(), ids.end());
  }();
  return gaps;
}

// The palace doors: live on the map's list, answered once their template lands.
inline const std::set<int> kThirdMapPalaceDoors{9597, 9598, 9599, 9600, 9601, 9602, 9603, 9604, 9605, 9606};

inline std::vector<int> thirdMapAnsweredIds() {
  std::vector<int> ids;
  for (int id = 9001; id <= 9610; ++id) {
    if (!thirdMapGaps().contains(id) && !kThirdMapPalaceDoors.contains(id)) ids.push_back(id);
  }
  return ids;
}

// What a template builds whatever its arguments: the step count, the repeat limit and the event
// types of every block.
inline std::vector<int> shapeOf(const std::function<Script(int step)>& build) {
  const Script header = build(-1);
  std::vector<int> shape{header.stepCount, header.repeatLimit};
  for (int step = 0; step <= kHighestStep; ++step) {
    Script script = build(step);
    shape.push_back(script.steps.empty() ? -1 : static_cast<int>(script.steps[0].front().eventType));
  }
  return shape;
}

struct TempletIds {
  const char* name;
  size_t count;  // as the map's list sums them up
  std::vector<int> ids;
  std::function<Script(int step, int id)> sample;  // the template with some arguments
};
