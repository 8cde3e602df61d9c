#pragma once

namespace engine {
class Node;
}  // namespace engine

// A name laid along the foot of a portrait, at the size its panel gives it: one wider than `width`
// is drawn smaller, so that it keeps a margin inside the frame or the plate it lies on.
void fitNameWithin(engine::Node* name, float width);
