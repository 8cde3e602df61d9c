#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/java/JavaTypes.h"

namespace engine {

// The Java types a call can pass or return.
enum class JavaKind { Void, Int, Long, Bool, String };

struct JavaSignature {
  std::vector<JavaKind> parameters;
  JavaKind result = JavaKind::Void;

  // Empty for a malformed signature or one with types we do not pass (arrays, other classes,
  // floating point); those methods are never called.
  static std::optional<JavaSignature> parse(std::string_view signature);

  bool accepts(std::span<const JavaArg> args) const;
  // Whether the value is of the result kind (monostate for void).
  bool returns(const JavaValue& value) const;
};

const char* javaKindName(JavaKind kind);

}  // namespace engine
