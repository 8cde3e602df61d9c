#include "model/ChengJiuRules.h"

#include <algorithm>
#include <cstdint>

#include "common/TextSplit.h"
#include "engine/base/Log.h"

namespace {

bool isOneShot(int id) {
  return id >= 30 && id <= 33;
}
bool isReplacing(int id) {
  return id >= 7 && id <= 10;
}

}  // namespace

std::string fillPercentPart(const std::string& text, const std::string& insert) {
  std::vector<std::string> pieces;
  splitText(text, "%", pieces);
  return pieces.size() == 2 ? pieces[0] + insert : text;
}

std::string chengJiuLevelLabel(int level) {
  return engine::format("Lv.%d", level);
}

ChengJiuReport reportChengJiu(const ChengJiuDATA& record, int stored, int amount) {
  ChengJiuReport report;
  report.counter = std::max(stored, 0);
  if (isOneShot(record.id) && stored > 0) return report;
  report.counted = true;

  int level = std::clamp(report.counter / kChengJiuLevelUnit, 0, kChengJiuLevels);
  std::int64_t progress = isReplacing(record.id) ? amount : std::int64_t{report.counter % kChengJiuLevelUnit} + amount;
  // Progress stays within its part of the counter, so it never spills into the level.
  progress = std::clamp<std::int64_t>(progress, 0, kChengJiuLevelUnit - 1);

  int start = level;
  while (level < kChengJiuLevels && record.thresholds[level] != 0 && record.thresholds[level] <= progress) {
    std::string label = chengJiuLevelLabel(level + 1);
    std::string text = fillPercentPart(record.name, label);
    // An empty text marks a free notice slot, so a nameless record still shows its label.
    report.notices.push_back({text.empty() ? label : text, record.rewards[level]});
    ++level;
  }
  report.raised = level > start;
  report.counter = level * kChengJiuLevelUnit + static_cast<int>(progress);
  return report;
}
