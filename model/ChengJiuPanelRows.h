#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "model/ChengJiuTable.h"

// What one row of the achievements panel shows, at the level it stands at.
struct ChengJiuRow {
  int record = 0;            // index in the table
  std::string icon;          // picture path
  std::string name;          // with the label of the shown level
  std::string description;   // with the shown threshold
  bool showReward = false;   // the badge and the reward text, while the threshold is not met
  std::string rewardText;    // "$<reward>"
  float percent = 0;         // of the bar, at most 100
  std::string progressText;  // "<progress>/<threshold>"
  int opacity = 255;         // of the row's background
  engine::Vec2 position;     // in the scroll view's inner panel

  bool operator==(const ChengJiuRow&) const = default;
};

struct ChengJiuPanelLayout {
  std::vector<ChengJiuRow> rows;  // in the order they stand, top to bottom
  engine::Size innerSize;         // of the scroll view's inner container
  engine::Vec2 innerPosition;     // of the inner panel
};

// The rows of the records at their `counter` values: started achievements first, then those not
// started, then those whose shown threshold is met, each group in table order. A hidden record
// below its threshold gets no row, nor does a record whose shown threshold is not above 0.
ChengJiuPanelLayout layoutChengJiuPanel(const std::vector<ChengJiuDATA>& records);
