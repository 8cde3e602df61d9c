/*
 * Reads text bitmap fonts and keeps them for the whole process, and splits UTF-8 text into the
 * code points that glyphs and kerning are looked up by. Loading resolves the name to a full path,
 * tries the store under that path, and only then reads and parses the file. Parsing goes line by
 * line, with small helpers that pick out one key's value at a time. The store owns the fonts;
 * callers get plain pointers.
 */
#include "engine/render/BitmapFont.h"

#include <charconv>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/SearchPaths.h"

namespace engine {
namespace {

// The value after `key=` on a line, unquoted; empty when absent.
std::string_view field(std::string_view line, std::string_view key) {
  // A match counts only at the start of a word and right before '=', so asking for "x" passes over
  // "xoffset=3" and goes on to "x=10". Quoted values may hold spaces; without a closing quote the
  // value runs to the line's end.
  size_t at = 0;
  while ((at = line.find(key, at)) != std::string_view::npos) {
    bool startsWord = at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t';
    size_t eq = at + key.size();
    if (startsWord && eq < line.size() && line[eq] == '=') {
      std::string_view rest = line.substr(eq + 1);
      if (!rest.empty() && rest.front() == '"') {
        size_t close = rest.find('"', 1);
        return rest.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1);
      }
      return rest.substr(0, rest.find_first_of(" \t\r"));
    }
    at = eq;
  }
  return {};
}

// Leaves `out` untouched on failure, so optional keys keep their defaults. Only a leading whole
// number is read ("12.5" gives 12), and magnitudes above 1048576 are refused.
bool number(std::string_view line, std::string_view key, float& out) {
  std::string_view text = field(line, key);
  if (text.empty()) return false;
  long value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || std::labs(value) > 1 << 20) return false;
  out = static_cast<float>(value);
  return true;
}

// The blank after the word keeps "chars count=95" from being taken for a "char" line.
bool startsWith(std::string_view line, std::string_view word) {
  return line.size() > word.size() && line.substr(0, word.size()) == word &&
         (line[word.size()] == ' ' || line[word.size()] == '\t');
}

std::unordered_map<std::string, std::unique_ptr<BitmapFont>>& loaded() {
  static std::unordered_map<std::string, std::unique_ptr<BitmapFont>> fonts;
  return fonts;
}

}  // namespace

const BitmapFont::Glyph* BitmapFont::glyph(uint32_t code) const {
  auto it = glyphs.find(code);
  return it == glyphs.end() ? nullptr : &it->second;
}

// The order of the pair matters: an amount stored for (65, 86) is not found for (86, 65).
float BitmapFont::kerningBetween(uint32_t first, uint32_t second) const {
  auto it = kerning.find({first, second});
  return it == kerning.end() ? 0 : it->second;
}

// Unknown or incomplete lines are skipped without failing the font; when a glyph or kerning pair
// is repeated, the later line wins.
std::unique_ptr<BitmapFont> BitmapFont::parse(std::string_view text, const std::string& folder,
                                              const std::string& source) {
  auto font = std::make_unique<BitmapFont>();
  bool common = false;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (startsWith(line, "common")) {
      common = number(line, "lineHeight", font->lineHeight) && font->lineHeight > 0;
      number(line, "base", font->base);
    } else if (startsWith(line, "page")) {
      float id = 0;
      std::string_view file = field(line, "file");
      if (!number(line, "id", id) || id < 0 || id > 255 || file.empty()) continue;
      // Pages may come in any order: id 2 first makes three entries, with 0 and 1 left as empty
      // names until their own lines arrive.
      if (font->pages.size() <= static_cast<size_t>(id)) font->pages.resize(static_cast<size_t>(id) + 1);
      font->pages[static_cast<size_t>(id)] = folder + std::string(file);
    } else if (startsWith(line, "char")) {
      float id = 0, x = 0, y = 0, w = 0, h = 0, page = 0;
      Glyph glyph;
      // A width or height of 0 is accepted, so a glyph that only advances the pen, such as a
      // space, is kept.
      if (!number(line, "id", id) || id < 0 || !number(line, "x", x) || !number(line, "y", y) ||
          !number(line, "width", w) || !number(line, "height", h) || w < 0 || h < 0)
        continue;
      number(line, "xoffset", glyph.xOffset);
      number(line, "yoffset", glyph.yOffset);
      number(line, "xadvance", glyph.xAdvance);
      number(line, "page", page);
      glyph.rect = {x, y, w, h};
      glyph.page = static_cast<int>(page);
      font->glyphs[static_cast<uint32_t>(id)] = glyph;
    } else if (startsWith(line, "kerning")) {
      float first = 0, second = 0, amount = 0;
      if (number(line, "first", first) && number(line, "second", second) && number(line, "amount", amount) &&
          first >= 0 && second >= 0)
        font->kerning[{static_cast<uint32_t>(first), static_cast<uint32_t>(second)}] = amount;
    }
  }
  if (!common || font->glyphs.empty() || font->pages.empty()) {
    log(LogLevel::Warning, "bitmap font \"%s\": no common line, page or glyphs", source.c_str());
    return nullptr;
  }
  return font;
}

// The returned pointer stays valid until clearLoaded. A name that resolves to no path is not
// stored, so a later call looks for it again.
const BitmapFont* BitmapFont::load(const std::string& name) {
  std::string path = SearchPaths::instance().fullPathFor(name);
  if (path.empty()) {
    logOnce(LogLevel::Warning, "bitmap font:" + name, "bitmap font \"%s\" not found", name.c_str());
    return nullptr;
  }
  auto& fonts = loaded();
  if (auto it = fonts.find(path); it != fonts.end()) return it->second.get();
  std::unique_ptr<BitmapFont> font;
  if (std::optional<std::string> text = Files::readText(path)) {
    // Page names follow the asset name, not the resolved path: "fonts/a.fnt" gives the folder
    // "fonts/".
    size_t slash = name.find_last_of('/');
    font = parse(*text, slash == std::string::npos ? std::string() : name.substr(0, slash + 1), name);
  }
  const BitmapFont* result = font.get();
  fonts.emplace(path, std::move(font));  // a bad file is remembered too, so it is read and logged once
  return result;
}

// Ends the life of every font handed out by load, and forgets failed files so that they are tried
// again.
void BitmapFont::clearLoaded() {
  loaded().clear();
}

std::vector<uint32_t> decodeUtf8(std::string_view text) {
  std::vector<uint32_t> codes;
  codes.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    auto byte = static_cast<unsigned char>(text[i]);
    int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
    // A character cut off by the end of the text, or with a wrong continuation byte, yields only
    // its first byte; decoding resumes at the very next one.
    bool whole = length > 0 && i + length <= text.size();
    for (int k = 1; whole && k < length; ++k) whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    if (!whole) {
      codes.push_back(byte);
      ++i;
      continue;
    }
    // The mask drops the length bits of the lead byte, then each further byte adds six bits: E2 82
    // AC gives 2, then 0x82, then 0x20AC.
    uint32_t code = length == 1 ? byte : byte & (0x7F >> length);
    for (int k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    codes.push_back(code);
    i += length;
  }
  return codes;
}

}  // namespace engine
