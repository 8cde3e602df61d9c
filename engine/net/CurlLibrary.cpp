#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

namespace engine {
namespace {

// libcurl's interface number has been 4 since 2006.
constexpr const char* kLibraryName = "libcurl.so.4";

template <typename Function>
void find(void* library, const char* name, Function& function, std::string& error) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (!function && error.empty()) error = std::string("libcurl lacks ") + name;
}

CurlLibrary open() {
  CurlLibrary curl;
  void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    const char* why = dlerror();
    curl.error = std::string("cannot open ") + kLibraryName + (why ? std::string(": ") + why : "");
    return curl;
  }
  find(library, "curl_global_init", curl.globalInit, curl.error);
  find(library, "curl_global_cleanup", curl.globalCleanup, curl.error);
  find(library, "curl_easy_init", curl.easyInit, curl.error);
  find(library, "curl_easy_setopt", curl.easySetopt, curl.error);
  find(library, "curl_easy_perform", curl.easyPerform, curl.error);
  find(library, "curl_easy_getinfo", curl.easyGetinfo, curl.error);
  find(library, "curl_easy_strerror", curl.easyStrerror, curl.error);
  find(library, "curl_easy_cleanup", curl.easyCleanup, curl.error);
  return curl;
}

}  // namespace

const CurlLibrary& CurlLibrary::get() {
  static const CurlLibrary curl = open();
  return curl;
}

}  // namespace engine
