// Builders of events about the party: battles, loot, items, buffs, members.
#include <utility>

#include "model/BuffList.h"
#include "model/ScriptListBuilders.h"

using Events = ScriptListBuilders::Events;

namespace {

// Fills the joinTeam record, so it suits the two join types only. Assigning the braced list leaves
// exactly one member in it.
MyEvent withPeople(ScriptListBuilders::Cond condition, EventType type, PeopleName people) {
  MyEvent event = MyEvent::creatWithInit(condition, type);
  event.joinTeam.people = {people};
  return event;
}

}  // namespace

Events ScriptListBuilders::addEventBattle(int battleId, int winStep, int loseStep, int escapeStep) {
  return addEventBattle(Cond::None, battleId, winStep, loseStep, escapeStep);
}

// The battle id and its three result steps travel together in the battle record, unchanged; no
// offset is applied as with a delay step.
Events ScriptListBuilders::addEventBattle(Cond condition, int battleId, int winStep, int loseStep, int escapeStep) {
  MyEvent event = MyEvent::creatWithInit(condition, EventType::Battle);
  event.battle = MyEventBattle::create(battleId, winStep, loseStep, escapeStep);
  return addEventInScript(std::move(event));
}

// For a battle that names no step for any of its results.
Events ScriptListBuilders::addEventBattle(Cond condition, int battleId) {
  return addEventBattle(condition, battleId, -1, -1, -1);
}

Events ScriptListBuilders::addEventGetItems(int lootGroup) {
  return addEventGetItems(Cond::None, lootGroup);
}

// The loot group goes into param1 here, while addEventGetItemsAndPrompt keeps it in a record of
// its own. Changing an event from one type to the other therefore means moving the number as well.
Events ScriptListBuilders::addEventGetItems(Cond condition, int lootGroup) {
  MyEvent event = MyEvent::creatWithInit(condition, EventType::GetItems);
  event.param1 = lootGroup;
  return addEventInScript(std::move(event));
}

Events ScriptListBuilders::addEventGetItemsAndPrompt(int lootGroup) {
  return addEventGetItemsAndPrompt(Cond::None, lootGroup);
}

Events ScriptListBuilders::addEventGetItemsAndPrompt(Cond condition, int lootGroup) {
  MyEvent event = MyEvent::creatWithInit(condition, EventType::GetItemsAndPrompt);
  event.getItemsAndPrompt = MyEventGetItmesAndPrompt::creat(lootGroup);
  return addEventInScript(std::move(event));
}

// Returns the bare event, so a table can push it onto the list another builder made for the same
// step. A count of 2 takes two of the item, and -2 gives two.
MyEvent ScriptListBuilders::addEventLoseItem(int itemId, int count) {
  MyEvent event = MyEvent::creatWithInit(EventType::LoseItem);
  Prop item;
  item.id = itemId;
  item.count = count;
  event.props.push_back(std::move(item));
  return event;
}

Events ScriptListBuilders::addEventAddBuff(BuffId buff) {
  return addEventAddBuff(Cond::None, buff);
}

Events ScriptListBuilders::addEventAddBuff(Cond condition, BuffId buff) {
  MyEvent event = MyEvent::creatWithInit(condition, EventType::AddBuff);
  // The full buff is looked up while the event is built and stored in it. Removal differs:
  // addEventRmBuff passes on just the id.
  event.addBuff.buffs.push_back(BuffList::getBuffById(buff));
  return addEventInScript(std::move(event));
}

MyEvent ScriptListBuilders::addEventRmBuff(BuffId buff) {
  MyEvent event = MyEvent::creatWithInit(EventType::RmBuff);
  event.rmBuff = MyEventRmBuff::create(buff);
  return event;
}

Events ScriptListBuilders::addEventProbabilityTrigger(int kind, int battleGroup, int battleChance, int lootGroup,
                                                      int lootChance, int trapBuff, int trapChance) {
  return addEventProbabilityTrigger(Cond::None, kind, battleGroup, battleChance, lootGroup, lootChance, trapBuff,
                                    trapChance);
}

// One event carries three possible outcomes, each in the field its own event type uses: battle,
// param1 for loot and addBuff for the trap. The chances sit apart in the probability record.
// Arguments (1, 12, 30, 7, 40, 3, 20) give the record {1, 30, 40, 20}, battle 12, loot group 7 and
// the buff with id 3.
Events ScriptListBuilders::addEventProbabilityTrigger(Cond condition, int kind, int battleGroup, int battleChance,
                                                      int lootGroup, int lootChance, int trapBuff, int trapChance) {
  MyEvent event = MyEvent::creatWithInit(condition, EventType::ProbabilityTrigger);
  event.probabilityTrigger = {kind, battleChance, lootChance, trapChance};
  // The battle gets -1 for each result step, as in the short addEventBattle overload.
  event.battle = MyEventBattle::create(battleGroup, -1, -1, -1);
  event.param1 = lootGroup;
  // The buff arrives as a plain int and is cast to its id type. The lookup runs whatever
  // trapChance is, so trapBuff is used even when the chance is 0.
  event.addBuff.buffs.push_back(BuffList::getBuffById(static_cast<BuffId>(trapBuff)));
  return addEventInScript(std::move(event));
}

// The loot group shares param1 with addEventGetItems; the tile says which place it is meant for.
Events ScriptListBuilders::addEventSetItems(Tile tile, int lootGroup) {
  MyEvent event = MyEvent::creatWithInit(EventType::SetItems);
  event.tile = tile;
  event.param1 = lootGroup;
  return addEventInScript(std::move(event));
}

Events ScriptListBuilders::addEventJoinTeam(Cond condition, PeopleName people) {
  return addEventInScript(withPeople(condition, EventType::JoinTeam, people));
}

Events ScriptListBuilders::addEventTempJoinTeam(PeopleName people) {
  return addEventTempJoinTeam(Cond::None, people);
}

// Uses the same joinTeam record as a lasting join, so only the event type tells them apart.
Events ScriptListBuilders::addEventTempJoinTeam(Cond condition, PeopleName people) {
  return addEventInScript(withPeople(condition, EventType::TempJoinTeam, people));
}

// Does not go through withPeople, because leaving has its own leaveTeam record.
Events ScriptListBuilders::addEventLeaveTeam(Cond condition, PeopleName people) {
  MyEvent event = MyEvent::creatWithInit(condition, EventType::LeaveTeam);
  event.leaveTeam.people = {people};
  return addEventInScript(std::move(event));
}

// Names no member: the event carries its type and the defaults, as do the two builders after it.
Events ScriptListBuilders::addEventTempDismiss() {
  return addEventInScript(MyEvent::creatWithInit(EventType::TempDismiss));
}

Events ScriptListBuilders::addEventTeamRebuild() {
  return addEventInScript(MyEvent::creatWithInit(EventType::TeamRebuild));
}

Events ScriptListBuilders::addEventRebuildBackpack() {
  return addEventInScript(MyEvent::creatWithInit(EventType::RebuildBackpack));
}

Events ScriptListBuilders::addEventDixueSelectBox(int /*n*/) {
  return addEventInScript(MyEvent::creatWithInit(EventType::DixueSelectBox));
}

// The member number is stored in param1 as given, without a range check.
Events ScriptListBuilders::addEventDixueSelectBlood(int member) {
  MyEvent event = MyEvent::creatWithInit(EventType::DixueSelectBlood);
  event.param1 = member;
  return addEventInScript(std::move(event));
}
