#include <benchmark/benchmark.h>

#include <vector>

#include "bench/FrameBudget.h"
#include "scripts/ScriptList.h"
#include "scripts/ScriptListForKW.h"
#include "scripts/ScriptListForTQ.h"

namespace {

// One header request, as the interpreter makes one for every script key of the five tiles it
// searches: the ids from first to last that the table answers, taken in turn. A header builds no
// step block.
void headersInTurn(benchmark::State& state, Script (*table)(int, int), int first, int last) {
  std::vector<int> ids;
  for (int id = first; id <= last; ++id) {
    if (!table(-1, id).notFound) ids.push_back(id);
  }
  size_t next = 0;
  bench::runAgainstFrameBudget(state, [&] {
    benchmark::DoNotOptimize(table(-1, ids[next]));
    next = (next + 1) % ids.size();
  });
}

void FirstTableHeader(benchmark::State& state) {
  headersInTurn(state, ScriptList::getScriptById, 0, 1107);
}
BENCHMARK(FirstTableHeader);

// Through the second table, whose ids the first table is asked for first: the second map's ids.
void SecondTableHeader(benchmark::State& state) {
  headersInTurn(state, ScriptListForKW::getScriptById, 5000, 5069);
}
BENCHMARK(SecondTableHeader);

// Through the third table, behind both inner ones: the second map's ids of the third table.
void ThirdTableHeader(benchmark::State& state) {
  headersInTurn(state, ScriptListForTQ::getScriptById, 8000, 8535);
}
BENCHMARK(ThirdTableHeader);

}  // namespace
