/*
 * Times the reading of one large generated property list against the frame budget: the text is
 * built and written to a temporary folder once, so a timed round covers only the file's read, its
 * parse and the count of the entries under "level".
 */
#include <benchmark/benchmark.h>

#include <string>

#include "bench/FrameBudget.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "tests/support/TempFolder.h"

namespace {

// A level-like dictionary of string entries, about 1 MB of text.
std::string makeLargePropertyList() {
  std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
  text += "\t<key>level</key>\n\t<dict>\n";
  // The size is tested before an entry is added, so the text ends just past 1 MiB. Remainder and
  // quotient together keep the keys distinct: 0 gives 0_0_s, 120 gives 0_1_s.
  for (int i = 0; text.size() < (1u << 20); ++i) {
    text += "\t\t<key>" + std::to_string(i % 120) + "_" + std::to_string(i / 120) + "_s</key>\n";
    text += "\t\t<string>" + std::to_string(i) + "," + std::to_string(i * 7) + ",wall_" + std::to_string(i % 9) +
            "</string>\n";
  }
  text += "\t</dict>\n</dict>\n</plist>\n";
  return text;
}

void ReadOneMegabytePropertyList(benchmark::State& state) {
  testing_support::TempFolder folder;
  std::string path = folder / "level.xml";
  engine::Files::writeAtomic(path, makeLargePropertyList());
  size_t entries = 0;
  bench::runAgainstFrameBudget(state, [&] {
    engine::Value::Map map = engine::readPropertyListFile(path);
    entries = map.at("level").asMap().size();
    benchmark::DoNotOptimize(entries);
  });
  state.counters["entries"] = static_cast<double>(entries);
}
BENCHMARK(ReadOneMegabytePropertyList);

}  // namespace
