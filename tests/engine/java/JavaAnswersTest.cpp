/*
 * Checks that Java calls made from C++ can be answered by plain functions instead of a Java VM. A
 * test registers an answer with set, under class, name and signature together, and then reaches it
 * through callInt, callString and the like, which return a status and mostly a value. Calls that
 * do not fit the signature end as BadCall before the answer runs; an answer of the wrong kind is
 * found out after it ran. The log sink and the installed JavaCalls are shared by the whole
 * process, so tests that change them put them back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/java/JavaAnswers.h"

namespace {

using engine::JavaAnswers;
using engine::JavaArg;
using engine::JavaMethod;
using engine::JavaStatus;
using engine::JavaValue;
using namespace std::string_literals;

const JavaMethod kLogin{"app/Main", "GetLoginStatus", "()I"};
const JavaMethod kContent{"app/Main", "GetLoginContent", "(Ljava/lang/String;)Ljava/lang/String;"};

TEST(JavaAnswers, AMethodWithoutAnAnswerIsMissing) {
  JavaAnswers answers;
  EXPECT_EQ(answers.callInt(kLogin).status, JavaStatus::MethodMissing);
  // The fallback comes back because the call has no answer; below, a fallback of 0 tells the real
  // answer 1 apart from a failed call.
  EXPECT_EQ(answers.callInt(kLogin).valueOr(1), 1);
  answers.set(kLogin, [](auto) { return JavaValue{int32_t{1}}; });
  EXPECT_EQ(answers.callInt(kLogin).valueOr(0), 1);
  // The same name with another signature or class is another method.
  EXPECT_EQ(answers.callLong({"app/Main", "GetLoginStatus", "()J"}).status, JavaStatus::MethodMissing);
  EXPECT_EQ(answers.callInt({"app/Other", "GetLoginStatus", "()I"}).status, JavaStatus::MethodMissing);
  answers.remove(kLogin);
  EXPECT_EQ(answers.callInt(kLogin).status, JavaStatus::MethodMissing);
}

TEST(JavaAnswers, AnswersSeeTheArgumentsInOrder) {
  JavaAnswers answers;
  std::vector<JavaArg> seen;
  JavaMethod mixed{"app/Main", "mixed", "(IJZLjava/lang/String;)V"};
  answers.set(mixed, [&](std::span<const JavaArg> args) {
    // Copied, because the span only views arguments that belong to the call.
    seen.assign(args.begin(), args.end());
    return JavaValue{};
  });
  // 1 << 40 does not fit in 32 bits and the text holds a NUL, so a narrowed number or a text cut
  // at the NUL would show in the comparison.
  EXPECT_EQ(answers.callVoid(mixed, {7, int64_t{1} << 40, true, "a\0b"s}), JavaStatus::Ok);
  EXPECT_EQ(seen, (std::vector<JavaArg>{7, int64_t{1} << 40, true, "a\0b"s}));

  answers.set(kContent,
              [](std::span<const JavaArg> args) { return JavaValue{"id:" + std::get<std::string>(args[0])}; });
  EXPECT_EQ(answers.callString(kContent, {"openid"}).value, "id:openid");
}

TEST(JavaAnswers, CallsThatDoNotFitTheSignatureFailWithoutRunningTheAnswer) {
  JavaAnswers answers;
  int runs = 0;
  auto call = [&](const char* signature, auto&& callIt) {
    JavaMethod method{"app/Main", "m", signature};
    // Registered under the very signature being tried, so a failure cannot come from a missing
    // answer, and runs would count an answer that was reached.
    answers.set(method, [&](auto) {
      ++runs;
      return JavaValue{};
    });
    return callIt(method);
  };
  engine::setLogSink([](engine::LogLevel, std::string_view) {});
  const JavaStatus statuses[] = {
      call("()V", [&](auto& m) { return answers.callInt(m).status; }),   // another result kind
      call("(I)I", [&](auto& m) { return answers.callInt(m).status; }),  // an argument missing
      call("(I)I",
           [&](auto& m) {
             return answers.callInt(m, {1, 2}).status;
           }),                                                                      // one too many
      call("(I)I", [&](auto& m) { return answers.callInt(m, {"1"}).status; }),      // text for an int
      call("(J)V", [&](auto& m) { return answers.callVoid(m, {1}); }),              // int for a long
      call("([B)V", [&](auto& m) { return answers.callVoid(m); }),                  // arrays are not passed
      call("(Ljava/lang/Object;)V", [&](auto& m) { return answers.callVoid(m); }),  // nor other classes
      call("(I", [&](auto& m) { return answers.callVoid(m); }),                     // malformed
      call("()VV", [&](auto& m) { return answers.callVoid(m); }),
      call("(V)V", [&](auto& m) { return answers.callVoid(m); }),
  };
  engine::setLogSink({});
  for (JavaStatus status : statuses) EXPECT_EQ(status, JavaStatus::BadCall);
  EXPECT_EQ(runs, 0);
}

TEST(JavaAnswers, AnAnswerOfTheWrongKindIsABadCall) {
  JavaAnswers answers;
  answers.set(kLogin, [](auto) { return JavaValue{"1"s}; });
  std::vector<std::string> lines;
  engine::setLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  auto result = answers.callInt(kLogin);
  // Taken out before lines goes out of scope, since the sink refers to it.
  engine::setLogSink({});
  EXPECT_EQ(result.status, JavaStatus::BadCall);
  EXPECT_EQ(result.valueOr(-1), -1);
  EXPECT_EQ(lines.size(), 1u);
}

TEST(JavaAnswers, TheGameCallsTheDesktopAnswersUntilAnotherIsInstalled) {
  EXPECT_EQ(&engine::JavaCalls::current(), &engine::JavaCalls::desktopAnswers());
  auto other = std::make_unique<JavaAnswers>();
  other->set(kLogin, [](auto) { return JavaValue{int32_t{5}}; });
  // Ownership moves to JavaCalls; installing null below brings the desktop answers back, which the
  // first check of this test relies on if it runs again.
  engine::JavaCalls::install(std::move(other));
  EXPECT_EQ(engine::JavaCalls::current().callInt(kLogin).value, 5);
  engine::JavaCalls::install(nullptr);
  EXPECT_EQ(&engine::JavaCalls::current(), &engine::JavaCalls::desktopAnswers());
}

}  // namespace
