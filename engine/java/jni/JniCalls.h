#pragma once

#include <jni.h>

#include <span>
#include <string>

#include "engine/java/JavaCalls.h"

namespace engine {

// Static Java method calls through JNI on a running Java VM. Every call looks the class and the
// method up afresh, makes its Java strings from UTF-16 (so any text passes whole, NUL and
// characters outside the basic plane included), releases every local reference it made before it
// returns, and checks for a Java exception after each step: one that the method threw is logged,
// cleared and reported as Threw. Any thread may call; a native thread is attached to the VM on
// its first call and detached when it ends.
class JniCalls : public JavaCalls {
 public:
  explicit JniCalls(JavaVM* vm) : vm_(vm) {}
  ~JniCalls() override;
  JniCalls(const JniCalls&) = delete;
  JniCalls& operator=(const JniCalls&) = delete;

  // Finds classes through the class loader of `anchorClass` (the app's main class) from now on:
  // threads attached from native code see only the system classes through FindClass. Call it on
  // a thread that sees the anchor (the one that loaded the library). False when it cannot.
  bool useClassLoaderOf(const std::string& anchorClass);

  // The calling thread's environment, attaching the thread when needed; null if the VM refuses.
  JNIEnv* environment();

 protected:
  JavaResult<JavaValue> invoke(const JavaMethod& method, const JavaSignature& signature,
                               std::span<const JavaArg> args) override;

 private:
  jclass findClass(JNIEnv* env, const std::string& name);
  JavaResult<JavaValue> call(JNIEnv* env, const JavaMethod& method, const JavaSignature& signature,
                             std::span<const JavaArg> args);

  JavaVM* vm_;
  jobject classLoader_ = nullptr;  // a global reference
  jmethodID loadClass_ = nullptr;
};

}  // namespace engine
