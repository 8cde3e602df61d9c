/*
 * Loads the popup's layout, adds it to the parent and fits its frame, middle, bottom and two texts
 * to the wanted height, skipping parts the layout lacks.
 */
#include "screens/HelpBox.h"

#include "common/MyClass.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"

namespace {

constexpr int kMiddleHeight = 250;

void showText(engine::Node* frame, const char* name, const std::string& text) {
  if (auto* label = dynamic_cast<engine::Text*>(engine::seekNodeByName(frame, name))) label->setString(text);
}

}  // namespace

MyClass* buildHelpBox(engine::Node* parent, int z, int height, const std::string& title, const std::string& text,
                      const char* who, const std::string& file) {
  MyClass* root = loadMyClassRoot(file, who);
  if (!root) return nullptr;
  root->setPosition(0, 0);
  parent->addChild(root, z);
  engine::Node* frame = engine::seekNodeByName(root, "kuang1");
  if (!frame) return root;
  // The frame rises by half of what the middle gains: a height of 450 puts it at 980, scales the
  // middle by 1.8 and sets the bottom at -450. The halving is in whole numbers.
  frame->setPositionY(static_cast<float>((height - kMiddleHeight) / 2 + 880));
  if (engine::Node* middle = engine::seekNodeByName(frame, "kuang2")) {
    middle->setScaleY(static_cast<float>(height) / kMiddleHeight);
  }
  if (engine::Node* bottom = engine::seekNodeByName(frame, "kuang3")) bottom->setPositionY(static_cast<float>(-height));
  showText(frame, "help_name", title);
  showText(frame, "help_Text", text);
  return root;
}
