#pragma once

#include <cstdint>

#include "engine/backends/sdl/SdlBlend.h"

namespace engine {

struct SdlBlendRule {
  uint32_t src, dst;
  SdlBlend draw;
};

// GL factors: 0 ZERO, 1 ONE, 768 SRC_COLOR, 770 SRC_ALPHA, 771 ONE_MINUS_SRC_ALPHA, 774 DST_COLOR.
inline constexpr SdlBlendRule kSdlBlendRules[] = {
    {1, 771, {SDL_BLENDMODE_BLEND, TextureVariant::Straight}},    // alpha over (premultiplied pictures)
    {770, 771, {SDL_BLENDMODE_BLEND, TextureVariant::Straight}},  // alpha over
    {770, 1, {SDL_BLENDMODE_ADD, TextureVariant::Straight}},      // additive light
    {1, 1, {SDL_BLENDMODE_ADD, TextureVariant::Straight}},
    // dst * src + dst * (1 - srcA)
    {774, 771, {SDL_BLENDMODE_MUL, TextureVariant::Premultiplied}},
    // dst * src + dst: a multiply with alpha cleared leaves dst * (src + 1)
    {774, 1, {SDL_BLENDMODE_MUL, TextureVariant::PremultipliedClearAlpha}},
    {774, 0, {SDL_BLENDMODE_MOD, TextureVariant::Premultiplied}},
    {0, 768, {SDL_BLENDMODE_MOD, TextureVariant::Premultiplied}},
    {1, 0, {SDL_BLENDMODE_NONE, TextureVariant::Premultiplied}},
    {0, 1, {SDL_BLENDMODE_NONE, TextureVariant::Straight, true}},
};

}  // namespace engine
