#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/ui/Widget.h"

namespace engine {

// One picture a node shows, by its role in the node ("normal", "pressed", "background", ...).
struct LayoutPicture {
  std::string role;
  std::string path;
  TextureResType source = TextureResType::Local;
};

// One node element of a layout file, as read: its type, attributes, pictures and children.
// Readers take what they need through the typed getters, which fall back to the default for a
// missing attribute (values were checked when the file was read).
struct LayoutNodeData {
  std::string type;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<LayoutPicture> pictures;
  std::vector<LayoutNodeData> children;

  const std::string* find(std::string_view key) const;
  bool has(std::string_view key) const { return find(key) != nullptr; }
  std::string getString(std::string_view key, const std::string& fallback = {}) const;
  float getFloat(std::string_view key, float fallback = 0) const;
  int getInt(std::string_view key, int fallback = 0) const;
  bool getBool(std::string_view key, bool fallback = false) const;
  Vec2 getVec2(std::string_view key, Vec2 fallback = {}) const;
  Size getSize(std::string_view key, Size fallback = {}) const;
  Color3B getColor(std::string_view key, Color3B fallback = Color3B::WHITE) const;
  // The picture of that role; null when the node has none.
  const LayoutPicture* picture(std::string_view role) const;
};

// What a timeline track changes on its node.
enum class TrackProperty { Position, Scale, Rotation, Opacity, Color, Visible, Picture, Event };

struct KeyFrame {
  int index = 0;
  // Values between this key frame and the next are blended (numbers and colours only).
  bool tween = true;
  float values[3] = {0, 0, 0};
  std::string text;  // picture path or event name
  TextureResType source = TextureResType::Local;
};

struct TimelineTrack {
  // Names from the timeline's node down to the track's node, joined by "/"; empty for that node.
  std::string nodePath;
  TrackProperty property = TrackProperty::Position;
  std::vector<KeyFrame> frames;  // sorted by index
};

// A named frame range.
struct TimelineAnimation {
  std::string name;
  int start = 0;
  int end = 0;
};

struct TimelineData {
  float frameRate = 60;
  int duration = 0;  // the last frame index
  std::vector<TimelineTrack> tracks;
  std::vector<TimelineAnimation> animations;
};

// A whole layout file.
struct LayoutDocument {
  LayoutNodeData root;
  TimelineData timeline;
};

// Values as layout files write them: "x,y", "w,h", "r,g,b", "true"/"false".
std::optional<float> parseLayoutNumber(std::string_view text);
std::optional<Vec2> parseLayoutPair(std::string_view text);
std::optional<Color3B> parseLayoutColor(std::string_view text);
std::optional<bool> parseLayoutBool(std::string_view text);

}  // namespace engine
