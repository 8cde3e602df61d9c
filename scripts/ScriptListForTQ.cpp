/*
 * Asks ScriptListForKW first and, only on notFound, looks the id up in the outer map blocks, whose
 * row supplies the function that builds the script.
 */
#include "scripts/ScriptListForTQ.h"

#include <algorithm>
#include <array>

#include "scripts/OuterTableRows.h"
#include "scripts/ScriptListForKW.h"

namespace {

// The maps' id blocks, in rising order of their ids.
const std::array<OuterBlock, 3>& blocks() {
  static const std::array<OuterBlock, 3> all{secondMapOuterRows(), thirdMapOuterRows(), fourthMapOuterRows()};
  return all;
}

const OuterRow* rowOf(int id) {
  for (const OuterBlock& block : blocks()) {
    // Blocks rise by id, so no later one can hold it either.
    if (id < block.firstId) return nullptr;
    if (id > block.lastId) continue;
    // The search needs rows sorted by id; for a missing id it stops at the next higher one.
    auto row = std::ranges::lower_bound(block.rows, id, {}, &OuterRow::id);
    return row != block.rows.end() && row->id == id ? &*row : nullptr;
  }
  return nullptr;
}

}  // namespace

Script ScriptListForTQ::getScriptById(int step, int id) {
  Script answer = ScriptListForKW::getScriptById(step, id);
  if (!answer.notFound) return answer;
  const OuterRow* row = rowOf(id);
  return row ? row->templet(step, id, *row) : answer;
}
