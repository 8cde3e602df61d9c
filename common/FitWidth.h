#pragma once

namespace engine {
class Node;
}  // namespace engine

// A name or a caption at the size its panel gives it: one wider than `width` is drawn smaller, so
// that it keeps inside the frame, plate or switch it lies on; one that fits is drawn at its size.
void fitWidthWithin(engine::Node* node, float width);
