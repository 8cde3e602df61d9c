/*
 * Answers Java method calls from a table of callables, keyed by class, name and signature. Answers
 * are registered with set; invoke looks one up under the lock and runs it after releasing it.
 */
#include "engine/java/JavaAnswers.h"

namespace engine {

std::string JavaAnswers::keyOf(const JavaMethod& method) {
  // The signature keeps overloads apart: x/Y, run and ()V give "x/Y.run()V".
  return method.className + '.' + method.name + method.signature;
}

void JavaAnswers::set(const JavaMethod& method, Answer answer) {
  std::lock_guard lock(mutex_);
  answers_[keyOf(method)] = std::move(answer);
}

void JavaAnswers::remove(const JavaMethod& method) {
  std::lock_guard lock(mutex_);
  answers_.erase(keyOf(method));
}

void JavaAnswers::clear() {
  std::lock_guard lock(mutex_);
  answers_.clear();
}

bool JavaAnswers::has(const JavaMethod& method) const {
  std::lock_guard lock(mutex_);
  return answers_.contains(keyOf(method));
}

JavaResult<JavaValue> JavaAnswers::invoke(const JavaMethod& method, const JavaSignature&,
                                          std::span<const JavaArg> args) {
  Answer answer;
  {
    std::lock_guard lock(mutex_);
    auto found = answers_.find(keyOf(method));
    // An entry holding an empty answer is treated like a missing one.
    if (found == answers_.end() || !found->second) return {JavaStatus::MethodMissing};
    // A copy, so that an answer may change the table while it runs.
    answer = found->second;
  }
  // Runs without the lock, so a slow answer does not hold up other threads.
  return {JavaStatus::Ok, answer(args)};
}

}  // namespace engine
