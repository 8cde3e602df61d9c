// The library's native methods as the app's Java side calls them: a Java VM that this test starts
// loads libgravelight.so through our stand-in activity and calls in from its own threads.
#include <gtest/gtest.h>

#ifndef GRAVELIGHT_JVM_LIBRARY

TEST(AndroidEntry, NeedsAJdk) {
  GTEST_SKIP() << "No JDK was found when the build was configured, so libgravelight.so was not built and its "
                  "entry points are not tested here; ./test installs one (openjdk-17-jdk-headless) through "
                  "tools/env.sh.";
}

#else

#include <jni.h>

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "app/AppDelegate.h"
#include "app/StartScene.h"
#include "common/WeiXinShare.h"
#include "tests/app/AppTest.h"
#include "tests/support/TestJvm.h"

// The leak checker faults on the Java VM's threads and heap at exit; a process that started the VM
// skips that check.
extern "C" int __lsan_is_turned_off() {
  return testing_support::jvmStarted ? 1 : 0;
}

namespace {

using namespace std::string_literals;

constexpr const char* kActivity = "org/gravelight/game/AppActivity";

JavaVM* javaVm() {
  return testing_support::startTestJvm(GRAVELIGHT_JVM_LIBRARY, {"-Djava.class.path="s + GRAVELIGHT_ANDROID_CLASSES,
                                                                "-Dgravelight.library="s + GRAVELIGHT_ANDROID_LIBRARY});
}

using testing_support::takeVmOutput;

class AndroidEntryTest : public app_testing::AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    ASSERT_NE(javaVm(), nullptr);
    ASSERT_EQ(javaVm()->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6), JNI_OK);
    activity = env->FindClass(kActivity);
    ASSERT_NE(activity, nullptr);
    takeVmOutput();
  }

  void TearDown() override {
    if (env && activity) env->DeleteLocalRef(activity);
    std::string output = takeVmOutput();
    EXPECT_EQ(output.find("JNI"), std::string::npos) << output;
    AppTest::TearDown();
  }

  // Calls one of the activity's static methods; the first call loads the library.
  template <typename... Args>
  void callStatic(const char* name, const char* signature, Args... args) {
    jmethodID method = env->GetStaticMethodID(activity, name, signature);
    ASSERT_NE(method, nullptr) << name;
    env->CallStaticVoidMethod(activity, method, args...);
    expectNoException(name);
  }

  int askedForAgreement() {
    jmethodID method = env->GetStaticMethodID(activity, "agreementAsked", "()I");
    int asked = env->CallStaticIntMethod(activity, method);
    expectNoException("agreementAsked");
    return asked;
  }

  std::string threadThatAsked() {
    jmethodID method = env->GetStaticMethodID(activity, "agreementAskedOn", "()Ljava/lang/String;");
    auto name = static_cast<jstring>(env->CallStaticObjectMethod(activity, method));
    expectNoException("agreementAskedOn");
    const char* chars = env->GetStringUTFChars(name, nullptr);
    std::string text = chars;
    env->ReleaseStringUTFChars(name, chars);
    env->DeleteLocalRef(name);
    return text;
  }

  // A start of the activity: the surface bits it is handed back.
  std::vector<int> startActivity() {
    jmethodID method = env->GetStaticMethodID(activity, "start", "()[I");
    auto array = static_cast<jintArray>(env->CallStaticObjectMethod(activity, method));
    expectNoException("start");
    if (!array) return {};
    std::vector<int> bits(env->GetArrayLength(array));
    env->GetIntArrayRegion(array, 0, bits.size(), reinterpret_cast<jint*>(bits.data()));
    env->DeleteLocalRef(array);
    return bits;
  }

  void expectNoException(const char* during) {
    if (!env->ExceptionCheck()) return;
    env->ExceptionDescribe();
    env->ExceptionClear();
    ADD_FAILURE() << "Java exception during " << during;
  }

  void runTitle() {
    director->replaceScene(StartScene::createScene());
    runFrames(1);
    ASSERT_NE(runningLayer<StartScene>(), nullptr);
  }

  JNIEnv* env = nullptr;
  jclass activity = nullptr;
};

TEST_F(AndroidEntryTest, InitCreatesTheApplicationOnceAndHandsBackTheSurfaceBits) {
  testing_support::TempFolder logs;
  engine::setLogFile(logs / "log.txt");
  const std::vector<int> bits = {8, 8, 8, 8, 24, 8};  // red, green, blue, alpha, depth, stencil
  EXPECT_EQ(startActivity(), bits);
  AppDelegate* app = AppDelegate::getInstance();
  EXPECT_NE(app, nullptr);
  // A recreated activity asks again and is answered by the application object that exists.
  EXPECT_EQ(startActivity(), bits);
  EXPECT_EQ(AppDelegate::getInstance(), app);
  engine::setLogFile("");
  EXPECT_EQ(testing_support::readFile(logs / "log.txt"), "D/main: nativeInit\n");
}

TEST_F(AndroidEntryTest, LoginResultFromAJavaThreadActsOnTheMainThreadFromTheNextFrame) {
  runTitle();
  ASSERT_NE(store().getString("xieyi"), "ok");
  int asked = askedForAgreement();
  callStatic("loginOnOtherThread", "(I)V", jint{5});
  EXPECT_EQ(StartScene::B_LOGINRESULT.load(), 5);
  EXPECT_EQ(askedForAgreement(), asked);
  // The next frame takes the result; the start checks run 0.2 s later and, the agreement not yet
  // accepted, ask the Java side for it from the main thread.
  runFrames(5);
  EXPECT_EQ(askedForAgreement(), asked);
  runFrames(3);
  EXPECT_EQ(askedForAgreement(), asked + 1);
  EXPECT_EQ(threadThatAsked(), "main");
}

TEST_F(AndroidEntryTest, TheElapsedRealTimeComesAcrossWholeAsALong) {
  EXPECT_EQ(askedForAgreement(), 0);  // loads the library, which installs the bridge
  EXPECT_EQ(WeiXinShare::GetElapsedRealtime(), (int64_t{1} << 31) + 100);
}

TEST_F(AndroidEntryTest, AgreementResultFromAJavaThreadIsWrittenOnTheNextFrame) {
  struct Case {
    int value;
    std::string stored;
  } cases[] = {{1, "ok"}, {0, ""}, {2, "before"}, {-1, "before"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    store().setString("xieyi", "before");
    runFrames(1);
    callStatic("agreeOnOtherThread", "(I)V", jint{c.value});
    EXPECT_EQ(store().getString("xieyi"), "before");
    runFrames(1);
    EXPECT_EQ(store().getString("xieyi"), c.stored);
  }
}

}  // namespace

#endif
