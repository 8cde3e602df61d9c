#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/backends/sdl/SdlContext.h"
#include "engine/backends/sdl/SdlImage.h"
#include "engine/backends/sdl/SdlPictureDecoder.h"

namespace engine {

// Pictures asked for ahead: decoded on the worker, then, in frames with room, made into their
// textures on the main thread, so that neither the scene that loads them nor the frame that first
// draws them waits for that work.
class SdlPicturesAhead {
 public:
  explicit SdlPicturesAhead(std::shared_ptr<SdlContext> ctx) : ctx_(std::move(ctx)) {}

  void decodeAhead(std::span<const std::string> paths) { decoder_.decodeAhead(paths); }
  // The picture asked for ahead (a resolved path), handed over once: with its texture when a frame
  // has made it, else from the pixels decoded ahead (waiting while the worker decodes it). Null
  // when it was not asked for or could not be decoded: the caller decodes it and says why.
  std::shared_ptr<SdlImage> take(const std::string& path);
  // Makes the textures of pictures decoded ahead, until about this many pixels are copied.
  void makeTextures(size_t pixels);
  // Drops what waits, what was decoded and what was made, none of it taken.
  void forget();
  void waitUntilIdle() { decoder_.waitUntilIdle(); }

 private:
  std::shared_ptr<SdlContext> ctx_;
  SdlPictureDecoder decoder_;
  std::unordered_map<std::string, std::shared_ptr<SdlImage>> made_;
};

}  // namespace engine
