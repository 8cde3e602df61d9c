#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "home/PanelLayout.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

// Small helpers the expedition panels share over their layouts: a node by name (a missing one is
// logged once per layout and name), texts set, the callback number after a two-letter prefix.
engine::Node* panelPart(engine::Node* root, const char* layout, const std::string& name);
void setPanelText(engine::Node* root, const char* layout, const std::string& name, const std::string& text);
// The number read from up to three characters after the two-letter prefix.
int callbackNumber(const std::string& name);
// A white label in the game's font.
engine::Text* panelLabel(const std::string& text, float size, const engine::Vec2& at,
                         const engine::Color3B& colour = {255, 255, 255});
// A character's name, with its grade, along the foot of its list cell: a long one is drawn smaller,
// so that it keeps clear of the sides of the portrait's frame.
engine::Text* cellNameLabel(const std::string& name);
// The width a cell's name may take: the frame's 120 points less its border and a margin on either side.
inline constexpr float kCellNameWidth = 96;
// A busy mark's top on a list cell: under the strip along the portrait's top that carries its name.
inline constexpr float kBusyMarkTop = 114;
// A portrait "battle/people_img/people_img_%d.png" with its level frame as a child.
engine::Node* portraitWithFrame(int character, int level);
// The frame number of a level: 5 at 10, 4 from 5 to 9, else the level.
int levelFrame(int level);
// "%02d:%02d" of the seconds.
std::string minutesAndSeconds(int seconds);
