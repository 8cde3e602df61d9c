#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/Color.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// SDL's software renderer blends a picture scaled by nearest texel, with a colour and alpha, in
// one pass texel by texel at about 12 ns a pixel. The same pass, step for step (its clipping in
// doubles, its 16.16 texel stepping from half a step in, its modulate and blend divisions), done
// four pixels at a time gives the same bytes in about a fifth of the time. A picture drawn texel
// for texel with a colour or alpha goes through the same pass in SDL (without the stepping), so
// it takes this one too, sampled either way. SDL takes another path for a copy crossing its
// target's edge, so such a copy is left to SDL.
struct ScaledBlendRects {
  SDL_Rect texels, pixels;
};
// The texels and pixels SDL's scaled copy of `texels` (of a texW x texH picture) onto `pixels`
// keeps inside `clip`; none when it draws nothing.
std::optional<ScaledBlendRects> clippedScaledRects(const SDL_Rect& texels, int texW, int texH, const SDL_Rect& pixels,
                                                   const SDL_Rect& clip);
// Blends the kept texels (of a picture whose rows are `texelPitch` pixels apart) into `target`,
// the kept pixels' own w x h block, rows `targetPitch` pixels apart, through `mod`; the pixels of
// `copied` (in the block) take their texels as they are, which is what the blend gives them where
// every texel under them is opaque and `mod` is plain.
void blendScaled(const uint32_t* picture, int texelPitch, const ScaledBlendRects& rects, Color4B mod, uint32_t* target,
                 int targetPitch, const SDL_Rect& copied);

// SDL_RenderCopy of `texels` onto `pixels` (inside the w x h current target, clipped to `clip`) in
// SDL_BLENDMODE_BLEND through `mod`, done by the pass above with `picture`, the texture's own
// texels in memory, rows `pitch` texels apart: the target's pixels under it are read, blended and
// written back.
// False, with nothing drawn, where SDL's path differs (another renderer, a scaled copy's sampling,
// a format).
struct ScaledBlendDraw {
  SDL_Texture* texture;
  const uint32_t* picture;
  int pitch;
  SDL_Rect texels, pixels, clip;
  Color4B mod;
  int targetW, targetH;
  // Pixels set from opaque texels at full alpha alone, whatever lies under them: not read back.
  SDL_Rect opaque{};
};
bool renderScaledBlend(SDL_Renderer* renderer, const ScaledBlendDraw& draw, std::vector<uint32_t>& scratch);

}  // namespace engine
