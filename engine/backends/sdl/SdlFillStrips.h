#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Large blended fills of a plain colour (a panel's dim) drawn as copies of an opaque strip of that
// colour through the strip's alpha. SDL's software renderer blends a fill with a division per
// channel and pixel, and a surface-alpha copy with a shift: the copy takes about a third of the
// time, and its pixels differ from the fill's by at most one level. The few colours in use keep
// their strips.
class SdlFillStrips {
 public:
  SdlFillStrips() = default;
  SdlFillStrips(const SdlFillStrips&) = delete;
  SdlFillStrips& operator=(const SdlFillStrips&) = delete;
  ~SdlFillStrips();

  // Blends `box` of the current target with `color` as SDL_BLENDMODE_BLEND does; false when no
  // strip can be made or copied, and nothing is drawn then. `width` is the widest box asked for
  // (the canvas's).
  bool blend(SDL_Renderer* renderer, const SDL_Rect& box, Color4B color, int width);
  // Lets every strip go (their renderer's canvas changed size, or goes).
  void clear();

 private:
  struct Strip {
    Color3B color;
    SDL_Texture* texture = nullptr;
    uint64_t lastUse = 0;
  };
  SDL_Texture* stripOf(SDL_Renderer* renderer, Color3B color, int width);

  std::vector<Strip> strips_;
  int width_ = 0;
  uint64_t uses_ = 0;
};

}  // namespace engine
