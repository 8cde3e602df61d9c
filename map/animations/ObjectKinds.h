#pragma once

#include <span>
#include <string_view>

// What a chance object is, known by its timeline file.
enum class ObjectKind { None, Burning, Spikes, Pit, Chest, Rubble, Jar, Coffin, SearchSpot };

struct ObjectKindRow {
  std::string_view file;
  ObjectKind kind;
};

ObjectKind objectKindOf(std::string_view file);
std::span<const ObjectKindRow> objectKindRows();
