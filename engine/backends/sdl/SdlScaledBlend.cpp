/*
 * Blends a scaled or coloured picture into the current render target on the CPU, keeping to the
 * arithmetic of SDL's own pass. renderScaledBlend checks that the case fits, gets the kept
 * rectangles from clippedScaledRects, reads the target's pixels into the caller's scratch buffer,
 * runs blendScaled over them and writes the block back. With SSE2, blendedPair does most pixels
 * and blended the rest of each run; the two must give equal bytes, so their arithmetic has to
 * change together.
 */
#include "engine/backends/sdl/SdlScaledBlend.h"

#include <SDL.h>

#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

std::optional<ScaledBlendRects> clippedScaledRects(const SDL_Rect& texels, int texW, int texH, const SDL_Rect& pixels,
                                                   const SDL_Rect& clip) {
  const double scaleX = static_cast<double>(pixels.w) / texels.w, scaleY = static_cast<double>(pixels.h) / texels.h;
  double sx0 = texels.x, sy0 = texels.y, sx1 = sx0 + texels.w, sy1 = sy0 + texels.h;
  double dx0 = pixels.x, dy0 = pixels.y, dx1 = dx0 + pixels.w, dy1 = dy0 + pixels.h;
  // A cut on the texel side moves the matching pixel edge in proportion, and the clip cuts below
  // do the reverse. Ten texels from -2 over pixels 0 to 20 have a scale of 2, so the start moves
  // to texel 0 and pixel 4.
  if (sx0 < 0) dx0 -= sx0 * scaleX, sx0 = 0;
  if (sx1 > texW) dx1 -= (sx1 - texW) * scaleX, sx1 = texW;
  if (sy0 < 0) dy0 -= sy0 * scaleY, sy0 = 0;
  if (sy1 > texH) dy1 -= (sy1 - texH) * scaleY, sy1 = texH;
  // Relative to the clip, its edges are 0 and its size; the shift is undone after the cuts.
  dx0 -= clip.x, dx1 -= clip.x, dy0 -= clip.y, dy1 -= clip.y;
  if (dx0 < 0) sx0 -= dx0 / scaleX, dx0 = 0;
  if (dx1 > clip.w) sx1 -= (dx1 - clip.w) / scaleX, dx1 = clip.w;
  if (dy0 < 0) sy0 -= dy0 / scaleY, dy0 = 0;
  if (dy1 > clip.h) sy1 -= (dy1 - clip.h) / scaleY, dy1 = clip.h;
  dx0 += clip.x, dx1 += clip.x, dy0 += clip.y, dy1 += clip.y;
  auto rounded = [](double v) { return static_cast<int>(std::round(v)); };
  // The size is the rounded difference, not the difference of rounded edges: 0.5 to 2 gives
  // position 1 and size 2, which can reach a texel past the texture. The intersections below trim
  // that.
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

namespace {

// One texel over one pixel, as SDL's pass does it.
uint32_t blended(uint32_t texel, uint32_t under, Color4B mod) {
  // Every division rounds down, one step at a time, so merging steps would change the bytes. Alpha
  // 128 through a mod of 128 gives 64; red 200 then becomes 50, and over a red of 100 the result
  // is 50 + 191 * 100 / 255 = 124.
  uint32_t a = (texel >> 24) * mod.a / 255;
  uint32_t r = ((texel >> 16) & 0xff) * mod.r / 255;
  uint32_t g = ((texel >> 8) & 0xff) * mod.g / 255;
  uint32_t b = (texel & 0xff) * mod.b / 255;
  if (a < 255) {
    r = r * a / 255;
    g = g * a / 255;
    b = b * a / 255;
  }
  const uint32_t keep = 255 - a;
  const uint32_t outA = a + keep * (under >> 24) / 255, outR = r + keep * ((under >> 16) & 0xff) / 255;
  const uint32_t outG = g + keep * ((under >> 8) & 0xff) / 255, outB = b + keep * (under & 0xff) / 255;
  // No channel carries into the next: a premultiplied colour is at most a, and the part kept from
  // below at most 255 - a.
  return (outA << 24) | (outR << 16) | (outG << 8) | outB;
}

#if defined(__SSE2__)
// x / 255 rounded down, exact for every x up to 255 x 255.
__m128i div255(__m128i x) {
  // For example 509 gives 511 >> 8 = 1 and 510 gives 512 >> 8 = 2. The largest input, 65025, sums
  // to 65280, which still fits an unsigned 16-bit lane.
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// blended() for two pixels in 16-bit lanes (B, G, R, A each). Multiplying by the alpha of 255 a
// texel keeps changes nothing, so the premultiply is done for every texel.
__m128i blendedPair(__m128i texels, __m128i under, __m128i mod) {
  const __m128i alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
  const __m128i source = div255(_mm_mullo_epi16(texels, mod));
  // Copies each pixel's alpha, its fourth lane, into all four of its lanes.
  const __m128i alpha = _mm_shufflehi_epi16(_mm_shufflelo_epi16(source, 0xff), 0xff);
  const __m128i premultiplied = div255(_mm_mullo_epi16(source, alpha));
  // Alpha comes from before the premultiply, which would have multiplied it by itself and made 128
  // into 64.
  const __m128i top = _mm_or_si128(_mm_and_si128(alphaLanes, source), _mm_andnot_si128(alphaLanes, premultiplied));
  const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), alpha);
  return _mm_add_epi16(top, div255(_mm_mullo_epi16(keep, under)));
}
#endif

}  // namespace

void blendScaled(const uint32_t* picture, int texelPitch, const ScaledBlendRects& rects, Color4B mod, uint32_t* target,
                 int targetPitch, const SDL_Rect& copied) {
  const SDL_Rect& s = rects.texels;
  const SDL_Rect& d = rects.pixels;
  // Steps are 16.16 fixed point, so texel sizes must stay below 65536 and pixel sizes above zero.
  // Four texels over eight pixels step by half a texel from a quarter in, which picks texels 0, 0,
  // 1, 1 and so on, never one past the last.
  const uint32_t stepY = (static_cast<uint32_t>(s.h) << 16) / static_cast<uint32_t>(d.h);
  const uint32_t stepX = (static_cast<uint32_t>(s.w) << 16) / static_cast<uint32_t>(d.w);
  const uint32_t* first = picture + static_cast<ptrdiff_t>(s.y) * texelPitch + s.x;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i mods = _mm_set_epi16(mod.a, mod.r, mod.g, mod.b, mod.a, mod.r, mod.g, mod.b);
#endif
  // The texel positions of pixels from..to of a row, as SDL steps them from the row's start.
  const auto blendRun = [&](const uint32_t* row, uint32_t* out, int from, int to) {
    // Computed from the row's start in whole numbers, so a row split into runs picks the same
    // texels as one run.
    uint32_t posX = stepX / 2 + static_cast<uint32_t>(from) * stepX;
    int x = from;
#if defined(__SSE2__)
    for (; x + 4 <= to; x += 4) {
      uint32_t picked[4];
      for (uint32_t& texel : picked) {
        texel = row[posX >> 16];
        posX += stepX;
      }
      const __m128i texels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(picked));
      const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
      const __m128i low = blendedPair(_mm_unpacklo_epi8(texels, zero), _mm_unpacklo_epi8(under, zero), mods);
      const __m128i high = blendedPair(_mm_unpackhi_epi8(texels, zero), _mm_unpackhi_epi8(under, zero), mods);
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(low, high));
    }
#endif
    // Does the up to three pixels left over, or the whole run without SSE2.
    for (; x < to; ++x, posX += stepX) out[x] = blended(row[posX >> 16], out[x], mod);
  };
  const int copiedRight = copied.x + copied.w, copiedBottom = copied.y + copied.h;
  uint32_t posY = stepY / 2;
  for (int y = 0; y < d.h; ++y, posY += stepY) {
    const uint32_t* row = first + static_cast<ptrdiff_t>(posY >> 16) * texelPitch;
    uint32_t* out = target + static_cast<ptrdiff_t>(y) * targetPitch;
    // Rows that miss the copied rectangle are blended whole; the others are blended, copied and
    // blended again, which needs the rectangle to lie inside the block.
    if (y < copied.y || y >= copiedBottom || copied.w <= 0) {
      blendRun(row, out, 0, d.w);
      continue;
    }
    blendRun(row, out, 0, copied.x);
    uint32_t posX = stepX / 2 + static_cast<uint32_t>(copied.x) * stepX;
    for (int x = copied.x; x < copiedRight; ++x, posX += stepX) out[x] = row[posX >> 16];
    blendRun(row, out, copiedRight, d.w);
  }
}

bool renderScaledBlend(SDL_Renderer* renderer, const ScaledBlendDraw& draw, std::vector<uint32_t>& scratch) {
  const SDL_Rect& p = draw.pixels;
  if (p.x < 0 || p.y < 0 || p.x + p.w > draw.targetW || p.y + p.h > draw.targetH) return false;
  Uint32 format = 0;
  int texW = 0, texH = 0;
  SDL_ScaleMode sampling = SDL_ScaleModeLinear;
  // Texel for pixel, the sampling picks nothing.
  const bool scaled = draw.texels.w != p.w || draw.texels.h != p.h;
  // The query has to come first, since the pitch test at the end reads the width it fills in. The
  // format must match because the blend unpacks texels as ARGB.
  if (SDL_QueryTexture(draw.texture, &format, nullptr, &texW, &texH) != 0 || format != SDL_PIXELFORMAT_ARGB8888 ||
      SDL_GetTextureScaleMode(draw.texture, &sampling) != 0 || (scaled && sampling != SDL_ScaleModeNearest) ||
      !draw.picture || draw.pitch < texW)
    return false;
  const std::optional<ScaledBlendRects> rects = clippedScaledRects(draw.texels, texW, texH, p, draw.clip);
  // Nothing is visible, so the draw counts as done and needs no other path.
  if (!rects) return true;
  const SDL_Rect& box = rects->pixels;
  scratch.resize(static_cast<size_t>(box.w) * static_cast<size_t>(box.h));
  SDL_Texture* target = SDL_GetRenderTarget(renderer);
  // The result is written back with SDL_UpdateTexture, which needs a texture as the target.
  if (!target) return false;
  // The blend keeps none of what lies under an opaque texel at full alpha, so the pixels there are
  // left as the scratch holds them and only the bands round them read.
  SDL_Rect inside{};
  // With no opaque part this is an empty strip at the box's bottom, so the first band covers the
  // whole box and the others have no area.
  if (!SDL_IntersectRect(&box, &draw.opaque, &inside)) inside = {box.x, box.y + box.h, box.w, 0};
  // Above, below, left and right of the opaque part. A 10 x 10 box with a 4 x 5 part at (2, 3)
  // reads 10 x 3, 10 x 2, 2 x 5 and 4 x 5 pixels.
  const SDL_Rect bands[] = {{box.x, box.y, box.w, inside.y - box.y},
                            {box.x, inside.y + inside.h, box.w, box.y + box.h - inside.y - inside.h},
                            {box.x, inside.y, inside.x - box.x, inside.h},
                            {inside.x + inside.w, inside.y, box.x + box.w - inside.x - inside.w, inside.h}};
  for (const SDL_Rect& band : bands) {
    if (band.w <= 0 || band.h <= 0) continue;
    // A band goes to its own place in the block, so its rows are the box's width apart, not the
    // band's.
    uint32_t* into = scratch.data() + static_cast<ptrdiff_t>(band.y - box.y) * box.w + (band.x - box.x);
    if (SDL_RenderReadPixels(renderer, &band, SDL_PIXELFORMAT_ARGB8888, into, box.w * 4) != 0) return false;
  }
  // Without a colour or alpha an opaque texel is the very pixel the blend gives.
  const bool plain = draw.mod.r == 255 && draw.mod.g == 255 && draw.mod.b == 255 && draw.mod.a == 255;
  // Relative to the box, as blendScaled expects. With a colour or alpha it stays empty and every
  // pixel is blended.
  const SDL_Rect copied =
      plain && inside.w > 0 ? SDL_Rect{inside.x - box.x, inside.y - box.y, inside.w, inside.h} : SDL_Rect{};
  blendScaled(draw.picture, draw.pitch, *rects, draw.mod, scratch.data(), box.w, copied);
  // The only write to the target, so each earlier return of false leaves it as it was.
  return SDL_UpdateTexture(target, &box, scratch.data(), box.w * 4) == 0;
}

}  // namespace engine
