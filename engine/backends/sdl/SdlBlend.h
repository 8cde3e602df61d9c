#pragma once

#include <SDL_blendmode.h>

#include "engine/backends/sdl/SdlImage.h"
#include "engine/base/Color.h"

namespace engine {

// How to draw a quad whose blend function is given as GL factors. The engine's factors assume
// pictures with premultiplied alpha; ours load straight, so each rule names the pixels it needs.
struct SdlBlend {
  SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
  TextureVariant variant = TextureVariant::Straight;
  bool skip = false;  // the quad leaves the frame as it was
};

// The renderer's built-in modes cover the usual functions exactly; any other pair is composed
// when the renderer can, and drawn as plain alpha blending (logged once) when it cannot.
SdlBlend sdlBlendFor(const BlendFunc& blend, bool customModes);

// A quad's colour as the vertices carry it for that variant.
Color4B sdlVertexColor(Color4B color, TextureVariant variant);

}  // namespace engine
