/*
 * Carries out the checked calls on a real Java VM. invoke() gets the thread's environment, opens a
 * local frame and passes on to call(), which finds the class and method, converts the arguments,
 * makes the call and converts the result. Most JNI functions must not be called while an exception
 * is pending, so the code clears or reports one before it goes on. The class loader kept by
 * useClassLoaderOf() is shared by all later class lookups.
 */
#include "engine/java/jni/JniCalls.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/base/Log.h"
#include "engine/java/Utf16.h"

namespace engine {
namespace {

// Detaches the threads we attached when they end, so the VM does not keep them.
struct ThreadAttachment {
  // Set only by environment() after it attached the thread itself. On a thread that was already
  // attached it stays null, so that thread is not detached here.
  JavaVM* vm = nullptr;
  ~ThreadAttachment() {
    if (vm) vm->DetachCurrentThread();
  }
};
thread_local ThreadAttachment attachment;

// Local references live in a frame of their own for one call; popping it releases them all.
class LocalFrame {
 public:
  LocalFrame(JNIEnv* env, jint capacity) : env_(env), pushed_(env->PushLocalFrame(capacity) == 0) {}
  ~LocalFrame() {
    // Pops only a frame that was really pushed; otherwise a frame belonging to the caller would be
    // released. Passing null means that no reference outlives the frame, so results must be copied
    // to C++ values before it ends.
    if (pushed_) env_->PopLocalFrame(nullptr);
  }
  bool pushed() const { return pushed_; }

 private:
  JNIEnv* env_;
  bool pushed_;
};

jstring newString(JNIEnv* env, std::string_view text) {
  // NewString takes counted UTF-16, while NewStringUTF would expect JNI's modified UTF-8, which
  // ends at a NUL byte and writes characters outside the basic plane differently.
  std::u16string units = utf8ToUtf16(text);
  return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

// The text of a Java string; a null string reads as the empty text. Null on failure.
std::optional<std::string> readString(JNIEnv* env, jstring string) {
  if (!string) return std::string();
  // The length counts UTF-16 units and is passed on explicitly, as the characters need not end in
  // a NUL.
  jsize length = env->GetStringLength(string);
  const jchar* chars = env->GetStringChars(string, nullptr);
  if (!chars) return std::nullopt;
  std::string text = utf16ToUtf8(std::u16string_view(reinterpret_cast<const char16_t*>(chars), length));
  env->ReleaseStringChars(string, chars);
  return text;
}

// Logs and clears a pending exception; false when there was none.
bool reportException(JNIEnv* env, const JavaMethod& method) {
  if (!env->ExceptionCheck()) return false;
  // The order matters: the exception is fetched while it is still pending, then cleared, because
  // the lookups and the toString() call below are not allowed with one pending.
  jthrowable thrown = env->ExceptionOccurred();
  env->ExceptionClear();
  std::string description = "an exception";
  jclass throwable = env->FindClass("java/lang/Throwable");
  jmethodID toString = throwable ? env->GetMethodID(throwable, "toString", "()Ljava/lang/String;") : nullptr;
  if (toString) {
    auto text = static_cast<jstring>(env->CallObjectMethod(thrown, toString));
    if (!env->ExceptionCheck()) description = readString(env, text).value_or(description);
  }
  // Drops whatever the lookups or toString() itself raised; the log line then keeps the general
  // description.
  env->ExceptionClear();
  log(LogLevel::Error, "java: %s.%s threw %s", method.className.c_str(), method.name.c_str(), description.c_str());
  return true;
}

// Lookup failures raise an exception too; they are the caller's to report, not a Java fault.
void clearQuietly(JNIEnv* env) {
  if (env->ExceptionCheck()) env->ExceptionClear();
}

}  // namespace

JniCalls::~JniCalls() {
  if (!classLoader_) return;
  // A global reference can be deleted from any attached thread, so the destructor need not run on
  // the thread that made it.
  if (JNIEnv* env = environment()) env->DeleteGlobalRef(classLoader_);
}

JNIEnv* JniCalls::environment() {
  JNIEnv* env = nullptr;
  // GetEnv succeeds for Java threads and for threads attached earlier, so attaching happens only
  // on the first call of a detached thread. Any other state counts as a refusal.
  jint state = vm_->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
  if (state == JNI_OK) return env;
  if (state != JNI_EDETACHED || vm_->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
    logOnce(LogLevel::Error, "java:attach", "java: this thread cannot be attached to the Java VM");
    return nullptr;
  }
  attachment.vm = vm_;
  return env;
}

bool JniCalls::useClassLoaderOf(const std::string& anchorClass) {
  JNIEnv* env = environment();
  if (!env) return false;
  LocalFrame frame(env, 8);
  jobject loader = nullptr;
  jmethodID loadClass = nullptr;
  // Each step stops at the first failure, so no call is made with an exception pending.
  if (frame.pushed()) {
    jclass anchor = env->FindClass(anchorClass.c_str());
    jclass classClass = anchor ? env->GetObjectClass(anchor) : nullptr;
    jmethodID getLoader =
        classClass ? env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;") : nullptr;
    // The loader may come back null without an exception, as it does for classes of the boot
    // loader; that also ends in the failure branch below.
    loader = getLoader ? env->CallObjectMethod(anchor, getLoader) : nullptr;
    jclass loaderClass = loader && !env->ExceptionCheck() ? env->GetObjectClass(loader) : nullptr;
    loadClass =
        loaderClass ? env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;") : nullptr;
  }
  if (!loadClass) {
    clearQuietly(env);
    log(LogLevel::Error, "java: no class loader found through %s", anchorClass.c_str());
    return false;
  }
  // The old loader is let go only once a new one has been found, so a failed lookup leaves the
  // earlier setting in force.
  if (classLoader_) env->DeleteGlobalRef(classLoader_);
  // The local reference dies with the frame on return, hence the global one. It also keeps the
  // loader's class loaded, which the stored method ID needs to stay valid.
  classLoader_ = env->NewGlobalRef(loader);
  loadClass_ = loadClass;
  return classLoader_ != nullptr;
}

jclass JniCalls::findClass(JNIEnv* env, const std::string& name) {
  if (!classLoader_) {
    jclass found = env->FindClass(name.c_str());
    clearQuietly(env);
    return found;
  }
  std::string dotted = name;
  // loadClass() wants the dotted name, FindClass the slash form: com/example/Main becomes
  // com.example.Main.
  std::replace(dotted.begin(), dotted.end(), '/', '.');
  jstring javaName = newString(env, dotted);
  jobject found = javaName ? env->CallObjectMethod(classLoader_, loadClass_, javaName) : nullptr;
  // Covers both a failed newString() and the exception loadClass() throws for an unknown class;
  // either way the caller reports a missing method.
  if (env->ExceptionCheck()) {
    env->ExceptionClear();
    return nullptr;
  }
  return static_cast<jclass>(found);
}

JavaResult<JavaValue> JniCalls::invoke(const JavaMethod& method, const JavaSignature& signature,
                                       std::span<const JavaArg> args) {
  JNIEnv* env = environment();
  if (!env) return {JavaStatus::MethodMissing};
  // Room for one string per argument plus the class, the result and the references used while
  // reporting an exception.
  LocalFrame frame(env, static_cast<jint>(8 + args.size()));
  if (!frame.pushed()) {
    reportException(env, method);
    return {JavaStatus::Threw};
  }
  return call(env, method, signature, args);
}

JavaResult<JavaValue> JniCalls::call(JNIEnv* env, const JavaMethod& method, const JavaSignature& signature,
                                     std::span<const JavaArg> args) {
  jclass target = findClass(env, method.className);
  if (!target) return {JavaStatus::MethodMissing};
  // This lookup also initializes the class, so an exception from its static initializer is cleared
  // below and reported as MethodMissing, not as Threw.
  jmethodID id = env->GetStaticMethodID(target, method.name.c_str(), method.signature.c_str());
  if (!id) {
    clearQuietly(env);
    return {JavaStatus::MethodMissing};
  }

  // A jvalue is a union without a tag, and the VM reads each one as the signature says. The match
  // that checkedCall() has already made between arguments and signature is what makes the right
  // member be read.
  std::vector<jvalue> values(args.size());
  for (size_t i = 0; i < args.size(); ++i) {
    const JavaArg& arg = args[i];
    if (auto* number = std::get_if<int32_t>(&arg)) {
      values[i].i = *number;
    } else if (auto* wide = std::get_if<int64_t>(&arg)) {
      values[i].j = *wide;
    } else if (auto* flag = std::get_if<bool>(&arg)) {
      values[i].z = *flag ? JNI_TRUE : JNI_FALSE;
    } else {
      values[i].l = newString(env, std::get<std::string>(arg));
      // Checked for each string, since neither the next newString() nor the call itself may start
      // with an exception pending.
      if (reportException(env, method)) return {JavaStatus::Threw};
    }
  }

  // Starts as monostate, which is the proper answer for a void method, so that case assigns
  // nothing.
  JavaValue result;
  switch (signature.result) {
    case JavaKind::Void:
      env->CallStaticVoidMethodA(target, id, values.data());
      break;
    case JavaKind::Int:
      result = static_cast<int32_t>(env->CallStaticIntMethodA(target, id, values.data()));
      break;
    case JavaKind::Long:
      result = static_cast<int64_t>(env->CallStaticLongMethodA(target, id, values.data()));
      break;
    case JavaKind::Bool:
      result = env->CallStaticBooleanMethodA(target, id, values.data()) != JNI_FALSE;
      break;
    case JavaKind::String: {
      auto string = static_cast<jstring>(env->CallStaticObjectMethodA(target, id, values.data()));
      // A method that threw has no usable return value, so this check must come before the string
      // is read.
      if (reportException(env, method)) return {JavaStatus::Threw};
      std::optional<std::string> text = readString(env, string);
      // The result stays monostate: a pending exception becomes Threw below, and without one
      // checkedCall() rejects the value because it is not a String.
      if (!text) break;
      result = std::move(*text);
      break;
    }
  }
  if (reportException(env, method)) return {JavaStatus::Threw};
  return {JavaStatus::Ok, std::move(result)};
}

}  // namespace engine
