/*
 * Checks how layout attributes are written before their values are used. A constant table gives
 * the value kind for each known name; a caller looks up the rule by name, then passes it back with
 * the text to be tested. The test runs the parse functions that the typed getters of the node data
 * use and keeps just the yes or no, so a value accepted here can be read later. A name without a
 * rule is free text and has nothing to test.
 */
#include "engine/layout/LayoutAttributes.h"

#include "engine/io/NumberText.h"
#include "engine/layout/LayoutData.h"

namespace engine {
namespace {

constexpr AttributeRule kRules[] = {
    {"tag", AttributeKind::Integer, nullptr},
    {"z", AttributeKind::Integer, nullptr},
    {"position", AttributeKind::Pair, nullptr},
    {"size", AttributeKind::Pair, nullptr},
    {"anchor", AttributeKind::Pair, nullptr},
    {"scale", AttributeKind::Pair, nullptr},
    {"rotation", AttributeKind::Number, nullptr},
    {"opacity", AttributeKind::Byte, nullptr},
    {"color", AttributeKind::Color, nullptr},
    {"visible", AttributeKind::Bool, nullptr},
    {"flipX", AttributeKind::Bool, nullptr},
    {"flipY", AttributeKind::Bool, nullptr},
    {"enabled", AttributeKind::Bool, nullptr},
    {"bright", AttributeKind::Bool, nullptr},
    {"touchEnabled", AttributeKind::Bool, nullptr},
    {"swallowTouches", AttributeKind::Bool, nullptr},
    {"callbackType", AttributeKind::Choice, "touch|click|event"},
    {"fontSize", AttributeKind::Number, nullptr},
    {"textColor", AttributeKind::Color, nullptr},
    {"areaSize", AttributeKind::Pair, nullptr},
    {"hAlign", AttributeKind::Choice, "left|center|right"},
    {"vAlign", AttributeKind::Choice, "top|center|bottom"},
    {"titleSize", AttributeKind::Number, nullptr},
    {"titleColor", AttributeKind::Color, nullptr},
    {"zoomOnPress", AttributeKind::Bool, nullptr},
    {"zoomScale", AttributeKind::Number, nullptr},
    {"maxLength", AttributeKind::Integer, nullptr},
    {"password", AttributeKind::Bool, nullptr},
    {"placeholderColor", AttributeKind::Color, nullptr},
    {"percent", AttributeKind::Number, nullptr},
    {"barDirection", AttributeKind::Choice, "left|right"},
    {"selected", AttributeKind::Bool, nullptr},
    {"backgroundColorType", AttributeKind::Choice, "none|solid"},
    {"backgroundColor", AttributeKind::Color, nullptr},
    {"backgroundOpacity", AttributeKind::Byte, nullptr},
    {"clipping", AttributeKind::Bool, nullptr},
    {"innerSize", AttributeKind::Pair, nullptr},
    {"direction", AttributeKind::Choice, "none|vertical|horizontal|both"},
    {"bounce", AttributeKind::Bool, nullptr},
    {"inertia", AttributeKind::Bool, nullptr},
    {"itemMargin", AttributeKind::Number, nullptr},
    {"gravity", AttributeKind::Choice, "left|right|centerHorizontal|top|bottom|centerVertical"},
};

// Cuts one word at a time off the front of the list and compares it whole, so a part of a word
// does not match. For "left|center|right" and "center", "left" fails, the list shrinks to
// "center|right", and "center" matches.
bool isChoice(std::string_view choices, std::string_view value) {
  while (!choices.empty()) {
    size_t bar = choices.find('|');
    if (choices.substr(0, bar) == value) return true;
    // Without a bar the last word has just been compared; going on would add 1 to npos, wrap to 0
    // and loop forever on the same word.
    if (bar == std::string_view::npos) break;
    choices = choices.substr(bar + 1);
  }
  return false;
}

}  // namespace

// Case matters in the comparison. The result points into the constant table, so it stays valid for
// the whole run and the caller does not own it.
const AttributeRule* findAttributeRule(std::string_view name) {
  for (const AttributeRule& rule : kRules)
    if (name == rule.name) return &rule;
  return nullptr;
}

bool attributeValueIsValid(const AttributeRule& rule, std::string_view value) {
  switch (rule.kind) {
    case AttributeKind::Number:
      return parseLayoutNumber(value).has_value();
    case AttributeKind::Integer: {
      auto n = parseWholeInteger(value);
      // The same limits as in LayoutNodeData::getInt, so an accepted value never ends up as that
      // getter's fallback. Testing n first keeps an unparsed value from being dereferenced.
      return n && *n >= INT32_MIN && *n <= INT32_MAX;
    }
    case AttributeKind::Byte: {
      auto n = parseWholeInteger(value);
      return n && *n >= 0 && *n <= 255;
    }
    case AttributeKind::Pair:
      return parseLayoutPair(value).has_value();
    case AttributeKind::Color:
      return parseLayoutColor(value).has_value();
    case AttributeKind::Bool:
      return parseLayoutBool(value).has_value();
    case AttributeKind::Choice:
      return isChoice(rule.choices, value);
  }
  return false;
}

}  // namespace engine
