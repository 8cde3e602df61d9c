#include "engine/backends/sdl/SdlFillStrips.h"

#include <SDL.h>

#include <algorithm>

namespace engine {
namespace {

constexpr int kRows = 32;
// A panel's dim, a fading one, the home's cover: more colours at once are seldom seen.
constexpr size_t kStripsKept = 4;

}  // namespace

SdlFillStrips::~SdlFillStrips() {
  clear();
}

void SdlFillStrips::clear() {
  for (Strip& strip : strips_) SDL_DestroyTexture(strip.texture);
  strips_.clear();
  width_ = 0;
}

SDL_Texture* SdlFillStrips::stripOf(SDL_Renderer* renderer, Color3B color, int width) {
  if (width != width_) clear();
  width_ = width;
  auto found = std::find_if(strips_.begin(), strips_.end(), [&](const Strip& s) { return s.color == color; });
  if (found != strips_.end()) {
    found->lastUse = ++uses_;
    return found->texture;
  }
  // Without an alpha channel, the copy goes through the surface's alpha alone.
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, width, kRows);
  if (!texture) return nullptr;
  const std::vector<Uint32> texels(static_cast<size_t>(width) * kRows,
                                   0xff000000u | (Uint32{color.r} << 16) | (Uint32{color.g} << 8) | color.b);
  if (SDL_UpdateTexture(texture, nullptr, texels.data(), width * 4) != 0) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  if (strips_.size() == kStripsKept) {
    auto oldest = std::min_element(strips_.begin(), strips_.end(),
                                   [](const Strip& a, const Strip& b) { return a.lastUse < b.lastUse; });
    SDL_DestroyTexture(oldest->texture);
    strips_.erase(oldest);
  }
  strips_.push_back({color, texture, ++uses_});
  return texture;
}

bool SdlFillStrips::blend(SDL_Renderer* renderer, const SDL_Rect& box, Color4B color, int width) {
  if (box.w > width) return false;
  SDL_Texture* strip = stripOf(renderer, {color.r, color.g, color.b}, width);
  if (!strip) return false;
  SDL_SetTextureAlphaMod(strip, color.a);
  for (int top = box.y; top < box.y + box.h; top += kRows) {
    const int rows = std::min(kRows, box.y + box.h - top);
    const SDL_Rect from{0, 0, box.w, rows}, to{box.x, top, box.w, rows};
    // Every row is the same copy: when the first is refused, nothing is drawn and the caller fills.
    if (SDL_RenderCopy(renderer, strip, &from, &to) != 0 && top == box.y) return false;
  }
  return true;
}

}  // namespace engine
