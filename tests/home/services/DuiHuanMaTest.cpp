/*
 * Takes a code from the request to the granted items against a loopback server that picks its
 * reply by the code. The fixture's redeem sends the request, runs frames until the redeemer stops
 * waiting and returns the last text key told. The tests then compare that key with the item
 * changes in owner, the DuiHuan_ counters in tongji.xml and the request lines the server kept.
 * Request and reply each carry an MD5 over their fields and the player id, and the helpers here
 * compute both for themselves.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <thread>

#include "common/MD5.h"
#include "engine/base/Log.h"
#include "engine/store/Store.h"
#include "home/services/DuiHuanMa.h"
#include "tests/engine/net/LoopbackServer.h"
#include "tests/home/RecordingPanelOwner.h"
#include "tests/support/ScreenFixtureTest.h"

namespace {

constexpr const char* kPlayer = "10000042";

std::string md5(const std::string& text) {
  MD5 digest;
  digest.GenerateMD5(reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  return digest.ToString();
}

// A reply as the maker's server signs it, for `player`.
std::string signedReply(const std::string& fields, const std::string& player = kPlayer) {
  // The player id goes into the digest but not into the reply's text, so a reply signed for
  // someone else cannot be told by reading it, only by its digest.
  return fields + "#" + md5(fields + "#" + player + "#gravelight-redeem");
}

// The value of `name` in the request's query.
std::string queryField(const std::string& target, const std::string& name) {
  // The first match wins, even inside a longer name, so no field may have a name that ends in
  // another's. The value comes back still encoded, which suits the plain codes and ids used here.
  const size_t at = target.find(name + "=");
  if (at == std::string::npos) return "";
  const size_t start = at + name.size() + 1;
  // For the last field find returns npos, and the huge length that results makes substr take the
  // rest of the text.
  return target.substr(start, target.find('&', start) - start);
}

// The maker's server as the test plays it: the reply for each code, or none (held until the client
// gives up). A request whose signature is wrong is answered as malformed.
std::optional<std::string> serverReply(const std::string& target) {
  const std::string code = queryField(target, "code");
  const std::string uid = queryField(target, "uid");
  if (queryField(target, "sign") != md5(code + "#" + uid + "#gravelight-redeem")) return std::string("bad sign");
  // The ok replies after GOOD1 each break one rule: a wrong digest, an item that does not exist,
  // too large an amount, no items, another player's digest, another code's name, and a missing
  // item field.
  static const std::map<std::string, std::optional<std::string>> replies = {
      {"GOOD1", signedReply("ok#GOOD1#84,5_61,300")},
      {"USED", signedReply("no#USED#used")},
      {"ODD", signedReply("no#ODD#because")},
      {"UNSIGNED", std::string("ok#UNSIGNED#84,5#0123")},
      {"NOITEM", signedReply("ok#NOITEM#9999,1")},
      {"HUGE", signedReply("ok#HUGE#84,100000")},
      {"NONE", signedReply("ok#NONE#")},
      {"ELSE", signedReply("ok#ELSE#84,5", "10000043")},
      {"SWAP", signedReply("ok#GOOD1#84,5")},
      {"SHORT", signedReply("ok#SHORT")},
      {"SLOW", std::nullopt},
  };
  const auto found = replies.find(code);
  // SLOW is in the map with an empty value, which means no reply. A code that is not in the map
  // gets a properly signed refusal instead, so the two must be told apart by the lookup and not by
  // the value.
  return found != replies.end() ? found->second : std::optional<std::string>(signedReply("no#" + code + "#unknown"));
}

class DuiHuanMaTest : public testing_support::ScreenFixtureTest {
 protected:
  void SetUp() override {
    setenv("no_proxy", "127.0.0.1", 1);  // a proxy set in the environment must not take them
    ScreenFixtureTest::SetUp();
    // Short enough for SLOW to time out well within the ten seconds that redeem below allows.
    redeemer.timeoutSeconds = 1;
  }

  // Sends the code and runs frames until its outcome is told; the outcome's text key.
  std::string redeem(const std::string& code, const std::string& address) {
    told.clear();
    redeemer.redeem(code, address, kPlayer);
    // A redeemer that never stops waiting ends here as a failed comparison instead of hanging the
    // run.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (redeemer.waiting() && std::chrono::steady_clock::now() < end) {
      runFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return told.empty() ? "(nothing)" : told.back();
  }

  size_t requestsFor(const std::string& code) {
    size_t count = 0;
    // The trailing & keeps a code from matching a longer one that starts with it. It relies on
    // another field following the code in the query.
    for (const std::string& line : server.requestLines()) count += line.find("code=" + code + "&") != std::string::npos;
    return count;
  }

  static bool itemExists(int id) { return id >= 0 && id < 452; }

  // The order of these members matters: address asks the server for its port, and redeemer reports
  // to owner and told, so those must be built before it and destroyed after it.
  net_test::LoopbackServer server{serverReply};
  std::string address = server.url("/duihuan.php");
  testing_support::RecordingPanelOwner owner;
  std::vector<std::string> told;
  DuiHuanMa redeemer{owner, itemExists, [this](const std::string& key) { told.push_back(key); }};
};

TEST_F(DuiHuanMaTest, AGoodCodeGivesItsItemsOnceAndIsRememberedAsRedeemed) {
  ASSERT_NE(server.port(), 0);
  EXPECT_EQ(redeem("GOOD1", address), "duihuan_ok");
  // The reply's 84,5_61,300 is split at the underscore into two pairs, granted in the order sent.
  EXPECT_EQ(owner.changes, (std::vector<std::string>{"84 5 DuiHuan", "61 300 DuiHuan"}));
  EXPECT_EQ(engine::Store::select("tongji.xml").getInt("DuiHuan_GOOD1"), 1);
  ASSERT_EQ(server.requestLines().size(), 1u);
  EXPECT_EQ(server.requestLines()[0],
            "GET /duihuan.php?code=GOOD1&uid=10000042&sign=" + md5("GOOD1#10000042#gravelight-redeem") + " HTTP/1.1");

  // The same code again is refused here, and never sent.
  EXPECT_EQ(redeem("GOOD1", address), "duihuan_yiduihuan");
  EXPECT_EQ(owner.changes.size(), 2u);
  EXPECT_EQ(requestsFor("GOOD1"), 1u);
}

TEST_F(DuiHuanMaTest, ARefusedOrMalformedReplyChangesNothingAndSaysWhy) {
  struct Case {
    const char* code;
    const char* told;
  } cases[] = {
      {"BADCODE", "duihuan_wuxiao"}, {"USED", "duihuan_yiyong"},  {"ODD", "duihuan_jujue"},
      {"UNSIGNED", "duihuan_cuowu"}, {"NOITEM", "duihuan_cuowu"}, {"HUGE", "duihuan_cuowu"},
      {"NONE", "duihuan_cuowu"},     {"ELSE", "duihuan_cuowu"},   {"SWAP", "duihuan_cuowu"},
      {"SHORT", "duihuan_cuowu"},    {"SLOW", "duihuan_chaoshi"},
  };
  // One redeemer serves all the cases, so a refusal or a timeout must leave it ready for the next
  // code. The count of one request per code also shows that a failure is not retried.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(redeem(c.code, address), c.told);
    EXPECT_TRUE(owner.changes.empty());
    EXPECT_EQ(engine::Store::select("tongji.xml").getInt(std::string("DuiHuan_") + c.code), 0);
    EXPECT_EQ(requestsFor(c.code), 1u);
  }
  // Refused codes may be tried again.
  EXPECT_EQ(redeem("USED", address), "duihuan_yiyong");
}

TEST_F(DuiHuanMaTest, WithoutAServerOrACodeNothingIsSent) {
  // The code itself is valid here, so the empty address is what gets reported.
  EXPECT_EQ(redeem("GOOD1", ""), "duihuan_wangluo");
  EXPECT_EQ(redeem("", address), "duihuan_geshi");
  EXPECT_EQ(redeem("A B", address), "duihuan_geshi");
  EXPECT_EQ(redeem(std::string(33, 'A'), address), "duihuan_geshi");
  EXPECT_TRUE(server.requestLines().empty());
  // A server that is not there: no reply, nothing changes.
  const std::string nowhere =
      "http://127.0.0.1:" + std::to_string(net_test::LoopbackServer::closedPort()) + "/duihuan.php";
  EXPECT_EQ(redeem("GOOD1", nowhere), "duihuan_chaoshi");
  EXPECT_TRUE(owner.changes.empty());
  EXPECT_EQ(engine::Store::select("tongji.xml").getInt("DuiHuan_GOOD1"), 0);
}

// A server that answers with no usable reply: nothing changes, and the player is told whether the
// server answered at all.
TEST_F(DuiHuanMaTest, AHostileServersRepliesChangeNothingAndSayWhetherItAnswered) {
  struct Case {
    const char* path;
    const char* told;
  } cases[] = {
      {"/redirect", "duihuan_cuowu"},
      {"/flood", "duihuan_cuowu"},
      {"/huge", "duihuan_cuowu"},
      {"/reset", "duihuan_chaoshi"},
  };
  // GOOD1 would be honoured at the usual address, so the path alone decides the outcome. Its
  // counter must stay at 0, or the next case would be refused as already redeemed without being
  // sent.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(redeem("GOOD1", server.url(c.path)), c.told);
    EXPECT_TRUE(owner.changes.empty());
    EXPECT_EQ(engine::Store::select("tongji.xml").getInt("DuiHuan_GOOD1"), 0);
  }
}

TEST_F(DuiHuanMaTest, ASecondCodeWaitsForTheFirstReplyAndAReplyAfterTheHomeIsGoneIsDropped) {
  // Held by pointer so that it can be destroyed with its request under way, while told and owner
  // live on to show a late call.
  auto early = std::make_unique<DuiHuanMa>(owner, itemExists, [this](const std::string& key) { told.push_back(key); });
  early->redeem("GOOD1", address, kPlayer);
  early->redeem("USED", address, kPlayer);
  EXPECT_EQ(told.back(), "duihuan_dengdai");
  // No frame has run since the request was made, so its reply is still to come when the redeemer
  // goes.
  early.reset();
  told.clear();
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (server.requestLines().empty() && std::chrono::steady_clock::now() < end) runFrames(1);
  // With the request at the server, thirty frames at least 5 ms apart give the reply some 150 ms
  // to arrive and be dropped.
  for (int i = 0; i < 30; ++i) {
    runFrames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_TRUE(told.empty());
  EXPECT_TRUE(owner.changes.empty());
  EXPECT_EQ(requestsFor("USED"), 0u);
}

TEST(DuiHuanMaRequest, EveryFieldOfTheAddressIsEncoded) {
  // Encoding goes byte by byte, so the two-byte letter becomes %C3%A9.
  EXPECT_EQ(urlEncode("a b&c=d/\xC3\xA9~-._"), "a%20b%26c%3Dd%2F%C3%A9~-._");
  // The address already has a query, so the fields are joined with & and not with a second
  // question mark. The digest is taken over the raw 1&2, not its encoded form.
  EXPECT_EQ(redeemUrl("http://h/r?v=2", "AB", "1&2"),
            "http://h/r?v=2&code=AB&uid=1%262&sign=" + md5("AB#1&2#gravelight-redeem"));
}

}  // namespace
