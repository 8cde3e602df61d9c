#pragma once

#include <string>

#include "engine/render/Label.h"

namespace engine {

// A TTF label in the font file, or in the default font when no file is named.
Label* createTextLabel(const std::string& text, const std::string& font, float size, const Size& area = {},
                       TextHAlignment hAlign = TextHAlignment::Left, TextVAlignment vAlign = TextVAlignment::Top);

}  // namespace engine
