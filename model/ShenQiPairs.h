#pragma once

#include <string_view>
#include <vector>

// One carried artefact of the stored list "SQ_List": item id and level.
struct ShenQiPair {
  int itemId = 0;
  int level = 0;

  bool operator==(const ShenQiPair&) const = default;
};

// "id,level" entries joined by "_". Each field reads as the decimal number it starts with (0 when it
// starts with none); an entry with fewer than two fields is skipped. "" gives no artefacts.
std::vector<ShenQiPair> readShenQiPairs(std::string_view list);
