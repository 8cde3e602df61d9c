#include "engine/render/Texture.h"

#include <cstdint>

#include "engine/backends/Backend.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace engine {

Texture* Texture::create(TextureData data, const std::string& name) {
  return createAutoreleased<Texture>(std::move(data), name);
}

Texture* Texture::createPlaceholder(const std::string& name) {
  Texture* texture = create({{kPlaceholderSize, kPlaceholderSize}, nullptr}, name);
  texture->placeholder_ = true;
  texture->placeholderColor_ = placeholderColorFor(name);
  return texture;
}

Texture* Texture::createFromPixels(int width, int height, std::span<const uint8_t> rgba, const std::string& name) {
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    log(LogLevel::Warning, "texture: \"%s\" has %zu bytes for %dx%d pixels, drawing a placeholder", name.c_str(),
        rgba.size(), width, height);
    return createPlaceholder(name);
  }
  Director* director = Director::getInstanceIfAlive();
  Backend* backend = director ? director->getBackend() : nullptr;
  TextureData data = backend ? backend->createTexture(width, height, rgba) : TextureData{};
  // Without a back end (or when it fails) the size still serves layouts and hit tests.
  data.pixelSize = {static_cast<float>(width), static_cast<float>(height)};
  return create(std::move(data), name);
}

bool Texture::init(TextureData data, const std::string& name) {
  data_ = std::move(data);
  name_ = name;
  return true;
}

Color3B Texture::placeholderColorFor(const std::string& name) {
  // FNV-1a: the same name gives the same colour on every run and machine.
  uint32_t hash = 2166136261u;
  for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
  // Keep every channel in the upper half so the colour never reads as black or as a shadow.
  auto channel = [&](int shift) { return static_cast<uint8_t>(128 + ((hash >> shift) & 0x7F)); };
  return {channel(0), channel(8), channel(16)};
}

}  // namespace engine
