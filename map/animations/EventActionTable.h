#pragma once

#include <cstdint>
#include <span>

namespace engine {
class FiniteTimeAction;
}

// The rows of the event animation table (ids up to 10000).
struct EventFrames {
  std::int32_t variant;  // 0: any variant
  std::int32_t first;
  std::int32_t last;
  std::int32_t wait;
};

struct EventTimelineRow {
  std::int32_t id;
  const char* file;  // nullptr: the lead's timeline
  bool loop;
  bool stop;
  bool keepsEndFrame;
  std::span<const EventFrames> frames;
  const char* sound;  // played at the lookup, or nullptr
};

struct EventPlainRow {
  std::int32_t id;
  std::int32_t wait;
  engine::FiniteTimeAction* (*build)();
};

const EventTimelineRow* eventTimelineRow(std::int32_t id);
const EventPlainRow* eventPlainRow(std::int32_t id);
