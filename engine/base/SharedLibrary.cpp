/*
 * Opens a shared library at construction and looks up symbols in it, keeping failures as text
 * instead of throwing.
 */
#include "engine/base/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* file, const char* label) : label_(label) {
  handle_ = dlopen(file, RTLD_NOW | RTLD_LOCAL);
  if (handle_) return;
  const char* why = dlerror();
  error_ = std::string("cannot open ") + file + (why ? std::string(": ") + why : "");
}

void* SharedLibrary::symbol(const char* name) {
  if (!handle_) return nullptr;
  void* found = dlsym(handle_, name);
  // Keeps the first error, so later missing symbols don't overwrite it.
  if (!found && error_.empty()) error_ = label_ + " lacks " + name;
  return found;
}

}  // namespace engine
