#include "engine/backends/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

int textWidth(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

size_t codepointLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// Greedy wrapping: a line breaks at its last space when one fits, otherwise between characters,
// so text without spaces (Chinese) wraps too.
void wrapParagraph(TTF_Font* font, std::string_view paragraph, float maxWidth, std::vector<std::string>& lines) {
  std::string line;
  size_t lastSpace = std::string::npos;
  for (size_t i = 0; i < paragraph.size();) {
    size_t n = std::min(codepointLength(static_cast<unsigned char>(paragraph[i])), paragraph.size() - i);
    std::string next = line + std::string(paragraph.substr(i, n));
    if (maxWidth > 0 && !line.empty() && textWidth(font, next) > maxWidth) {
      if (lastSpace != std::string::npos) {
        lines.push_back(line.substr(0, lastSpace));
        line = line.substr(lastSpace + 1);
      } else {
        lines.push_back(line);
        line.clear();
      }
      lastSpace = std::string::npos;
      continue;  // place the same character again on the new line
    }
    if (paragraph[i] == ' ') lastSpace = line.size();
    line = std::move(next);
    i += n;
  }
  lines.push_back(line);
}

std::vector<std::string> layoutLines(TTF_Font* font, std::string_view text, float maxWidth) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t end = text.find('\n', start);
    wrapParagraph(font, text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start),
                  maxWidth, lines);
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return lines;
}

// Lays glyph coverage over the canvas in one colour, with straight-alpha "over" compositing
// (the surface blitter would darken the edges of text on a transparent canvas).
void compose(SDL_Surface* canvas, SDL_Surface* glyphs, int left, int top, Color4B color) {
  // Blended glyphs come as ARGB8888 already; only another format needs converting.
  const bool converted = glyphs->format->format != SDL_PIXELFORMAT_ARGB8888;
  SDL_Surface* coverage = converted ? SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0) : glyphs;
  if (!coverage) return;
  for (int y = 0; y < coverage->h; ++y) {
    int cy = top + y;
    if (cy < 0 || cy >= canvas->h) continue;
    auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(coverage->pixels) + y * coverage->pitch);
    auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(canvas->pixels) + cy * canvas->pitch);
    for (int x = 0; x < coverage->w; ++x) {
      int cx = left + x;
      if (cx < 0 || cx >= canvas->w) continue;
      float sa = (src[x] >> 24) / 255.0f * color.a / 255.0f;
      if (sa <= 0) continue;
      Uint32 d = dst[cx];
      // Over a clear pixel the colour stays as it is and the coverage is the alpha.
      if ((d >> 24) == 0) {
        dst[cx] = (static_cast<Uint32>(std::lround(sa * 255)) << 24) | (static_cast<Uint32>(color.r) << 16) |
                  (static_cast<Uint32>(color.g) << 8) | color.b;
        continue;
      }
      float da = (d >> 24) / 255.0f;
      float outA = sa + da * (1 - sa);
      auto mix = [&](int s, int shift) {
        float dv = ((d >> shift) & 0xFF);
        return static_cast<Uint32>(std::lround((s * sa + dv * da * (1 - sa)) / outA)) << shift;
      };
      dst[cx] =
          (static_cast<Uint32>(std::lround(outA * 255)) << 24) | mix(color.r, 16) | mix(color.g, 8) | mix(color.b, 0);
    }
  }
  if (converted) SDL_FreeSurface(coverage);
}

void drawLine(SDL_Surface* canvas, TTF_Font* font, const std::string& text, int x, int y, Color4B color) {
  if (text.empty() || color.a == 0) return;
  SDL_Surface* glyphs = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!glyphs) return;
  compose(canvas, glyphs, x, y, color);
  SDL_FreeSurface(glyphs);
}

}  // namespace

const char* SdlFontCache::defaultFontFile() {
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

SdlFontCache::~SdlFontCache() {
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
}

TTF_Font* SdlFontCache::open(const std::string& file, int size, int outline) {
  auto key = std::make_tuple(file, size, outline);
  auto it = fonts_.find(key);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(file.c_str(), size);
  if (!font)
    logOnce(LogLevel::Warning, "font:" + file, "sdl: cannot open font \"%s\" (%s)", file.c_str(), TTF_GetError());
  else if (outline > 0)
    TTF_SetFontOutline(font, outline);
  fonts_[key] = font;
  return font;
}

TTF_Font* SdlFontCache::font(const std::string& file, int size, int outline) {
  size = std::clamp(size, 1, 512);
  TTF_Font* font = file.empty() ? nullptr : open(file, size, outline);
  return font ? font : open(defaultFontFile(), size, outline);
}

SDL_Surface* renderTextSurface(SdlFontCache& fonts, const TextStyle& style, std::string_view text) {
  const int size = static_cast<int>(std::lround(style.fontSize));
  TTF_Font* font = fonts.font(style.fontFile, size);
  if (!font) return nullptr;
  std::vector<std::string> lines = layoutLines(font, text, style.maxLineWidth);
  const int pad = std::max(0, style.outlineWidth);
  TTF_Font* outlined = pad > 0 ? fonts.font(style.fontFile, size, pad) : font;
  if (!outlined) outlined = font;
  const int lineSkip = TTF_FontLineSkip(font);
  std::vector<int> widths;
  int widest = 0;
  for (const std::string& line : lines) {
    widths.push_back(textWidth(font, line));
    widest = std::max(widest, widths.back());
  }
  const int blockW = widest + 2 * pad, blockH = static_cast<int>(lines.size()) * lineSkip + 2 * pad;
  // Design y points up; the shadow offset is turned into pixel rows, which go down.
  const int sx = style.shadow ? static_cast<int>(std::lround(style.shadowOffset.x)) : 0;
  const int sy = style.shadow ? static_cast<int>(std::lround(-style.shadowOffset.y)) : 0;
  int width =
      style.dimensions.width > 0 ? static_cast<int>(std::lround(style.dimensions.width)) : blockW + std::abs(sx);
  int height =
      style.dimensions.height > 0 ? static_cast<int>(std::lround(style.dimensions.height)) : blockH + std::abs(sy);
  width = std::max(width, 1);
  height = std::max(height, 1);

  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!canvas) return nullptr;
  SDL_FillRect(canvas, nullptr, 0);
  const int areaW = width - std::abs(sx), areaH = height - std::abs(sy);
  const int originX = sx < 0 ? -sx : 0, originY = sy < 0 ? -sy : 0;
  int top = 0;
  if (style.vAlign == TextStyle::VAlign::Center) top = (areaH - blockH) / 2;
  if (style.vAlign == TextStyle::VAlign::Bottom) top = areaH - blockH;

  for (size_t i = 0; i < lines.size(); ++i) {
    int left = 0, lineW = widths[i] + 2 * pad;
    if (style.hAlign == TextStyle::HAlign::Center) left = (areaW - lineW) / 2;
    if (style.hAlign == TextStyle::HAlign::Right) left = areaW - lineW;
    int x = originX + left, y = originY + top + static_cast<int>(i) * lineSkip;
    if (style.shadow) drawLine(canvas, outlined, lines[i], x + sx, y + sy, style.shadowColor);
    if (pad > 0) drawLine(canvas, outlined, lines[i], x, y, style.outlineColor);
    drawLine(canvas, font, lines[i], x + pad, y + pad, style.color);
  }
  return canvas;
}

}  // namespace engine
