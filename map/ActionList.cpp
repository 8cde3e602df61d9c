/*
 * Gives each map animation the same wait of 15 frames, 0.5 s at 30 frames a second, whatever its
 * direction. The longer getActionById ignores its nodes and hands over to the short one, while
 * runSpecialAction starts its own wait on the container.
 */
#include "map/ActionList.h"

#include "engine/actions/InstantActions.h"
#include "engine/core/Node.h"

namespace {

constexpr int kAnimationFrames = 15;
constexpr float kOpeningSeconds = 0.5f;

}  // namespace

bool ActionList::IS_IPAD = false;

MyEventAction ActionList::getActionById(MyEventAction entry, int) {
  entry.actionParam = kAnimationFrames;
  // The cast keeps the fraction: in whole numbers 15 / 30 would be 0.
  entry.action = engine::DelayTime::create(static_cast<float>(kAnimationFrames) / 30);
  entry.decorationState = -1;
  entry.actionFlag = false;
  return entry;
}

MyEventAction ActionList::getActionById(MyEventAction entry, int direction, engine::Node*, engine::Node*,
                                        const std::vector<engine::Node*>&) {
  return getActionById(std::move(entry), direction);
}

float ActionList::runSpecialAction(engine::Node* container, engine::Node*, int, const std::string&, int, int) {
  if (container) container->runAction(engine::DelayTime::create(kOpeningSeconds));
  // The length is returned even for a null container.
  return kOpeningSeconds;
}
