#pragma once

namespace engine {
class Button;
}

// An item button of the economy's grids: the small "an.png" swatch stretched over the grid's
// 96-point cell, which is also its touch area.
engine::Button* itemButton();
