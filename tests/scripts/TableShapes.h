#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <vector>

#include "model/Script.h"

namespace table_test {

constexpr int kHighestStep = 99;  // no template of the third table numbers a block above this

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

}  // namespace table_test
