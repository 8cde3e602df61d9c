/*
 * Turns achievement records into placed panel rows. buildRow() splits each counter into level and
 * progress, picks the level to show and drops records that are not to be listed;
 * layoutChengJiuPanel() then collects the rows by state and sizes the inner container to fit. A
 * row's opacity doubles as the state that the grouping goes by.
 */
#include "model/ChengJiuPanelRows.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "model/ChengJiuRules.h"

namespace {

constexpr float kRowHeight = 140;
constexpr int kStartedOpacity = 150;
constexpr int kNotStartedOpacity = 255;
// Only a marker for the met group: the layout turns it into 255 when it places the row.
constexpr int kMetOpacity = 100;

// The row of one record, or nothing when it is not listed.
bool buildRow(const ChengJiuDATA& record, int index, ChengJiuRow& row) {
  int counter = std::max(record.counter, 0);
  int level = std::min(counter / kChengJiuLevelUnit, kChengJiuLevels);
  int progress = counter % kChengJiuLevelUnit;
  // The shown level is the next one to reach, or the last one reached when there is none.
  int shown = level == kChengJiuLevels || record.thresholds[level] == 0 ? level - 1 : level;
  // shown is -1 when the record stands at level 0 and its first threshold is 0.
  if (shown < 0 || record.thresholds[shown] <= 0) return false;
  int threshold = record.thresholds[shown];
  if (record.hiddenFlag == 1 && progress < threshold) return false;

  row.record = index;
  row.icon = "du_img/chengjiu/" + record.icon;
  row.name = fillPercentPart(record.name, chengJiuLevelLabel(shown + 1));
  row.description = fillPercentPart(record.description, std::to_string(threshold));
  row.showReward = progress < threshold;
  row.rewardText = engine::format("$%d", record.rewards[shown]);
  // Take thresholds 10 and 50 with none after: level 1 with progress 12 shows 24 percent, level 2
  // with progress 55 is held at 100.
  row.percent = std::min(100.0f, static_cast<float>(progress) / static_cast<float>(threshold) * 100.0f);
  row.progressText = engine::format("%d/%d", progress, threshold);
  row.opacity = progress >= threshold ? kMetOpacity : progress > 0 ? kStartedOpacity : kNotStartedOpacity;
  return true;
}

}  // namespace

ChengJiuPanelLayout layoutChengJiuPanel(const std::vector<ChengJiuDATA>& records) {
  std::vector<ChengJiuRow> listed;
  for (size_t i = 0; i < records.size(); ++i) {
    ChengJiuRow row;
    if (buildRow(records[i], static_cast<int>(i), row)) listed.push_back(std::move(row));
  }
  ChengJiuPanelLayout layout;
  for (int opacity : {kStartedOpacity, kNotStartedOpacity, kMetOpacity}) {
    for (ChengJiuRow& row : listed) {
      if (row.opacity != opacity) continue;
      // Rows run downwards from 0, so the third lies at -280.
      row.position = {20, -kRowHeight * static_cast<float>(layout.rows.size())};
      if (row.opacity == kMetOpacity) row.opacity = 255;
      layout.rows.push_back(row);
    }
  }
  float n = static_cast<float>(layout.rows.size());
  // Three rows give an inner height of 575 and a panel position of 565.
  layout.innerSize = {660, kRowHeight * n + 155};
  layout.innerPosition = {0, kRowHeight * n + 145};
  return layout;
}
