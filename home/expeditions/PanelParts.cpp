/*
 * Looks up layout nodes by name and builds the small labels and portraits of the expedition
 * panels. Missing nodes are tolerated: panelPart logs and returns null, and setPanelText then does
 * nothing, so a caller of panelPart must check what it gets.
 */
#include "home/expeditions/PanelParts.h"

#include <cstdlib>

#include "common/FitWidth.h"
#include "common/UploadUserdata.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"

engine::Node* panelPart(engine::Node* root, const char* layout, const std::string& name) {
  engine::Node* node = root ? engine::seekNodeByName(root, name) : nullptr;
  if (!node) {
    engine::logOnce(engine::LogLevel::Warning, std::string(layout) + "/" + name, "home: %s has no node %s; skipped",
                    layout, name.c_str());
  }
  return node;
}

void setPanelText(engine::Node* root, const char* layout, const std::string& name, const std::string& text) {
  // The cast gives null for a missing node and for one that is not a Text, and both are passed
  // over.
  if (auto* label = dynamic_cast<engine::Text*>(panelPart(root, layout, name))) label->setString(text);
}

int callbackNumber(const std::string& name) {
  // "ab12" gives 12. A name of two characters or fewer, or one with a letter in third place, gives
  // 0.
  return name.size() > 2 ? std::atoi(name.substr(2, 3).c_str()) : 0;
}

engine::Text* panelLabel(const std::string& text, float size, const engine::Vec2& at, const engine::Color3B& colour) {
  engine::Text* label = engine::Text::create(text, UploadUserdata::getInstance()->getFontname(), size);
  label->setPosition(at);
  label->setColor(colour);
  return label;
}

engine::Text* cellNameLabel(const std::string& name) {
  engine::Text* label = panelLabel(name, 22, {56, 12});
  fitWidthWithin(label, kCellNameWidth);
  return label;
}

int levelFrame(int level) {
  if (level == 10) return 5;
  return level > 4 ? 4 : level;
}

engine::Node* portraitWithFrame(int character, int level) {
  engine::Sprite* portrait =
      engine::Sprite::create(engine::format("battle/people_img/people_img_%d.png", character + 1));
  portrait->setAnchorPoint({0, 0});
  engine::Sprite* frame = engine::Sprite::create(engine::format("du_img/rw_kuang%d.png", levelFrame(level)));
  frame->setAnchorPoint({0, 0});
  frame->setPosition(0, 0);
  portrait->addChild(frame);
  return portrait;
}

std::string minutesAndSeconds(int seconds) {
  // Minutes are not split into hours: 3725 seconds read 62:05.
  return engine::format("%02d:%02d", seconds / 60, seconds % 60);
}
