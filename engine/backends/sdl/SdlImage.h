#pragma once

#include <memory>
#include <string>

#include "engine/backends/sdl/SdlContext.h"
#include "engine/render/AlphaBlocks.h"

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// How a picture's pixels sit in a texture. Pictures load with straight alpha; the multiplying
// blend modes need the colours multiplied by alpha first (and, for the brightening one, alpha
// cleared), so those copies are made the first time a frame asks for them.
enum class TextureVariant { Straight, Premultiplied, PremultipliedClearAlpha };
inline constexpr int kTextureVariants = 3;

// The back-end object behind a TextureData handle.
class SdlImage {
 public:
  // Takes the surface. A picture keeps only its path and decodes again for a variant; rendered
  // text and pixels made at run time keep their pixels.
  static std::shared_ptr<SdlImage> fromPicture(std::shared_ptr<SdlContext> ctx, SDL_Surface* surface, std::string path);
  static std::shared_ptr<SdlImage> fromPixels(std::shared_ptr<SdlContext> ctx, SDL_Surface* surface);
  ~SdlImage();
  SdlImage(const SdlImage&) = delete;
  SdlImage& operator=(const SdlImage&) = delete;

  // Null if the variant cannot be made.
  SDL_Texture* texture(TextureVariant variant);
  // White, opaque where the picture's alpha is above the threshold (0 to 1) and clear elsewhere:
  // the picture as a clip's stencil. The last threshold asked for is kept. Null if it cannot be made.
  SDL_Texture* alphaStencil(float threshold);
  // Whether a quad drawing the source (texels, top-left origin) through SDL's triangles reads only
  // clear texels, or only opaque ones. Those triangles may read a texel or two past the source.
  bool clearOver(const Rect& source) const;
  bool opaqueOver(const Rect& source) const;
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  SdlImage() = default;
  bool initFrom(SDL_Surface* surface);
  SDL_Surface* copyOfPixels() const;

  std::shared_ptr<SdlContext> ctx_;
  SDL_Texture* textures_[kTextureVariants] = {};
  SDL_Texture* stencil_ = nullptr;
  float stencilThreshold_ = -1;
  bool failed_[kTextureVariants] = {};
  std::string path_;
  SDL_Surface* pixels_ = nullptr;
  AlphaBlocks alpha_;
  int width_ = 0, height_ = 0;
};

// Decodes a PNG or JPG into 32-bit straight-alpha pixels; null (with one log line) on failure.
SDL_Surface* decodePicture(const std::string& path);

}  // namespace engine
