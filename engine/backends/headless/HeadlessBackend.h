#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/backends/Backend.h"

namespace engine {

// Runs the whole engine without drawing, for tests and `--headless`. Picture sizes come from the
// files' headers; text is measured with fixed metrics, so layouts are the same on every machine.
class HeadlessBackend : public Backend {
 public:
  Size frameSize() const override { return {720, 1280}; }
  void pollInput(const View& view, std::vector<InputEvent>& out) override;
  void drawFrame(const DrawList& list, Color4B clearColor, const View& view) override;
  TextureData loadImage(const std::string& path) override;
  TextureData renderText(const TextStyle& style, std::string_view text) override;
  Size textSize(const TextStyle& style, std::string_view text) override { return measureText(style, text); }
  bool saveScreenshot(const std::string&) override { return false; }

  // Fixed metrics: a character is half the font size wide (a full size for non-ASCII), a line
  // 1.25 sizes high.
  static Size measureText(const TextStyle& style, std::string_view text);

  size_t framesDrawn() const { return framesDrawn_; }
  size_t quadsInLastFrame() const { return quadsInLastFrame_; }

 private:
  size_t framesDrawn_ = 0;
  size_t quadsInLastFrame_ = 0;
};

}  // namespace engine
