#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// A static Java method: the class in slash form ("com/example/Main"), the method name and the JNI
// type signature ("(ILjava/lang/String;)V").
struct JavaMethod {
  std::string className;
  std::string name;
  std::string signature;

  bool operator==(const JavaMethod&) const = default;
};

// What a call passes: Java int, long, boolean or String (UTF-8 text, NUL bytes allowed).
using JavaArg = std::variant<int32_t, int64_t, bool, std::string>;
// What a method gives back; monostate for void.
using JavaValue = std::variant<std::monostate, int32_t, int64_t, bool, std::string>;

enum class JavaStatus {
  Ok,
  MethodMissing,  // no such class, or no static method of that name and signature
  Threw,          // the method threw; the exception was logged and cleared
  BadCall,        // the signature names types we cannot pass, or the arguments do not match it
};

template <typename T>
struct JavaResult {
  JavaStatus status = JavaStatus::MethodMissing;
  T value{};

  bool ok() const { return status == JavaStatus::Ok; }
  // The caller's own fail value stands in for every kind of failure.
  T valueOr(T fail) const { return ok() ? value : fail; }
};

}  // namespace engine
