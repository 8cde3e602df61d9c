/*
 * Runs GET requests one at a time on a worker thread and hands the results back on the main
 * thread. Sending splits a request in two: the callback and tag stay in a main-thread map under an
 * id, while the id, address and timeout go through a locked queue to the worker. The worker
 * performs the blocking transfer and posts the response back with the id, which finds the callback
 * again. Shutdown raises a flag that the running transfer polls, then joins the worker.
 */
#include "engine/net/HttpClient.h"

#include <atomic>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/net/CurlLibrary.h"

namespace engine {
namespace {

// Atomic because the destructor sets it while the worker reads it in keepGoing, outside the mutex.
std::atomic<bool> shuttingDown{false};

// What libcurl's callbacks gather during one fetch. The flags record which limit stopped the
// transfer, since libcurl's own code does not tell the two apart.
struct Transfer {
  std::string body;
  size_t headerBytes = 0;
  bool tooLarge = false;
  bool headerFlood = false;
};

// Adds up header bytes over the calls of one transfer. A total of exactly 65536 passes; 65530
// followed by a 10-byte line makes 65540 and stops it.
size_t countHeader(char*, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  size_t bytes = size * count;
  transfer->headerBytes += bytes;
  if (transfer->headerBytes > HttpClient::kMaxHeaderBytes) {
    transfer->headerFlood = true;
    return 0;  // ends the transfer
  }
  return bytes;
}

// What a transfer's failure code says happened.
HttpFailure failureOf(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
      return HttpFailure::TimedOut;
    case CURLE_GOT_NOTHING:
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_PARTIAL_FILE:
      return HttpFailure::Reset;
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_BAD_CONTENT_ENCODING:
      return HttpFailure::BadReply;
    // Failed host lookups, refused connections and disallowed protocols, among others, end up
    // here.
    default:
      return HttpFailure::NoConnection;
  }
}

// For example 204 gives None, 304 gives Redirect and 404 gives ErrorStatus.
HttpFailure failureOfStatus(long status) {
  if (status >= 200 && status < 300) return HttpFailure::None;
  return status >= 300 && status < 400 ? HttpFailure::Redirect : HttpFailure::ErrorStatus;
}

// The address without its query, which may carry the player's id and a signature.
std::string withoutQuery(const std::string& url) {
  // With no '?' find returns npos, and substr then keeps the whole address.
  return url.substr(0, url.find('?'));
}

size_t collect(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  size_t bytes = size * count;
  // Checked before appending, so the body never grows past kMaxBody; a reply of exactly that size
  // is accepted.
  if (transfer->body.size() + bytes > HttpClient::kMaxBody) {
    transfer->tooLarge = true;
    return 0;  // ends the transfer
  }
  transfer->body.append(data, bytes);
  return bytes;
}

// Lets the process exit without waiting out a slow server.
int keepGoing(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // A non-zero result makes libcurl abort the transfer.
  return shuttingDown ? 1 : 0;
}

HttpResponse fetch(const std::string& url, double timeoutSeconds) {
  HttpResponse response;
  const CurlLibrary& lib = CurlLibrary::get();
  response.failure = HttpFailure::NoConnection;
  if (!lib.error.empty()) {
    response.error = lib.error;
    return response;
  }
  CURL* curl = lib.easyInit();
  if (!curl) {
    response.error = "cannot start a transfer";
    return response;
  }
  Transfer transfer;
  char detail[CURL_ERROR_SIZE] = {};
  // libcurl takes a total timeout of 0 as no limit, so zero or a negative number becomes 1 ms; 2.5
  // seconds becomes 2500.
  long timeoutMs = timeoutSeconds > 0 ? static_cast<long>(timeoutSeconds * 1000) : 1;
  lib.easySetopt(curl, CURLOPT_URL, url.c_str());
  lib.easySetopt(curl, CURLOPT_HTTPGET, 1L);
  lib.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  // Keeps libcurl from using signals for timeouts, which does not work well off the main thread.
  lib.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
  lib.easySetopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
  lib.easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  lib.easySetopt(curl, CURLOPT_WRITEFUNCTION, collect);
  lib.easySetopt(curl, CURLOPT_WRITEDATA, &transfer);
  lib.easySetopt(curl, CURLOPT_HEADERFUNCTION, countHeader);
  lib.easySetopt(curl, CURLOPT_HEADERDATA, &transfer);
  // libcurl calls the progress function only when NOPROGRESS is off, so keepGoing depends on this.
  lib.easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
  lib.easySetopt(curl, CURLOPT_XFERINFOFUNCTION, keepGoing);
  lib.easySetopt(curl, CURLOPT_ERRORBUFFER, detail);
  CURLcode code = lib.easyPerform(curl);
  // An error status still counts as a completed transfer: a 404 comes through here, with its body
  // kept.
  if (code == CURLE_OK) {
    long status = 0;
    lib.easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.statusCode = static_cast<int>(status);
    response.failure = failureOfStatus(status);
    response.body = std::move(transfer.body);
  } else if (transfer.tooLarge) {
    response.failure = HttpFailure::TooLarge;
    response.error = format("reply larger than %zu bytes", HttpClient::kMaxBody);
  } else if (transfer.headerFlood) {
    response.failure = HttpFailure::HeaderFlood;
    response.error = format("reply headers larger than %zu bytes", HttpClient::kMaxHeaderBytes);
  } else {
    response.failure = failureOf(code);
    // libcurl may leave the detail buffer empty; the general text for the code then stands in.
    response.error = detail[0] ? detail : lib.easyStrerror(code);
  }
  lib.easyCleanup(curl);
  return response;
}

}  // namespace

const char* httpFailureText(HttpFailure failure) {
  switch (failure) {
    case HttpFailure::None:
      return "no failure";
    case HttpFailure::NoConnection:
      return "no connection to the server";
    case HttpFailure::TimedOut:
      return "no reply within the time allowed";
    case HttpFailure::Reset:
      return "the connection broke before the reply was whole";
    case HttpFailure::TooLarge:
      return "a reply larger than the client takes";
    case HttpFailure::HeaderFlood:
      return "a flood of reply headers";
    case HttpFailure::Redirect:
      return "a redirect, which is not followed";
    case HttpFailure::ErrorStatus:
      return "an error status";
    case HttpFailure::BadReply:
      return "a reply that is not HTTP";
  }
  return "an unknown failure";
}

// Lists the failures without an answer, so None and a newly added failure count as answered.
bool serverAnswered(HttpFailure failure) {
  switch (failure) {
    case HttpFailure::NoConnection:
    case HttpFailure::TimedOut:
    case HttpFailure::Reset:
      return false;
    default:
      return true;
  }
}

HttpClient& HttpClient::instance() {
  static HttpClient client;
  return client;
}

HttpClient::HttpClient() {
  // Before any thread uses curl: the global set-up is not thread-safe everywhere.
  const CurlLibrary& curl = CurlLibrary::get();
  if (curl.error.empty())
    curl.globalInit(CURL_GLOBAL_DEFAULT);
  else
    log(LogLevel::Warning, "http: %s", curl.error.c_str());
}

HttpClient::~HttpClient() {
  // The order matters: the flag aborts a running transfer, stopping_ wakes an idle worker, and the
  // join must finish before curl's global clean-up. Jobs still queued are dropped.
  shuttingDown = true;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
  const CurlLibrary& curl = CurlLibrary::get();
  if (curl.error.empty()) curl.globalCleanup();
}

void HttpClient::send(HttpRequest request) {
  uint64_t id = ++lastId_;
  // The address is copied here, before the url is moved into the job below.
  waiting_[id] = {std::move(request.tag), withoutQuery(request.url), std::move(request.onResponse)};
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back({id, std::move(request.url), request.timeoutSeconds});
    // The worker starts with the first request; it cannot take the job until this lock is
    // released.
    if (!worker_.joinable()) worker_ = std::thread(&HttpClient::work, this);
  }
  wake_.notify_one();
}

void HttpClient::work() {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    // Runs without the lock, so send is not held up by a slow server.
    HttpResponse response = fetch(job.url, job.timeoutSeconds);
    if (!Director::postToMainThread(
            [this, id = job.id, response = std::move(response)]() mutable { deliver(id, std::move(response)); }))
      log(LogLevel::Warning, "http: a reply came after the game stopped; dropped");
  }
}

void HttpClient::deliver(uint64_t id, HttpResponse response) {
  auto found = waiting_.find(id);
  if (found == waiting_.end()) return;
  Waiting waiting = std::move(found->second);
  // Removed before the callback runs, since the callback may send again and change the map.
  waiting_.erase(found);
  if (!response.succeeded())
    log(LogLevel::Warning, "http: GET %s failed: %s (status %d%s%s)", waiting.address.c_str(),
        httpFailureText(response.failure), response.statusCode, response.error.empty() ? "" : ", ",
        response.error.c_str());
  response.tag = std::move(waiting.tag);
  // Failed requests reach the callback too, so it has to check succeeded().
  if (waiting.onResponse) waiting.onResponse(response);
}

}  // namespace engine
