/*
 * Turns a JNI signature text into a list of parameter kinds and a result kind, then compares these
 * with the values that a call passes and gets back. parse() eats the text from the front, one type
 * at a time, through takeType(). accepts() and returns() map the active variant alternative to a
 * kind by its index, so their tables depend on the order of the alternatives in JavaArg and
 * JavaValue.
 */
#include "engine/java/JavaSignature.h"

namespace engine {
namespace {

constexpr std::string_view kStringType = "Ljava/lang/String;";

// Reads one type at the front of `text` and drops it; empty for a type we do not pass.
std::optional<JavaKind> takeType(std::string_view& text, bool allowVoid) {
  if (text.empty()) return std::nullopt;
  JavaKind kind;
  size_t length = 1;
  switch (text.front()) {
    case 'V':
      if (!allowVoid) return std::nullopt;
      kind = JavaKind::Void;
      break;
    case 'I':
      kind = JavaKind::Int;
      break;
    case 'J':
      kind = JavaKind::Long;
      break;
    case 'Z':
      kind = JavaKind::Bool;
      break;
    case 'L':
      if (!text.starts_with(kStringType)) return std::nullopt;
      kind = JavaKind::String;
      length = kStringType.size();
      break;
    default:
      return std::nullopt;
  }
  text.remove_prefix(length);
  return kind;
}

// The table follows the order of JavaArg's alternatives: an int64_t has index 1 and gives Long. A
// change to the variant needs the same change here.
JavaKind kindOf(const JavaArg& arg) {
  static constexpr JavaKind kinds[] = {JavaKind::Int, JavaKind::Long, JavaKind::Bool, JavaKind::String};
  return kinds[arg.index()];
}

}  // namespace

// For "(ILjava/lang/String;)V" the loop takes Int and String, stops at the bracket, and V becomes
// the result. A text that ends early, such as "(I", fails in takeType() on the empty rest, so the
// loop cannot run on.
std::optional<JavaSignature> JavaSignature::parse(std::string_view text) {
  if (!text.starts_with('(')) return std::nullopt;
  text.remove_prefix(1);
  JavaSignature signature;
  while (!text.starts_with(')')) {
    std::optional<JavaKind> kind = takeType(text, false);
    if (!kind) return std::nullopt;
    signature.parameters.push_back(*kind);
  }
  text.remove_prefix(1);
  std::optional<JavaKind> result = takeType(text, true);
  // Anything left after the result type, as in "()VI", makes the whole signature malformed.
  if (!result || !text.empty()) return std::nullopt;
  signature.result = *result;
  return signature;
}

bool JavaSignature::accepts(std::span<const JavaArg> args) const {
  if (args.size() != parameters.size()) return false;
  for (size_t i = 0; i < args.size(); ++i)
    if (kindOf(args[i]) != parameters[i]) return false;
  return true;
}

bool JavaSignature::returns(const JavaValue& value) const {
  // Unlike in kindOf(), index 0 is monostate here, which shifts the other kinds up by one.
  static constexpr JavaKind kinds[] = {JavaKind::Void, JavaKind::Int, JavaKind::Long, JavaKind::Bool, JavaKind::String};
  return kinds[value.index()] == result;
}

const char* javaKindName(JavaKind kind) {
  switch (kind) {
    case JavaKind::Void:
      return "void";
    case JavaKind::Int:
      return "int";
    case JavaKind::Long:
      return "long";
    case JavaKind::Bool:
      return "boolean";
    case JavaKind::String:
      return "String";
  }
  return "?";
}

}  // namespace engine
