#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "model/ChengJiuPanelRows.h"

namespace engine {
class Node;
}

// The node of one panel row: its background picture, at the row's position and opacity, with the
// icon, the texts, the reward badge and the progress bar on it.
engine::Node* createChengJiuRowNode(const ChengJiuRow& row);
// Where that node's background lies in its parent; its texts stand inside it.
engine::Rect chengJiuRowBox(const ChengJiuRow& row);
// The pictures that node shows.
std::vector<std::string> chengJiuRowPictures(const ChengJiuRow& row);
