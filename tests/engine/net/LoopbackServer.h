#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace net_test {

// A tiny HTTP server on 127.0.0.1 for the client's tests, one connection at a time:
//   /echo...    200 with the request's path and query as the body
//   /missing    404 with a short body
//   /slow       no answer until the client gives up (or the server stops)
// and, whatever the handler, the hostile ones:
//   /redirect   302 to /echo/moved
//   /reset      the connection reset once the request is read
//   /flood      a 200 whose headers run to about a megabyte
//   /huge       a 200 whose body is 20 MB
// or, given a handler, whatever it answers for a request's path and query: 200 with its body, or
// nothing until the client gives up when it returns no body.
// It serves only while the test runs and for at most a few seconds per connection.
class LoopbackServer {
 public:
  using Handler = std::function<std::optional<std::string>(const std::string& target)>;

  explicit LoopbackServer(Handler handler = nullptr) : handler_(std::move(handler)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 || ::listen(listener_, 8) != 0 ||
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
      return;
    port_ = ntohs(address.sin_port);
    thread_ = std::thread([this] { serve(); });
  }

  ~LoopbackServer() {
    stop_ = true;
    if (thread_.joinable()) thread_.join();
    ::close(listener_);
  }

  int port() const { return port_; }
  std::string url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  std::vector<std::string> requestLines() {
    std::lock_guard lock(mutex_);
    return requestLines_;
  }

  // A port where nothing listens: bound, then closed again.
  static int closedPort() {
    int probe = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(probe, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(probe);
    return ntohs(address.sin_port);
  }

 private:
  // Waits for the socket to become readable; false once the server stops or `limit` passes.
  bool readable(int fd, std::chrono::milliseconds limit) {
    auto end = std::chrono::steady_clock::now() + limit;
    while (!stop_ && std::chrono::steady_clock::now() < end) {
      pollfd entry{fd, POLLIN, 0};
      if (::poll(&entry, 1, 20) > 0) return true;
    }
    return false;
  }

  void serve() {
    while (!stop_) {
      if (!readable(listener_, std::chrono::seconds(10))) return;
      int connection = ::accept(listener_, nullptr, nullptr);
      if (connection < 0) continue;
      answer(connection);
      ::close(connection);
    }
  }

  void answer(int connection) {
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 65536) {
      if (!readable(connection, std::chrono::seconds(3))) return;
      ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
      if (got <= 0) return;
      request.append(buffer, got);
    }
    std::string line = request.substr(0, request.find("\r\n"));
    {
      std::lock_guard lock(mutex_);
      requestLines_.push_back(line);
    }
    std::string target = line.substr(line.find(' ') + 1);
    target = target.substr(0, target.find(' '));
    if (answerHostile(connection, target)) return;
    std::optional<std::string> handled;
    if (handler_) handled = handler_(target);
    if ((handler_ && !handled) || (!handler_ && target.starts_with("/slow"))) {
      // Hold the connection until the client hangs up.
      while (readable(connection, std::chrono::seconds(3)) && ::recv(connection, buffer, sizeof buffer, 0) > 0) {
      }
      return;
    }
    bool found = handler_ || target.starts_with("/echo");
    std::string body = handled ? *handled : found ? target : "no such page";
    std::string reply = std::string(found ? "HTTP/1.1 200 OK" : "HTTP/1.1 404 Not Found") +
                        "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
                        "\r\nConnection: close\r\n\r\n" + body;
    ::send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
  }

  // The replies of a server that means harm; false for any other target.
  bool answerHostile(int connection, const std::string& target) {
    auto sendAll = [connection](const std::string& bytes) {
      return ::send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    };
    if (target.starts_with("/redirect")) {
      sendAll("HTTP/1.1 302 Found\r\nLocation: /echo/moved\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    } else if (target.starts_with("/reset")) {
      linger abort{1, 0};  // the close then sends a reset
      ::setsockopt(connection, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
    } else if (target.starts_with("/flood")) {
      std::string headers = "HTTP/1.1 200 OK\r\n";
      for (int i = 0; headers.size() < (1 << 20); ++i)
        headers += "X-Flood-" + std::to_string(i) + ": " + std::string(100, 'f') + "\r\n";
      sendAll(headers + "Content-Length: 2\r\nConnection: close\r\n\r\nok");
    } else if (target.starts_with("/huge")) {
      constexpr size_t kHuge = 20 << 20;
      if (!sendAll("HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(kHuge) + "\r\nConnection: close\r\n\r\n"))
        return true;
      const std::string chunk(64 << 10, 'h');
      for (size_t sent = 0; sent < kHuge && !stop_ && sendAll(chunk); sent += chunk.size()) {
      }
    } else {
      return false;
    }
    return true;
  }

  Handler handler_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> requestLines_;
};

}  // namespace net_test
