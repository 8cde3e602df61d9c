#pragma once

namespace engine {
class Button;
class Text;
}  // namespace engine

// An item button of the economy's grids: the small "an.png" swatch stretched over the grid's
// 96-point cell, which is also its touch area.
engine::Button* itemButton();

// Keeps an item's name, on its button in a grid of 110-point columns, to its own column: a long
// name wraps onto a second line there.
void fitItemName(engine::Text* name);
