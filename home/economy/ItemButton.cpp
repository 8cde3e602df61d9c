#include "home/economy/ItemButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

engine::Button* itemButton() {
  engine::Button* b = engine::Button::create("an.png");
  b->ignoreContentAdaptWithSize(false);
  b->setContentSize({96, 96});
  return b;
}

void fitItemName(engine::Text* name) {
  name->setTextAreaSize({104, 46});
  name->setTextHorizontalAlignment(engine::TextHAlignment::Center);
  name->setTextVerticalAlignment(engine::TextVAlignment::Center);
}
