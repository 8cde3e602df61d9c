#include "engine/io/ImageHeader.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>

namespace engine {
namespace {

// Reads `count` bytes at `offset`; false when the source ends first.
using ReadAt = std::function<bool(uint64_t offset, size_t count, unsigned char* out)>;

unsigned bigEndian16(const unsigned char* p) {
  return static_cast<unsigned>(p[0]) << 8 | p[1];
}
uint32_t bigEndian32(const unsigned char* p) {
  return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 | static_cast<uint32_t>(p[2]) << 8 |
         p[3];
}

std::optional<ImageSize> pngSize(const ReadAt& read) {
  // Signature, then the first chunk, which must be the header chunk.
  static const unsigned char kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  unsigned char head[24];
  if (!read(0, sizeof head, head) || std::memcmp(head, kSignature, 8) != 0) return std::nullopt;
  if (std::memcmp(head + 12, "IHDR", 4) != 0) return std::nullopt;
  uint32_t width = bigEndian32(head + 16);
  uint32_t height = bigEndian32(head + 20);
  // The format caps both at 2^31 - 1 and forbids zero.
  if (width == 0 || height == 0 || width > 0x7fffffff || height > 0x7fffffff) return std::nullopt;
  return ImageSize{static_cast<int>(width), static_cast<int>(height)};
}

bool isFrameHeader(unsigned marker) {
  // Start-of-frame markers, leaving out the ones that share the range (DHT, JPG, DAC).
  return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

std::optional<ImageSize> jpegSize(const ReadAt& read) {
  unsigned char bytes[2];
  if (!read(0, 2, bytes) || bytes[0] != 0xff || bytes[1] != 0xd8) return std::nullopt;
  uint64_t offset = 2;
  // Every pass moves forward, so the walk ends with the source.
  for (;;) {
    if (!read(offset, 2, bytes)) return std::nullopt;
    if (bytes[0] != 0xff) return std::nullopt;
    unsigned marker = bytes[1];
    if (marker == 0xff) {  // fill byte
      offset += 1;
      continue;
    }
    offset += 2;
    // Markers without a length.
    if (marker == 0x01 || (marker >= 0xd0 && marker <= 0xd7)) continue;
    if (marker == 0xd9 || marker == 0xda) return std::nullopt;  // end of image or pixel data before a frame
    if (!read(offset, 2, bytes)) return std::nullopt;
    unsigned length = bigEndian16(bytes);
    if (length < 2) return std::nullopt;
    if (isFrameHeader(marker)) {
      unsigned char frame[5];
      if (length < 7 || !read(offset + 2, sizeof frame, frame)) return std::nullopt;
      unsigned height = bigEndian16(frame + 1);
      unsigned width = bigEndian16(frame + 3);
      if (width == 0 || height == 0) return std::nullopt;
      return ImageSize{static_cast<int>(width), static_cast<int>(height)};
    }
    offset += length;
  }
}

std::optional<ImageSize> imageSize(const ReadAt& read) {
  if (auto size = pngSize(read)) return size;
  return jpegSize(read);
}

}  // namespace

std::optional<ImageSize> readImageSizeFromBuffer(std::string_view bytes) {
  return imageSize([&](uint64_t offset, size_t count, unsigned char* out) {
    if (offset > bytes.size() || count > bytes.size() - offset) return false;
    std::memcpy(out, bytes.data() + offset, count);
    return true;
  });
}

std::optional<ImageSize> readImageSize(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  return imageSize([&](uint64_t offset, size_t count, unsigned char* out) {
    file.clear();
    file.seekg(static_cast<std::streamoff>(offset));
    file.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count));
    return file.gcount() == static_cast<std::streamsize>(count);
  });
}

}  // namespace engine
