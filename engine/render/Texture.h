#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/DrawList.h"

namespace engine {

// A picture the back end has loaded, with its size in pixels. A placeholder stands in for a
// picture that could not be loaded: it has no pixels and draws as a plain colour.
class Texture : public Ref {
 public:
  static Texture* create(TextureData data, const std::string& name);
  static Texture* createPlaceholder(const std::string& name);
  // A picture made at run time (a mask, say) from width x height straight-alpha RGBA pixels, rows
  // from the top, through the director's back end. A size that does not match the pixels gives a
  // placeholder and one log line.
  static Texture* createFromPixels(int width, int height, std::span<const uint8_t> rgba, const std::string& name);
  bool init(TextureData data, const std::string& name);

  const TextureData& getData() const { return data_; }
  // Drawn larger or smaller, a pixel shows as a sharp block instead of blending with its
  // neighbours (masks and pixel art).
  void setNearestSampling(bool nearest) { data_.nearestSampling = nearest; }
  bool isNearestSampling() const { return data_.nearestSampling; }
  const Size& getContentSize() const { return data_.pixelSize; }
  int getPixelsWide() const { return static_cast<int>(data_.pixelSize.width); }
  int getPixelsHigh() const { return static_cast<int>(data_.pixelSize.height); }
  // The asset name it was loaded under.
  const std::string& getName() const { return name_; }
  bool isPlaceholder() const { return placeholder_; }
  // The colour a placeholder draws in (white for a real picture).
  Color3B getPlaceholderColor() const { return placeholderColor_; }

  static constexpr float kPlaceholderSize = 64;
  // A stable, clearly visible colour per name, so that different missing pictures tell apart.
  static Color3B placeholderColorFor(const std::string& name);

 private:
  TextureData data_;
  std::string name_;
  bool placeholder_ = false;
  Color3B placeholderColor_ = Color3B::WHITE;
};

}  // namespace engine
