#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

// The ghost child's story: ten lines fading in over a darkened screen, then scrolling up; from
// 18 s on a tap anywhere reports the tap catcher.
class GhostChildStory {
 public:
  using Lookup = std::function<std::string(const std::string& key)>;
  using Tapped = std::function<void(engine::Node* catcher)>;
  static engine::Node* create(const Lookup& text, const Tapped& tapped);

  static constexpr const char* kName = "event_story_bg";
  static constexpr int kLastLine = 9;
  static constexpr float kLineSeconds = 2;
  // The tap catcher is clear (opacity 0) until the lines have run; a tap before then does nothing.
  static bool tappable(const engine::Node* catcher);
};
