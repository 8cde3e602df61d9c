#pragma once

#if GRAVELIGHT_HAVE_SDL

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>

#include "engine/backends/sdl/SdlBackend.h"
#include "engine/core/Director.h"
#include "tests/support/TestTemp.h"

namespace testing_support {

// Puts the director on SDL's offscreen driver, one pixel per design point; false where it is
// unavailable.
inline bool useOffscreenBackend(engine::Director* director) {
  engine::SdlBackend::Options options;
  options.offscreen = true;
  options.windowSize = {720, 1280};
  auto backend = engine::SdlBackend::create(options);
  if (!backend) return false;
  director->setBackend(std::move(backend));
  return true;
}

// The frame drawn last, saved in the test process's temp folder (its path is printed) and read back.
class Screenshot {
 public:
  ~Screenshot() { release(); }

  void take(engine::Director* director, const char* name) {
    std::string path = (processTempFolder() / name).string();
    ASSERT_TRUE(director->getBackend()->saveScreenshot(path));
    std::cout << "screenshot: " << path << "\n";
    release();
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    shot_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
  }
  // The pixel under a design point (origin bottom-left).
  engine::Color4B at(int x, int y) const {
    const Uint8* row = static_cast<const Uint8*>(shot_->pixels) + (1279 - y) * shot_->pitch;
    return {row[x * 4], row[x * 4 + 1], row[x * 4 + 2], 255};
  }

 private:
  void release() {
    if (shot_) SDL_FreeSurface(shot_);
    shot_ = nullptr;
  }
  SDL_Surface* shot_ = nullptr;
};

}  // namespace testing_support

#endif
