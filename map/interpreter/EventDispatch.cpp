/*
 * Merges the handler lists of the event families into one array indexed by event type number,
 * built on the first lookup and kept from then on. An unlisted type or a number past the array
 * gets endStepNow, so the caller can call the result without a null check.
 */
#include <array>

#include "engine/base/Log.h"
#include "map/interpreter/EventHandlers.h"

namespace {

// Event type numbers run from 0 to 60.
constexpr size_t kTypeSlots = 61;

std::array<EventHandler, kTypeSlots> buildTable() {
  std::array<EventHandler, kTypeSlots> table{};
  for (auto family : {containerHandlers(), flowHandlers(), itemHandlers(), partyHandlers(), sceneHandlers(),
                      teamHandlers(), textHandlers()}) {
    for (const EventHandlerEntry& entry : family) {
      const auto slot = static_cast<size_t>(entry.type);
      // The first family to list a type keeps the slot.
      if (slot >= kTypeSlots || table[slot]) {
        engine::log(engine::LogLevel::Error, "map: event type %zu is listed twice or out of range", slot);
        continue;
      }
      table[slot] = entry.handler;
    }
  }
  return table;
}

}  // namespace

EventHandler handlerFor(EventType type) {
  static const std::array<EventHandler, kTypeSlots> table = buildTable();
  const auto slot = static_cast<size_t>(type);
  return slot < kTypeSlots && table[slot] ? table[slot] : endStepNow;
}

StepAnswer endStepNow(MapInterpreter&, const MyEvent&) {
  return StepAnswer::Done;
}
