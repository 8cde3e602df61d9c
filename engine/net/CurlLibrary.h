#pragma once

#include <curl/curl.h>

#include <string>

namespace engine {

// libcurl, opened the first time a request is sent rather than at start: it and the libraries it
// brings (TLS, Kerberos, LDAP and more) take about 5 MiB of resident memory, and most sessions never
// fetch anything.
struct CurlLibrary {
  decltype(&curl_global_init) globalInit = nullptr;
  decltype(&curl_global_cleanup) globalCleanup = nullptr;
  decltype(&curl_easy_init) easyInit = nullptr;
  decltype(&curl_easy_setopt) easySetopt = nullptr;
  decltype(&curl_easy_perform) easyPerform = nullptr;
  decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
  decltype(&curl_easy_strerror) easyStrerror = nullptr;
  decltype(&curl_easy_cleanup) easyCleanup = nullptr;

  // Empty when the library was opened and every function found; otherwise why not.
  std::string error;

  // Opened once, on the first call; kept open until the process ends.
  static const CurlLibrary& get();
};

}  // namespace engine
