#pragma once

#include <atomic>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/input/KeyCode.h"
#include "engine/render/DrawList.h"

namespace engine {

class View;

// Input as the director consumes it, in design points (origin bottom-left).
struct InputEvent {
  enum class Type { TouchDown, TouchMove, TouchUp, KeyDown, KeyUp, TextInput, Quit };
  Type type;
  Vec2 point;
  KeyCode key = KeyCode::None;
  std::string text;  // TextInput: UTF-8 typed on the desktop keyboard

  static InputEvent touch(Type type, Vec2 point) { return {type, point, KeyCode::None, {}}; }
  static InputEvent keyEvent(Type type, KeyCode key) { return {type, {}, key, {}}; }
};

struct TextStyle {
  std::string fontFile;  // a resolved path; empty for the default font
  float fontSize = 24;
  Color4B color;
  Color4B outlineColor{0, 0, 0, 0};
  int outlineWidth = 0;
  bool shadow = false;
  Color4B shadowColor{0, 0, 0, 128};
  Vec2 shadowOffset{2, -2};
  enum class HAlign { Left, Center, Right } hAlign = HAlign::Left;
  enum class VAlign { Top, Center, Bottom } vAlign = VAlign::Top;
  float maxLineWidth = 0;  // 0: no wrapping
  Size dimensions;         // 0 x 0: fit the text
};

// What a platform provides to the engine: drawing a frame, input, pictures and text. The headless
// back end draws nothing; the SDL back end draws into a window or an offscreen surface.
class Backend {
 public:
  Backend() : generation_(nextGeneration()) {}
  virtual ~Backend() = default;

  // Never the same for two back ends, even one made where a destroyed one stood (a phone that
  // lost its graphics context): what a back end made belongs to its generation alone.
  uint64_t generation() const { return generation_; }

  // The drawable size in pixels, for the view's letterboxing.
  virtual Size frameSize() const = 0;
  virtual void pollInput(const View& view, std::vector<InputEvent>& out) = 0;
  virtual void drawFrame(const DrawList& list, Color4B clearColor, const View& view) = 0;
  // Decodes a picture file (a resolved path); an empty handle on failure.
  virtual TextureData loadImage(const std::string& path) = 0;
  // Pictures (resolved paths) likely to be loaded soon: a back end with pixels may decode them
  // ahead, off the main thread, for loadImage to find; kept until loaded or forgotten.
  virtual void decodeAhead(std::span<const std::string> paths) { (void)paths; }
  virtual void forgetDecodedAhead() {}
  // A picture made at run time from width x height straight-alpha RGBA pixels, rows from the top
  // (the caller has checked the size). A back end without pixels keeps the size alone.
  virtual TextureData createTexture(int width, int height, std::span<const uint8_t> rgba) {
    (void)rgba;
    return {{static_cast<float>(width), static_cast<float>(height)}, nullptr};
  }
  // Renders one label's text; a headless back end returns the size alone.
  virtual TextureData renderText(const TextStyle& style, std::string_view text) = 0;
  // The size renderText would give, without making its pixels: a label knows its size at once
  // and makes its pixels when it is first drawn.
  virtual Size textSize(const TextStyle& style, std::string_view text) { return renderText(style, text).pixelSize; }
  // Writes the last drawn frame as a PNG; false if this back end cannot.
  virtual bool saveScreenshot(const std::string& path) = 0;

 private:
  static uint64_t nextGeneration() {
    static std::atomic<uint64_t> last{0};
    return ++last;
  }

  uint64_t generation_;
};

}  // namespace engine
