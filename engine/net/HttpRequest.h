#pragma once

#include <functional>
#include <string>

namespace engine {

struct HttpResponse {
  std::string tag;     // the request's
  int statusCode = 0;  // 0 when no reply arrived
  std::string body;
  std::string error;  // why no reply arrived (refused, timed out, bad address); empty otherwise

  bool succeeded() const { return error.empty() && statusCode >= 200 && statusCode < 300; }
};

// One GET; the query goes in the address.
struct HttpRequest {
  std::string url;
  std::string tag;  // handed back in the response, so one callback can tell requests apart
  double timeoutSeconds = 10;
  std::function<void(const HttpResponse&)> onResponse;
};

}  // namespace engine
