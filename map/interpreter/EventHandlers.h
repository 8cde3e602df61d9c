#pragma once

#include <span>

#include "model/MyEvent.h"

class MapInterpreter;

// A handler's answer: the step ends now with the event's go-on flag and the next step; it waits
// (for a tap, an animation, a battle) and the callback it arranged ends the step later through
// MapInterpreter::SingleEventFinsh; it has ended the step itself, at a step of its choosing or by
// leaving the map; or it leaves the end to another event of the same step.
enum class StepAnswer { Done, Waits, Ended, LeftToOthers };

using EventHandler = StepAnswer (*)(MapInterpreter& interpreter, const MyEvent& event);

struct EventHandlerEntry {
  EventType type;
  EventHandler handler;
};

// Each family's part of the dispatch table, in the family's file (EventHandlers_<family>.cpp).
std::span<const EventHandlerEntry> containerHandlers();
std::span<const EventHandlerEntry> flowHandlers();
std::span<const EventHandlerEntry> itemHandlers();
std::span<const EventHandlerEntry> partyHandlers();
std::span<const EventHandlerEntry> sceneHandlers();
std::span<const EventHandlerEntry> teamHandlers();
std::span<const EventHandlerEntry> textHandlers();

// The fifth map's doors (EventHandlers_map5.cpp): each ends its step itself, at the step its
// tile's outcome chooses.
StepAnswer eventNeedCrowbar(MapInterpreter& interpreter, const MyEvent& event);
StepAnswer eventOpenRandomDoor(MapInterpreter& interpreter, const MyEvent& event);
StepAnswer eventDanLu(MapInterpreter& interpreter, const MyEvent& event);
// After a boss-room switch: the final boss ends the fifth map at step 20, any other the step.
void KillMap5Boss(MapInterpreter& interpreter);

// The handler of the type; a type no family lists ends its step at once.
EventHandler handlerFor(EventType type);

// The least handler: shows nothing and ends the step now.
StepAnswer endStepNow(MapInterpreter& interpreter, const MyEvent& event);
