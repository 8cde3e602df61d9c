/*
 * Turns XML property lists into Value trees and back. Reading parses the text with pugixml,
 * unwraps the plist element in readDocument, and lets Reader descend through dictionaries and
 * arrays; the first problem abandons the whole tree, so callers get no partial result. The entry
 * points that promise a dictionary pass that result through rootDictionary. Writing walks the tree
 * the same way and appends to one string.
 */
#include "engine/io/PropertyList.h"

#include <cstring>
#include <pugixml.hpp>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "engine/io/NumberText.h"
#include "engine/io/SearchPaths.h"
#include "engine/io/XmlText.h"

namespace engine {
namespace {

// Counts elements only, since comments are children too; the result just sizes the containers in
// advance.
size_t elementCount(const pugi::xml_node& node) {
  size_t count = 0;
  for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
    count += child.type() == pugi::node_element;
  return count;
}

// The first problem found; reading stops there.
struct Reader {
  // Stays empty until something fails; readDocument puts it in the log line.
  std::string problem;

  // Returns the empty result, so that a caller can report and give up in one statement.
  std::optional<Value> fail(const std::string& what) {
    if (problem.empty()) problem = what;
    return std::nullopt;
  }

  // The root has depth 0 and each array or dictionary adds one, so a value at depth 256 is read
  // and one at 257 is refused.
  std::optional<Value> read(const pugi::xml_node& node, int depth) {
    if (depth > kPropertyListMaxDepth) return fail("nested too deeply");
    const char* name = node.name();
    if (std::strcmp(name, "dict") == 0) return readDictionary(node, depth);
    if (std::strcmp(name, "array") == 0) return readArray(node, depth);
    // The content of data is kept as written, without decoding it.
    if (std::strcmp(name, "string") == 0 || std::strcmp(name, "date") == 0 || std::strcmp(name, "data") == 0)
      return Value(node.text().get());
    if (std::strcmp(name, "true") == 0) return Value(true);
    if (std::strcmp(name, "false") == 0) return Value(false);
    if (std::strcmp(name, "integer") == 0) {
      // The strict parser makes "12px" an error here, although Value::asInt would read the same
      // text in a string as 12.
      if (auto number = parseWholeInteger(node.text().get())) return Value(*number);
      return fail(format("bad integer \"%.40s\"", node.text().get()));
    }
    if (std::strcmp(name, "real") == 0) {
      if (auto number = parseWholeNumber(node.text().get())) return Value(*number);
      return fail(format("bad real \"%.40s\"", node.text().get()));
    }
    return fail(format("unknown element <%.40s>", name));
  }

  std::optional<Value> readDictionary(const pugi::xml_node& node, int depth) {
    Value::Map map;
    // Keys and values alternate, so six child elements make three entries.
    map.reserve(elementCount(node) / 2);
    // Not null while a key waits for its value. It points into the document, which outlives the
    // reading; an empty key element gives "" rather than null and so still counts as a key.
    const char* key = nullptr;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) continue;
      if (!key) {
        if (std::strcmp(child.name(), "key") != 0) return fail(format("<%.40s> where a key belongs", child.name()));
        key = child.text().get();
        continue;
      }
      std::optional<Value> value = read(child, depth + 1);
      if (!value) return std::nullopt;
      // A repeated key is appended as well, keeping the file's entries and order; lookups then
      // find the first.
      map.append(key, std::move(*value));
      key = nullptr;
    }
    // Reached when the last key has no element after it.
    if (key) return fail(format("key \"%.40s\" without a value", key));
    return Value(std::move(map));
  }

  std::optional<Value> readArray(const pugi::xml_node& node, int depth) {
    Value::Vector vector;
    vector.reserve(elementCount(node));
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) continue;
      std::optional<Value> value = read(child, depth + 1);
      if (!value) return std::nullopt;
      vector.push_back(std::move(*value));
    }
    return Value(std::move(vector));
  }
};

void writeIndent(std::string& out, int depth) {
  out.append(static_cast<size_t>(depth), '\t');
}

// Leaves the indent to the caller, because the element may already stand on an indented line. The
// line break comes after the closing tag and so stays out of the text.
void writeElement(std::string& out, const char* name, std::string_view text) {
  out += '<';
  out += name;
  out += '>';
  appendEscapedXml(out, text);
  out += "</";
  out += name;
  out += ">\n";
}

// Indents its own first line, and a container indents its closing tag to the same depth. Callers
// must therefore start at the beginning of a line.
void writeValue(std::string& out, const Value& value, int depth) {
  writeIndent(out, depth);
  switch (value.type()) {
    case Value::Type::Null:
      // Reads back as an empty string, not as null.
      out += "<string></string>\n";
      break;
    case Value::Type::Boolean:
      out += value.asBool() ? "<true/>\n" : "<false/>\n";
      break;
    case Value::Type::Integer:
      writeElement(out, "integer", value.asString());
      break;
    case Value::Type::Real:
      // 2.0 is written as "2"; the element's name is what keeps it a real number when read back.
      writeElement(out, "real", value.asString());
      break;
    case Value::Type::String:
      writeElement(out, "string", value.asString());
      break;
    case Value::Type::Array:
      if (value.asVector().empty()) {
        out += "<array/>\n";
        break;
      }
      out += "<array>\n";
      for (const Value& element : value.asVector()) writeValue(out, element, depth + 1);
      writeIndent(out, depth);
      out += "</array>\n";
      break;
    case Value::Type::Dictionary:
      if (value.asMap().empty()) {
        out += "<dict/>\n";
        break;
      }
      out += "<dict>\n";
      for (const auto& [key, element] : value.asMap()) {
        writeIndent(out, depth + 1);
        writeElement(out, "key", key);
        writeValue(out, element, depth + 1);
      }
      writeIndent(out, depth);
      out += "</dict>\n";
      break;
  }
}

// Reads a parsed document; `source` names it in the log line.
std::optional<Value> readDocument(const pugi::xml_document& document, const pugi::xml_parse_result& parsed,
                                  std::string_view source) {
  if (!parsed) {
    log(LogLevel::Warning, "property list %.*s is not readable XML: %s at byte %lld", static_cast<int>(source.size()),
        source.data(), parsed.description(), static_cast<long long>(parsed.offset));
    return std::nullopt;
  }
  pugi::xml_node root = document.document_element();
  // Any other root element is handed to the reader as it is, which is how a bare dictionary is
  // accepted.
  if (std::strcmp(root.name(), "plist") == 0) {
    pugi::xml_node inner = root.find_child([](const pugi::xml_node& n) { return n.type() == pugi::node_element; });
    // A plist with no element inside counts as an empty dictionary, not as malformed.
    if (!inner) return Value(Value::Map());
    root = inner;
  }
  Reader reader;
  std::optional<Value> value = reader.read(root, 0);
  if (!value)
    log(LogLevel::Warning, "property list %.*s is malformed: %s", static_cast<int>(source.size()), source.data(),
        reader.problem.c_str());
  return value;
}

Value::Map rootDictionary(std::optional<Value> value, std::string_view source) {
  // readDocument has already logged why there is no value, so nothing more is said here.
  if (!value) return {};
  if (value->type() != Value::Type::Dictionary) {
    log(LogLevel::Warning, "property list %.*s holds no dictionary", static_cast<int>(source.size()), source.data());
    return {};
  }
  return value->takeMap();
}

// Keeps blanks that are the sole content of an element, so a string holding one space survives,
// while the indentation between elements is still dropped.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_ws_pcdata_single;

}  // namespace

std::optional<Value> parsePropertyList(std::string_view xml, std::string_view source) {
  pugi::xml_document document;
  // load_buffer works on its own copy, so the caller's text stays unchanged.
  pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size(), kParseOptions);
  return readDocument(document, parsed, source);
}

Value::Map readPropertyList(std::string_view xml, std::string_view source) {
  return rootDictionary(parsePropertyList(xml, source), source);
}

Value::Map readPropertyListFile(const std::string& name) {
  std::string path = SearchPaths::instance().fullPathFor(name);
  if (path.empty()) {
    // Some dictionaries are polled, so a missing one is named once.
    logOnce(LogLevel::Warning, "plist-missing:" + name, "property list %s not found", name.c_str());
    return {};
  }
  std::optional<std::string> text = Files::readText(path);
  if (!text) return {};
  // The text is ours, so the parser may work in it rather than on a copy.
  pugi::xml_document document;
  // The nodes point into text, so it must outlive document; being declared first, it is destroyed
  // last. The values copy their strings and depend on neither.
  pugi::xml_parse_result parsed = document.load_buffer_inplace(text->data(), text->size(), kParseOptions);
  return rootDictionary(readDocument(document, parsed, name), name);
}

std::string writePropertyList(const Value& root) {
  std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n";
  writeValue(out, root, 0);
  out += "</plist>\n";
  return out;
}

bool writePropertyListFile(const std::string& path, const Value& root) {
  // The full text is built in memory before the path is touched.
  return Files::writeAtomic(path, writePropertyList(root));
}

}  // namespace engine
