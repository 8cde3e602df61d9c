/*
 * Packs and unpacks whole buffers in memory by running zlib's streaming calls in a loop. Both
 * directions feed the input slice by slice, grow the output string when it is full and trim it at
 * the end to the bytes produced. Unpacking notes a failure in a local and leaves the loop, so that
 * the zlib state is freed on the one way out.
 */
#include "engine/io/Gzip.h"

#include <zlib.h>

#include <algorithm>
#include <cstdint>

#include "engine/base/Log.h"

namespace engine {
namespace {

// zlib counts in 32-bit units; larger buffers are fed in slices.
constexpr size_t kSlice = 1u << 30;

// zlib takes the wrapper from the window bits: 15 is the largest window, 16 more asks for a gzip
// wrapper, and 32 more lets inflate tell gzip from zlib by the header.
constexpr int kGzipWindow = 15 + 16;
constexpr int kDetectWindow = 15 + 32;
constexpr int kUnixSystem = 3;

}  // namespace

std::string gzipCompress(std::string_view bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    log(LogLevel::Error, "gzip: cannot start compression");
    return {};
  }
  // No time and the same system byte wherever the game runs, so equal texts give equal bytes.
  gz_header header{};
  header.os = kUnixSystem;
  deflateSetHeader(&stream, &header);
  std::string out;
  out.resize(deflateBound(&stream, static_cast<uLong>(std::min(bytes.size(), kSlice))) + 64);
  size_t produced = 0;
  const char* next = bytes.data();
  size_t left = bytes.size();
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    size_t slice = std::min(left, kSlice);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(next));
    stream.avail_in = static_cast<uInt>(slice);
    // Only the slice that takes all that is left finishes the stream: 2 GiB go in as two slices,
    // the second with Z_FINISH. Empty input finishes at once and still gives a stream, so an empty
    // result means failure.
    int flush = slice == left ? Z_FINISH : Z_NO_FLUSH;
    do {
      if (produced == out.size()) out.resize(out.size() * 2);
      // Set anew on each pass, since the resize may have moved the buffer.
      stream.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
      stream.avail_out = static_cast<uInt>(std::min(out.size() - produced, kSlice));
      uInt before = stream.avail_out;
      status = deflate(&stream, flush);
      produced += before - stream.avail_out;
    } while (stream.avail_in > 0 || (flush == Z_FINISH && status != Z_STREAM_END));
    next += slice;
    left -= slice;
  }
  deflateEnd(&stream);
  out.resize(produced);
  return out;
}

std::optional<std::string> gzipDecompress(std::string_view bytes, size_t maxSize) {
  z_stream stream{};
  if (inflateInit2(&stream, kDetectWindow) != Z_OK) {
    log(LogLevel::Error, "gzip: cannot start decompression");
    return std::nullopt;
  }
  std::string out;
  size_t produced = 0;
  const char* next = bytes.data();
  size_t left = bytes.size();
  int status = Z_OK;
  const char* problem = nullptr;
  // Adding one to SIZE_MAX would wrap to zero and leave no room at all.
  const size_t roomLimit = maxSize < SIZE_MAX ? maxSize + 1 : maxSize;
  while (status != Z_STREAM_END && !problem) {
    if (stream.avail_in == 0) {
      if (left == 0) {
        problem = "the stream is cut short";
        break;
      }
      size_t slice = std::min(left, kSlice);
      stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(next));
      stream.avail_in = static_cast<uInt>(slice);
      next += slice;
      left -= slice;
    }
    // One byte of room beyond the cap tells a stream that fits exactly from one that does not.
    if (produced > maxSize) {
      problem = "the data is larger than allowed";
      break;
    }
    if (produced == out.size()) out.resize(std::min(roomLimit, std::max<size_t>(out.size() * 2, 4096)));
    stream.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
    stream.avail_out = static_cast<uInt>(std::min(out.size() - produced, kSlice));
    uInt before = stream.avail_out;
    status = inflate(&stream, Z_NO_FLUSH);
    produced += before - stream.avail_out;
    if (status == Z_NEED_DICT || status == Z_DATA_ERROR || status == Z_MEM_ERROR || status == Z_STREAM_ERROR)
      problem = "the data is corrupt";
    // No progress with both input and room left means the stream cannot go on.
    if (status == Z_BUF_ERROR && stream.avail_in > 0 && stream.avail_out > 0) problem = "the data is corrupt";
  }
  // A stream can end on the very pass that fills the extra byte, and so miss the check in the
  // loop: with maxSize 10, 11 bytes come out and Z_STREAM_END stops the loop.
  if (!problem && produced > maxSize) problem = "the data is larger than allowed";
  inflateEnd(&stream);
  if (problem) {
    log(LogLevel::Warning, "gzip: cannot decompress %zu bytes: %s", bytes.size(), problem);
    return std::nullopt;
  }
  out.resize(produced);
  return out;
}

}  // namespace engine
