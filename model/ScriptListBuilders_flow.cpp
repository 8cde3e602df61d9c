// Builders of events that steer the script: delays, switches, repeats, music, puzzles and the
// random levels' doors, containers and battles.
#include <utility>

#include "model/ScriptListBuilders.h"

using Events = ScriptListBuilders::Events;

namespace {

// The numbers map by position to param1 through param4, and the event has no condition argument.
// Builders pass 0 for the slots they do not use.
MyEvent withNumbers(EventType type, int p1, int p2, int p3, int p4) {
  MyEvent event = MyEvent::creatWithInit(type);
  event.param1 = p1;
  event.param2 = p2;
  event.param3 = p3;
  event.param4 = p4;
  return event;
}

// The name goes into the event's names list, whatever the type. Callers without a condition pass
// Cond::None.
MyEvent withName(ScriptListBuilders::Cond condition, EventType type, std::string name) {
  MyEvent event = MyEvent::creatWithInit(condition, type);
  event.names.push_back(std::move(name));
  return event;
}

}  // namespace

// The short overloads forward with Cond::None, so an event's fields are filled in one place.
Events ScriptListBuilders::addEventDelay(float seconds) {
  return addEventDelay(Cond::None, seconds);
}

Events ScriptListBuilders::addEventDelay(Cond condition, float seconds) {
  MyEvent event = MyEvent::creatWithInit(condition, EventType::Delay);
  event.delaySeconds = seconds;
  return addEventInScript(std::move(event));
}

Events ScriptListBuilders::addEventDelay(float seconds, int step) {
  MyEvent event = MyEvent::creatWithInit(EventType::Delay);
  event.delaySeconds = seconds;
  // The offset is part of the stored value: a step of 5 is kept as 4. Code that reads delayStep
  // must not subtract again.
  event.delayStep = step - 1;
  return addEventInScript(std::move(event));
}

Events ScriptListBuilders::addEventSwitch(std::string name) {
  return addEventSwitch(Cond::None, std::move(name));
}

Events ScriptListBuilders::addEventSwitch(Cond condition, std::string name) {
  return addEventInScript(withName(condition, EventType::Switch, std::move(name)));
}

Events ScriptListBuilders::addEventRemoveSwitch(std::string name) {
  return addEventInScript(withName(Cond::None, EventType::RemoveSwitch, std::move(name)));
}

// The script key travels in names, just as a switch name does; the event type alone tells the two
// apart.
Events ScriptListBuilders::addEventRemoveCompleted(std::string scriptKey) {
  return addEventInScript(withName(Cond::None, EventType::RemoveCompleted, std::move(scriptKey)));
}

Events ScriptListBuilders::addEventwuxing(std::string name) {
  return addEventInScript(withName(Cond::None, EventType::Wuxing, std::move(name)));
}

Events ScriptListBuilders::addEventWuxingSteal(std::string name) {
  return addEventInScript(withName(Cond::None, EventType::WuxingSteal, std::move(name)));
}

Events ScriptListBuilders::addEventContinuity(int interval, int scriptId, int times, bool flag) {
  return addEventContinuity(Cond::None, interval, scriptId, times, flag);
}

// The four values are kept together in the continuity record, not in the numbered params.
Events ScriptListBuilders::addEventContinuity(Cond condition, int interval, int scriptId, int times, bool flag) {
  MyEvent event = MyEvent::creatWithInit(condition, EventType::Continuity);
  event.continuity = MyEventContinuity::create(interval, scriptId, times, flag);
  return addEventInScript(std::move(event));
}

Events ScriptListBuilders::addEventPlayMusic(int music) {
  return addEventInScript(withNumbers(EventType::PlayMusic, music, 0, 0, 0));
}

// param1 is passed as 0, so the first argument lands in param2. A reader of these events has to
// start at param2.
Events ScriptListBuilders::addEventHRD(int a, int b, int c) {
  return addEventInScript(withNumbers(EventType::HRD, 0, a, b, c));
}

Events ScriptListBuilders::addEventHRDM(int a, int b, int c) {
  return addEventInScript(withNumbers(EventType::HRDM, 0, a, b, c));
}

// Filled by hand because withNumbers takes no condition. param1 is not assigned and keeps what
// creatWithInit gave it.
Events ScriptListBuilders::addEventPAI(int a, int b, int c) {
  MyEvent event = MyEvent::creatWithInit(EVENT_CONDITION_CHAINED, EventType::PAI);
  event.param2 = a;
  event.param3 = b;
  event.param4 = c;
  return addEventInScript(std::move(event));
}

// The arguments land in param3 and param4; param1 and param2 are 0.
Events ScriptListBuilders::addEventNeedCrowbar(int a, int b) {
  return addEventInScript(withNumbers(EventType::NeedCrowbar, 0, 0, a, b));
}

Events ScriptListBuilders::addEventProbabilityTriggerRandom(int a, int battleChance, int lootChance, int trapChance,
                                                            int e) {
  // The outer arguments go to param2 and param4, the three chances to the probability record,
  // whose first field is 0 here. Arguments (1, 30, 40, 20, 5) give param2 = 1, param4 = 5 and the
  // record {0, 30, 40, 20}.
  MyEvent event = withNumbers(EventType::ProbabilityTriggerRandom, 0, a, 0, e);
  event.probabilityTrigger = {0, battleChance, lootChance, trapChance};
  return addEventInScript(std::move(event));
}

// The kind is stored in param2, not param1.
Events ScriptListBuilders::addEventGetRandomItems(int kind) {
  return addEventInScript(withNumbers(EventType::GetRandomItems, 0, kind, 0, 0));
}

// The order is shuffled on the way in: arguments (1, 2, 3, 4) give param1 = 4, param2 = 3, param3
// = 1 and param4 = 2. Reordering the arguments here would change each door the tables describe.
Events ScriptListBuilders::addEventOpenRandomDoor(int a, int b, int c, int d) {
  return addEventInScript(withNumbers(EventType::OpenRandomDoor, d, c, a, b));
}

// The step is kept in param4 unchanged, without the minus one that the delay builder applies.
Events ScriptListBuilders::addEventRandomBattle(int step) {
  return addEventInScript(withNumbers(EventType::RandomBattle, 0, 0, 0, step));
}

// The type is the whole message; no field is filled.
Events ScriptListBuilders::addEventDanLu() {
  return addEventInScript(MyEvent::creatWithInit(EventType::DanLu));
}
