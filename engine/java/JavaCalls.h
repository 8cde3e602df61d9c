#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>

#include "engine/java/JavaSignature.h"
#include "engine/java/JavaTypes.h"

namespace engine {

class JavaAnswers;

// Calls of static Java methods. Every call checks the signature against the call form and the
// arguments first and reports what went wrong in its status, so each caller can return its own
// fail value. A missing method is not logged here: the caller writes its own line for that.
class JavaCalls {
 public:
  virtual ~JavaCalls() = default;

  JavaStatus callVoid(const JavaMethod& method, std::initializer_list<JavaArg> args = {});
  JavaResult<int32_t> callInt(const JavaMethod& method, std::initializer_list<JavaArg> args = {});
  JavaResult<int64_t> callLong(const JavaMethod& method, std::initializer_list<JavaArg> args = {});
  JavaResult<bool> callBool(const JavaMethod& method, std::initializer_list<JavaArg> args = {});
  // A null Java string comes back as the empty text.
  JavaResult<std::string> callString(const JavaMethod& method, std::initializer_list<JavaArg> args = {});

  // What the game calls through: the desktop answers until the platform installs another
  // (the JNI calls on a phone, which attach the thread that calls). Any thread may call through it;
  // install() only before the game runs.
  static JavaCalls& current();
  // Null goes back to the desktop answers.
  static void install(std::unique_ptr<JavaCalls> calls);
  static JavaAnswers& desktopAnswers();

 protected:
  // One call whose arguments and result kind already match the signature.
  virtual JavaResult<JavaValue> invoke(const JavaMethod& method, const JavaSignature& signature,
                                       std::span<const JavaArg> args) = 0;

 private:
  template <typename T>
  JavaResult<T> checkedCall(const JavaMethod& method, JavaKind kind, std::span<const JavaArg> args);
};

}  // namespace engine
