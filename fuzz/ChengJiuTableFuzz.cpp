// Achievement table: any table text must give records whose reports and panel rows stay in range.
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/ChengJiuPanelRows.h"
#include "model/ChengJiuRules.h"
#include "model/ChengJiuTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<ChengJiuDATA> records = parseChengJiuTable(text);
  if (records.size() > kChengJiuMaxRecords) __builtin_trap();
  for (ChengJiuDATA& record : records) {
    // The record's own numbers stand in for a stored counter and an amount.
    ChengJiuReport report = reportChengJiu(record, record.thresholds[0], record.rewards[0]);
    bool inRange = report.counter >= 0 && report.counter < (kChengJiuLevels + 1) * kChengJiuLevelUnit;
    if (report.counted && !inRange) __builtin_trap();
    if (report.notices.size() > kChengJiuLevels) __builtin_trap();
    record.counter = report.counter;
  }
  for (const ChengJiuRow& row : layoutChengJiuPanel(records).rows) {
    if (!(row.percent >= 0 && row.percent <= 100)) __builtin_trap();
  }
  return 0;
}
