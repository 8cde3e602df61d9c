#pragma once

#include <SDL_rect.h>

#include <optional>

#include "engine/render/AlphaBlocks.h"
#include "engine/render/CoverIndex.h"

namespace engine {

// A panel's picture is opaque but for a rim of a texel or a few (a border, rounded corners), so it
// hides what lies under most of it though it is blended. The window pixels of a rectangle copy of
// `texels` onto `pixels` that show opaque texels alone, whatever the sampling picks near them: the
// source inset by whole alpha blocks, alike on every side, until it is opaque with two texels to
// spare, laid onto the pixels a pixel in from each side. None when no inset of a few blocks is
// opaque.
std::optional<PixelBox> opaqueCore(const AlphaBlocks& alpha, const SDL_Rect& texels, const SDL_Rect& pixels);

}  // namespace engine
