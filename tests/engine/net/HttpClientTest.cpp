/*
 * Drives the HTTP client against a loopback server and checks what each callback is handed: body,
 * status, failure kind, thread and frame. A request goes out through the fixture's send helper,
 * whose callback appends to a shared list of deliveries. The tests then step engine frames until
 * enough deliveries are in, since replies are handed over while frames run. Assertions read the
 * list by index, so a test that sends in a loop empties it before each request.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/support/EngineTest.h"

namespace {

using Clock = std::chrono::steady_clock;

class HttpClientTest : public testing_support::EngineTest {
 protected:
  // A proxy set in the environment must not take the loopback requests.
  void SetUp() override {
    // The last argument replaces a value already in the environment. It is set ahead of the base
    // set-up so that it is in place before the engine starts or any request goes out.
    setenv("no_proxy", "127.0.0.1", 1);
    EngineTest::SetUp();
  }

  struct Delivery {
    engine::HttpResponse response;
    std::thread::id thread;
    uint64_t frame;
  };

  // The callback writes to the fixture without a lock, which relies on replies being handed over
  // on the thread that runs the frames. It notes the thread and the frame count at the moment of
  // the call, so a test can check both afterwards.
  void get(const std::string& url, const std::string& tag = "", double timeout = 5) {
    engine::HttpClient::instance().send(
        {url, tag, timeout, [this](const engine::HttpResponse& response) {
           deliveries.push_back({response, std::this_thread::get_id(), director->getTotalFrames()});
         }});
  }

  // Replies come in wall-clock time while frames run as fast as they can: run frames until
  // `count` replies are in, within a bounded wait.
  bool waitForDeliveries(size_t count, std::chrono::seconds limit = std::chrono::seconds(10)) {
    // A steady clock keeps the limit true if the wall clock is set meanwhile. The short sleep
    // gives the transfer real time between frames. The result says only that at least `count`
    // replies came, so false means the limit passed first.
    auto end = Clock::now() + limit;
    while (deliveries.size() < count && Clock::now() < end) {
      runFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return deliveries.size() >= count;
  }

  // The fixture is built anew for each test, so the server's recorded request lines hold this
  // test's requests only.
  net_test::LoopbackServer server;
  std::vector<Delivery> deliveries;
};

TEST_F(HttpClientTest, AReplyReachesTheCallbackOnTheMainThreadInALaterFrame) {
  // The port stays 0 when the server could not bind or listen, and then no request could reach it.
  ASSERT_NE(server.port(), 0);
  uint64_t sentIn = director->getTotalFrames();
  get(server.url("/echo/redeem.asp?uid=10000000&code=AB12"), "redeem");
  // No frame has run since the send, so a delivery here would mean the callback was called from
  // inside it.
  EXPECT_TRUE(deliveries.empty());
  ASSERT_TRUE(waitForDeliveries(1));
  const Delivery& d = deliveries[0];
  EXPECT_TRUE(d.response.succeeded());
  EXPECT_EQ(d.response.statusCode, 200);
  EXPECT_EQ(d.response.body, "/echo/redeem.asp?uid=10000000&code=AB12");
  EXPECT_EQ(d.response.error, "");
  EXPECT_EQ(d.response.tag, "redeem");
  EXPECT_EQ(d.thread, std::this_thread::get_id());
  EXPECT_GT(d.frame, sentIn);
  // One exact line shows that the request went out once and with its query unaltered.
  EXPECT_EQ(server.requestLines(), std::vector<std::string>{"GET /echo/redeem.asp?uid=10000000&code=AB12 HTTP/1.1"});
}

// Each test runs in its own process, so nothing has fetched before this one.
TEST_F(HttpClientTest, LibcurlIsOpenedOnlyWhenARequestIsSent) {
  // RTLD_NOLOAD gives a handle only if the library is already in the process, so asking does not
  // load it. A handle found this way adds a reference, which dlclose gives back.
  auto loaded = [] {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_NOLOAD);
    if (library) dlclose(library);
    return library != nullptr;
  };
  EXPECT_FALSE(loaded());
  get(server.url("/echo/first"));
  ASSERT_TRUE(waitForDeliveries(1));
  EXPECT_EQ(deliveries[0].response.body, "/echo/first");
  EXPECT_TRUE(loaded());
}

TEST_F(HttpClientTest, EachRequestReachesItsOwnCallbackInOrder) {
  // All three are sent before any frame runs. The second delivery, for instance, must carry tag
  // "b" and body "/echo/b".
  for (const char* tag : {"a", "b", "c"}) get(server.url(std::string("/echo/") + tag), tag);
  ASSERT_TRUE(waitForDeliveries(3));
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(deliveries[i].response.tag, std::string(1, static_cast<char>('a' + i)));
    EXPECT_EQ(deliveries[i].response.body, "/echo/" + deliveries[i].response.tag);
  }
}

TEST_F(HttpClientTest, FailuresSayWhatHappened) {
  using engine::HttpFailure;
  // A status of 0 goes with an error text, as no HTTP reply came at all. The 404 is a whole reply:
  // it keeps its status and body and has no error text, yet still does not count as a success.
  struct Case {
    std::string url;
    double timeout;
    int status;
    bool hasError;
    std::string body;
    HttpFailure failure;
  } cases[] = {
      {server.url("/missing"), 5, 404, false, "no such page", HttpFailure::ErrorStatus},
      {"http://127.0.0.1:" + std::to_string(net_test::LoopbackServer::closedPort()) + "/echo", 5, 0, true, "",
       HttpFailure::NoConnection},
      {"file:///etc/hostname", 5, 0, true, "", HttpFailure::NoConnection},  // only the web is fetched
      {"not an address", 5, 0, true, "", HttpFailure::NoConnection},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    deliveries.clear();
    auto start = Clock::now();
    get(c.url, "", c.timeout);
    ASSERT_TRUE(waitForDeliveries(1));
    const engine::HttpResponse& response = deliveries[0].response;
    EXPECT_FALSE(response.succeeded());
    EXPECT_EQ(response.statusCode, c.status);
    EXPECT_EQ(!response.error.empty(), c.hasError) << response.error;
    EXPECT_EQ(response.body, c.body);
    EXPECT_EQ(response.failure, c.failure) << engine::httpFailureText(response.failure);
    // The bound is below the 5 s time-out, so a failure that was noticed only by timing out would
    // not pass.
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
  }
}

// A hostile server: each way of not giving a usable reply is told apart, and logged once by name
// with the address but never its query (which carries the player's id).
TEST_F(HttpClientTest, AHostileServersRepliesAreToldApartAndEachIsLogged) {
  using engine::HttpFailure;
  // `logged` is how the reason in the log line must begin; more text may follow it.
  struct Case {
    const char* path;
    HttpFailure failure;
    int status;
    const char* logged;
  } cases[] = {
      {"/redirect", HttpFailure::Redirect, 302, "a redirect, which is not followed"},
      {"/reset", HttpFailure::Reset, 0, "the connection broke before the reply was whole"},
      {"/flood", HttpFailure::HeaderFlood, 0, "a flood of reply headers"},
      {"/huge", HttpFailure::TooLarge, 0, "a reply larger than the client takes"},
  };
  std::vector<std::string> lines;
  engine::setLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    deliveries.clear();
    lines.clear();
    get(server.url(std::string(c.path) + "?uid=10000042"));
    ASSERT_TRUE(waitForDeliveries(1, std::chrono::seconds(20)));
    const engine::HttpResponse& response = deliveries[0].response;
    EXPECT_FALSE(response.succeeded());
    EXPECT_EQ(response.failure, c.failure) << engine::httpFailureText(response.failure) << ": " << response.error;
    EXPECT_EQ(response.statusCode, c.status);
    // For /huge the server offers 20 MB, so this shows that the client stops keeping bytes at its
    // limit.
    EXPECT_LE(response.body.size(), engine::HttpClient::kMaxBody);
    ASSERT_EQ(lines.size(), 1u);
    // Position 0 means the line starts with this text. The address is built from the path alone,
    // without the query that was sent, so a line that kept the query would not match.
    EXPECT_EQ(lines[0].find("http: GET " + server.url(c.path) + " failed: " + c.logged), 0u) << lines[0];
    EXPECT_EQ(lines[0].find("10000042"), std::string::npos) << lines[0];
  }
  // A reply that is whole writes no line.
  deliveries.clear();
  lines.clear();
  get(server.url("/echo/fine"));
  ASSERT_TRUE(waitForDeliveries(1));
  EXPECT_TRUE(deliveries[0].response.succeeded());
  // The message is evaluated only when the check fails, and then there is a first line to show.
  EXPECT_TRUE(lines.empty()) << lines.front();
  engine::setLogSink({});
}

TEST_F(HttpClientTest, ASlowServerIsGivenUpOnAtTheTimeOut) {
  auto start = Clock::now();
  get(server.url("/slow"), "slow", 0.4);
  ASSERT_TRUE(waitForDeliveries(1));
  // The lower bound leaves 50 ms of slack under the 0.4 s asked for. The server holds the
  // connection for up to 3 s, so the client has to be the one that gives up.
  EXPECT_GE(Clock::now() - start, std::chrono::milliseconds(350));
  EXPECT_NE(deliveries[0].response.error.find("timed out"), std::string::npos) << deliveries[0].response.error;
  EXPECT_EQ(deliveries[0].response.failure, engine::HttpFailure::TimedOut);
}

}  // namespace
