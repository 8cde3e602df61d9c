#include "engine/backends/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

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
  // A glyph's coverage has 256 values: its alpha, and its written texel over a clear pixel, are
  // worked out once for each rather than once a pixel.
  float alphaOf[256];
  Uint32 overClear[256];
  const Uint32 rgb = (static_cast<Uint32>(color.r) << 16) | (static_cast<Uint32>(color.g) << 8) | color.b;
  for (Uint32 c = 0; c < 256; ++c) {
    alphaOf[c] = c / 255.0f * color.a / 255.0f;
    overClear[c] = (static_cast<Uint32>(std::lround(alphaOf[c] * 255)) << 24) | rgb;
  }
  const int x0 = std::max(0, -left), x1 = std::min(coverage->w, canvas->w - left);
  for (int y = 0; y < coverage->h; ++y) {
    int cy = top + y;
    if (cy < 0 || cy >= canvas->h) continue;
    auto* src = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(coverage->pixels) + y * coverage->pitch);
    auto* dst = reinterpret_cast<Uint32*>(static_cast<Uint8*>(canvas->pixels) + cy * canvas->pitch);
    for (int x = x0; x < x1; ++x) {
      const Uint32 c = src[x] >> 24;
      const float sa = alphaOf[c];
      if (sa <= 0) continue;
      Uint32& out = dst[left + x];
      const Uint32 d = out;
      // Over a clear pixel the colour stays as it is and the coverage is the alpha.
      if ((d >> 24) == 0) {
        out = overClear[c];
        continue;
      }
      float da = (d >> 24) / 255.0f;
      float outA = sa + da * (1 - sa);
      auto mix = [&](int s, int shift) {
        float dv = ((d >> shift) & 0xFF);
        return static_cast<Uint32>(std::lround((s * sa + dv * da * (1 - sa)) / outA)) << shift;
      };
      out = (static_cast<Uint32>(std::lround(outA * 255)) << 24) | mix(color.r, 16) | mix(color.g, 8) | mix(color.b, 0);
    }
  }
  if (converted) SDL_FreeSurface(coverage);
}

// One line's glyph coverage in one font, rendered at its first use: a shadow and an outline, or a
// shadow and the text without an outline, lay the same coverage in two colours.
class LineGlyphs {
 public:
  LineGlyphs(TTF_Font* font, const std::string& text) : font_(font), text_(text) {}
  ~LineGlyphs() {
    if (glyphs_) SDL_FreeSurface(glyphs_);
  }
  LineGlyphs(const LineGlyphs&) = delete;
  LineGlyphs& operator=(const LineGlyphs&) = delete;

  void draw(SDL_Surface* canvas, int x, int y, Color4B color) {
    if (text_.empty() || color.a == 0) return;
    if (!rendered_) glyphs_ = TTF_RenderUTF8_Blended(font_, text_.c_str(), SDL_Color{255, 255, 255, 255});
    rendered_ = true;
    if (glyphs_) compose(canvas, glyphs_, x, y, color);
  }

 private:
  TTF_Font* font_;
  const std::string& text_;
  SDL_Surface* glyphs_ = nullptr;
  bool rendered_ = false;
};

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
  auto [bytes, read] = files_.try_emplace(file);
  if (read && Files::isRegularFile(file)) bytes->second = Files::readBytes(file).value_or(std::vector<unsigned char>());
  const std::vector<unsigned char>& data = bytes->second;
  SDL_RWops* source = data.empty() ? nullptr : SDL_RWFromConstMem(data.data(), static_cast<int>(data.size()));
  TTF_Font* font = source ? TTF_OpenFontRW(source, 1, size) : nullptr;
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

// Where a label's lines go on its canvas.
struct SdlTextLayouts::TextBlock {
  TTF_Font* font = nullptr;
  TTF_Font* outlined = nullptr;
  std::vector<std::string> lines;
  std::vector<int> widths;
  int pad = 0, lineSkip = 0, blockH = 0;
  int sx = 0, sy = 0;  // the shadow's offset in pixel rows, which go down
  int width = 1, height = 1;
};

namespace {

using TextBlock = SdlTextLayouts::TextBlock;

std::optional<TextBlock> layOutText(SdlFontCache& fonts, const TextStyle& style, std::string_view text) {
  const int size = static_cast<int>(std::lround(style.fontSize));
  TextBlock block;
  block.font = fonts.font(style.fontFile, size);
  if (!block.font) return std::nullopt;
  block.lines = layoutLines(block.font, text, style.maxLineWidth);
  block.pad = std::max(0, style.outlineWidth);
  block.outlined = block.pad > 0 ? fonts.font(style.fontFile, size, block.pad) : block.font;
  if (!block.outlined) block.outlined = block.font;
  block.lineSkip = TTF_FontLineSkip(block.font);
  int widest = 0;
  for (const std::string& line : block.lines) {
    block.widths.push_back(textWidth(block.font, line));
    widest = std::max(widest, block.widths.back());
  }
  const int blockW = widest + 2 * block.pad;
  block.blockH = static_cast<int>(block.lines.size()) * block.lineSkip + 2 * block.pad;
  // Design y points up.
  block.sx = style.shadow ? static_cast<int>(std::lround(style.shadowOffset.x)) : 0;
  block.sy = style.shadow ? static_cast<int>(std::lround(-style.shadowOffset.y)) : 0;
  const int width =
      style.dimensions.width > 0 ? static_cast<int>(std::lround(style.dimensions.width)) : blockW + std::abs(block.sx);
  const int height = style.dimensions.height > 0 ? static_cast<int>(std::lround(style.dimensions.height))
                                                 : block.blockH + std::abs(block.sy);
  block.width = std::max(width, 1);
  block.height = std::max(height, 1);
  return block;
}

// Every part of the style that the layout or the pixels depend on, and the text, as their bytes: a
// key made through printf cost a third as much as the layout it saves.
std::string layoutKey(const TextStyle& s, std::string_view text) {
  std::string key;
  key.reserve(64 + s.fontFile.size() + text.size());
  auto put = [&key](const auto& value) { key.append(reinterpret_cast<const char*>(&value), sizeof value); };
  for (float v :
       {s.fontSize, s.shadowOffset.x, s.shadowOffset.y, s.maxLineWidth, s.dimensions.width, s.dimensions.height})
    put(v);
  for (Color4B c : {s.color, s.outlineColor, s.shadowColor}) put(std::array<uint8_t, 4>{c.r, c.g, c.b, c.a});
  for (int v : {s.outlineWidth, static_cast<int>(s.shadow), static_cast<int>(s.hAlign), static_cast<int>(s.vAlign)})
    put(v);
  key.append(s.fontFile).push_back('\0');
  key.append(text);
  return key;
}

Size sizeOf(const TextBlock* block) {
  return block ? Size(static_cast<float>(block->width), static_cast<float>(block->height)) : Size();
}

SDL_Surface* render(const TextBlock& b, const TextStyle& style) {
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, b.width, b.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!canvas) return nullptr;
  // Cleared through the cache: SDL's own fill streams past it, and the glyphs are laid on at once.
  std::memset(canvas->pixels, 0, static_cast<size_t>(canvas->h) * static_cast<size_t>(canvas->pitch));
  const int areaW = b.width - std::abs(b.sx), areaH = b.height - std::abs(b.sy);
  const int originX = b.sx < 0 ? -b.sx : 0, originY = b.sy < 0 ? -b.sy : 0;
  int top = 0;
  if (style.vAlign == TextStyle::VAlign::Center) top = (areaH - b.blockH) / 2;
  if (style.vAlign == TextStyle::VAlign::Bottom) top = areaH - b.blockH;

  for (size_t i = 0; i < b.lines.size(); ++i) {
    int left = 0, lineW = b.widths[i] + 2 * b.pad;
    if (style.hAlign == TextStyle::HAlign::Center) left = (areaW - lineW) / 2;
    if (style.hAlign == TextStyle::HAlign::Right) left = areaW - lineW;
    int x = originX + left, y = originY + top + static_cast<int>(i) * b.lineSkip;
    LineGlyphs outlined(b.outlined, b.lines[i]);
    std::optional<LineGlyphs> plain;
    if (b.font != b.outlined) plain.emplace(b.font, b.lines[i]);
    if (style.shadow) outlined.draw(canvas, x + b.sx, y + b.sy, style.shadowColor);
    if (b.pad > 0) outlined.draw(canvas, x, y, style.outlineColor);
    (plain ? *plain : outlined).draw(canvas, x + b.pad, y + b.pad, style.color);
  }
  return canvas;
}

}  // namespace

SdlTextLayouts::SdlTextLayouts() = default;
SdlTextLayouts::~SdlTextLayouts() = default;

void SdlTextLayouts::clear() {
  laid_.clear();
}

const SdlTextLayouts::TextBlock* SdlTextLayouts::layOut(SdlFontCache& fonts, const TextStyle& style,
                                                        std::string_view text) {
  auto [found, fresh] = laid_.try_emplace(layoutKey(style, text));
  if (fresh) found->second = layOutText(fonts, style, text);
  return found->second ? &*found->second : nullptr;
}

Size textSurfaceSize(SdlFontCache& fonts, SdlTextLayouts& layouts, const TextStyle& style, std::string_view text) {
  return sizeOf(layouts.layOut(fonts, style, text));
}

Size textSurfaceSize(SdlFontCache& fonts, const TextStyle& style, std::string_view text) {
  const std::optional<TextBlock> block = layOutText(fonts, style, text);
  return sizeOf(block ? &*block : nullptr);
}

SDL_Surface* renderTextSurface(SdlFontCache& fonts, SdlTextLayouts& layouts, const TextStyle& style,
                               std::string_view text) {
  const TextBlock* laid = layouts.layOut(fonts, style, text);
  return laid ? render(*laid, style) : nullptr;
}

SDL_Surface* renderTextSurface(SdlFontCache& fonts, const TextStyle& style, std::string_view text) {
  const std::optional<TextBlock> laid = layOutText(fonts, style, text);
  return laid ? render(*laid, style) : nullptr;
}

}  // namespace engine
