#include "engine/store/StoreFile.h"

#include <strings.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/io/NumberText.h"
#include "engine/io/XmlText.h"

namespace engine {
namespace {

constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

struct KindName {
  StoreEntry::Kind kind;
  const char* name;
};

constexpr KindName kKindNames[] = {
    {StoreEntry::Kind::String, "string"}, {StoreEntry::Kind::Int, "int"},         {StoreEntry::Kind::Long, "long"},
    {StoreEntry::Kind::Float, "float"},   {StoreEntry::Kind::Boolean, "boolean"}, {StoreEntry::Kind::StringSet, "set"},
    {StoreEntry::Kind::Null, "null"},
};

const char* nameOf(StoreEntry::Kind kind) {
  for (const KindName& known : kKindNames)
    if (known.kind == kind) return known.name;
  return "string";
}

const KindName* kindNamed(const char* name) {
  for (const KindName& known : kKindNames)
    if (std::strcmp(known.name, name) == 0) return &known;
  return nullptr;
}

bool isTrue(const char* text) {
  // Any other text reads as false, as on the phone.
  return strcasecmp(text, "true") == 0;
}

// The phone writes non-finite floats in its own spelling.
std::optional<float> parseFloatText(const char* text) {
  if (std::strcmp(text, "NaN") == 0) return std::numeric_limits<float>::quiet_NaN();
  if (std::strcmp(text, "Infinity") == 0) return std::numeric_limits<float>::infinity();
  if (std::strcmp(text, "-Infinity") == 0) return -std::numeric_limits<float>::infinity();
  std::optional<double> number = parseWholeNumber(text);
  if (!number) return std::nullopt;
  // Every NaN is written back as "NaN", so keep only the one NaN that spelling reads as.
  if (std::isnan(*number)) return std::numeric_limits<float>::quiet_NaN();
  return narrowToFloat(*number);
}

std::string floatText(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return formatNumber(value);
}

// The length of the well-formed UTF-8 sequence at the start of text (no overlong forms, no
// surrogates, nothing above U+10FFFF), or 0.
size_t utf8SequenceLength(std::string_view text) {
  const auto at = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = at(0);
  if (lead < 0x80) return 1;
  size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (text.size() < length || at(1) < low || at(1) > high) return 0;
  for (size_t i = 2; i < length; ++i)
    if ((at(i) & 0xC0) != 0x80) return 0;
  return length;
}

// Appends text escaped for XML with every byte that is not well-formed UTF-8 as U+FFFD, so that a
// strict reader still takes the file; counts the bytes replaced.
void appendValidXml(std::string& out, std::string_view text, size_t& replaced) {
  // Nearly every text is valid as it stands: it is escaped from where it lies, with no copy.
  size_t checked = 0;
  // Eight bytes at a time while they are all ASCII, which is valid whatever it holds.
  for (uint64_t word; checked + 8 <= text.size(); checked += 8) {
    std::memcpy(&word, text.data() + checked, 8);
    if (word & 0x8080808080808080u) break;
  }
  while (checked < text.size()) {
    const size_t length =
        static_cast<unsigned char>(text[checked]) < 0x80 ? 1 : utf8SequenceLength(text.substr(checked));
    if (length == 0) break;
    checked += length;
  }
  if (checked == text.size()) {
    appendEscapedXml(out, text);
    return;
  }
  std::string valid;
  for (size_t i = 0; i < text.size();) {
    const size_t length = utf8SequenceLength(text.substr(i));
    if (length == 0) {
      valid += "\xEF\xBF\xBD";
      ++replaced;
      ++i;
      continue;
    }
    valid.append(text, i, length);
    i += length;
  }
  appendEscapedXml(out, valid);
}

// Reads one entry element; false when its value cannot be read.
bool readEntry(const pugi::xml_node& node, StoreEntry::Kind kind, StoreEntry& entry) {
  entry.kind = kind;
  const char* value = node.attribute("value").value();
  switch (kind) {
    case StoreEntry::Kind::String:
      entry.text = node.text().get();
      return true;
    case StoreEntry::Kind::Boolean:
      entry.integer = isTrue(value) ? 1 : 0;
      return node.attribute("value");
    case StoreEntry::Kind::Float: {
      std::optional<float> number = parseFloatText(value);
      entry.number = number.value_or(0);
      return number.has_value();
    }
    case StoreEntry::Kind::Int:
    case StoreEntry::Kind::Long: {
      std::optional<int64_t> number = parseWholeInteger(value);
      bool fits = number && (kind == StoreEntry::Kind::Long || (*number >= std::numeric_limits<int32_t>::min() &&
                                                                *number <= std::numeric_limits<int32_t>::max()));
      entry.integer = fits ? *number : 0;
      return fits;
    }
    case StoreEntry::Kind::StringSet:
      for (pugi::xml_node item = node.first_child(); item; item = item.next_sibling()) {
        if (item.type() != pugi::node_element) continue;
        if (std::strcmp(item.name(), "string") != 0) return false;
        entry.items.emplace_back(item.text().get());
      }
      return true;
    case StoreEntry::Kind::Null:
      return true;
  }
  return false;
}

}  // namespace

bool StoreEntry::operator==(const StoreEntry& other) const {
  if (kind != other.kind) return false;
  switch (kind) {
    case Kind::String:
      return text == other.text;
    // Bitwise, so that a stored NaN equals itself.
    case Kind::Float:
      return std::memcmp(&number, &other.number, sizeof number) == 0;
    case Kind::StringSet:
      return items == other.items;
    case Kind::Null:
      return true;
    default:
      return integer == other.integer;
  }
}

namespace {

// Whether the text from an element's "<" on holds that element whole: the part up to its first
// "/>" or up to the end of its first closing tag reads as XML by itself.
bool startsWithWholeElement(std::string_view rest, std::string_view name) {
  constexpr size_t kNone = std::string_view::npos;
  const auto readsAlone = [&](size_t length) {
    pugi::xml_document alone;
    return length != kNone && alone.load_buffer(rest.data(), length, kParseOptions);
  };
  const size_t selfClosed = rest.find("/>");
  const size_t closing = rest.find("</" + std::string(name));
  const size_t closed = closing == kNone ? kNone : rest.find('>', closing);
  return readsAlone(selfClosed == kNone ? kNone : selfClosed + 2) || readsAlone(closed == kNone ? kNone : closed + 1);
}

}  // namespace

StoreFileContent parseStoreFile(std::string_view xml) {
  StoreFileContent content;
  // A raw NUL byte is not XML; what comes before it is read as a file cut short there.
  const size_t nul = xml.find('\0');
  if (nul != std::string_view::npos) {
    content.problem = format("holds a NUL byte at byte %zu", nul);
    xml = xml.substr(0, nul);
  }
  pugi::xml_document document;
  pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size(), kParseOptions);
  if (!parsed && content.problem.empty())
    content.problem =
        format("not readable XML (%s at byte %lld)", parsed.description(), static_cast<long long>(parsed.offset));
  pugi::xml_node root = document.document_element();
  if (std::strcmp(root.name(), "map") != 0) {
    if (content.problem.empty())
      content.problem = root ? format("root element is <%.40s>, not <map>", root.name()) : "no root element";
    return content;
  }
  for (pugi::xml_node node = root.first_child(); node; node = node.next_sibling()) {
    if (node.type() != pugi::node_element) continue;
    // The parser keeps what it read before the damage; the last entry it made may be cut.
    if (!parsed && !node.next_sibling()) {
      const std::ptrdiff_t name = node.offset_debug();  // where the name starts, just after the "<"
      if (name < 1 || static_cast<size_t>(name) > xml.size() ||
          !startsWithWholeElement(xml.substr(static_cast<size_t>(name) - 1), node.name()))
        break;
    }
    const KindName* kind = kindNamed(node.name());
    pugi::xml_attribute name = node.attribute("name");
    StoreEntry entry;
    if (!kind || !name || !readEntry(node, kind->kind, entry)) {
      if (content.problem.empty())
        content.problem = format("unreadable entry <%.40s name=\"%.40s\">", node.name(), name.value());
      ++content.unreadableEntries;
      if (name) content.unreadableKeys.emplace_back(name.value());
      continue;
    }
    auto [place, added] = content.entries.try_emplace(name.value(), std::move(entry));
    if (!added) {
      place->second = std::move(entry);
      content.repeatedKeys.emplace_back(name.value());
    }
  }
  return content;
}

const std::string_view kStoreFileHead = "<?xml version='1.0' encoding='utf-8' standalone='yes' ?>\n<map>\n";
const std::string_view kStoreFileTail = "</map>\n";

size_t appendStoreFileEntry(std::string& out, std::string_view key, const StoreEntry& entry) {
  size_t replaced = 0;
  out += "    <";
  out += nameOf(entry.kind);
  out += " name=\"";
  appendValidXml(out, key, replaced);
  out += '"';
  switch (entry.kind) {
    case StoreEntry::Kind::String:
      out += '>';
      appendValidXml(out, entry.text, replaced);
      out += "</string>\n";
      return replaced;
    case StoreEntry::Kind::Int:
    case StoreEntry::Kind::Long:
      out += " value=\"" + std::to_string(entry.integer) + '"';
      break;
    case StoreEntry::Kind::Float:
      out += " value=\"" + floatText(entry.number) + '"';
      break;
    case StoreEntry::Kind::Boolean:
      out += entry.integer ? " value=\"true\"" : " value=\"false\"";
      break;
    case StoreEntry::Kind::StringSet:
      if (entry.items.empty()) break;
      out += ">\n";
      for (const std::string& item : entry.items) {
        out += "        <string>";
        appendValidXml(out, item, replaced);
        out += "</string>\n";
      }
      out += "    </set>\n";
      return replaced;
    case StoreEntry::Kind::Null:
      break;
  }
  out += " />\n";
  return replaced;
}

void logInvalidUtf8Written(size_t replaced) {
  if (replaced > 0)
    logOnce(LogLevel::Warning, "store-invalid-utf8",
            "a store holds text that is not valid UTF-8: %zu bytes are written as U+FFFD", replaced);
}

std::string writeStoreFile(const StoreEntries& entries) {
  size_t replaced = 0;
  std::string out(kStoreFileHead);
  for (const auto& [key, entry] : entries) replaced += appendStoreFileEntry(out, key, entry);
  out += kStoreFileTail;
  logInvalidUtf8Written(replaced);
  return out;
}

}  // namespace engine
