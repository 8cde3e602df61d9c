/*
 * Turns picture files and surfaces into textures, and makes on demand the copies that drawing
 * needs: premultiplied, scaled, turned by quarters, or cut to a stencil by alpha. A decoded
 * picture keeps its pixels only until its straight texture is first asked for; later copies start
 * from kept pixels if there are some, or else from that texture, read back through drawnInto.
 * Copies are cached in the image and destroyed with it. Many failures are cached too, so that a
 * copy that cannot be made does not cost time on every frame.
 */
#include "engine/backends/sdl/SdlImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstring>
#include <mutex>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

// The loops below take alpha from the top eight bits and colours from the rest, so another format
// here means changing their shifts as well.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;
// Where alpha sits in an ARGB8888 pixel's bytes.
constexpr size_t kAlphaByte = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 3 : 0;
// How far past its source a quad's triangles may read.
constexpr float kTexelsReadPast = 2;

// Widens the rectangle on all four sides: 10 to 20 grown by 2 becomes 8 to 22.
Rect grown(const Rect& r, float by) {
  return {r.getMinX() - by, r.getMinY() - by, r.size.width + 2 * by, r.size.height + 2 * by};
}

// Scales the colours by alpha, rounding down: red 200 at alpha 128 becomes 100. With clearAlpha
// the alpha is zeroed only in the result, so the colours are still scaled by the real one.
void premultiply(SDL_Surface* surface, bool clearAlpha) {
  SDL_LockSurface(surface);
  for (int y = 0; y < surface->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      Uint32 p = row[x];
      Uint32 a = p >> 24;
      Uint32 r = ((p >> 16) & 0xFF) * a / 255, g = ((p >> 8) & 0xFF) * a / 255, b = (p & 0xFF) * a / 255;
      row[x] = ((clearAlpha ? 0 : a) << 24) | (r << 16) | (g << 8) | b;
    }
  }
  SDL_UnlockSurface(surface);
}

// The colour of a locked ARGB8888 surface whose texels are all the same and opaque.
std::optional<Color4B> solidColourOf(const SDL_Surface* surface) {
  if (surface->w <= 0 || surface->h <= 0) return std::nullopt;
  const Uint32 first = *static_cast<const Uint32*>(surface->pixels);
  // The first texel decides: if it is opaque, the equality test below proves the rest opaque too.
  if ((first >> 24) != 255) return std::nullopt;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x)
      if (row[x] != first) return std::nullopt;
  }
  return Color4B(static_cast<uint8_t>(first >> 16), static_cast<uint8_t>(first >> 8), static_cast<uint8_t>(first), 255);
}

// Which texels of an ARGB8888 surface are clear or opaque, and its one colour if it has one.
void readTexels(SDL_Surface* surface, AlphaBlocks& alpha, std::optional<Color4B>& solid) {
  // On another format or a failed lock, both results stay as the caller passed them, so nothing is
  // claimed about the texels.
  if (surface->format->format != kPixelFormat || SDL_LockSurface(surface) != 0) return;
  alpha = AlphaBlocks(surface->w, surface->h, static_cast<const uint8_t*>(surface->pixels) + kAlphaByte, 4,
                      static_cast<size_t>(surface->pitch));
  solid = solidColourOf(surface);
  SDL_UnlockSurface(surface);
}

}  // namespace

void FreeSurface::operator()(SDL_Surface* surface) const {
  SDL_FreeSurface(surface);
}

DecodedPicture decodePictureQuietly(const std::string& path) {
  // The picture library writes its own state on every load, so the decoding thread and the main
  // thread take turns at it.
  static std::mutex pictureLibrary;
  SurfacePtr decoded;
  {
    // The lock covers the load alone; converting and scanning work on this call's own surfaces and
    // can run beside another decode.
    std::lock_guard lock(pictureLibrary);
    decoded.reset(IMG_Load(path.c_str()));
  }
  if (!decoded) return {};
  DecodedPicture picture{SurfacePtr(SDL_ConvertSurfaceFormat(decoded.get(), kPixelFormat, 0)), {}, {}};
  if (picture.pixels) readTexels(picture.pixels.get(), picture.alpha, picture.solid);
  return picture;
}

DecodedPicture decodePictureOrWarn(const std::string& path) {
  DecodedPicture picture = decodePictureQuietly(path);
  if (!picture) log(LogLevel::Warning, "sdl: cannot decode \"%s\" (%s)", path.c_str(), SDL_GetError());
  return picture;
}

// The caller owns the surface and must free it; null when decoding failed.
SDL_Surface* decodePicture(const std::string& path) {
  return decodePictureOrWarn(path).pixels.release();
}

std::shared_ptr<SdlImage> SdlImage::fromPicture(std::shared_ptr<SdlContext> ctx, DecodedPicture picture,
                                                std::string path) {
  std::shared_ptr<SdlImage> image(new SdlImage());
  image->ctx_ = std::move(ctx);
  image->path_ = std::move(path);
  image->alpha_ = std::move(picture.alpha);
  image->solid_ = picture.solid;
  // The pixels must not be null here, so callers check the decoded picture first. The size is read
  // before the surface is moved away below.
  image->width_ = picture.pixels->w;
  image->height_ = picture.pixels->h;
  // A panel's first open loads pictures it does not draw yet (its popups wait off the frame):
  // their textures, a copy of every pixel, are made when they first show.
  image->decoded_ = std::move(picture.pixels);
  return image;
}

std::shared_ptr<SdlImage> SdlImage::fromPixels(std::shared_ptr<SdlContext> ctx, SDL_Surface* surface) {
  std::shared_ptr<SdlImage> image(new SdlImage());
  image->ctx_ = std::move(ctx);
  // The image owns the surface from here on, so it is freed with the image even when the texture
  // cannot be made and null is returned.
  image->pixels_ = surface;
  readTexels(surface, image->alpha_, image->solid_);
  return image->makeTexture(surface) ? image : nullptr;
}

// A streaming texture can be locked later, which lets lockStraightTexels read its memory without a
// copy. The surface's blend mode and colour and alpha modulation are carried over by hand, because
// SDL_UpdateTexture uploads texels only.
SDL_Texture* readableTextureOf(SDL_Renderer* renderer, SDL_Surface* surface) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer, surface->format->format, SDL_TEXTUREACCESS_STREAMING, surface->w, surface->h);
  if (!texture) return nullptr;
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetSurfaceBlendMode(surface, &blend);
  SDL_GetSurfaceColorMod(surface, &r, &g, &b);
  SDL_GetSurfaceAlphaMod(surface, &a);
  const bool mustLock = SDL_MUSTLOCK(surface);
  if (mustLock && SDL_LockSurface(surface) != 0) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  const bool updated = SDL_UpdateTexture(texture, nullptr, surface->pixels, surface->pitch) == 0;
  if (mustLock) SDL_UnlockSurface(surface);
  if (!updated) {
    SDL_DestroyTexture(texture);
    return nullptr;
  }
  SDL_SetTextureBlendMode(texture, blend);
  SDL_SetTextureColorMod(texture, r, g, b);
  SDL_SetTextureAlphaMod(texture, a);
  return texture;
}

bool SdlImage::makeTexture(SDL_Surface* surface) {
  width_ = surface->w;
  height_ = surface->h;
  // A colour key rules out the plain upload, which would copy the keyed texels as they are instead
  // of making them clear.
  const bool readable = ctx_->software() && surface->format->format == kPixelFormat && !SDL_HasColorKey(surface);
  SDL_Texture* texture =
      readable ? readableTextureOf(ctx_->renderer(), surface) : SDL_CreateTextureFromSurface(ctx_->renderer(), surface);
  if (!texture) {
    log(LogLevel::Warning, "sdl: cannot make a texture (%s)", SDL_GetError());
    return false;
  }
  textures_[static_cast<int>(TextureVariant::Straight)] = texture;
  return true;
}

SdlImage::~SdlImage() {
  // ctx_ is still held while this body runs, so the renderer is alive for each of these calls.
  for (SDL_Texture* texture : textures_)
    if (texture) SDL_DestroyTexture(texture);
  if (scaled_.texture) SDL_DestroyTexture(scaled_.texture);
  if (stencil_) SDL_DestroyTexture(stencil_);
  if (pixels_) SDL_FreeSurface(pixels_);
}

// Gives the caller a fresh ARGB8888 surface to change and free. It tries the cheapest source
// first: kept pixels, then the straight texture read back, and last the file decoded again.
SDL_Surface* SdlImage::copyOfPixels() const {
  if (SDL_Surface* kept = keptPixels()) return SDL_ConvertSurfaceFormat(kept, kPixelFormat, 0);
  // The picture was decoded once already: its texels are read back from the texture.
  SDL_Texture* straight = textures_[static_cast<int>(TextureVariant::Straight)];
  std::vector<Uint32> pixels;
  if (!straight || !drawnInto(straight, nullptr, width_, height_, nullptr, pixels)) return decodePicture(path_);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, kPixelFormat);
  if (!surface) return nullptr;
  // Copied row by row, because a surface's pitch may be wider than its texels while the read-back
  // pixels are tightly packed.
  for (int y = 0; y < height_; ++y)
    std::memcpy(static_cast<Uint8*>(surface->pixels) + y * surface->pitch,
                pixels.data() + static_cast<size_t>(y) * width_, static_cast<size_t>(width_) * 4);
  return surface;
}

SDL_Texture* SdlImage::texture(TextureVariant variant) {
  int i = static_cast<int>(variant);
  // A variant that failed once returns null from here without another try.
  if (textures_[i] || failed_[i]) return textures_[i];
  if (variant == TextureVariant::Straight) {
    // Only a picture still holding its decoded pixels comes here.
    if (decoded_ && !makeTexture(decoded_.get())) failed_[i] = true;
    // Dropped whether or not the texture was made: on success the texture holds the texels, and on
    // failure failed_ stops another try.
    decoded_.reset();
    return textures_[i];
  }
  SDL_Surface* pixels = copyOfPixels();
  if (pixels) {
    premultiply(pixels, variant == TextureVariant::PremultipliedClearAlpha);
    textures_[i] = SDL_CreateTextureFromSurface(ctx_->renderer(), pixels);
    SDL_FreeSurface(pixels);
  }
  failed_[i] = textures_[i] == nullptr;
  return textures_[i];
}

// Returns a copy only for a scale that holds still. A key first asked for in frame 10 gets null;
// asked for again in frame 11, it gets its copy. Only the last request and one copy are
// remembered, so a picture drawn at two sizes in turn within each frame never gets one, and a
// picture that is growing does not make a new copy per frame.
const SdlImage::ScaledCopy* SdlImage::scaledCopy(TextureVariant variant, const SDL_Rect& texels, int w, int h,
                                                 uint64_t frame) {
  // Smaller pictures scale quickly enough, and would fill the memory with copies.
  constexpr int kLeastScaledPixels = 128 * 128;
  // The limit is 16384 pixels: 200 by 80 (16000) is turned away, 160 by 120 (19200) goes on.
  if (w * h < kLeastScaledPixels) return nullptr;
  const ScaleKey key{variant, texels, w, h};
  // A matching key without a texture is a copy that failed before.
  if (scaledKey_ == key) return scaled_.texture ? &scaled_ : nullptr;
  const bool again = lastScaleAsked_ == key && lastScaleAskedIn_ + 1 == frame;
  lastScaleAsked_ = key;
  lastScaleAskedIn_ = frame;
  if (!again) return nullptr;
  scaledKey_ = key;  // made once: a copy that cannot be made is not tried again each frame
  return makeScaledCopy(key) ? &scaled_ : nullptr;
}

// Draws part of a texture (all of it when texels is null) into a new w by h target and reads the
// result into pixels, packed without gaps. The target texture is handed over through copy when the
// caller wants it, and destroyed otherwise. This can run in the middle of a frame, so the render
// target and clip are saved and put back.
bool SdlImage::drawnInto(SDL_Texture* source, const SDL_Rect* texels, int w, int h, SDL_Texture** copy,
                         std::vector<Uint32>& pixels) const {
  SDL_Renderer* r = ctx_->renderer();
  SDL_Texture* made = SDL_CreateTexture(r, kPixelFormat, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!made) return false;
  SDL_Texture* target = SDL_GetRenderTarget(r);
  SDL_Rect clip;
  SDL_RenderGetClipRect(r, &clip);
  const bool clipped = SDL_RenderIsClipEnabled(r);
  SDL_SetRenderTarget(r, made);
  SDL_RenderSetClipRect(r, nullptr);
  // Without blending, the texels land with their own alpha, whatever the new target held before.
  SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
  pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
  const bool ok = SDL_RenderCopy(r, source, texels, nullptr) == 0 &&
                  SDL_RenderReadPixels(r, nullptr, kPixelFormat, pixels.data(), w * 4) == 0;
  SDL_SetRenderTarget(r, target);
  // The clip comes after the target, since SDL applies it to whichever target is current.
  SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
  if (!ok || !copy) {
    SDL_DestroyTexture(made);
    return ok;
  }
  *copy = made;
  return true;
}

// Gives the straight texels with the row length counted in texels, or nothing when they cannot be
// read. Callers follow it with unlockStraightTexels, which does nothing if the texels came from
// the read-back copy.
SdlImage::StraightTexels SdlImage::lockStraightTexels() {
  SDL_Texture* straight = texture(TextureVariant::Straight);
  if (!straight) return {};
  int access = SDL_TEXTUREACCESS_STATIC;
  Uint32 format = 0;
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_QueryTexture(straight, &format, &access, nullptr, nullptr) == 0 && access == SDL_TEXTUREACCESS_STREAMING &&
      format == kPixelFormat && SDL_LockTexture(straight, nullptr, &pixels, &pitch) == 0) {
    locked_ = straight;
    return {static_cast<const Uint32*>(pixels), pitch / 4};
  }
  if (!straightTexelsRead_) {
    // Set before the try, so a failed read-back is not repeated; an empty vector then marks the
    // failure.
    straightTexelsRead_ = true;
    if (!drawnInto(straight, nullptr, width_, height_, nullptr, straightTexels_)) straightTexels_.clear();
  }
  if (straightTexels_.empty()) return {};
  return {straightTexels_.data(), width_};
}

void SdlImage::unlockStraightTexels() {
  if (locked_) SDL_UnlockTexture(locked_);
  locked_ = nullptr;
}

bool SdlImage::makeScaledCopy(const ScaleKey& key) {
  if (scaled_.texture) SDL_DestroyTexture(scaled_.texture);
  // Cleared first, so that a failure leaves a null texture, which scaledCopy takes as not
  // available.
  scaled_ = {};
  SDL_Texture* source = texture(key.variant);
  std::vector<Uint32> pixels;
  if (!source || !drawnInto(source, &key.texels, key.w, key.h, &scaled_.texture, pixels)) return false;
  // Scaling can mix neighbouring texels, so clear and opaque blocks are read from the copy, not
  // taken over from the source.
  scaled_.alpha = AlphaBlocks(key.w, key.h, reinterpret_cast<const uint8_t*>(pixels.data()) + kAlphaByte, 4,
                              static_cast<size_t>(key.w) * 4);
  return true;
}

SdlImage* SdlImage::turned(const SDL_Rect& region, int quarters) {
  // Brings any count, negative ones included, into 0 to 3: -1 becomes 3 and 5 becomes 1.
  quarters = ((quarters % 4) + 4) % 4;
  const std::array<int, 5> key{region.x, region.y, region.w, region.h, quarters};
  if (auto it = turned_.find(key); it != turned_.end()) return it->second.get();
  std::shared_ptr<SdlImage>& made = turned_[key];  // null stays: a copy that fails is not tried again
  // No turn at all, or a region that is empty or reaches outside the picture, leaves the null
  // entry in place.
  if (quarters == 0 || region.x < 0 || region.y < 0 || region.w <= 0 || region.h <= 0 || region.x + region.w > width_ ||
      region.y + region.h > height_)
    return nullptr;
  std::vector<Uint32> texels(static_cast<size_t>(region.w) * static_cast<size_t>(region.h));
  if (SDL_Surface* kept = keptPixels(); kept && SDL_LockSurface(kept) == 0) {
    for (int y = 0; y < region.h; ++y)
      std::memcpy(texels.data() + static_cast<size_t>(y) * region.w,
                  static_cast<const Uint8*>(kept->pixels) + (region.y + y) * kept->pitch + region.x * 4,
                  static_cast<size_t>(region.w) * 4);
    SDL_UnlockSurface(kept);
  } else {
    SDL_Texture* straight = textures_[static_cast<int>(TextureVariant::Straight)];
    if (!straight || !drawnInto(straight, &region, region.w, region.h, nullptr, texels)) return nullptr;
  }
  // Turned clockwise a quarter, the region's bottom-left texel comes to the top-left; turned
  // back (three quarters), its top-right does.
  const bool across = quarters % 2 == 1;
  SDL_Surface* copy =
      SDL_CreateRGBSurfaceWithFormat(0, across ? region.h : region.w, across ? region.w : region.h, 32, kPixelFormat);
  if (!copy) return nullptr;
  const int lastX = region.w - 1, lastY = region.h - 1;
  for (int v = 0; v < copy->h; ++v) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) + v * copy->pitch);
    for (int u = 0; u < copy->w; ++u) {
      // For a region 3 wide and 2 high turned once, the copy is 2 wide and 3 high; its texel (0,
      // 0) reads x 0, y 1, the bottom-left. Turned three times, it reads x 2, y 0, the top-right.
      const int x = quarters == 1 ? v : quarters == 2 ? lastX - u : lastX - v;
      const int y = quarters == 1 ? lastY - u : quarters == 2 ? lastY - v : u;
      row[u] = texels[static_cast<size_t>(y) * region.w + x];
    }
  }
  // The copy's surface now belongs to the new image, and the cache entry owns that image; callers
  // get a plain pointer that they must not free.
  made = fromPixels(ctx_, copy);
  return made.get();
}

// The margin makes the answer cautious: a clear source with a visible texel just beside it may not
// count as clear.
bool SdlImage::clearOver(const Rect& source) const {
  return alpha_.clear(grown(source, kTexelsReadPast));
}

bool SdlImage::opaqueOver(const Rect& source) const {
  return alpha_.opaque(grown(source, kTexelsReadPast));
}

// Keeps one stencil, for the last threshold asked for; a different threshold replaces it, so the
// earlier pointer must not be used after that.
SDL_Texture* SdlImage::alphaStencil(float threshold) {
  if (stencil_ && stencilThreshold_ == threshold) return stencil_;
  if (stencil_) SDL_DestroyTexture(stencil_);
  stencil_ = nullptr;
  stencilThreshold_ = threshold;
  SDL_Surface* pixels = copyOfPixels();
  if (!pixels) return nullptr;
  // The test is strictly greater: a threshold of 0.5 gives 127.5, so alpha 128 passes and 127 does
  // not. Texels that fail stay white with alpha 0, so filtering across an edge changes the alpha
  // but not the colour.
  const float limit = threshold * 255;
  SDL_LockSurface(pixels);
  for (int y = 0; y < pixels->h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pixels->pixels) + y * pixels->pitch);
    for (int x = 0; x < pixels->w; ++x) row[x] = static_cast<float>(row[x] >> 24) > limit ? 0xFFFFFFFFu : 0x00FFFFFFu;
  }
  SDL_UnlockSurface(pixels);
  stencil_ = SDL_CreateTextureFromSurface(ctx_->renderer(), pixels);
  SDL_FreeSurface(pixels);
  if (stencil_) SDL_SetTextureBlendMode(stencil_, SDL_BLENDMODE_BLEND);
  return stencil_;
}

}  // namespace engine
