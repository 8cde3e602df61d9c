#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "common/JavaWrappers.h"
#include "common/WeiXinShare.h"
#include "engine/base/Clock.h"
#include "engine/core/Director.h"
#include "engine/io/Base64.h"
#include "engine/io/Gzip.h"
#include "engine/java/JavaAnswers.h"
#include "engine/render/Label.h"
#include "engine/store/Store.h"
#include "engine/store/StoreWriter.h"
#include "platform/desktop/JavaStandIn.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace {

using host::JavaStandInOptions;
using testing_support::TempFolder;

class JavaStandInTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Director::getInstance();  // the agreement answer goes to its main thread
    engine::Store::setFolder(prefs.path());
    engine::Clock::setSecondsSinceBoot(1000.0);
    engine::Clock::setWallSeconds(1'800'000'000.0);
    host::installJavaStandIn(options);
  }
  void TearDown() override {
    engine::JavaCalls::desktopAnswers().clear();
    engine::Clock::setSecondsSinceBoot(std::nullopt);
    engine::Clock::setWallSeconds(std::nullopt);
    engine::Store::setFolder("");
    engine::Director::destroyInstance();
  }
  // A new run of the app over the same preference folder.
  void restart() { host::installJavaStandIn(options); }

  TempFolder prefs;
  JavaStandInOptions options;
};

TEST_F(JavaStandInTest, AnswersLikeALoggedInAdultWithTime) {
  EXPECT_EQ(WeiXinShare::GetLoginState(), 1);
  EXPECT_EQ(WeiXinShare::GetCurrentLoginStatus(), 1);
  EXPECT_EQ(WeiXinShare::GetAntiAddictionAgeRange(), 18);
  EXPECT_EQ(WeiXinShare::GetRemainingTimeInMinutes(), 60);
  EXPECT_EQ(WeiXinShare::GetVersionName(), GRAVELIGHT_VERSION);
  EXPECT_EQ(WeiXinShare::GetLoginContent("nickname"), "");
  EXPECT_EQ(WeiXinShare::ShowShopRewardAd(), 1);
  EXPECT_NE(WeiXinShare::LoadPuzzleRewardAd(), 0);
  EXPECT_NE(WeiXinShare::ShowPuzzleRewardAd(), 1);
  WeiXinShare::MorvaneLogout();
  EXPECT_EQ(WeiXinShare::GetCurrentLoginStatus(), 0);
}

TEST_F(JavaStandInTest, TheAccountIdIsMadeOnceAndKept) {
  std::string id = WeiXinShare::GetLoginContent("openid");
  EXPECT_FALSE(id.empty());
  restart();
  EXPECT_EQ(WeiXinShare::GetLoginContent("openid"), id);
  options.openid = "chosen";
  restart();
  EXPECT_EQ(WeiXinShare::GetLoginContent("openid"), "chosen");
}

TEST_F(JavaStandInTest, AKeptAccountIdLongerThanAnyIdIsRefusedAndANewOneMade) {
  struct Case {
    size_t length;
    bool kept;
  };
  for (const Case& c : {Case{128, true}, Case{129, false}, Case{5 << 20, false}}) {
    SCOPED_TRACE(c.length);
    const std::string stored(c.length, 'x');
    prefs.write("desktop_openid", stored);
    restart();
    const std::string id = WeiXinShare::GetLoginContent("openid");
    if (c.kept) {
      EXPECT_EQ(id, stored);
      continue;
    }
    EXPECT_FALSE(id.empty());
    EXPECT_LE(id.size(), 128u);
    EXPECT_EQ(testing_support::readFile(prefs / "desktop_openid"), id);
    restart();
    EXPECT_EQ(WeiXinShare::GetLoginContent("openid"), id);
  }
}

TEST_F(JavaStandInTest, CompressionIsBase64OfGzip) {
  std::string text = "<map>\n  <int name=\"a\" value=\"1\" />\n</map>\n" + std::string(500, 'x');
  std::string encoded = WeiXinShare::CompressForGzip(text);
  std::optional<std::string> gz = engine::base64Decode(encoded);
  ASSERT_TRUE(gz);
  EXPECT_EQ(engine::gzipDecompress(*gz), text);
}

TEST_F(JavaStandInTest, TheDateEndsWithItsMarker) {
  std::string date = WeiXinShare::GetDateString();
  ASSERT_EQ(date.size(), 11 + std::string(kDateStringMarker).size()) << date;
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(date[i]))) << date;
  EXPECT_EQ(date[4], '-');
  EXPECT_EQ(date[7], '-');
  EXPECT_EQ(date.substr(10), std::string("#") + kDateStringMarker);
  EXPECT_EQ(std::string(kDateStringMarker).size(), 22u);
}

TEST_F(JavaStandInTest, ElapsedTimeGoesOnAcrossRestartsAndReboots) {
  EXPECT_EQ(WeiXinShare::GetElapsedRealtime(), 1000);
  engine::Clock::setSecondsSinceBoot(1500.0);
  EXPECT_EQ(WeiXinShare::GetElapsedRealtime(), 1500);
  // Closed for a while, then started again on the same boot: the time between counts.
  engine::Clock::setSecondsSinceBoot(2000.0);
  restart();
  EXPECT_EQ(WeiXinShare::GetElapsedRealtime(), 2000);
  // After a reboot the boot clock starts low; readings never fall below the last one.
  engine::Clock::setSecondsSinceBoot(30.0);
  restart();
  const int64_t afterReboot = WeiXinShare::GetElapsedRealtime();
  EXPECT_GE(afterReboot, 2000);
  engine::Clock::setSecondsSinceBoot(90.0);
  EXPECT_EQ(WeiXinShare::GetElapsedRealtime(), afterReboot + 60);
  engine::Clock::setSecondsSinceBoot(100.0);
  restart();
  EXPECT_EQ(WeiXinShare::GetElapsedRealtime(), afterReboot + 70);
}

TEST_F(JavaStandInTest, StoredBootClockReadingsBeyondWhatADoubleHoldsAreBounded) {
  constexpr int64_t kLatest = int64_t{1} << 53;
  struct Case {
    const char* stored;
    int64_t reading;
  };
  const Case cases[] = {
      {"9223372036854775807 9223372036854775807", kLatest},
      {"-9223372036854775807 9223372036854775807", kLatest},
      {"9223372036854775807 -5", kLatest},
      {"-5 -5", 1000},
      {"2147483748 0 1800000000", 2147483748},  // past 32 bits, and kept
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    prefs.write("elapsed_realtime", c.stored);
    restart();
    EXPECT_EQ(WeiXinShare::GetElapsedRealtime(), c.reading);
    engine::StoreWriter::instance().drain();
    const std::string kept = testing_support::readFile(prefs / "elapsed_realtime");
    const size_t blank = kept.find(' ');
    ASSERT_NE(blank, std::string::npos) << kept;
    for (const std::string& number : {kept.substr(0, blank), kept.substr(blank + 1)}) {
      const long long value = std::stoll(number);
      EXPECT_GE(value, 0) << kept;
      EXPECT_LE(value, kLatest) << kept;
    }
  }
}

// On a phone that is not restarted the boot clock runs on while the app is closed. The desktop's
// does while the machine runs; after a reboot the wall clock's time since the last reading stands
// in for it. Fixed clocks (a replay's) count no time away and keep the file as it always was.
TEST_F(JavaStandInTest, TimeAwayBetweenLaunchesCountsAsOnAPhoneNotRestarted) {
  constexpr double kWall = 1'800'000'000.0;
  struct Launch {
    double boot;
    double wall;
    int64_t reading;
  };
  struct Case {
    const char* what;
    bool fixedClocks;
    std::vector<Launch> launches;
  };
  const Case cases[] = {
      {"the machine kept running", false, {{1000, kWall, 1000}, {4600, kWall + 3600, 4600}}},
      {"rebooted an hour later", false, {{1000, kWall, 1000}, {30, kWall + 3600, 4600}, {90, kWall + 3660, 4660}}},
      {"rebooted with the wall clock turned back", false, {{1000, kWall, 1000}, {30, kWall - 5000, 1000}}},
      {"replays on fixed clocks", true, {{1000, kWall, 1000}, {0, kWall + 3600, 1000}, {0, kWall + 7200, 1000}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::StoreWriter::instance().drain();
    std::filesystem::remove(prefs / "elapsed_realtime");
    options.fixedClocks = c.fixedClocks;
    for (const Launch& launch : c.launches) {
      engine::Clock::setSecondsSinceBoot(launch.boot);
      engine::Clock::setWallSeconds(launch.wall);
      restart();
      EXPECT_EQ(WeiXinShare::GetElapsedRealtime(), launch.reading) << "boot " << launch.boot;
    }
    engine::StoreWriter::instance().drain();
    const std::string kept = testing_support::readFile(prefs / "elapsed_realtime");
    EXPECT_EQ(std::count(kept.begin(), kept.end(), ' '), c.fixedClocks ? 1 : 2) << kept;
  }
}

TEST_F(JavaStandInTest, AnOlderFileWithoutTheWallClockCountsNoTimeAwayAfterAReboot) {
  prefs.write("elapsed_realtime", "5000 0");
  engine::Clock::setSecondsSinceBoot(30.0);
  restart();
  EXPECT_EQ(WeiXinShare::GetElapsedRealtime(), 5000);
}

TEST_F(JavaStandInTest, TheDatePast2038IsTheDayItIs) {
  engine::Clock::setWallSeconds(static_cast<double>((int64_t{1} << 31) + 100));
  EXPECT_EQ(WeiXinShare::GetDateString().substr(0, 8), "2038-01-");
}

TEST_F(JavaStandInTest, TheAgreementIsAnsweredThroughTheCallback) {
  struct Case {
    int answer;
    const char* stored;
  };
  for (Case c : {Case{1, "ok"}, Case{0, ""}, Case{5, "before"}}) {
    engine::Store::select().setString("xieyi", "before");
    options.agreementAnswer = c.answer;
    restart();
    WeiXinShare::OpenXieYi();
    engine::Director::getInstance()->getScheduler().runMainThreadTasks();
    EXPECT_EQ(engine::Store::select().getString("xieyi"), c.stored) << c.answer;
  }
}

TEST_F(JavaStandInTest, RemovingTheFifthMapDeletesItsStore) {
  engine::Store::select("map5_UserDefault.xml").setInt("seen", 1);
  engine::Store::waitForWrites();
  engine::Store::select("map5_UserDefault.xml").setInt("seen", 2);
  engine::Store::waitForWrites();
  std::string file = engine::Store::filePathFor("map5_UserDefault.xml");
  ASSERT_TRUE(std::filesystem::exists(file + ".prev"));
  WeiXinShare::RemoveMapFive();
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_FALSE(std::filesystem::exists(file + ".prev"));
  EXPECT_EQ(engine::Store::select("map5_UserDefault.xml").getInt("seen"), 0);
  engine::Store::select();
}

TEST(JavaStandInFlagsTest, FlagsSetTheAnswers) {
  JavaStandInOptions options;
  std::string error;
  EXPECT_TRUE(host::parseJavaStandInFlag("--age-band", "16", options, error));
  EXPECT_TRUE(host::parseJavaStandInFlag("--minutes", "0", options, error));
  EXPECT_TRUE(host::parseJavaStandInFlag("--login-state", "0", options, error));
  EXPECT_TRUE(host::parseJavaStandInFlag("--agreement", "0", options, error));
  EXPECT_TRUE(host::parseJavaStandInFlag("--openid", "abc", options, error));
  EXPECT_TRUE(host::parseJavaStandInFlag("--debug-log-dir", "/tmp/x", options, error));
  EXPECT_TRUE(host::parseJavaStandInFlag("--adverts", "0", options, error));
  EXPECT_EQ(error, "");
  EXPECT_EQ(options.adverts, 0);
  EXPECT_EQ(options.ageBand, 16);
  EXPECT_EQ(options.remainingMinutes, 0);
  EXPECT_EQ(options.loginState, 0);
  EXPECT_EQ(options.agreementAnswer, 0);
  EXPECT_EQ(options.openid, "abc");
  EXPECT_EQ(options.debugLogFolder, "/tmp/x");
  EXPECT_TRUE(host::parseJavaStandInFlag("--age-band", "adult", options, error));
  EXPECT_NE(error.find("--age-band needs a whole number"), std::string::npos);
  EXPECT_FALSE(host::parseJavaStandInFlag("--frames", "3", options, error));
  error.clear();
  EXPECT_TRUE(host::parseJavaStandInFlag("--adverts", "2", options, error));
  EXPECT_NE(error.find("--adverts needs a whole number from 0 to 1"), std::string::npos);
}

TEST_F(JavaStandInTest, RefusedAdvertsAreNeverShown) {
  options.adverts = 0;
  restart();
  EXPECT_EQ(WeiXinShare::ShowShopRewardAd(), 0);
}

}  // namespace

namespace {

// The pages only the phone has, on the desktop's running screen.
class PhonePageTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::Store::setFolder(prefs.path());
    host::installJavaStandIn({});
  }
  void TearDown() override {
    engine::JavaCalls::desktopAnswers().clear();
    engine::Store::setFolder("");
    EngineTest::TearDown();
  }
  int notesShown() const {
    int count = 0;
    for (const engine::Node* child : scene->getChildren()) count += child->getName() == "phone_page_note";
    return count;
  }
  TempFolder prefs;
};

TEST_F(PhonePageTest, EachPageSaysInOneLineThatItOpensOnThePhoneAndTheLineGoes) {
  struct Page {
    void (*open)();
    const char* named;
  };
  for (const Page& page : {Page{WeiXinShare::OpenPrivacy, "privacy policy"}, Page{WeiXinShare::OpenLicense, "licence"},
                           Page{WeiXinShare::OpenCancelAccount, "account cancellation"}}) {
    page.open();
    auto* note = dynamic_cast<engine::Label*>(scene->getChildByName("phone_page_note"));
    ASSERT_NE(note, nullptr) << page.named;
    EXPECT_NE(note->getString().find("phone"), std::string::npos) << note->getString();
    EXPECT_NE(note->getString().find(page.named), std::string::npos) << note->getString();
    EXPECT_EQ(notesShown(), 1) << "a second page's line replaces the first";
  }
  runFrames(240);
  EXPECT_EQ(notesShown(), 0);
}

}  // namespace
