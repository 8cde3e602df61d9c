/*
 * Scales an overwide name down: 200 wide within 160 gives 0.8.
 */
#include "home/PortraitName.h"

#include "engine/core/Node.h"

void fitNameWithin(engine::Node* name, float width) {
  const float shown = name->getContentSize().width;
  if (shown > width) name->setScale(width / shown);
}
