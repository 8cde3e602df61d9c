/*
 * Turns the templates' tables of step blocks into scripts and supplies the small builders those
 * tables are written with. A template makes a header with templetHeader and hands it to buildSteps
 * with the wanted step number; buildSteps counts all blocks but calls the event functions of the
 * matching one only. The other helpers return conditions, event lists, or functions that build
 * them later, so they keep no state between calls.
 */
#include "scripts/TempletProtocol.h"

#include <string>
#include <utility>

#include "model/EventCondition.h"

Script templetHeader(int id, int repeatLimit, engine::Vec2 tile, EventConditionGroups triggerGroups) {
  Script script = ScriptListBuilders::createWithInit(id, repeatLimit, 1, tile);
  script.triggerGroups = std::move(triggerGroups);
  return script;
}

// The script comes in by value and is added to, so steps already in it stay in front. When no
// block with events matches, it is returned with its counts updated and no new step.
Script buildSteps(int step, Script script, std::span<const StepBlock> blocks) {
  for (const StepBlock& block : blocks) {
    // countStepBlock stands first so that it runs for all blocks, including those of other steps
    // and those without an event function; swapping the two tests would leave the latter
    // uncounted.
    if (!countStepBlock(script, step, block.step) || !block.events) continue;
    ScriptListBuilders::Events events = block.events();
    // The builder must return at least one event, because front() of an empty list is undefined.
    // `first` points into `events`, so all changes have to be made before the list is moved into
    // the script.
    MyEvent& first = events.front();
    if (block.groups) {
      for (EventConditionGroup& group : block.groups()) first.conditionGroups.push_back(std::move(group));
    }
    // All four flags are overwritten, defaults included, so a value the event builder put on its
    // first event does not survive; set it through the block's flags instead.
    first.rollBackStep = block.flags.rollBackStep;
    first.endsScript = block.flags.endsScript;
    first.commitState = block.flags.commitState;
    first.goOn = block.flags.goOn;
    script.steps.push_back(std::move(events));
  }
  return script;
}

Script buildSteps(int step, Script script, std::initializer_list<StepBlock> blocks) {
  // The span only borrows the list's elements, which live until the caller's whole expression
  // ends, and the blocks are used up before this call returns.
  return buildSteps(step, std::move(script), std::span<const StepBlock>(blocks.begin(), blocks.size()));
}

EventCondition button(TriggerButton which) {
  // The enumerator is the array index, Breaking 0 up to Talk 5, so the order of TriggerButton and
  // of EVENT_CONDITION_BUTTONS must stay the same.
  return ScriptListBuilders::addEventConditionAdjacentButton(EVENT_CONDITION_BUTTONS[static_cast<size_t>(which)]);
}

EventConditionGroups oneGroup(std::vector<EventCondition> conditions) {
  // Needs at least one condition, since front() is taken without a check.
  EventConditionGroup group = ScriptListBuilders::addEventConditionInVector(std::move(conditions.front()));
  for (size_t i = 1; i < conditions.size(); ++i) group.push_back(std::move(conditions[i]));
  return {std::move(group)};
}

std::function<EventConditionGroups()> buttonGroup(TriggerButton which) {
  return [which] { return oneGroup({button(which)}); };
}

std::function<EventConditionGroups()> buttonOrStraightOn(TriggerButton which) {
  return [which] {
    // Two separate groups are alternatives; putting both conditions into one group would demand
    // the button and the chained run together.
    EventConditionGroups groups = oneGroup({button(which)});
    groups.push_back(ScriptListBuilders::addEventConditionInVector(chainedOnly()));
    return groups;
  };
}

EventCondition withFallback(EventCondition condition, int fallbackStep) {
  condition.fallbackStep = fallbackStep;
  return condition;
}

EventCondition carryingOne(int itemId, int fallbackStep) {
  Prop item;
  item.id = itemId;
  item.count = 1;
  return withFallback(ScriptListBuilders::addEventConditionCarryItem(std::move(item)), fallbackStep);
}

EventCondition finished(std::vector<std::string> completionKeys) {
  EventCondition condition = EventCondition::creat();
  condition.conditionType = EventConditionType::OtherEventFinished;
  // An empty key list must leave finishedGroups empty, as that is what stands for the first script
  // on the own tile; pushing an empty group would lose the distinction.
  if (!completionKeys.empty()) condition.finishedGroups.push_back(std::move(completionKeys));
  return condition;
}

std::vector<MyEventAction> actionList(std::initializer_list<ActionStep> steps) {
  std::vector<MyEventAction> actions;
  for (const ActionStep& step : steps)
    actions.push_back(MyEventAction::creatWithInit(step.actionId, false, step.spriteName));
  return actions;
}

std::function<ScriptListBuilders::Events()> actionsOf(std::initializer_list<ActionStep> steps) {
  // The actions are built at once and owned by the returned function, because an initializer_list
  // does not own its elements and may be gone when the step is built.
  return [actions = actionList(steps)] { return ScriptListBuilders::addEventAction(actions); };
}

std::function<ScriptListBuilders::Events()> actionsUsingUp(std::initializer_list<ActionStep> steps, int itemId) {
  return [actions = actionList(steps), itemId] {
    ScriptListBuilders::Events events = ScriptListBuilders::addEventAction(actions);
    // The loss comes second, so the flags and groups that buildSteps puts on the first event land
    // on the action.
    events.push_back(ScriptListBuilders::addEventLoseItem(itemId, 1));
    return events;
  };
}

std::vector<MyEventSpecialTipsItem> tipPages(const std::vector<std::string>& textKeys) {
  std::vector<MyEventSpecialTipsItem> pages;
  for (const std::string& key : textKeys) pages.push_back(MyEventSpecialTipsItem::create(key, 1, 1));
  return pages;
}

ScriptListBuilders::Events chainedFrames(int first, int last) {
  return ScriptListBuilders::addEventReplacImg(EventConditionType::Chained,
                                               MyEventReplaceImg::createWithInit(first, last));
}

ScriptListBuilders::Events chainedOwnTileState(int state) {
  return ScriptListBuilders::addEventUpdateTilesCanMove(EventConditionType::Chained, kOwnTile, state);
}

ScriptListBuilders::Events promptOf(const std::string& textKey) {
  return ScriptListBuilders::addEventPrompt("", textKey, false);
}

std::vector<MyEventSpecialTipsItem> tipPages(std::initializer_list<TipPage> pages) {
  std::vector<MyEventSpecialTipsItem> items;
  for (const TipPage& page : pages) items.push_back(MyEventSpecialTipsItem::create(page.key, page.a, page.b));
  return items;
}

// Here the script number runs and the text index stands still: textRun(3082, 3088) gives seven
// keys, script_3082_text_1 to script_3088_text_1. A `last` below `first` gives an empty list.
std::vector<std::string> textRun(int first, int last, int index) {
  std::vector<std::string> keys;
  for (int n = first; n <= last; ++n) keys.push_back("script_" + std::to_string(n) + "_text_" + std::to_string(index));
  return keys;
}

EventCondition notFinished(std::vector<std::string> completionKeys) {
  EventCondition condition = EventCondition::creat();
  condition.conditionType = EventConditionType::OtherEventNotFinished;
  condition.unfinishedGroups.push_back(std::move(completionKeys));
  return condition;
}

EventCondition switchIs(const std::string& name, bool set) {
  return ScriptListBuilders::addEventConditionSwitch(name, set);
}

EventCondition steppedOn() {
  return ScriptListBuilders::addEventConditionStepOn();
}

EventCondition chainedOnly() {
  EventCondition condition = EventCondition::creat();
  condition.conditionType = EventConditionType::Chained;
  return condition;
}

std::vector<MyEventSelectBoxItem> answers(std::initializer_list<Answer> items) {
  std::vector<MyEventSelectBoxItem> out;
  for (const Answer& item : items) out.push_back(MyEventSelectBoxItem::create(item.key, item.step));
  return out;
}

// Here the text index runs and the script number stands still: textPagesOf(302, 2, 19) gives 18
// keys.
std::vector<std::string> textPagesOf(int n, int first, int last) {
  std::vector<std::string> keys;
  for (int i = first; i <= last; ++i) keys.push_back("script_" + std::to_string(n) + "_text_" + std::to_string(i));
  return keys;
}

Script transferPoint(int step, int id, int repeatLimit, const std::string& key, const char* mapName,
                     std::span<const TransferPoint> points) {
  // The list is filled before buildSteps is called, whichever step is asked for, and step 2 takes
  // its own copy.
  MyEventListTransfer list;
  for (const TransferPoint& point : points)
    list.items.push_back(MyEventListTransferItem::create(mapName, point.target, point.key, point.direction));
  return buildSteps(
      step, templetHeader(id, repeatLimit, kOwnTile, oneGroup({steppedOn()})),
      {{0, [key] { return ScriptListBuilders::addEventSwitch(key); }},
       {1, [] { return ScriptListBuilders::addEventDelay(EventConditionType::Chained, 0.5f); }},
       {2, [list] { return ScriptListBuilders::addEventListTransfer(EventConditionType::Chained, list); }},
       {3, [] { return ScriptListBuilders::addEventDelay(EventConditionType::Chained, 1.0f); }, kRestsAtStart}});
}
