/*
 * Turns an animation id into a MyEventAction by table lookup. The overloads without nodes try the
 * timeline table, then the plain table; those with nodes use the map-event table and act on the
 * nodes directly. The overloads that take a record look up its id and copy the result into it,
 * leaving its other fields alone. An id found in no table brings no new action.
 */
#include "map/animations/ActionList.h"

#include "engine/actions/Action.h"
#include "engine/core/Node.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "map/animations/ActionSteps.h"
#include "map/animations/EventActionTable.h"
#include "map/animations/MapEventActionTable.h"

bool ActionList::IS_IPAD = false;

namespace {

MyEventAction timelineResult(const EventTimelineRow& row, std::int32_t variant) {
  MyEventAction result;
  result.actionFlag = row.stop;
  engine::ActionTimeline* timeline =
      engine::LayoutLoader::getInstance().createTimeline(row.file ? row.file : action_steps::kLeadFile);
  result.action = timeline;
  for (const EventFrames& frames : row.frames) {
    // Variant 0 in a row fits every approach, and the first fit wins. When none fits, the timeline
    // is returned without being sent to a frame and the wait keeps its default.
    if (frames.variant != 0 && frames.variant != variant) continue;
    if (timeline) timeline->gotoFrameAndPlay(frames.first, frames.last, row.loop);
    result.actionParam = frames.wait;
    if (row.keepsEndFrame) result.decorationState = frames.last;
    break;
  }
  return result;
}

}  // namespace

MyEventAction ActionList::getActionById(std::int32_t actionId, std::int32_t variant) {
  if (const EventTimelineRow* row = eventTimelineRow(actionId)) {
    if (row->sound) action_steps::playEffect(row->sound);
    return timelineResult(*row, variant);
  }
  MyEventAction result;
  if (const EventPlainRow* row = eventPlainRow(actionId)) {
    result.action = row->build();
    result.actionParam = row->wait;
  }
  return result;
}

MyEventAction ActionList::getActionById(MyEventAction action, std::int32_t variant) {
  MyEventAction looked = getActionById(action.actionId, variant);
  action.action = looked.action;
  action.actionFlag = looked.actionFlag;
  action.actionParam = looked.actionParam;
  action.decorationState = looked.decorationState;
  return action;
}

MyEventAction ActionList::getActionById(MyEventAction action, std::int32_t, engine::Node* rootNode, engine::Node* lead,
                                        const std::vector<engine::Node*>& targets) {
  MyEventAction looked = getActionById(action.actionId, rootNode, lead, targets);
  action.action = looked.action;
  // Unlike the overload without nodes, this one leaves the record's decorationState as the caller
  // had it.
  action.actionFlag = looked.actionFlag;
  action.actionParam = looked.actionParam;
  return action;
}

MyEventAction ActionList::getActionById(std::int32_t actionId, engine::Node* rootNode, engine::Node* lead,
                                        const std::vector<engine::Node*>& targets) {
  MyEventAction result;
  result.actionId = actionId;
  result.actionFlag = false;
  engine::Node* target = targets.empty() ? nullptr : targets.front();
  if (!target || !rootNode || !lead) return result;
  // This happens before the lookup, so even an id with no row stops the target's running actions.
  // The two excepted ids leave them going.
  if (actionId != 10031 && actionId != 10036) target->stopAllActions();
  const MapEventRow* row = mapEventRow(actionId);
  if (!row) return result;
  MapEventContext context{rootNode, lead, target};
  if (row->effects) row->effects(context);
  // The effects step can end the matter by itself; otherwise the row must have a function that
  // makes the returned action.
  if (context.noResult) return result;
  result.action = row->returned(context);
  result.actionParam = row->frames;
  return result;
}
