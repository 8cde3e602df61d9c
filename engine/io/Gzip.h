#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// One gzip stream of the bytes.
std::string gzipCompress(std::string_view bytes);

// Inflates a gzip (or zlib) stream. Corrupt or truncated input, or output beyond maxSize, gives an
// empty result and one log line. Bytes after the end of the stream are ignored.
inline constexpr size_t kGzipDefaultMaxSize = 64u << 20;
std::optional<std::string> gzipDecompress(std::string_view bytes, size_t maxSize = kGzipDefaultMaxSize);

}  // namespace engine
