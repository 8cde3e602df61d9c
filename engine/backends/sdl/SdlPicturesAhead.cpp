/*
 * Turns pictures decoded ahead into images, keeping in made_ those whose textures were attempted
 * before anyone took them.
 */
#include "engine/backends/sdl/SdlPicturesAhead.h"

#include <SDL_surface.h>

#include <utility>

namespace engine {

std::shared_ptr<SdlImage> SdlPicturesAhead::take(const std::string& path) {
  // Looked up first, because makeTextures() has already removed such a picture from the decoder.
  if (auto it = made_.find(path); it != made_.end()) {
    std::shared_ptr<SdlImage> image = std::move(it->second);
    made_.erase(it);
    return image;
  }
  DecodedPicture picture = decoder_.take(path);
  return picture ? SdlImage::fromPicture(ctx_, std::move(picture), path) : nullptr;
}

void SdlPicturesAhead::makeTextures(size_t pixels) {
  size_t copied = 0;
  std::string path;
  while (copied < pixels) {
    DecodedPicture picture = decoder_.takeAnyDecoded(path);
    if (!picture) return;
    // Counted after the picture is taken, so the last one may overshoot: with a limit of 1000, two
    // pictures of 800 are both made.
    copied += static_cast<size_t>(picture.pixels->w) * static_cast<size_t>(picture.pixels->h);
    std::shared_ptr<SdlImage> image = SdlImage::fromPicture(ctx_, std::move(picture), path);
    // One whose texture cannot be made says so now, as its first draw would have.
    image->texture(TextureVariant::Straight);
    made_[path] = std::move(image);
  }
}

void SdlPicturesAhead::forget() {
  decoder_.forget();
  made_.clear();
}

}  // namespace engine
