#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Value.h"

namespace engine {

// XML property lists: <plist> holding one of <dict> (alternating <key> and value), <array>,
// <string>, <integer>, <real>, <true/>, <false/>; <date> and <data> are read as their text.
// A bare <dict> at the root reads too.

// Nesting deeper than this is refused rather than risking the stack.
inline constexpr int kPropertyListMaxDepth = 256;

// The root dictionary of the file the asset name resolves to (SearchPaths). A missing or
// malformed file, or a root that is not a dictionary, logs one line and gives an empty dictionary.
Value::Map readPropertyListFile(const std::string& name);
// The same for text in memory; `source` names it in the log line.
Value::Map readPropertyList(std::string_view xml, std::string_view source = "buffer");
// The root value whatever its type; empty (after one log line) when the text is not a property list.
std::optional<Value> parsePropertyList(std::string_view xml, std::string_view source = "buffer");

// The text of a property list holding the value (null values are written as empty strings).
std::string writePropertyList(const Value& root);
// Writes it to a path with Files::writeAtomic.
bool writePropertyListFile(const std::string& path, const Value& root);

}  // namespace engine
