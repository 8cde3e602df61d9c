/*
 * Builds script events and the payload records they carry. creatWithInit makes an event that has
 * just its type and perhaps a condition, and leaves the payload member to be filled by the caller.
 * Longer overloads mostly build on a shorter one and change what they add. Many factories fill a
 * record by position, so the order of the members in the header must match the braces here.
 */
#include "model/MyEvent.h"

#include <utility>

MyEvent MyEvent::creatWithInit(EventType type) {
  MyEvent event;
  event.eventType = type;
  return event;
}

MyEvent MyEvent::creatWithInit(EventConditionType condition, EventType type) {
  MyEvent event = creatWithInit(type);
  EventCondition added = EventCondition::creat();
  if (condition == EventConditionType::Chained) {
    added.conditionType = EventConditionType::Chained;
  } else if (condition == EventConditionType::AdjacentButton) {
    added.conditionType = EventConditionType::AdjacentButton;
    added.buttonImage = EVENT_CONDITION_BUTTONS[2];
  } else {
    // Leaving before the push keeps conditionGroups empty instead of adding a group with a default
    // condition.
    return event;
  }
  event.conditionGroups.push_back({std::move(added)});
  return event;
}

MyEventReplaceImg MyEventReplaceImg::createWithInit(std::int32_t from, std::int32_t to) {
  MyEventReplaceImg change;
  // Only the single-tile overload replaces this mark, so a change with a second pair still means
  // the script's own tile.
  change.tile = {-1, -1};
  change.fromImage = from;
  change.toImage = to;
  return change;
}

MyEventReplaceImg MyEventReplaceImg::createWithInit(std::int32_t from, std::int32_t to, std::int32_t secondFrom,
                                                    std::int32_t secondTo) {
  MyEventReplaceImg change = createWithInit(from, to);
  change.hasSecondPair = true;
  change.secondFrom = secondFrom;
  change.secondTo = secondTo;
  return change;
}

MyEventReplaceImg MyEventReplaceImg::createWithInit(engine::Vec2 tile, std::int32_t from, std::int32_t to) {
  MyEventReplaceImg change = createWithInit(from, to);
  change.tile = tile;
  return change;
}

MyEventReplaceImg MyEventReplaceImg::createWithInit(std::vector<engine::Vec2> tiles, std::int32_t from,
                                                    std::int32_t to) {
  MyEventReplaceImg change = createWithInit(from, to);
  change.tiles = std::move(tiles);
  return change;
}

MyEventSpeakItem MyEventSpeakItem::createWithInit(std::string text, std::int32_t speaker, bool flag) {
  return {std::move(text), speaker, "", flag};
}

MyEventSpeakItem MyEventSpeakItem::createWithInit(std::string text, std::string portrait, bool flag) {
  // The number -1 lies outside the character ids, so the portrait path stands in for a speaker.
  return {std::move(text), -1, std::move(portrait), flag};
}

MyEventSpecialTipsItem MyEventSpecialTipsItem::create(std::string text, std::int32_t a, std::int32_t b) {
  // create(text, 3, 7) stores value1 = 7 and value2 = 3; reordering the braces would exchange the
  // numbers for existing callers.
  return {std::move(text), b, a};
}

MyEventStory MyEventStory::creat(std::vector<MyEventSpecialTipsItem> pages) {
  return {std::move(pages)};
}

MyEventLensTransfer MyEventLensTransfer::create() {
  // fadeTime and holdTime stay 0, so a caller that wants a fade or a pause sets them afterwards.
  MyEventLensTransfer move;
  move.target = {-1, -1};
  move.fadeBack = true;
  move.firstCallback = true;
  move.third = true;
  return move;
}

MyEventRotatingSprite MyEventRotatingSprite::create() {
  // The true makes 90 a turn from the present angle, so a second run adds another 90; the tile
  // list starts empty.
  return {true, 90.0f, 0.5f, {}};
}

MyEventSelectBoxItem MyEventSelectBoxItem::create(std::string text, std::int32_t value) {
  return {std::move(text), value};
}

MyEventSelectBox MyEventSelectBox::create(std::string title, std::vector<MyEventSelectBoxItem> items) {
  // -1 is passed since the member's default of 0 would count as a discussion number.
  return create(std::move(title), std::move(items), -1);
}

MyEventSelectBox MyEventSelectBox::create(std::string title, std::vector<MyEventSelectBoxItem> items,
                                          std::int32_t value) {
  return {std::move(title), std::move(items), value};
}

MyEventSpecialTips MyEventSpecialTips::create(std::vector<MyEventSpecialTipsItem> items) {
  return {std::move(items)};
}

MyEventSpecialTipsBG MyEventSpecialTipsBG::create(std::vector<MyEventSpecialTipsItem> items, std::string background) {
  return {std::move(background), std::move(items)};
}

MyEventSpecialTipsCSB MyEventSpecialTipsCSB::create(std::string file) {
  return {std::move(file)};
}

MyEventOpenFog MyEventOpenFog::create() {
  // No tile list, and both ends on the script's own tile until the caller sets them.
  return {{}, {-1, -1}, {-1, -1}};
}

MyEventListTransferItem MyEventListTransferItem::create(std::string mapName, engine::Vec2 tile, std::string caption,
                                                        std::int32_t value) {
  return {std::move(mapName), tile, std::move(caption), value};
}

MyEventRmBuff MyEventRmBuff::create(BuffId id) {
  return {{id}, false};
}

MyEventUpdateBwl MyEventUpdateBwl::create(std::string key, bool flag1, bool flag2) {
  return {std::move(key), {}, flag1, flag2};
}

MyEventAction MyEventAction::creatWithInit(std::int32_t actionId, bool removeWhenDone, std::string spriteName) {
  // action stays null and actionParam 0 for the action table to fill.
  MyEventAction action;
  action.actionId = actionId;
  action.removeWhenDone = removeWhenDone;
  action.spriteName = std::move(spriteName);
  return action;
}

MyEventAction MyEventAction::creatWithInit(std::int32_t actionId, bool removeWhenDone, std::string spriteName,
                                           bool updateDecoration) {
  MyEventAction action = creatWithInit(actionId, removeWhenDone, std::move(spriteName));
  // decorationState keeps -1 even when this is true, so another state must be set separately.
  action.updateDecoration = updateDecoration;
  return action;
}
