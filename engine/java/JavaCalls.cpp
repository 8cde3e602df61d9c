/*
 * Checks each Java call before it is made and picks the object that makes it. The typed call forms
 * all go through checkedCall(), which parses the signature, compares it with the wanted result
 * kind and the arguments, hands the call to the virtual invoke() and checks the answer's kind as
 * well. current() gives the installed implementation, or the shared desktop table while none is
 * installed.
 */
#include "engine/java/JavaCalls.h"

#include "engine/base/Log.h"
#include "engine/java/JavaAnswers.h"

namespace engine {
namespace {

std::unique_ptr<JavaCalls>& installed() {
  static std::unique_ptr<JavaCalls> calls;
  return calls;
}

}  // namespace

template <typename T>
JavaResult<T> JavaCalls::checkedCall(const JavaMethod& method, JavaKind kind, std::span<const JavaArg> args) {
  std::optional<JavaSignature> signature = JavaSignature::parse(method.signature);
  // Kinds must match exactly, with no widening: an int32_t argument for a J parameter, or
  // callInt() on a method ending in )J, gives BadCall and never reaches invoke().
  if (!signature || signature->result != kind || !signature->accepts(args)) {
    log(LogLevel::Error, "java: %s.%s %s cannot be called for a %s result with %zu argument(s)",
        method.className.c_str(), method.name.c_str(), method.signature.c_str(), javaKindName(kind), args.size());
    return {JavaStatus::BadCall};
  }
  JavaResult<JavaValue> result = invoke(method, *signature, args);
  if (!result.ok()) return {result.status};
  // std::get below throws on the wrong alternative, so an implementation that answers with another
  // kind is turned into BadCall here.
  if (!signature->returns(result.value)) {
    log(LogLevel::Error, "java: %s.%s answered with a value that is not a %s", method.className.c_str(),
        method.name.c_str(), javaKindName(kind));
    return {JavaStatus::BadCall};
  }
  return {JavaStatus::Ok, std::get<T>(std::move(result.value))};
}

JavaStatus JavaCalls::callVoid(const JavaMethod& method, std::initializer_list<JavaArg> args) {
  return checkedCall<std::monostate>(method, JavaKind::Void, args).status;
}

JavaResult<int32_t> JavaCalls::callInt(const JavaMethod& method, std::initializer_list<JavaArg> args) {
  return checkedCall<int32_t>(method, JavaKind::Int, args);
}

JavaResult<int64_t> JavaCalls::callLong(const JavaMethod& method, std::initializer_list<JavaArg> args) {
  return checkedCall<int64_t>(method, JavaKind::Long, args);
}

JavaResult<bool> JavaCalls::callBool(const JavaMethod& method, std::initializer_list<JavaArg> args) {
  return checkedCall<bool>(method, JavaKind::Bool, args);
}

JavaResult<std::string> JavaCalls::callString(const JavaMethod& method, std::initializer_list<JavaArg> args) {
  return checkedCall<std::string>(method, JavaKind::String, args);
}

JavaCalls& JavaCalls::current() {
  if (installed()) return *installed();
  return desktopAnswers();
}

void JavaCalls::install(std::unique_ptr<JavaCalls> calls) {
  // The previous object is destroyed here, so a reference got earlier from current() must not be
  // used afterwards.
  installed() = std::move(calls);
}

JavaAnswers& JavaCalls::desktopAnswers() {
  static JavaAnswers answers;
  return answers;
}

}  // namespace engine
