#include "engine/backends/sdl/SdlScaledBlend.h"

#include <SDL.h>

#include <cmath>

namespace engine {

std::optional<ScaledBlendRects> clippedScaledRects(const SDL_Rect& texels, int texW, int texH, const SDL_Rect& pixels,
                                                   const SDL_Rect& clip) {
  const double scaleX = static_cast<double>(pixels.w) / texels.w, scaleY = static_cast<double>(pixels.h) / texels.h;
  double sx0 = texels.x, sy0 = texels.y, sx1 = sx0 + texels.w, sy1 = sy0 + texels.h;
  double dx0 = pixels.x, dy0 = pixels.y, dx1 = dx0 + pixels.w, dy1 = dy0 + pixels.h;
  if (sx0 < 0) dx0 -= sx0 * scaleX, sx0 = 0;
  if (sx1 > texW) dx1 -= (sx1 - texW) * scaleX, sx1 = texW;
  if (sy0 < 0) dy0 -= sy0 * scaleY, sy0 = 0;
  if (sy1 > texH) dy1 -= (sy1 - texH) * scaleY, sy1 = texH;
  dx0 -= clip.x, dx1 -= clip.x, dy0 -= clip.y, dy1 -= clip.y;
  if (dx0 < 0) sx0 -= dx0 / scaleX, dx0 = 0;
  if (dx1 > clip.w) sx1 -= (dx1 - clip.w) / scaleX, dx1 = clip.w;
  if (dy0 < 0) sy0 -= dy0 / scaleY, dy0 = 0;
  if (dy1 > clip.h) sy1 -= (dy1 - clip.h) / scaleY, dy1 = clip.h;
  dx0 += clip.x, dx1 += clip.x, dy0 += clip.y, dy1 += clip.y;
  auto rounded = [](double v) { return static_cast<int>(std::round(v)); };
  SDL_Rect src{rounded(sx0), rounded(sy0), rounded(sx1 - sx0), rounded(sy1 - sy0)};
  SDL_Rect dst{rounded(dx0), rounded(dy0), rounded(dx1 - dx0), rounded(dy1 - dy0)};
  const SDL_Rect whole{0, 0, texW, texH};
  SDL_Rect keptSrc{}, keptDst{};
  // An empty intersection leaves a rectangle without area, which draws nothing below.
  SDL_IntersectRect(&whole, &src, &keptSrc);
  SDL_IntersectRect(&clip, &dst, &keptDst);
  if (keptDst.w <= 0 || keptDst.h <= 0 || keptSrc.w <= 0 || keptSrc.h <= 0) return std::nullopt;
  return ScaledBlendRects{keptSrc, keptDst};
}

void blendScaled(const uint32_t* picture, int texelPitch, const ScaledBlendRects& rects, Color4B mod, uint32_t* target,
                 int targetPitch) {
  const SDL_Rect& s = rects.texels;
  const SDL_Rect& d = rects.pixels;
  const uint32_t stepY = (static_cast<uint32_t>(s.h) << 16) / static_cast<uint32_t>(d.h);
  const uint32_t stepX = (static_cast<uint32_t>(s.w) << 16) / static_cast<uint32_t>(d.w);
  const uint32_t* first = picture + static_cast<ptrdiff_t>(s.y) * texelPitch + s.x;
  uint32_t posY = stepY / 2;
  for (int y = 0; y < d.h; ++y, posY += stepY) {
    const uint32_t* row = first + static_cast<ptrdiff_t>(posY >> 16) * texelPitch;
    uint32_t* out = target + static_cast<ptrdiff_t>(y) * targetPitch;
    uint32_t posX = stepX / 2;
    for (int x = 0; x < d.w; ++x, posX += stepX) {
      const uint32_t texel = row[posX >> 16];
      uint32_t a = (texel >> 24) * mod.a / 255;
      uint32_t r = ((texel >> 16) & 0xff) * mod.r / 255;
      uint32_t g = ((texel >> 8) & 0xff) * mod.g / 255;
      uint32_t b = (texel & 0xff) * mod.b / 255;
      if (a < 255) {
        r = r * a / 255;
        g = g * a / 255;
        b = b * a / 255;
      }
      const uint32_t under = out[x], keep = 255 - a;
      const uint32_t outA = a + keep * (under >> 24) / 255, outR = r + keep * ((under >> 16) & 0xff) / 255;
      const uint32_t outG = g + keep * ((under >> 8) & 0xff) / 255, outB = b + keep * (under & 0xff) / 255;
      out[x] = (outA << 24) | (outR << 16) | (outG << 8) | outB;
    }
  }
}

bool renderScaledBlend(SDL_Renderer* renderer, const ScaledBlendDraw& draw, std::vector<uint32_t>& scratch) {
  const SDL_Rect& p = draw.pixels;
  if (p.x < 0 || p.y < 0 || p.x + p.w > draw.targetW || p.y + p.h > draw.targetH) return false;
  Uint32 format = 0;
  int texW = 0, texH = 0;
  SDL_ScaleMode sampling = SDL_ScaleModeLinear;
  if (SDL_QueryTexture(draw.texture, &format, nullptr, &texW, &texH) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
      SDL_GetTextureScaleMode(draw.texture, &sampling) != 0 || sampling != SDL_ScaleModeNearest ||
      draw.picture.size() != static_cast<size_t>(texW) * static_cast<size_t>(texH))
    return false;
  const std::optional<ScaledBlendRects> rects = clippedScaledRects(draw.texels, texW, texH, p, draw.clip);
  if (!rects) return true;
  const SDL_Rect& box = rects->pixels;
  scratch.resize(static_cast<size_t>(box.w) * static_cast<size_t>(box.h));
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  if (!target || SDL_RenderReadPixels(renderer, &box, SDL_PIXELFORMAT_ARGB8888, scratch.data(), box.w * 4) != 0)
    return false;
  blendScaled(draw.picture.data(), texW, *rects, draw.mod, scratch.data(), box.w);
  return SDL_UpdateTexture(target, &box, scratch.data(), box.w * 4) == 0;
}

}  // namespace engine
