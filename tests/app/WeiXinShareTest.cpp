/*
 * Checks how the WeiXinShare calls behave when the Java side answers, lacks the method, answers
 * with the wrong kind of value or throws. The fixture supplies a test Java side whose answers are
 * set per method, and collects log lines. A missing method gives the call's own fail value and one
 * "is null" line. The later tests replace single answers, or the whole Java side, and expect the
 * same fail values. The last test needs no Java side: it checks the order of the wrapper table.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/WeiXinShare.h"
#include "tests/app/AppTest.h"

namespace {

using app_testing::AppTest;
using app_testing::TestJava;

class WeiXinShareTest : public AppTest {};

// The method is the Java name expected in the log, which may differ from the C++ one:
// GetLoginState logs "GetLoginStatus".
struct FailCase {
  const char* method;
  std::function<int()> call;
  int fail;
};

TEST_F(WeiXinShareTest, MissingMethodsLogOneLineAndGiveTheirFailValue) {
  // With no answers registered, the Java methods called below count as missing.
  engine::JavaCalls::desktopAnswers().clear();
  const FailCase cases[] = {
      {"GetLoginStatus", WeiXinShare::GetLoginState, 0},
      {"MorvaneLogout", WeiXinShare::MorvaneLogout, 0},
      {"GetCurrentLoginStatus", WeiXinShare::GetCurrentLoginStatus, 1},
      {"GetAntiAddictionAgeRange", WeiXinShare::GetAntiAddictionAgeRange, -1},
      {"GetRemainingTimeInMinutes", WeiXinShare::GetRemainingTimeInMinutes, 0},
      {"GoExitGame", WeiXinShare::GoExitGame, 0},
      {"GetElapsedRealtime", WeiXinShare::GetElapsedRealtime, 0},
      {"openViewURL", [] { return WeiXinShare::AndroidOpenURL("https://example.org"); }, 0},
      {"LoadShopRewardAd", WeiXinShare::LoadShopRewardAd, 0},
      {"ShowShopRewardAd", WeiXinShare::ShowShopRewardAd, 0},
      // Not "ready": a missing advert method must never look like an advert waiting.
      {"LoadPuzzleRewardAd", WeiXinShare::LoadPuzzleRewardAd, 1},
      {"ShowPuzzleRewardAd", WeiXinShare::ShowPuzzleRewardAd, 0},
  };
  for (const FailCase& c : cases) {
    // Emptied per case, so the size check counts the lines of this call alone.
    logLines.clear();
    EXPECT_EQ(c.call(), c.fail) << c.method;
    // This must stop the test on failure, as the next line reads logLines[0].
    ASSERT_EQ(logLines.size(), 1u) << c.method;
    EXPECT_EQ(logLines[0], std::string("jni:") + c.method + " is null");
  }
}

TEST_F(WeiXinShareTest, MissingTextAndVoidMethodsLogTheirJavaNames) {
  engine::JavaCalls::desktopAnswers().clear();
  EXPECT_EQ(WeiXinShare::GetLoginContent("openid"), "");
  EXPECT_EQ(WeiXinShare::GetVersionName(), "");
  EXPECT_EQ(WeiXinShare::CompressForGzip("text"), "");
  EXPECT_EQ(WeiXinShare::GetDateString(), "");
  WeiXinShare::OpenXieYi();
  WeiXinShare::RemoveMapFive();
  WeiXinShare::sendSuanguaToWeixin(3);
  WeiXinShare::SendAndroidLog("line");
  // Compared as a whole, so the order must follow the calls above, and the Java spelling counts:
  // GetVersionName logs "getVersionName".
  const std::vector<std::string> expected = {
      "jni:GetLoginContent is null",     "jni:getVersionName is null", "jni:compressForGzip is null",
      "jni:GetDateString is null",       "jni:OpenXieYi is null",      "jni:removeMapFive is null",
      "jni:sendSuanguaToWeixin is null", "jni:SendAndroidLog is null",
  };
  EXPECT_EQ(logLines, expected);
}

TEST_F(WeiXinShareTest, ArgumentsAndTextsPassUnchanged) {
  // The outer spaces, mixed case and non-ASCII bytes would reveal any trimming, case folding or
  // re-encoding on the way.
  java.openid = "  Mixed-Case id \xe4\xb8\xad ";
  EXPECT_EQ(WeiXinShare::GetLoginContent("openid"), java.openid);
  EXPECT_EQ(java.lastLoginField, "openid");
  // The length is needed: without it the string would end at the zero byte and hold just "a".
  std::string bytes("a\0b+", 4);  // whole files may hold any byte
  EXPECT_EQ(WeiXinShare::CompressForGzip(bytes), TestJava::fakeCompress(bytes));
  int shared = 0;
  TestJava::answer(JavaWrapperId::sendSuanguaToWeixin, [&](std::span<const engine::JavaArg> args) {
    // The number must arrive as an int32_t; std::get throws for another type.
    shared = std::get<int32_t>(args[0]);
    return engine::JavaValue{};
  });
  WeiXinShare::sendSuanguaToWeixin(42);
  EXPECT_EQ(shared, 42);
  EXPECT_TRUE(logLines.empty());
}

TEST_F(WeiXinShareTest, AnAnswerOfTheWrongKindGivesTheFailValue) {
  // The text "18" is not parsed into a number; the result is the same -1 as for a missing method.
  TestJava::answer(JavaWrapperId::GetAntiAddictionAgeRange, [](auto) { return engine::JavaValue{std::string("18")}; });
  EXPECT_EQ(WeiXinShare::GetAntiAddictionAgeRange(), -1);
}

TEST_F(WeiXinShareTest, ElapsedTimeIsALongAndNeverNegative) {
  // "()J" is the JNI form for no arguments and a long result.
  EXPECT_EQ(javaWrapper(JavaWrapperId::GetElapsedRealtime).signature, std::string("()J"));
  // Pairs of the answer given and the value read. Two values lie past the int32_t range: cut to 32
  // bits, 2^31 + 100 would turn negative and could not come back whole.
  const int64_t cases[][2] = {{-5, 0},
                              {1234, 1234},
                              {int64_t{1} << 31, int64_t{1} << 31},
                              {(int64_t{1} << 31) + 100, (int64_t{1} << 31) + 100},
                              {INT64_MIN, 0}};
  for (const auto& [answered, read] : cases) {
    TestJava::answer(JavaWrapperId::GetElapsedRealtime, [answered](auto) { return engine::JavaValue{answered}; });
    EXPECT_EQ(WeiXinShare::GetElapsedRealtime(), read) << answered;
  }
  // An int where a long is asked is not taken for one.
  TestJava::answer(JavaWrapperId::GetElapsedRealtime, [](auto) { return engine::JavaValue{int32_t{1234}}; });
  EXPECT_EQ(WeiXinShare::GetElapsedRealtime(), 0);
}

// A Java side whose every method throws (the engine logs and clears the exception).
class ThrowingJava : public engine::JavaCalls {
 protected:
  engine::JavaResult<engine::JavaValue> invoke(const engine::JavaMethod&, const engine::JavaSignature&,
                                               std::span<const engine::JavaArg>) override {
    return {engine::JavaStatus::Threw};
  }
};

TEST_F(WeiXinShareTest, AMethodThatThrowsGivesTheFailValue) {
  // Replaces the fixture's Java side, so the calls below all meet a throw until install(nullptr)
  // takes it out.
  engine::JavaCalls::install(std::make_unique<ThrowingJava>());
  EXPECT_EQ(WeiXinShare::GetCurrentLoginStatus(), 1);
  EXPECT_EQ(WeiXinShare::GetAntiAddictionAgeRange(), -1);
  EXPECT_EQ(WeiXinShare::GetLoginContent("openid"), "");
  WeiXinShare::OpenXieYi();
  engine::JavaCalls::install(nullptr);
  // A method that throws does exist, so it must not be logged as missing.
  EXPECT_EQ(countLines("jni:GetCurrentLoginStatus is null"), 0);
}

TEST(JavaWrappersTest, TableRowsSitAtTheirIds) {
  // A row placed out of the enum's order fails here and is named by its method.
  for (int i = 0; i < static_cast<int>(JavaWrapperId::Count); ++i)
    EXPECT_EQ(static_cast<int>(kJavaWrappers[i].id), i) << kJavaWrappers[i].method;
  EXPECT_STREQ(javaWrapper(JavaWrapperId::RemoveMapFive).className, kEngineHelperClass);
}

}  // namespace
