#pragma once

#include <string_view>

namespace engine {

// How a layout attribute's value must be written.
enum class AttributeKind { Number, Integer, Byte, Pair, Color, Bool, Choice };

struct AttributeRule {
  const char* name;
  AttributeKind kind;
  const char* choices;  // Choice only: the allowed words, separated by "|"
};

// The rule for an attribute, or null for free text (names, texts, file names).
const AttributeRule* findAttributeRule(std::string_view name);
// True when the value is written as the rule asks.
bool attributeValueIsValid(const AttributeRule& rule, std::string_view value);

}  // namespace engine
