#include "engine/java/JavaAnswers.h"

namespace engine {

std::string JavaAnswers::keyOf(const JavaMethod& method) {
  return method.className + '.' + method.name + method.signature;
}

void JavaAnswers::set(const JavaMethod& method, Answer answer) {
  answers_[keyOf(method)] = std::move(answer);
}

void JavaAnswers::remove(const JavaMethod& method) {
  answers_.erase(keyOf(method));
}

bool JavaAnswers::has(const JavaMethod& method) const {
  return answers_.contains(keyOf(method));
}

JavaResult<JavaValue> JavaAnswers::invoke(const JavaMethod& method, const JavaSignature&,
                                          std::span<const JavaArg> args) {
  auto found = answers_.find(keyOf(method));
  if (found == answers_.end() || !found->second) return {JavaStatus::MethodMissing};
  // A copy, so that an answer may change the table while it runs.
  Answer answer = found->second;
  return {JavaStatus::Ok, answer(args)};
}

}  // namespace engine
