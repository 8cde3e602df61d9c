#include <benchmark/benchmark.h>

#include <vector>

#include "bench/FrameBudget.h"
#include "scripts/ScriptList.h"
#include "scripts/ScriptListForKW.h"

namespace {

// Every id of the first table that has a script.
std::vector<int> firstTableIds() {
  std::vector<int> ids;
  for (int id = 0; id <= 1107; ++id) {
    if (!ScriptList::getScriptById(-1, id).notFound) ids.push_back(id);
  }
  return ids;
}

// One header request, as the interpreter makes one for every script key of the five tiles it
// searches; the ids are taken in turn.
void FirstTableHeader(benchmark::State& state) {
  std::vector<int> ids = firstTableIds();
  size_t next = 0;
  bench::runAgainstFrameBudget(state, [&] {
    benchmark::DoNotOptimize(ScriptList::getScriptById(-1, ids[next]));
    next = (next + 1) % ids.size();
  });
}
BENCHMARK(FirstTableHeader);

// The same through the second table, whose ids the first table is asked for first: the second
// map's ids in turn. A header builds no step block.
void SecondTableHeader(benchmark::State& state) {
  std::vector<int> ids;
  for (int id = 5000; id <= 5069; ++id) {
    if (!ScriptListForKW::getScriptById(-1, id).notFound) ids.push_back(id);
  }
  size_t next = 0;
  bench::runAgainstFrameBudget(state, [&] {
    benchmark::DoNotOptimize(ScriptListForKW::getScriptById(-1, ids[next]));
    next = (next + 1) % ids.size();
  });
}
BENCHMARK(SecondTableHeader);

}  // namespace
