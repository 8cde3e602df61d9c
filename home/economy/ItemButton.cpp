/*
 * Makes 96-point square item buttons and fits names to them, either centred in a 104 by 46 area or
 * shrunk to 104 on one line.
 */
#include "home/economy/ItemButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kNameWidth = 104;

}  // namespace

engine::Button* itemButton() {
  engine::Button* b = engine::Button::create("an.png");
  // Lets the size set next replace the picture's own.
  b->ignoreContentAdaptWithSize(false);
  b->setContentSize({96, 96});
  return b;
}

void fitItemName(engine::Text* name) {
  name->setTextAreaSize({kNameWidth, 46});
  name->setTextHorizontalAlignment(engine::TextHAlignment::Center);
  name->setTextVerticalAlignment(engine::TextVAlignment::Center);
}

void fitItemNameOnOneLine(engine::Text* name) {
  const float width = name->getContentSize().width;
  if (width > kNameWidth) name->setScale(kNameWidth / width);
}
