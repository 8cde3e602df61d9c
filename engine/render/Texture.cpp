#include "engine/render/Texture.h"

#include <cstdint>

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
