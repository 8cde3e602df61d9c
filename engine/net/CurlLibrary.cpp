/*
 * Looks up libcurl's functions by name at run time and keeps them in one shared table, whose error
 * text callers check before using a pointer.
 */
#include "engine/net/CurlLibrary.h"

#include "engine/base/SharedLibrary.h"

namespace engine {
namespace {

// libcurl's interface number has been 4 since 2006.
constexpr const char* kLibraryName = "libcurl.so.4";

CurlLibrary open() {
  SharedLibrary library(kLibraryName, "libcurl");
  CurlLibrary curl;
  library.find("curl_global_init", curl.globalInit);
  library.find("curl_global_cleanup", curl.globalCleanup);
  library.find("curl_easy_init", curl.easyInit);
  library.find("curl_easy_setopt", curl.easySetopt);
  library.find("curl_easy_perform", curl.easyPerform);
  library.find("curl_easy_getinfo", curl.easyGetinfo);
  library.find("curl_easy_strerror", curl.easyStrerror);
  library.find("curl_easy_cleanup", curl.easyCleanup);
  // Read after the last lookup, so one error covers both the opening and the finds.
  curl.error = library.error();
  return curl;
}

}  // namespace

const CurlLibrary& CurlLibrary::get() {
  // A local static is initialised once even if two threads arrive together.
  static const CurlLibrary curl = open();
  return curl;
}

}  // namespace engine
