/*
 * Keeps loaded textures in a map by resolved file path, holding one reference on each, and hands
 * out pointers that callers must retain to outlast the cache's hold. A request first checks that
 * the back end is still the same one, then turns the name into a key, and only on a miss reads the
 * picture through the back end. Names the search paths cannot find are remembered apart from the
 * textures, and get a new placeholder at each request.
 */
#include "engine/render/TextureCache.h"

#include <utility>
#include <vector>

#include "engine/backends/Backend.h"
#include "engine/base/Log.h"
#include "engine/base/ReleaseUnheld.h"
#include "engine/core/Director.h"
#include "engine/io/ImageHeader.h"
#include "engine/io/SearchPaths.h"

namespace engine {
namespace {

TextureCache* instance = nullptr;

}  // namespace

TextureCache* TextureCache::getInstance() {
  if (!instance) instance = new TextureCache();
  return instance;
}

void TextureCache::destroyInstance() {
  delete instance;
  // Nulled so that the next getInstance() builds a new, empty cache instead of returning the
  // deleted one.
  instance = nullptr;
}

TextureCache::~TextureCache() {
  removeAllTextures();
}

// Two names that resolve to one file share a key and so a texture. The key follows the search
// paths as they are at the call, so a name can change its key when they change.
std::string TextureCache::keyFor(const std::string& name, std::string* path) {
  std::string found = SearchPaths::instance().fullPathFor(name);
  if (path) *path = found;
  return found.empty() ? name : found;
}

void TextureCache::dropIfBackendChanged() {
  Director* director = Director::getInstanceIfAlive();
  Backend* current = director ? director->getBackend() : nullptr;
  // Generations are compared, not pointers, as a new back end may be allocated at the old one's
  // address. Going from generation 3 to no director gives 0, which differs, so the cache is
  // emptied and backend_ becomes null.
  const uint64_t generation = current ? current->generation() : 0;
  if (generation == backendGeneration_) return;
  removeAllTextures();
  backend_ = current;
  backendGeneration_ = generation;
}

Texture* TextureCache::addImage(const std::string& name) {
  dropIfBackendChanged();
  // Asset names are not written while the game runs, so one that is missing stays missing until
  // the search paths change; a file path (a picture written since) is looked for again each time.
  const bool asset = !name.empty() && name.front() != '/';
  uint64_t generation = SearchPaths::instance().generation();
  if (generation != missingGeneration_) {
    missing_.clear();
    missingGeneration_ = generation;
  }
  if (asset && missing_.contains(name)) return load(name, {});
  std::string path;
  std::string key = keyFor(name, &path);
  if (auto it = textures_.find(key); it != textures_.end()) return it->second;
  Texture* texture = load(name, path);
  // Only what was found is kept as a texture.
  if (path.empty()) {
    if (asset) missing_.insert(name);
    return texture;
  }
  // A file that was found but cannot be decoded gets here too: its placeholder is kept under the
  // path, and later calls return it without trying the file again until it is removed.
  texture->retain();
  textures_.emplace(key, texture);
  return texture;
}

void TextureCache::decodeAhead(std::span<const std::string> names) {
  dropIfBackendChanged();
  if (!backend_) return;
  std::vector<std::string> paths;
  for (const std::string& name : names) {
    std::string path;
    const std::string key = keyFor(name, &path);
    // Names not found or already cached are skipped; a name listed twice is passed on twice.
    if (!path.empty() && !textures_.contains(key)) paths.push_back(std::move(path));
  }
  if (!paths.empty()) backend_->decodeAhead(paths);
}

void TextureCache::forgetDecodedAhead() {
  dropIfBackendChanged();
  if (backend_) backend_->forgetDecodedAhead();
}

Texture* TextureCache::load(const std::string& name, const std::string& path) {
  if (name.empty()) return Texture::createPlaceholder(name);
  if (path.empty()) {
    logOnce(LogLevel::Warning, "texture:" + name, "texture: \"%s\" not found, drawing a placeholder", name.c_str());
    return Texture::createPlaceholder(name);
  }
  TextureData data = backend_ ? backend_->loadImage(path) : TextureData{};
  // A back end without pixels (headless) still needs the true size for layouts and hit tests.
  if (data.pixelSize.width <= 0 || data.pixelSize.height <= 0) {
    // Only the size is filled in here: a 64 by 32 picture gives a texture of that size even when
    // no back end decoded it.
    std::optional<ImageSize> size = readImageSize(path);
    data.pixelSize = size ? Size(static_cast<float>(size->width), static_cast<float>(size->height)) : Size();
  }
  if (data.pixelSize.width <= 0 || data.pixelSize.height <= 0) {
    logOnce(LogLevel::Warning, "texture:" + name, "texture: \"%s\" cannot be decoded, drawing a placeholder",
            name.c_str());
    return Texture::createPlaceholder(name);
  }
  return Texture::create(std::move(data), name);
}

Texture* TextureCache::addImageFromPixels(const std::string& key, int width, int height,
                                          std::span<const uint8_t> rgba) {
  dropIfBackendChanged();
  Texture* texture = Texture::createFromPixels(width, height, rgba, key);
  texture->retain();
  std::string cacheKey = keyFor(key, nullptr);
  if (auto it = textures_.find(cacheKey); it != textures_.end()) {
    // Drops only the cache's own reference, so a replaced texture lives on while something else
    // retains it.
    it->second->release();
    it->second = texture;
  } else {
    textures_.emplace(cacheKey, texture);
  }
  return texture;
}

void TextureCache::addImageAsync(const std::string& name, std::function<void(Texture*)> callback) {
  // The name is copied because the caller's string may be gone by then, and the cache is fetched
  // again because it may have been destroyed meanwhile.
  Director::getInstance()->getScheduler().performInMainThread([name, callback = std::move(callback)] {
    Texture* texture = TextureCache::getInstance()->addImage(name);
    if (callback) callback(texture);
  });
}

void TextureCache::addImageAsync(const std::string& name, Ref* target, SelCallFuncO selector) {
  RefPtr<Ref> kept(target);
  addImageAsync(name, [kept, selector](Texture* texture) {
    // Without a target or selector the picture is still loaded into the cache; only the call is
    // left out.
    if (kept && selector) (kept.get()->*selector)(texture);
  });
}

Texture* TextureCache::getTextureForKey(const std::string& name) {
  dropIfBackendChanged();
  auto it = textures_.find(keyFor(name, nullptr));
  return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(Texture* texture) {
  for (auto it = textures_.begin(); it != textures_.end(); ++it) {
    // Matched by pointer, so this walks the whole map in the worst case; a texture not in the
    // cache, or null, changes nothing.
    if (it->second != texture) continue;
    it->second->release();
    textures_.erase(it);
    return;
  }
}

void TextureCache::removeTextureForKey(const std::string& name) {
  auto it = textures_.find(keyFor(name, nullptr));
  if (it == textures_.end()) return;
  it->second->release();
  textures_.erase(it);
}

void TextureCache::removeAllTextures() {
  for (auto& [key, texture] : textures_) texture->release();
  textures_.clear();
  // Forgotten as well, so the next request for such a name searches the folders again.
  missing_.clear();
}

void TextureCache::removeUnusedTextures() {
  releaseUnheld(textures_);
}

}  // namespace engine
