#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

#include "engine/net/HttpRequest.h"

namespace engine {

// HTTP GET over libcurl on one worker thread, requests in the order sent. The response reaches
// the request's callback on the main thread at the start of a later frame; the callback itself
// never leaves the main thread. Only http and https addresses are fetched, redirects are not
// followed, and a reply body larger than kMaxBody or headers beyond kMaxHeaderBytes are refused.
// A request that fails is logged with its failure (its address without the query).
class HttpClient {
 public:
  static constexpr size_t kMaxBody = 8 << 20;
  static constexpr size_t kMaxHeaderBytes = 64 << 10;

  static HttpClient& instance();

  // Main thread only.
  void send(HttpRequest request);

  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

 private:
  struct Job {
    uint64_t id;
    std::string url;
    double timeoutSeconds;
  };
  struct Waiting {
    std::string tag;
    std::string address;  // for the log, without the query
    std::function<void(const HttpResponse&)> onResponse;
  };

  HttpClient();
  void work();
  void deliver(uint64_t id, HttpResponse response);

  // Main thread only.
  std::unordered_map<uint64_t, Waiting> waiting_;
  uint64_t lastId_ = 0;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool stopping_ = false;
  std::thread worker_;
};

}  // namespace engine
