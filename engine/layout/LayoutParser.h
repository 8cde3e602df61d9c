#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/layout/LayoutData.h"

namespace engine {

// Reads a layout file's text. A file that is not a layout (bad XML, no <layout> element, no root
// node, a root node that is itself bad) logs one line and gives nothing; a bad node inside logs a
// line and is left out with its children; a bad timeline key frame logs a line and is left out.
// `fileForLog` names the file in those lines.
std::optional<LayoutDocument> parseLayout(std::string_view text, const std::string& fileForLog);

}  // namespace engine
