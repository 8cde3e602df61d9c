#pragma once

#include <SDL_rect.h>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlContext.h"
#include "engine/base/Color.h"
#include "engine/render/AlphaBlocks.h"

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// How a picture's pixels sit in a texture. Pictures load with straight alpha; the multiplying
// blend modes need the colours multiplied by alpha first (and, for the brightening one, alpha
// cleared), so those copies are made the first time a frame asks for them.
enum class TextureVariant { Straight, Premultiplied, PremultipliedClearAlpha };
inline constexpr int kTextureVariants = 3;

struct FreeSurface {
  void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;

// A picture file decoded into 32-bit straight-alpha pixels, with what drawing needs to know of
// them. Made on any thread: it touches only its own pixels.
struct DecodedPicture {
  SurfacePtr pixels;
  AlphaBlocks alpha;
  std::optional<Color4B> solid;  // when every texel is this one opaque colour
  explicit operator bool() const { return pixels != nullptr; }
};

// Decodes a PNG or JPG; empty on failure, with SDL's reason in SDL_GetError (of this thread).
DecodedPicture decodePictureQuietly(const std::string& path);
// The same on the main thread: a failure is logged.
DecodedPicture decodePictureOrWarn(const std::string& path);

// A texture of the surface, in the surface's format, that draws as SDL's own texture of it would
// (the same texels, blend and mods) but is made streaming: on the software renderer, where a
// texture is plain memory, its texels can then be read under a lock instead of being drawn into a
// target and read back (a full-screen picture's first scaled or coloured blend took over ten
// milliseconds so). Null if it cannot be made.
SDL_Texture* readableTextureOf(SDL_Renderer* renderer, SDL_Surface* surface);

// The back-end object behind a TextureData handle.
class SdlImage {
 public:
  // A picture keeps its decoded pixels until a frame first draws it, then only in its texture,
  // and reads them back from it for a variant; rendered text and pixels made at run time keep
  // their pixels and have their texture at once.
  static std::shared_ptr<SdlImage> fromPicture(std::shared_ptr<SdlContext> ctx, DecodedPicture picture,
                                               std::string path);
  static std::shared_ptr<SdlImage> fromPixels(std::shared_ptr<SdlContext> ctx, SDL_Surface* surface);
  ~SdlImage();
  SdlImage(const SdlImage&) = delete;
  SdlImage& operator=(const SdlImage&) = delete;

  // Null if the variant cannot be made (with one log line when the picture's own cannot).
  SDL_Texture* texture(TextureVariant variant);
  // White, opaque where the picture's alpha is above the threshold (0 to 1) and clear elsewhere:
  // the picture as a clip's stencil. The last threshold asked for is kept. Null if it cannot be made.
  SDL_Texture* alphaStencil(float threshold);
  // Whether a quad drawing the source (texels, top-left origin) through SDL's triangles reads only
  // clear texels, or only opaque ones. Those triangles may read a texel or two past the source.
  bool clearOver(const Rect& source) const;
  bool opaqueOver(const Rect& source) const;
  // Which texels are clear or opaque, exactly.
  const AlphaBlocks& alpha() const { return alpha_; }
  // The picture's colour when every texel is that one opaque colour: it draws as a plain fill.
  const std::optional<Color4B>& solidColour() const { return solid_; }

  // The variant's texels scaled to a size, drawn once into a texture of that size with their
  // alpha blocks, for a large picture drawn the same size frame after frame: made when the frame
  // before asked for the same copy last (null until then, and when it cannot be made). One is
  // kept, so a picture drawn at several sizes in a frame gets none.
  struct ScaledCopy {
    SDL_Texture* texture = nullptr;
    AlphaBlocks alpha;
  };
  const ScaledCopy* scaledCopy(TextureVariant variant, const SDL_Rect& texels, int w, int h, uint64_t frame);

  // The texels of a region turned `quarters` quarter turns clockwise into a picture of their own:
  // made the first time a frame draws the region so, then kept, so that a turned sheet frame (a
  // region holding its picture turned a quarter clockwise, turned back by three) or a picture
  // drawn turned a quarter, a half or three quarters draws as a rectangle copy. Null if it cannot
  // be made, and for no turn.
  SdlImage* turned(const SDL_Rect& region, int quarters);

  // The picture's own texels as its texture holds them (ARGB, rows `pitch` texels apart), null if
  // they cannot be read: a streaming texture's (the software renderer's) locked in place until
  // unlockStraightTexels(), another's read back the first time they are asked for and kept.
  struct StraightTexels {
    const uint32_t* texels = nullptr;
    int pitch = 0;
  };
  StraightTexels lockStraightTexels();
  void unlockStraightTexels();

  int width() const { return width_; }
  // The renderer's context the textures were made on.
  const SdlContext* context() const { return ctx_.get(); }
  int height() const { return height_; }

 private:
  SdlImage() = default;
  bool makeTexture(SDL_Surface* surface);
  SDL_Surface* copyOfPixels() const;
  // The pixels kept in memory, if any: those made at run time, or a picture's not yet drawn.
  SDL_Surface* keptPixels() const { return pixels_ ? pixels_ : decoded_.get(); }

  struct ScaleKey {
    TextureVariant variant;
    SDL_Rect texels;
    int w, h;
    bool operator==(const ScaleKey& o) const {
      return variant == o.variant && texels.x == o.texels.x && texels.y == o.texels.y && texels.w == o.texels.w &&
             texels.h == o.texels.h && w == o.w && h == o.h;
    }
  };
  bool makeScaledCopy(const ScaleKey& key);
  // Draws the source's texels (all of them when null) into a new w x h texture and reads its
  // pixels back; the texture is kept in `copy` when given, else dropped.
  bool drawnInto(SDL_Texture* source, const SDL_Rect* texels, int w, int h, SDL_Texture** copy,
                 std::vector<uint32_t>& pixels) const;

  std::map<std::array<int, 5>, std::shared_ptr<SdlImage>> turned_;  // by region (x, y, w, h) and quarters
  std::shared_ptr<SdlContext> ctx_;
  std::optional<Color4B> solid_;
  std::optional<ScaleKey> lastScaleAsked_, scaledKey_;
  uint64_t lastScaleAskedIn_ = 0;  // the frame
  ScaledCopy scaled_;
  std::vector<uint32_t> straightTexels_;
  bool straightTexelsRead_ = false;
  SDL_Texture* locked_ = nullptr;
  SDL_Texture* textures_[kTextureVariants] = {};
  SDL_Texture* stencil_ = nullptr;
  float stencilThreshold_ = -1;
  bool failed_[kTextureVariants] = {};
  std::string path_;
  SDL_Surface* pixels_ = nullptr;
  SurfacePtr decoded_;  // a picture's, until its texture is made
  AlphaBlocks alpha_;
  int width_ = 0, height_ = 0;
};

// Decodes a PNG or JPG into 32-bit straight-alpha pixels; null (with one log line) on failure.
SDL_Surface* decodePicture(const std::string& path);

}  // namespace engine
