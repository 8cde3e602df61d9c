/*
 * Turns each static operation into a call of one Java method, described by a row of kJavaWrappers.
 * An operation hands its id to the helper for its result type: callVoid, callInt, callLong or
 * callText. The helper looks up the row, calls through JavaCalls::current(), passes a failed
 * status to noteFailure and puts a substitute in place of the missing result. Callers get a plain
 * value and no error, so that value is their one sign of a failure.
 */
#include "common/WeiXinShare.h"

#include <algorithm>
#include <initializer_list>

#include "common/JavaWrappers.h"
#include "engine/base/Log.h"
#include "engine/java/JavaCalls.h"

// The id's number is the row's index, so the table must keep the order of JavaWrapperId: an entry
// added to one needs the same place in the other.
const JavaWrapperEntry& javaWrapper(JavaWrapperId id) {
  return kJavaWrappers[static_cast<int>(id)];
}

engine::JavaMethod javaMethodOf(JavaWrapperId id) {
  const JavaWrapperEntry& entry = javaWrapper(id);
  return {entry.className, entry.method, entry.signature};
}

namespace {

// A missing method gets the one line callers and tests look for; a call that threw or did not fit
// its signature was already logged by the engine. Every failure gives the fail value.
void noteFailure(const JavaWrapperEntry& entry, engine::JavaStatus status) {
  if (status == engine::JavaStatus::MethodMissing) engine::log(engine::LogLevel::Debug, "jni:%s is null", entry.method);
}

void callVoid(JavaWrapperId id, std::initializer_list<engine::JavaArg> args = {}) {
  const JavaWrapperEntry& entry = javaWrapper(id);
  engine::JavaStatus status = engine::JavaCalls::current().callVoid(javaMethodOf(id), args);
  if (status != engine::JavaStatus::Ok) noteFailure(entry, status);
}

// A failed call answers the row's failValue, so changing that field in the table changes what the
// operation's callers see.
int callInt(JavaWrapperId id, std::initializer_list<engine::JavaArg> args = {}) {
  const JavaWrapperEntry& entry = javaWrapper(id);
  engine::JavaResult<int32_t> result = engine::JavaCalls::current().callInt(javaMethodOf(id), args);
  if (!result.ok()) noteFailure(entry, result.status);
  return result.valueOr(entry.failValue);
}

int64_t callLong(JavaWrapperId id) {
  const JavaWrapperEntry& entry = javaWrapper(id);
  engine::JavaResult<int64_t> result = engine::JavaCalls::current().callLong(javaMethodOf(id));
  if (!result.ok()) noteFailure(entry, result.status);
  return result.valueOr(entry.failValue);
}

// The row's failValue plays no part here: a failure gives the empty text, which callers cannot
// tell from a Java method that answered with an empty text.
std::string callText(JavaWrapperId id, std::initializer_list<engine::JavaArg> args = {}) {
  const JavaWrapperEntry& entry = javaWrapper(id);
  engine::JavaResult<std::string> result = engine::JavaCalls::current().callString(javaMethodOf(id), args);
  if (!result.ok()) noteFailure(entry, result.status);
  return result.valueOr(std::string());
}

}  // namespace

void WeiXinShare::OpenXieYi() {
  callVoid(JavaWrapperId::OpenXieYi);
}
void WeiXinShare::OpenPrivacy() {
  callVoid(JavaWrapperId::OpenPrivacy);
}
void WeiXinShare::OpenLicense() {
  callVoid(JavaWrapperId::OpenLicense);
}
void WeiXinShare::OpenCancelAccount() {
  callVoid(JavaWrapperId::OpenCancelAccount);
}
int WeiXinShare::GetLoginState() {
  return callInt(JavaWrapperId::GetLoginState);
}
std::string WeiXinShare::GetLoginContent(const std::string& field) {
  return callText(JavaWrapperId::GetLoginContent, {field});
}
int WeiXinShare::MorvaneLogout() {
  return callInt(JavaWrapperId::MorvaneLogout);
}
int WeiXinShare::GetCurrentLoginStatus() {
  return callInt(JavaWrapperId::GetCurrentLoginStatus);
}
int WeiXinShare::GetAntiAddictionAgeRange() {
  return callInt(JavaWrapperId::GetAntiAddictionAgeRange);
}
int WeiXinShare::GetRemainingTimeInMinutes() {
  return callInt(JavaWrapperId::GetRemainingTimeInMinutes);
}
std::string WeiXinShare::GetVersionName() {
  return callText(JavaWrapperId::GetVersionName);
}
// On failure the empty text passes unchanged through UploadScene::CompressString, as it holds no
// "+" to replace, and so reaches the snapshot copy still empty.
std::string WeiXinShare::CompressForGzip(const std::string& text) {
  return callText(JavaWrapperId::CompressForGzip, {text});
}
int WeiXinShare::GoExitGame() {
  return callInt(JavaWrapperId::GoExitGame);
}
void WeiXinShare::RemoveMapFive() {
  callVoid(JavaWrapperId::RemoveMapFive);
}
// Callers subtract stored readings; a reading below zero would turn every elapsed time around.
int64_t WeiXinShare::GetElapsedRealtime() {
  // The floor covers a failed call too: a fail value of -1 would come out as 0.
  return std::max<int64_t>(0, callLong(JavaWrapperId::GetElapsedRealtime));
}
void WeiXinShare::sendSuanguaToWeixin(int number) {
  callVoid(JavaWrapperId::sendSuanguaToWeixin, {number});
}
void WeiXinShare::SendAndroidLog(const std::string& line) {
  callVoid(JavaWrapperId::SendAndroidLog, {line});
}
int WeiXinShare::AndroidOpenURL(const std::string& url) {
  return callInt(JavaWrapperId::AndroidOpenURL, {url});
}
std::string WeiXinShare::GetDateString() {
  return callText(JavaWrapperId::GetDateString);
}
int WeiXinShare::LoadShopRewardAd() {
  return callInt(JavaWrapperId::LoadShopRewardAd);
}
int WeiXinShare::ShowShopRewardAd() {
  return callInt(JavaWrapperId::ShowShopRewardAd);
}
int WeiXinShare::LoadPuzzleRewardAd() {
  return callInt(JavaWrapperId::LoadPuzzleRewardAd);
}
int WeiXinShare::ShowPuzzleRewardAd() {
  return callInt(JavaWrapperId::ShowPuzzleRewardAd);
}
