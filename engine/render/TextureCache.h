#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Ref.h"
#include "engine/base/Selectors.h"
#include "engine/render/Texture.h"

namespace engine {

class Backend;

// Pictures by asset name, loaded once. A name that cannot be found or decoded gives a placeholder
// texture (logged once per name), so callers always get a texture back.
class TextureCache {
 public:
  static TextureCache* getInstance();
  static void destroyInstance();

  // Loads now, on the calling (main) thread.
  Texture* addImage(const std::string& name);
  // Loads in a later frame and then calls back on the main thread with the texture (a placeholder
  // when the picture cannot be loaded). The picture is decoded on the main thread because the
  // back end's decoder lives there; doing it at the start of the next frame also keeps the frame
  // a callback runs in the same on every run.
  void addImageAsync(const std::string& name, std::function<void(Texture*)> callback);
  // The target is kept alive until the call.
  void addImageAsync(const std::string& name, Ref* target, SelCallFuncO selector);

  // Keeps a picture made at run time under the key, in place of any texture kept under it before;
  // addImage and getTextureForKey find it by the key (pick one that is no asset's name).
  Texture* addImageFromPixels(const std::string& key, int width, int height, std::span<const uint8_t> rgba);

  // Asks the back end to decode the pictures not loaded yet ahead, off the main thread, so that
  // their first addImage only makes the texture. What is not loaded stays decoded until
  // forgetDecodedAhead.
  void decodeAhead(std::span<const std::string> names);
  void forgetDecodedAhead();

  // The cached texture, or null when the name has not been loaded (or was not found).
  Texture* getTextureForKey(const std::string& name);
  void removeTexture(Texture* texture);
  void removeTextureForKey(const std::string& name);
  void removeAllTextures();
  // Drops textures nothing else holds.
  void removeUnusedTextures();
  size_t getTextureCount() const { return textures_.size(); }

 private:
  TextureCache() = default;
  ~TextureCache();

  // The cache key: the resolved path when the name is found, else the name itself.
  static std::string keyFor(const std::string& name, std::string* path);
  Texture* load(const std::string& name, const std::string& path);
  // Textures belong to the back end that decoded them; a new back end starts a new cache.
  void dropIfBackendChanged();

  std::unordered_map<std::string, Texture*> textures_;  // retained
  Backend* backend_ = nullptr;
  uint64_t backendGeneration_ = 0;  // 0: no back end
  // Asset names found nowhere under these search paths (their generation): a panel of hundreds of
  // items without pictures would otherwise search every folder for each.
  std::unordered_set<std::string> missing_;
  uint64_t missingGeneration_ = 0;
};

}  // namespace engine
