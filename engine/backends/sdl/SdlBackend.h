#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backends/Backend.h"
#include "engine/backends/sdl/SdlContext.h"
#include "engine/backends/sdl/SdlText.h"

struct SDL_Texture;
struct SDL_Window;

namespace engine {

// Draws into an SDL window (or, offscreen, into memory). Each frame is drawn into a canvas
// texture of the window's size and then shown, so the last frame can always be read back for a
// screenshot. The design area keeps its aspect ratio inside the window (black bars outside).
//
// Clipping uses the bounding box of the clip quad; an inverted clip draws its contents unclipped.
class SdlBackend : public Backend {
 public:
  using Options = SdlContext::Options;

  // Null, with a log line, when no window or renderer can be made.
  static std::unique_ptr<SdlBackend> create(const Options& options);
  ~SdlBackend() override;

  Size frameSize() const override;
  // Mouse as touch, Escape or Backspace as the back key, typed text, window close. A resize
  // updates the director's view before the events that follow it are mapped.
  void pollInput(const View& view, std::vector<InputEvent>& out) override;
  void drawFrame(const DrawList& list, Color4B clearColor, const View& view) override;
  TextureData loadImage(const std::string& path) override;
  TextureData createTexture(int width, int height, std::span<const uint8_t> rgba) override;
  TextureData renderText(const TextStyle& style, std::string_view text) override;
  bool saveScreenshot(const std::string& path) override;

  SDL_Window* window() const { return ctx_->window(); }

 private:
  explicit SdlBackend(std::shared_ptr<SdlContext> ctx);
  bool ensureCanvas();
  void drawQuad(const DrawQuad& quad, const View& view);
  void applyClip();

  std::shared_ptr<SdlContext> ctx_;
  SdlFontCache fonts_;
  SDL_Texture* canvas_ = nullptr;
  int canvasW_ = 0, canvasH_ = 0;
  bool hasFrame_ = false;
  bool mouseDown_ = false;
  struct ClipRect {
    int x, y, w, h;
  };
  ClipRect viewport_{};
  std::vector<ClipRect> clips_;  // a disabled (inverted) clip is an empty-sized marker
};

}  // namespace engine
