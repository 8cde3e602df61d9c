/*
 * Lays the set path and the clear path out one after the other with equal sections, so a tile has
 * the same offset in both and a crossing is plain arithmetic.
 */
#include "scripts/TogglePaths.h"

#include "model/ScriptListBuilders.h"

TogglePaths togglePaths(const std::vector<const char*>& keys, int sectionSize, const ToggleBlocks& toggle) {
  const int sections = static_cast<int>(keys.size());
  TogglePaths paths{{}, sectionSize * sections};
  for (bool set : {true, false}) {
    const int path = set ? 0 : paths.clearPath;
    const int otherPath = set ? paths.clearPath : 0;
    for (int j = 0; j < sections; ++j) {
      const int s = path + sectionSize * j;
      if (j == 0) {
        paths.blocks.push_back({s, [] { return ScriptListBuilders::addEventDelay(0.5f); }});
      } else {
        const char* key = keys[j];
        // With three tiles and sections of 5, tile 1 on the set path falls back to 15 + 5 + 1 =
        // 21, past the delay at 20.
        const int fallback = otherPath + sectionSize * j + 1;
        paths.blocks.push_back(
            {s,
             [] { return ScriptListBuilders::addEventDelay(0.005f); },
             {},
             [key, set, fallback] { return oneGroup({withFallback(switchIs(key, !set), fallback)}); }});
      }
      toggle(paths.blocks, s, j, set);
    }
    paths.blocks.back().flags = {.goOn = false};
  }
  return paths;
}
