#include "home/economy/ItemButton.h"

#include "engine/ui/Button.h"

engine::Button* itemButton() {
  engine::Button* b = engine::Button::create("an.png");
  b->ignoreContentAdaptWithSize(false);
  b->setContentSize({96, 96});
  return b;
}
