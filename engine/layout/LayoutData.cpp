/*
 * Turns attribute text into typed values and looks up a node's attributes and pictures. The free
 * parse functions return nothing for text they can't read, and the typed getters put the caller's
 * fallback in place of both a missing attribute and an unreadable one. No getter logs or reports
 * which of the two happened, so a caller who must know uses the plain lookup instead.
 */
#include "engine/layout/LayoutData.h"

#include <cmath>

#include "engine/io/NumberText.h"

namespace engine {

std::optional<float> parseLayoutNumber(std::string_view text) {
  auto value = parseWholeNumber(text);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  // A number that was finite before can be too large for a float, such as 1e39, so the narrowed
  // result is tested again.
  float f = narrowToFloat(*value);
  if (!std::isfinite(f)) return std::nullopt;
  return f;
}

std::optional<Vec2> parseLayoutPair(std::string_view text) {
  size_t comma = text.find(',');
  if (comma == std::string_view::npos) return std::nullopt;
  auto x = parseLayoutNumber(text.substr(0, comma));
  // Takes everything after the first comma, so any further comma becomes part of the text for y.
  auto y = parseLayoutNumber(text.substr(comma + 1));
  if (!x || !y) return std::nullopt;
  return Vec2(*x, *y);
}

std::optional<Color3B> parseLayoutColor(std::string_view text) {
  uint8_t parts[3];
  for (int i = 0; i < 3; ++i) {
    // The last part has no comma after it and takes all the remaining text. "255,128,0" is cut
    // into "255", then "128", then "0"; with just two parts the second search finds no comma and
    // the colour is refused.
    size_t comma = i < 2 ? text.find(',') : text.size();
    if (comma == std::string_view::npos) return std::nullopt;
    auto value = parseWholeInteger(text.substr(0, comma));
    if (!value || *value < 0 || *value > 255) return std::nullopt;
    parts[i] = static_cast<uint8_t>(*value);
    text = i < 2 ? text.substr(comma + 1) : std::string_view{};
  }
  return Color3B{parts[0], parts[1], parts[2]};
}

std::optional<bool> parseLayoutBool(std::string_view text) {
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return std::nullopt;
}

// Searches in stored order, so the first of two equal names wins. The pointer leads into the
// attributes and is valid only while that vector is unchanged.
const std::string* LayoutNodeData::find(std::string_view key) const {
  for (const auto& [name, value] : attributes)
    if (name == key) return &value;
  return nullptr;
}

std::string LayoutNodeData::getString(std::string_view key, const std::string& fallback) const {
  const std::string* value = find(key);
  return value ? *value : fallback;
}

float LayoutNodeData::getFloat(std::string_view key, float fallback) const {
  const std::string* value = find(key);
  return value ? parseLayoutNumber(*value).value_or(fallback) : fallback;
}

int LayoutNodeData::getInt(std::string_view key, int fallback) const {
  const std::string* value = find(key);
  if (!value) return fallback;
  auto number = parseWholeInteger(*value);
  // The range test must come before the cast, which could otherwise change the value.
  if (!number || *number < INT32_MIN || *number > INT32_MAX) return fallback;
  return static_cast<int>(*number);
}

bool LayoutNodeData::getBool(std::string_view key, bool fallback) const {
  const std::string* value = find(key);
  return value ? parseLayoutBool(*value).value_or(fallback) : fallback;
}

Vec2 LayoutNodeData::getVec2(std::string_view key, Vec2 fallback) const {
  const std::string* value = find(key);
  return value ? parseLayoutPair(*value).value_or(fallback) : fallback;
}

// Passes through the pair form, so width and height both come from the attribute or both from the
// fallback.
Size LayoutNodeData::getSize(std::string_view key, Size fallback) const {
  Vec2 pair = getVec2(key, {fallback.width, fallback.height});
  return {pair.x, pair.y};
}

Color3B LayoutNodeData::getColor(std::string_view key, Color3B fallback) const {
  const std::string* value = find(key);
  return value ? parseLayoutColor(*value).value_or(fallback) : fallback;
}

const LayoutPicture* LayoutNodeData::picture(std::string_view role) const {
  for (const LayoutPicture& p : pictures)
    if (p.role == role) return &p;
  return nullptr;
}

}  // namespace engine
