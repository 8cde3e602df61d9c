#pragma once

#include <functional>
#include <vector>

#include "scripts/TempletProtocol.h"

// The press of a board tile that toggles it and each of its linked tiles once. The blocks form a
// set path and a clear path of one section per tile, `sectionSize` blocks each: the pressed tile's
// key picks the path (the trigger falls back to the clear path while it is set), and each linked
// tile's section opens with a short delay that crosses to the other path's section when that
// tile already holds the state this path would give it. `keys` holds the pressed tile's key
// first; `toggle` adds the blocks first + 1 to first + sectionSize - 1 that set or clear tile i.
// The last block of each path ends the press.
struct TogglePaths {
  std::vector<StepBlock> blocks;
  int clearPath;
};

using ToggleBlocks = std::function<void(std::vector<StepBlock>& blocks, int first, int tile, bool set)>;

TogglePaths togglePaths(const std::vector<const char*>& keys, int sectionSize, const ToggleBlocks& toggle);
