#pragma once

#include <functional>
#include <string>

namespace engine {

// Why a request brought no reply the game can use.
enum class HttpFailure {
  None,          // a reply with a 2xx status
  NoConnection,  // refused, no such host, or an address that is not a web one
  TimedOut,
  Reset,        // the connection broke before the reply was whole
  TooLarge,     // a body larger than the client takes
  HeaderFlood,  // more header bytes than any reply needs
  Redirect,     // a 3xx reply: redirects are not followed
  ErrorStatus,  // any other status that is not 2xx
  BadReply,     // not a reply the client can read as HTTP
};

// "a redirect", "a reply larger than ...": the words a log line gives the failure.
const char* httpFailureText(HttpFailure failure);
// Whether the server answered at all: the reply came, but not in a form the game takes.
bool serverAnswered(HttpFailure failure);

struct HttpResponse {
  std::string tag;     // the request's
  int statusCode = 0;  // 0 when no reply arrived
  std::string body;
  HttpFailure failure = HttpFailure::None;
  std::string error;  // the transfer's own words when no reply arrived; empty otherwise

  bool succeeded() const { return failure == HttpFailure::None; }
};

// One GET; the query goes in the address.
struct HttpRequest {
  std::string url;
  std::string tag;  // handed back in the response, so one callback can tell requests apart
  double timeoutSeconds = 10;
  std::function<void(const HttpResponse&)> onResponse;
};

}  // namespace engine
