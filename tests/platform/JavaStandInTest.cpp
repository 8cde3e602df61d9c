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
#include "engine/base/Log.h"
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

// A boot-clock file that is too long, holds anything but two or three whole numbers, or a number a
// reading cannot be (below 0, or past the whole numbers a double holds) is damage: one line says
// so, and the readings start again from 0, so that no time away is counted from it; the clock then
// runs on. A file within range is kept as it is.
TEST_F(JavaStandInTest, ADamagedBootClockFileStartsTheReadingsAgainAndCountsNoTimeAway) {
  struct Case {
    std::string stored;
    int64_t reading;
  };
  const std::string longFile = "5000 0 1800000000" + std::string(1 << 20, ' ') + "7";
  const Case cases[] = {
      {"9223372036854775807 9223372036854775807", 0},
      {"-9223372036854775807 9223372036854775807", 0},
      {"9223372036854775807 -5", 0},
      {"-5 -5", 0},
      {"9007199254740992 0 1800000000", 0},  // 2^53: the clock would stand still there
      {"5000 0 -9223372036854775808", 0},    // a wall clock no sum may take
      {"5000 -9223372036854775808 1800000000", 0},
      {longFile, 0},
      {"5000 0 1800000000 7", 0},
      {"5000 zero", 0},
      {"", 0},
      {"2147483748 0 1800000000", 2147483748},  // past 32 bits, and kept
      {"5000 -3000 1800000000\n", 5000},        // an offset below 0, as a damaged file's start leaves
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.substr(0, 60));
    prefs.write("elapsed_realtime", c.stored);
    engine::Clock::setSecondsSinceBoot(1000.0);
    int damageLines = 0;
    engine::setLogSink([&](engine::LogLevel, std::string_view line) {
      damageLines += line.find("boot clock's file") != std::string_view::npos;
    });
    restart();
    engine::setLogSink({});
    EXPECT_EQ(damageLines, c.reading == 0 ? 1 : 0);
    EXPECT_EQ(WeiXinShare::GetElapsedRealtime(), c.reading);
    engine::Clock::setSecondsSinceBoot(1060.0);
    EXPECT_EQ(WeiXinShare::GetElapsedRealtime(), c.reading + 60) << "the clock runs on";
    engine::StoreWriter::instance().drain();
    const std::string kept = testing_support::readFile(prefs / "elapsed_realtime");
    EXPECT_EQ(kept.substr(0, kept.find(' ')), std::to_string(c.reading + 60));
    restart();
    EXPECT_EQ(WeiXinShare::GetElapsedRealtime(), c.reading + 60) << "the file left behind reads back";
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
    bool fixedClocks = false;
  };
  struct Case {
    const char* what;
    std::vector<Launch> launches;
    int numbersKept;  // in the file at the end: two when the last reading was on fixed clocks
  };
  const Case cases[] = {
      {"the machine kept running", {{1000, kWall, 1000}, {4600, kWall + 3600, 4600}}, 3},
      {"rebooted an hour later", {{1000, kWall, 1000}, {30, kWall + 3600, 4600}, {90, kWall + 3660, 4660}}, 3},
      {"rebooted with the wall clock turned back", {{1000, kWall, 1000}, {30, kWall - 5000, 1000}}, 3},
      {"replays on fixed clocks",
       {{1000, kWall, 1000, true}, {0, kWall + 3600, 1000, true}, {0, kWall + 7200, 1000, true}},
       2},
      // The replay's file knows no wall clock; the machine's uptime is no time away.
      {"a replay, then a run on a machine up for hours", {{100, kWall, 100, true}, {50000, kWall + 3600, 100}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::StoreWriter::instance().drain();
    std::filesystem::remove(prefs / "elapsed_realtime");
    for (const Launch& launch : c.launches) {
      options.fixedClocks = launch.fixedClocks;
      engine::Clock::setSecondsSinceBoot(launch.boot);
      engine::Clock::setWallSeconds(launch.wall);
      restart();
      EXPECT_EQ(WeiXinShare::GetElapsedRealtime(), launch.reading) << "boot " << launch.boot;
    }
    engine::StoreWriter::instance().drain();
    const std::string kept = testing_support::readFile(prefs / "elapsed_realtime");
    EXPECT_EQ(std::count(kept.begin(), kept.end(), ' '), c.numbersKept - 1) << kept;
  }
}

// With a reboot before each launch and a minute played in each, the wall clock turned forward, back
// and forward again: the hours it was turned over count as time away once, as the file keeps the
// latest wall clock seen.
TEST_F(JavaStandInTest, HoursTheWallClockIsTurnedOverAgainCountOnce) {
  constexpr double kWall = 1'800'000'000.0;
  constexpr int64_t kHours = 3 * 3600;
  struct Launch {
    double wall;
    int64_t reading;
  };
  const Launch launches[] = {
      {kWall, 1000},
      {kWall + kHours, 1060 + kHours - 60},
      {kWall + 120, 1060 + kHours},                 // turned back: no time away
      {kWall + kHours + 240, 1120 + kHours + 180},  // forward again: only what is past the latest seen
  };
  engine::Clock::setSecondsSinceBoot(1000.0);
  for (const Launch& launch : launches) {
    SCOPED_TRACE(launch.wall - kWall);
    engine::Clock::setWallSeconds(launch.wall);
    restart();
    EXPECT_EQ(WeiXinShare::GetElapsedRealtime(), launch.reading);
    engine::Clock::setSecondsSinceBoot(engine::Clock::secondsSinceBoot() + 60);
    engine::Clock::setWallSeconds(launch.wall + 60);
    EXPECT_EQ(WeiXinShare::GetElapsedRealtime(), launch.reading + 60);
    engine::Clock::setSecondsSinceBoot(30.0);  // the reboot before the next launch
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
