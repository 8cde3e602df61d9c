/*
 * Works out how colours look on the screen and how well they stand out from each other, and reads
 * back the words a PNG file says were drawn in it. An image's texels are averaged into a layer
 * whose colour is already multiplied by its alpha, the form that blending expects, and the blended
 * colour can then go into the contrast ratio. Word records come from a text chunk and are parsed
 * line by line.
 */
#include "tests/platform/ScreenColours.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <sstream>

namespace screen_sight {

Rgb rgbOf(const engine::Color4B& colour) {
  return {colour.r / 255.0f, colour.g / 255.0f, colour.b / 255.0f};
}

namespace {

// Undoes the sRGB curve for a channel from 0 to 1; 0.5 becomes about 0.214. Luminance weights are
// only right on linear values.
float linear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

float luminance(const Rgb& c) {
  return 0.2126f * linear(c[0]) + 0.7152f * linear(c[1]) + 0.0722f * linear(c[2]);
}

uint32_t bigEndian(const uint8_t* bytes) {
  return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

// Clamping comes before the cast, so 300 becomes 255 instead of wrapping to 44.
uint8_t channel(int value) {
  return static_cast<uint8_t>(std::clamp(value, 0, 255));
}

// A line such as "10 20 30 8 255 255 255 0 0 0 128: Save" gives the rectangle, an opaque ink, the
// colour under it with alpha, and the text. The first ": " splits it, so the text may hold more of
// them; lines that lack the split or a number are skipped.
std::vector<DrawnWords> parseWords(const std::string& lines) {
  std::vector<DrawnWords> words;
  std::istringstream in(lines);
  for (std::string line; std::getline(in, line);) {
    const size_t colon = line.find(": ");
    if (colon == std::string::npos) continue;
    std::istringstream numbers(line.substr(0, colon));
    float left, top, width, height;
    int ink[3], under[4];
    if (!(numbers >> left >> top >> width >> height >> ink[0] >> ink[1] >> ink[2] >> under[0] >> under[1] >> under[2] >>
          under[3]))
      continue;
    words.push_back({line.substr(colon + 2),
                     {left, top, width, height},
                     {channel(ink[0]), channel(ink[1]), channel(ink[2]), 255},
                     {channel(under[0]), channel(under[1]), channel(under[2]), channel(under[3])}});
  }
  return words;
}

}  // namespace

// The order of the arguments does not matter; equal colours give 1, black and white 1.05 / 0.05 =
// 21.
float contrastRatio(const Rgb& a, const Rgb& b) {
  const float la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Rgb over(const Rgb& below, const Layer& layer, bool additive) {
  Rgb out;
  for (size_t i = 0; i < 3; ++i) {
    // The layer's colour already holds its alpha, so only the colour below is scaled: 0.5 under
    // alpha 0.25 and colour 0.25 gives 0.375 + 0.25 = 0.625, or 0.75 when additive.
    const float kept = additive ? below[i] : below[i] * (1 - layer.alpha);
    out[i] = std::min(1.0f, kept + layer.colour[i]);
  }
  return out;
}

TexelColours::TexelColours(int width, int height, const uint8_t* texels, size_t rowStep)
    : width_(width), height_(height), rgba_(static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
  // Rows may be padded in the source, so each is copied on its own and packed without gaps.
  for (int y = 0; y < height; ++y)
    std::memcpy(rgba_.data() + static_cast<size_t>(y) * static_cast<size_t>(width) * 4,
                texels + static_cast<size_t>(y) * rowStep, static_cast<size_t>(width) * 4);
}

Layer TexelColours::mean(const engine::Rect& texels) const {
  const int left = std::clamp(static_cast<int>(std::floor(texels.getMinX())), 0, width_);
  const int top = std::clamp(static_cast<int>(std::floor(texels.getMinY())), 0, height_);
  const int right = std::clamp(static_cast<int>(std::ceil(texels.getMaxX())), 0, width_);
  const int bottom = std::clamp(static_cast<int>(std::ceil(texels.getMaxY())), 0, height_);
  // Nothing of the rectangle lies on the image; going on would divide by a count of zero.
  if (right <= left || bottom <= top) return {};
  constexpr int kSamples = 64;
  // Large areas are sampled on a grid: 200 texels across give a step of 3 and 67 samples, and a
  // side never takes more than 127.
  const int stepX = std::max(1, (right - left) / kSamples), stepY = std::max(1, (bottom - top) / kSamples);
  double sums[4] = {};
  long count = 0;
  for (int y = top; y < bottom; y += stepY)
    for (int x = left; x < right; x += stepX) {
      const uint8_t* t = rgba_.data() + (static_cast<size_t>(y) * static_cast<size_t>(width_) + x) * 4;
      const double a = t[3] / 255.0;
      // Weighting by alpha keeps the hidden colour of clear texels out: one opaque white and one
      // clear texel average to colour 0.5, alpha 0.5.
      for (int i = 0; i < 3; ++i) sums[i] += t[i] / 255.0 * a;
      sums[3] += a;
      ++count;
    }
  return {
      {static_cast<float>(sums[0] / count), static_cast<float>(sums[1] / count), static_cast<float>(sums[2] / count)},
      static_cast<float>(sums[3] / count)};
}

std::vector<DrawnWords> wordsDrawnIn(std::span<const uint8_t> file) {
  constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (file.size() < sizeof kSignature || !std::equal(std::begin(kSignature), std::end(kSignature), file.begin()))
    return {};
  // The length is given because the zero byte that ends the keyword belongs to the match; without
  // it the view would stop before that byte.
  constexpr std::string_view kKey{"Words\0", 6};
  for (size_t at = sizeof kSignature; at + 12 <= file.size();) {
    const size_t length = bigEndian(&file[at]);
    // A chunk is length, kind, data and checksum, 12 bytes besides the data. The loop's condition
    // keeps this subtraction from wrapping, and a length past the end of the file stops the walk.
    if (length > file.size() - at - 12) break;
    const std::string_view kind(reinterpret_cast<const char*>(&file[at + 4]), 4);
    const std::string_view data(reinterpret_cast<const char*>(&file[at + 8]), length);
    if (kind == "tEXt" && data.starts_with(kKey)) return parseWords(std::string(data.substr(kKey.size())));
    if (kind == "IDAT" || kind == "IEND") break;  // the generators write it before the pixels
    at += length + 12;
  }
  return {};
}

}  // namespace screen_sight
