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

// Keeps an item's name to one line of its own column, drawn smaller when it is longer: in the
// trade's columns the rows stand so close that a second line would reach the next row's count.
void fitItemNameOnOneLine(engine::Text* name);
