#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

inline constexpr int kChengJiuMaxRecords = 100;
inline constexpr int kChengJiuLevels = 10;
inline constexpr int kChengJiuFieldsPerRecord = 25;
// A counter is level * kChengJiuLevelUnit + progress.
inline constexpr int kChengJiuLevelUnit = 10000000;

// One achievement of the table.
struct ChengJiuDATA {
  std::int32_t id = 0;
  std::int32_t hiddenFlag = 0;                             // 1: listed only once its shown threshold is reached
  std::string name;                                        // a "%" marks where the level label goes
  std::string description;                                 // a "%" marks where the threshold goes
  std::string icon;                                        // under "du_img/chengjiu/"
  std::array<std::int32_t, kChengJiuLevels> thresholds{};  // totals for levels 1 to 10; 0 ends the list
  std::array<std::int32_t, kChengJiuLevels> rewards{};     // money of levels 1 to 10
  std::int32_t counter = -1;                               // as last read or written; -1 not read

  bool operator==(const ChengJiuDATA&) const = default;
};

// The records of the table text: fields joined by "@", 25 to a record, at most 100 records; a
// remainder short of a whole record is dropped. Numbers read like atoi.
std::vector<ChengJiuDATA> parseChengJiuTable(const std::string& text);

// The table of the asset "qzr/chengjiu.xml" (the text under "a0"); empty when it is missing.
std::vector<ChengJiuDATA> loadChengJiuTable();
