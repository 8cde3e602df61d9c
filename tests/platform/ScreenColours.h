#pragma once

// Colours as a player reads them: how bright two colours look beside each other, what a pile of
// layers drawn one over the other shows, and the words a generator drew into a picture.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace screen_sight {

// Red, green and blue as drawn (0..1, not linear light).
using Rgb = std::array<float, 3>;

Rgb rgbOf(const engine::Color4B& colour);

// How far apart two colours stand in brightness, from 1:1 (the same) to 21:1 (black and white): the
// ratio of their relative luminances, each plus 0.05 for the glare of a screen.
float contrastRatio(const Rgb& a, const Rgb& b);

// A layer's colour premultiplied by its alpha, and its alpha: a picture's mean over a box.
struct Layer {
  Rgb colour{};
  float alpha = 0;
};

// `below` with `layer` drawn over it; an additive layer only adds its light.
Rgb over(const Rgb& below, const Layer& layer, bool additive);

// A picture's texels, straight (not premultiplied) RGBA, for their mean under a box.
class TexelColours {
 public:
  TexelColours() = default;
  // `texels` points at texel (0, 0)'s red; each texel is r, g, b, a, rows `rowStep` bytes apart.
  TexelColours(int width, int height, const uint8_t* texels, size_t rowStep);
  bool known() const { return width_ > 0; }
  // The mean over a box of texels (top-left origin), cut to the picture; sampled on a grid of at
  // most 64 x 64 so that a big picture costs no more than a small one.
  Layer mean(const engine::Rect& texels) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> rgba_;
};

// Words a generator drew into a picture, as the picture's file records them.
struct DrawnWords {
  std::string text;
  engine::Rect box;  // texels, top-left origin
  engine::Color4B ink;
  engine::Color4B under;  // the picture's mean colour and alpha under the words
};

// The words recorded in a PNG file's "Words" text chunk, a line each as
// "left top width height ink_r ink_g ink_b under_r under_g under_b under_a: text"; none for a file
// that records none or is no PNG.
std::vector<DrawnWords> wordsDrawnIn(std::span<const uint8_t> file);

}  // namespace screen_sight
