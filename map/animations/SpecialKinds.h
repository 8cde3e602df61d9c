#pragma once

#include <span>
#include <string_view>

// What a chance object is, known by its timeline file.
enum class SpecialKind { None, Burning, Spikes, Pit, Chest, Rubble, Jar, Coffin, SearchSpot };

struct SpecialKindRow {
  std::string_view file;
  SpecialKind kind;
};

SpecialKind specialKindOf(std::string_view file);
std::span<const SpecialKindRow> specialKindRows();
