#pragma once

#include <string>

namespace engine {

// A system library opened at run time instead of linked, for one most sessions never need. It stays
// open until the process ends, so the functions found in it stay valid.
class SharedLibrary {
 public:
  // Opens `file`; `label` names the library in error messages.
  SharedLibrary(const char* file, const char* label);

  // Points `function` at the library's `name`, or at nothing if the library or the name is missing.
  template <typename Function>
  void find(const char* name, Function& function) {
    function = reinterpret_cast<Function>(symbol(name));
  }

  // Empty while the library is open and every function asked for was found; otherwise the first
  // reason why not.
  const std::string& error() const { return error_; }

 private:
  void* symbol(const char* name);

  void* handle_ = nullptr;
  std::string label_;
  std::string error_;
};

}  // namespace engine
