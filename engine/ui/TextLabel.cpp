/*
 * Picks the label kind by font: an empty name gives a system-font label, any other name a TTF
 * label.
 */
#include "engine/ui/TextLabel.h"

namespace engine {

Label* createTextLabel(const std::string& text, const std::string& font, float size, const Size& area,
                       TextHAlignment hAlign, TextVAlignment vAlign) {
  if (font.empty()) return Label::createWithSystemFont(text, "", size, area, hAlign, vAlign);
  return Label::createWithTTF(text, font, size, area, hAlign, vAlign);
}

}  // namespace engine
