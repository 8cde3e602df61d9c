#pragma once

// Starts one Java VM per test process (a VM cannot start again once it ends) and collects what it
// prints, so a test can see that no call broke a JNI rule (-Xcheck:jni names them "JNI").
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

// Set once the VM starts; the leak checker faults on the VM's threads and heap at exit, so a test
// file's __lsan_is_turned_off returns it.
inline std::atomic<bool> jvmStarted{false};

inline std::mutex& vmOutputMutex() {
  static std::mutex mutex;
  return mutex;
}

inline std::string& vmOutput() {
  static std::string output;
  return output;
}

inline jint JNICALL captureVmOutput(FILE*, const char* format, va_list args) {
  char line[1024];
  int length = vsnprintf(line, sizeof line, format, args);
  std::lock_guard lock(vmOutputMutex());
  vmOutput() += line;
  return length;
}

inline std::string takeVmOutput() {
  std::lock_guard lock(vmOutputMutex());
  return std::exchange(vmOutput(), {});
}

// The VM of this process, started on first use from libjvm with the given -D options; null (and a
// test failure) when it cannot start.
inline JavaVM* startTestJvm(const char* jvmLibrary, const std::vector<std::string>& properties) {
  static JavaVM* vm = [&]() -> JavaVM* {
    void* library = dlopen(jvmLibrary, RTLD_NOW | RTLD_GLOBAL);
    if (!library) {
      ADD_FAILURE() << "cannot load " << jvmLibrary << ": " << dlerror();
      return nullptr;
    }
    using CreateVm = jint(JNICALL*)(JavaVM**, void**, void*);
    auto create = reinterpret_cast<CreateVm>(dlsym(library, "JNI_CreateJavaVM"));
    std::vector<JavaVMOption> options;
    for (const std::string& property : properties) options.push_back({const_cast<char*>(property.c_str()), nullptr});
    options.push_back({const_cast<char*>("-Xcheck:jni"), nullptr});
    options.push_back({const_cast<char*>("-Xrs"), nullptr});
    options.push_back({const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&captureVmOutput)});
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(options.size());
    args.options = options.data();
    JavaVM* created = nullptr;
    JNIEnv* env = nullptr;
    jvmStarted = true;
    if (!create || create(&created, reinterpret_cast<void**>(&env), &args) != JNI_OK) {
      ADD_FAILURE() << "the Java VM did not start";
      return nullptr;
    }
    return created;
  }();
  return vm;
}

}  // namespace testing_support
