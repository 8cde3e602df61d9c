/*
 * Turns the "@"-joined achievement text into records. The text is split once, the whole records
 * are counted, and each record is then read by position from its own run of fields.
 */
#include "model/ChengJiuTable.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "common/TextSplit.h"
#include "engine/io/NumberText.h"

namespace {

// Like atoi, without its undefined behaviour on numbers too long for an int.
std::int32_t readNumber(const std::string& text) {
  std::int64_t value = engine::parseLeadingInteger(text).value_or(0);
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                            std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

std::vector<ChengJiuDATA> parseChengJiuTable(const std::string& text) {
  std::vector<std::string> fields;
  splitText(text, "@", fields);
  // Integer division drops the partial tail: 60 fields give 60 / 25 = 2 records.
  int count = std::min(static_cast<int>(fields.size()) / kChengJiuFieldsPerRecord, kChengJiuMaxRecords);
  std::vector<ChengJiuDATA> records(count);
  for (int r = 0; r < count; ++r) {
    const std::string* f = &fields[static_cast<size_t>(r) * kChengJiuFieldsPerRecord];
    ChengJiuDATA& record = records[r];
    record.id = readNumber(f[0]);
    record.name = f[1];
    record.description = f[2];
    record.icon = f[3];
    record.hiddenFlag = readNumber(f[4]);
    for (int k = 0; k < kChengJiuLevels; ++k) {
      // Thresholds and rewards alternate from field 5 on: level 1 takes fields 5 and 6, level 10
      // fields 23 and 24, the last of the 25.
      record.thresholds[k] = readNumber(f[5 + 2 * k]);
      record.rewards[k] = readNumber(f[6 + 2 * k]);
    }
  }
  return records;
}
