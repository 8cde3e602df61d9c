#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <vector>

#include "scripts/OuterTableRows.h"
#include "scripts/ScriptList.h"
#include "scripts/ScriptListForTQ.h"

// What the maps' id blocks share: the adapters that call a template with a row's members, and the
// shapes the maps' lists give their ids in. Each block's file has its own copies (an unnamed
// namespace), so that its compile-time checks can compare a row's adapter with one of these: the
// addresses of functions that could be shared between files are not constant everywhere.
namespace outer_rows {
namespace {

inline std::vector<std::string> pages(const OuterRow& r) {
  std::vector<std::string> keys;
  for (const char* key : r.pages) {
    if (key) keys.emplace_back(key);
  }
  return keys;
}

template <Script (*templet)(int, int)>
Script bare(int s, int id, const OuterRow&) {
  return templet(s, id);
}

template <Script (*templet)(int, int, engine::Vec2)>
Script onTile(int s, int id, const OuterRow& r) {
  return templet(s, id, r.tile);
}

template <Script (*templet)(int, int, std::vector<std::string>)>
Script keyed(int s, int id, const OuterRow& r) {
  return templet(s, id, pages(r));
}

inline Script t88(int s, int id, const OuterRow& r) {
  return ScriptList::getScriptTemplet88(s, id, r.n[0], r.n[1], r.n[2], r.n[3], r.n[4], r.n[5], r.n[6]);
}

template <Script (*templet)(int, int, int, int, int, int, int, int, int, int)>
Script twoPress(int s, int id, const OuterRow& r) {
  return templet(s, id, r.n[0], r.n[1], r.n[2], r.n[3], r.n[4], r.n[5], r.n[6], r.n[7]);
}

inline Script t156(int s, int id, const OuterRow& r) {
  return ScriptList::getScriptTemplet156(s, id, r.text, r.tile, r.n[0]);
}

inline Script t10007(int s, int id, const OuterRow& r) {
  return ScriptListForTQ::getScriptTemplet10007(s, id, r.switchKey);
}

inline Script t10052(int s, int id, const OuterRow& r) {
  return ScriptListForTQ::getScriptTemplet10052(s, id, pages(r), r.text, r.memorandum, r.switchKey);
}

struct IdRun {
  int first;
  int last;
};

// Loot groups that run along the ids in blocks, one group more for each id more.
struct GroupRun {
  int first;
  int last;
  int firstGroup;
};

constexpr int groupOf(std::span<const GroupRun> runs, int id) {
  for (const GroupRun& run : runs) {
    if (id >= run.first && id <= run.last) return run.firstGroup + (id - run.first);
  }
  return -1;
}

struct TileRow {
  int id;
  engine::Vec2 tile;
};

// Templates that take nothing but the step and the id, by id runs.
struct BareRun {
  IdRun ids;
  OuterTemplet templet;
};

// A map's rows as its block builds them; `sorted` stops the build when the count is not the map's.
template <size_t N>
struct RowList {
  std::array<OuterRow, N> rows{};
  size_t added = 0;

  constexpr void add(const OuterRow& row) {
    if (added < N) rows[added] = row;
    ++added;
  }
  constexpr std::array<OuterRow, N> sorted() {
    if (added != N) throw "the block adds another number of rows than its map's live ids";
    std::ranges::sort(rows, {}, &OuterRow::id);
    return rows;
  }
};

constexpr bool idsRise(std::span<const OuterRow> rows) {
  return std::ranges::adjacent_find(rows, [](const OuterRow& a, const OuterRow& b) { return a.id >= b.id; }) ==
         rows.end();
}

}  // namespace
}  // namespace outer_rows
