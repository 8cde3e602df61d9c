/*
 * Chooses how SDL draws a quad whose blending is given as a pair of GL factors. The rule table is
 * tried first, then a composed mode where the renderer takes one, and last plain alpha blending.
 * The variant chosen here must also be the one passed to sdlVertexColor, so that the vertex colour
 * and the texels are scaled alike.
 */
#include "engine/backends/sdl/SdlBlend.h"

#include "engine/backends/sdl/SdlBlendTable.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

struct FactorName {
  uint32_t gl;
  SDL_BlendFactor sdl;
};

constexpr FactorName kFactors[] = {
    {0, SDL_BLENDFACTOR_ZERO},        {1, SDL_BLENDFACTOR_ONE},
    {768, SDL_BLENDFACTOR_SRC_COLOR}, {769, SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR},
    {770, SDL_BLENDFACTOR_SRC_ALPHA}, {771, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA},
    {772, SDL_BLENDFACTOR_DST_ALPHA}, {773, SDL_BLENDFACTOR_ONE_MINUS_DST_ALPHA},
    {774, SDL_BLENDFACTOR_DST_COLOR}, {775, SDL_BLENDFACTOR_ONE_MINUS_DST_COLOR},
};

bool sdlFactor(uint32_t gl, SDL_BlendFactor& out) {
  for (const FactorName& f : kFactors)
    if (f.gl == gl) {
      out = f.sdl;
      return true;
    }
  return false;
}

}  // namespace

SdlBlend sdlBlendFor(const BlendFunc& blend, bool customModes) {
  for (const SdlBlendRule& rule : kSdlBlendRules)
    if (rule.src == blend.src && rule.dst == blend.dst) return rule.draw;
  SDL_BlendFactor src, dst;
  // Both factors must have an SDL name; the same pair then serves colour and alpha.
  if (customModes && sdlFactor(blend.src, src) && sdlFactor(blend.dst, dst))
    return {SDL_ComposeCustomBlendMode(src, dst, SDL_BLENDOPERATION_ADD, src, dst, SDL_BLENDOPERATION_ADD),
            TextureVariant::Premultiplied};
  logOnce(LogLevel::Warning, format("blend:%u/%u", blend.src, blend.dst),
          "sdl: blend %u/%u drawn as alpha blending on this renderer", blend.src, blend.dst);
  return {};
}

Color4B sdlVertexColor(Color4B c, TextureVariant variant) {
  if (variant == TextureVariant::Straight) return c;
  // Rounds down: 200 at alpha 128 gives 25600 / 255 = 100.
  auto scale = [&](uint8_t v) { return static_cast<uint8_t>(v * c.a / 255); };
  return {scale(c.r), scale(c.g), scale(c.b), variant == TextureVariant::PremultipliedClearAlpha ? uint8_t{0} : c.a};
}

}  // namespace engine
