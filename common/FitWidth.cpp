/*
 * Scales a node down and never up: 200 wide within 150 gets 0.75.
 */
#include "common/FitWidth.h"

#include "engine/core/Node.h"

void fitWidthWithin(engine::Node* node, float width) {
  const float shown = node->getContentSize().width;
  node->setScale(shown > width ? width / shown : 1);
}
