#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct ImageSize {
  int width = 0;
  int height = 0;
  bool operator==(const ImageSize&) const = default;
};

// Width and height of a PNG or JPEG picture, read from its header without decoding pixels.
// Empty when the file cannot be read or is neither format.
std::optional<ImageSize> readImageSize(const std::string& path);
std::optional<ImageSize> readImageSizeFromBuffer(std::string_view bytes);

}  // namespace engine
