#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

// The window and renderer, with the SDL libraries they need. Textures hold a share of it, so the
// renderer outlives every texture made on it, whatever order the engine drops them in.
class SdlContext {
 public:
  struct Options {
    bool offscreen = false;  // SDL's offscreen video driver and the software renderer: no display needed
    Size windowSize{540, 960};
    std::string title = "Gravelight";
    // Leaves out what cannot change a pixel (quads off the frame, under opaque ones drawn later,
    // over clear texels) and copies what is opaque instead of blending it. Off only to check that
    // the pictures come out the same.
    bool shortcuts = true;
  };

  // Null, with one log line, when SDL or the window cannot be set up.
  static std::shared_ptr<SdlContext> create(const Options& options);
  ~SdlContext();
  SdlContext(const SdlContext&) = delete;
  SdlContext& operator=(const SdlContext&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  bool offscreen() const { return offscreen_; }
  // Whether the renderer takes blend modes composed of arbitrary factors (the software one does not).
  bool customBlendModes() const { return customBlend_; }
  // Whether SDL's software renderer draws: its target textures' pixels are plain memory.
  bool software() const { return software_; }

 private:
  SdlContext() = default;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool offscreen_ = false;
  bool customBlend_ = false;
  bool software_ = false;
  bool videoInit_ = false, imageInit_ = false, ttfInit_ = false;
};

}  // namespace engine
