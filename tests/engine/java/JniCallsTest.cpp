// The JNI calls against a real Java VM that this test starts, on a fixture class of our own.
#include <gtest/gtest.h>

#ifndef GRAVELIGHT_JVM_LIBRARY

TEST(JniCalls, NeedsAJdk) {
  GTEST_SKIP() << "No JDK was found when the build was configured, so the JNI calls were not built and are not "
                  "tested here; ./test installs one (openjdk-17-jdk-headless) through tools/env.sh.";
}

#else

#include <jni.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/java/jni/JniCalls.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestJvm.h"

// The leak checker walks every thread's memory at exit, and the Java VM's threads and heap make it
// fault; a process that started the VM skips that check (the others in this executable keep it).
extern "C" int __lsan_is_turned_off() {
  return testing_support::jvmStarted ? 1 : 0;
}

namespace {

using engine::JavaMethod;
using engine::JavaStatus;
using namespace std::string_literals;

constexpr const char* kFixture = "gravelight/fixture/BridgeFixture";

JavaMethod fixture(const char* name, const char* signature) {
  return {kFixture, name, signature};
}

JavaVM* javaVm() {
  return testing_support::startTestJvm(GRAVELIGHT_JVM_LIBRARY, {"-Djava.class.path="s + GRAVELIGHT_JAVA_CLASSES});
}

using testing_support::takeVmOutput;

class JniCallsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_NE(javaVm(), nullptr);
    calls = std::make_unique<engine::JniCalls>(javaVm());
    takeVmOutput();
    engine::setLogSink([this](engine::LogLevel, std::string_view line) { logLines.emplace_back(line); });
  }

  void TearDown() override {
    engine::setLogSink({});
    // Other VM notices may come and go with the machine; the checker's lines all name JNI.
    std::string output = takeVmOutput();
    EXPECT_EQ(output.find("JNI"), std::string::npos) << output;
    EngineTest::TearDown();
  }

  std::unique_ptr<engine::JniCalls> calls;
  std::vector<std::string> logLines;
};

TEST_F(JniCallsTest, CallsEachResultKind) {
  int before = calls->callInt(fixture("pingCount", "()I")).value;
  EXPECT_EQ(calls->callVoid(fixture("ping", "()V")), JavaStatus::Ok);
  EXPECT_EQ(calls->callInt(fixture("pingCount", "()I")).value, before + 1);
  auto sum = calls->callInt(fixture("add", "(II)I"), {40, 2});
  EXPECT_EQ(sum.status, JavaStatus::Ok);
  EXPECT_EQ(sum.value, 42);
  EXPECT_EQ(calls->callInt(fixture("add", "(II)I"), {INT32_MAX, 1}).value, INT32_MIN);
  EXPECT_EQ(calls->callLong(fixture("twice", "(J)J"), {int64_t{1} << 40}).value, int64_t{1} << 41);
  EXPECT_TRUE(calls->callBool(fixture("isEven", "(I)Z"), {4}).value);
  auto odd = calls->callBool(fixture("isEven", "(I)Z"), {7});
  EXPECT_TRUE(odd.ok());
  EXPECT_FALSE(odd.value);
  EXPECT_TRUE(logLines.empty());
}

TEST_F(JniCallsTest, MissingMethodsAndClassesFailQuietly) {
  const JavaMethod missing[] = {
      fixture("GetLoginStatus", "()I"),                          // not in the class
      fixture("add", "()I"),                                     // the name exists with other parameters
      fixture("echo", "()I"),                                    // and with another result
      {"gravelight/fixture/Nowhere", "pingCount", "()I"},        // no such class
      {"gravelight.fixture.BridgeFixture", "pingCount", "()I"},  // a class name in the wrong form
  };
  for (const JavaMethod& method : missing) {
    SCOPED_TRACE(method.className + "." + method.name + method.signature);
    auto result = calls->callInt(method);
    EXPECT_EQ(result.status, JavaStatus::MethodMissing);
    EXPECT_EQ(result.valueOr(-1), -1);
  }
  EXPECT_EQ(calls->callVoid(fixture("GoExitGame", "()V")), JavaStatus::MethodMissing);
  // The caller writes its own line for a missing method; nothing is left pending for the next call.
  EXPECT_TRUE(logLines.empty());
  EXPECT_EQ(calls->callInt(fixture("add", "(II)I"), {1, 2}).value, 3);
}

TEST_F(JniCallsTest, NullStringComesBackEmptyAndTextComesBackWhole) {
  auto none = calls->callString(fixture("nothing", "()Ljava/lang/String;"));
  EXPECT_EQ(none.status, JavaStatus::Ok);
  EXPECT_EQ(none.value, "");
  EXPECT_EQ(calls->callString(fixture("greeting", "()Ljava/lang/String;")).value,
            "\xE5\xA2\x93\xE7\x81\xAF \xE2\x98\x83 \xF0\x9D\x84\x9E");
}

TEST_F(JniCallsTest, TextArgumentsArriveWhole) {
  struct Case {
    std::string text;
    int units;       // UTF-16 units the Java side sees
    int codePoints;  // characters it counts
    std::string back;
  } cases[] = {
      {"", 0, 0, ""},
      {"openid", 6, 6, "openid"},
      {"a\0b"s, 3, 3, "a\0b"s},                                  // NUL inside the text
      {"\xF0\x9D\x84\x9E", 2, 1, "\xF0\x9D\x84\x9E"},            // outside the basic plane
      {"\xE5\xA2\x93#\xC3\xA9", 3, 3, "\xE5\xA2\x93#\xC3\xA9"},  // CJK and Latin-1
      {"x\xFFy", 3, 3, "x\xEF\xBF\xBDy"},                        // broken UTF-8 reads as U+FFFD
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.text));
    EXPECT_EQ(calls->callInt(fixture("units", "(Ljava/lang/String;)I"), {c.text}).value, c.units);
    EXPECT_EQ(calls->callInt(fixture("codePoints", "(Ljava/lang/String;)I"), {c.text}).value, c.codePoints);
    EXPECT_EQ(calls->callString(fixture("echo", "(Ljava/lang/String;)Ljava/lang/String;"), {c.text}).value, c.back);
    EXPECT_EQ(calls->callVoid(fixture("remember", "(Ljava/lang/String;)V"), {c.text}), JavaStatus::Ok);
    EXPECT_EQ(calls->callString(fixture("lastText", "()Ljava/lang/String;")).value, c.back);
  }
}

TEST_F(JniCallsTest, ExceptionsAreLoggedClearedAndReported) {
  auto refused = calls->callInt(fixture("refuse", "()I"));
  EXPECT_EQ(refused.status, JavaStatus::Threw);
  EXPECT_EQ(refused.valueOr(-1), -1);
  auto noText = calls->callString(fixture("refuseText", "()Ljava/lang/String;"));
  EXPECT_EQ(noText.status, JavaStatus::Threw);
  EXPECT_EQ(noText.valueOr("fail"), "fail");
  ASSERT_EQ(logLines.size(), 2u);
  EXPECT_NE(logLines[0].find("refuse threw java.lang.IllegalStateException: refused on purpose"), std::string::npos)
      << logLines[0];
  EXPECT_NE(logLines[1].find("java.lang.UnsupportedOperationException: no text today"), std::string::npos);
  // Nothing is left pending: the next call runs normally.
  EXPECT_EQ(calls->callInt(fixture("add", "(II)I"), {2, 2}).value, 4);
}

TEST_F(JniCallsTest, CallsThatDoNotMatchTheirSignatureNeverReachJava) {
  EXPECT_EQ(calls->callInt(fixture("ping", "()V")).status, JavaStatus::BadCall);
  EXPECT_EQ(calls->callInt(fixture("add", "(II)I"), {1}).status, JavaStatus::BadCall);
  EXPECT_EQ(calls->callInt(fixture("add", "(II)I"), {1, "2"}).status, JavaStatus::BadCall);
  EXPECT_EQ(logLines.size(), 3u);
}

TEST_F(JniCallsTest, ManyCallsInOneFrameLeaveNoLocalReferences) {
  // No Java frame returns between these calls, so whatever local reference a call keeps piles up
  // and -Xcheck:jni reports it (TearDown checks) once the pile passes the thread's capacity.
  for (int i = 0; i < 200; ++i) {
    auto text = calls->callString(fixture("echo", "(Ljava/lang/String;)Ljava/lang/String;"), {"openid"});
    ASSERT_EQ(text.value, "openid");
  }
}

TEST_F(JniCallsTest, OtherThreadsAreAttachedForTheirCalls) {
  ASSERT_TRUE(calls->useClassLoaderOf(kFixture));
  EXPECT_FALSE(calls->useClassLoaderOf("gravelight/fixture/Nowhere"));
  std::vector<int> sums(3);
  std::vector<std::thread> threads;
  for (int t = 0; t < 3; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < 50; ++i) sums[t] += calls->callInt(fixture("add", "(II)I"), {t, 1}).value;
    });
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(sums, (std::vector<int>{50, 100, 150}));
  EXPECT_EQ(calls->callInt(fixture("missing", "()I")).status, JavaStatus::MethodMissing);
}

// The native end of the fixture's callback, as the app's result callbacks are written: it runs
// on a Java thread and only hands the work to the main thread.
std::atomic<bool> callbackArrived{false};
std::thread::id callbackRanOn;
int callbackCode = 0;

void JNICALL onResult(JNIEnv*, jclass, jint code) {
  engine::Director::postToMainThread([code] {
    callbackCode = code;
    callbackRanOn = std::this_thread::get_id();
  });
  callbackArrived = true;
}

TEST_F(JniCallsTest, CallbacksFromJavaThreadsRunOnTheMainThread) {
  JNIEnv* env = calls->environment();
  jclass target = env->FindClass(kFixture);
  ASSERT_NE(target, nullptr);
  JNINativeMethod natives[] = {
      {const_cast<char*>("onResult"), const_cast<char*>("(I)V"), reinterpret_cast<void*>(&onResult)}};
  ASSERT_EQ(env->RegisterNatives(target, natives, 1), 0);
  env->DeleteLocalRef(target);

  ASSERT_EQ(calls->callVoid(fixture("reportLater", "(I)V"), {7}), JavaStatus::Ok);
  for (int i = 0; i < 500 && !callbackArrived; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(callbackArrived);
  EXPECT_EQ(callbackCode, 0);  // not before the next frame
  runFrames(1);
  EXPECT_EQ(callbackCode, 7);
  EXPECT_EQ(callbackRanOn, std::this_thread::get_id());
}

}  // namespace

#endif
