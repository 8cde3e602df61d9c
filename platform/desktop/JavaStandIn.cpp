#include "platform/desktop/JavaStandIn.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <random>

#include "app/StartScene.h"
#include "common/AppPaths.h"
#include "common/JavaWrappers.h"
#include "common/TextSplit.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/io/Base64.h"
#include "engine/io/Files.h"
#include "engine/io/Gzip.h"
#include "engine/io/NumberText.h"
#include "engine/java/JavaAnswers.h"
#include "engine/store/Store.h"
#include "engine/store/StoreWriter.h"
#include "platform/desktop/ScreenNote.h"
#include "screens/RMBShop.h"

namespace host {
namespace {

struct StandIn {
  JavaStandInOptions options;
  int64_t elapsedOffset = 0;  // added to the boot clock so that readings go on across reboots
  int64_t lastElapsed = 0;
  // The latest wall-clock second seen at a reading: it never goes back, so the hours of a wall
  // clock turned forward and back again count as time away once.
  int64_t latestWall = 0;
  int64_t startedAt = 0;  // the boot clock when the stand-in was installed
};

// What "elapsed_realtime" holds: "<last reading> <offset>", and after them, unless the clocks are
// fixed, the latest wall-clock second seen at a reading.
struct StoredElapsed {
  int64_t last = 0;
  int64_t offset = 0;
  std::optional<int64_t> wall;
};

StandIn& standIn() {
  static StandIn s;
  return s;
}

std::string elapsedFile() {
  return AppPaths::preferenceFolder() + "elapsed_realtime";
}

// Readings are 64-bit seconds, kept to the whole numbers a double holds. Every number taken from
// the file or the machine's clocks lies within them (an offset as far below 0 too), so the
// sums below cannot overflow; a stored number beyond is damage.
constexpr int64_t kLatestReading = (int64_t{1} << 53) - 1;

// Three numbers of twenty characters at most: a longer file is no boot clock's, and is not read.
constexpr uintmax_t kLongestElapsedFile = 128;

int64_t wholeSeconds(double seconds) {
  if (!(seconds > 0)) return 0;
  return static_cast<int64_t>(std::floor(std::min(seconds, static_cast<double>(kLatestReading))));
}

int64_t wallSeconds() {
  return wholeSeconds(engine::Clock::wallSeconds());
}

int64_t bootSeconds() {
  return wholeSeconds(engine::Clock::secondsSinceBoot());
}

void writeElapsed(const StoredElapsed& stored) {
  std::string text =
      engine::format("%lld %lld", static_cast<long long>(stored.last), static_cast<long long>(stored.offset));
  if (stored.wall) text += engine::format(" %lld", static_cast<long long>(*stored.wall));
  engine::StoreWriter::instance().writeFile(elapsedFile(), std::move(text));
}

// Two or three whole numbers, each within the readings' range: a reading and a wall clock from 0.
std::optional<StoredElapsed> parseElapsed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  const std::vector<std::string> fields = splitText(std::string(text), " ");
  if (fields.size() != 2 && fields.size() != 3) return std::nullopt;
  std::vector<int64_t> numbers;
  for (const std::string& field : fields) {
    const std::optional<int64_t> number = engine::parseWholeInteger(field);
    if (!number || *number < -kLatestReading || *number > kLatestReading) return std::nullopt;
    numbers.push_back(*number);
  }
  if (numbers[0] < 0 || (numbers.size() == 3 && numbers[2] < 0)) return std::nullopt;
  StoredElapsed stored{numbers[0], numbers[1], std::nullopt};
  if (numbers.size() == 3) stored.wall = numbers[2];
  return stored;
}

// Nothing when there is no file (a first start). A damaged one is logged and starts the readings
// again from 0, knowing no wall clock, so that no time away is counted from it.
std::optional<StoredElapsed> readElapsed() {
  const std::string path = elapsedFile();
  engine::StoreWriter::instance().drain();  // the last run's readings, handed over, are on disk
  std::error_code ignored;
  if (!std::filesystem::exists(path, ignored)) return std::nullopt;
  const uintmax_t size = std::filesystem::file_size(path, ignored);
  std::optional<std::string> text =
      size <= kLongestElapsedFile ? engine::Files::readText(path) : std::optional<std::string>();
  if (std::optional<StoredElapsed> stored = text ? parseElapsed(*text) : std::nullopt) return stored;
  engine::log(engine::LogLevel::Warning,
              "java: the boot clock's file %s is damaged; its readings start again from 0, with no time away",
              path.c_str());
  const StoredElapsed fresh;
  writeElapsed(fresh);
  return fresh;
}

// The offset for this launch. The boot clock counts the time away by itself while the machine
// runs. A reboot starts it again at 0: a phone's clock would have gone on through the time away,
// so the offset takes the readings on from the last one by the wall clock's time since then (never
// back, when the wall clock was turned back). Fixed clocks (a replay), and a file that knows no wall
// clock (a run on fixed clocks wrote it, or an older version), count no time away at all: the
// readings go on from the last one, whatever the boot clock says.
int64_t offsetAtLaunch(const StoredElapsed& stored, bool fixedClocks) {
  const int64_t boot = bootSeconds();
  if (fixedClocks || !stored.wall) return stored.last - boot;
  if (boot + stored.offset >= stored.last) return stored.offset;
  const int64_t away = std::max<int64_t>(wallSeconds() - *stored.wall, 0);
  return std::min(stored.last + away, kLatestReading) - boot;
}

// The device's boot clock starts again at 0 after a reboot, but callers keep readings across
// restarts: the last reading and the offset are kept, and readings never fall below the last one.
int64_t elapsedRealtime() {
  StandIn& s = standIn();
  const int64_t now = std::min(std::max(bootSeconds() + s.elapsedOffset, s.lastElapsed), kLatestReading);
  if (now != s.lastElapsed) {
    s.lastElapsed = now;
    std::optional<int64_t> wall;
    if (!s.options.fixedClocks) wall = s.latestWall = std::max(s.latestWall, wallSeconds());
    writeElapsed({now, s.elapsedOffset, wall});
  }
  return now;
}

// The minutes given count down with the boot clock, a whole minute at a time.
int remainingMinutes(const StandIn& s) {
  const int64_t played = (bootSeconds() - s.startedAt) / 60;
  return static_cast<int>(std::max<int64_t>(s.options.remainingMinutes - played, INT32_MIN));
}

// Far longer than any account id; the id goes into the default store, which is written whole at
// every change, so an id of megabytes (damage, an edit) would be written with it each time.
constexpr uintmax_t kLongestOpenid = 128;

std::string installOpenid() {
  std::string path = AppPaths::preferenceFolder() + "desktop_openid";
  std::error_code ignored;
  const uintmax_t size = std::filesystem::file_size(path, ignored);
  if (size > kLongestOpenid && size != static_cast<uintmax_t>(-1)) {
    engine::log(engine::LogLevel::Warning, "java: the kept account id is %ju bytes, more than %ju; a new one is made",
                size, kLongestOpenid);
  } else if (engine::Files::exists(path)) {
    if (std::optional<std::string> id = engine::Files::readText(path); id && !id->empty()) return *id;
  }
  std::random_device device;
  std::string id = engine::format("desktop-%08x%08x", device(), device());
  engine::Files::makeFolders(AppPaths::preferenceFolder());
  engine::Files::writeAtomic(path, id);
  return id;
}

std::string today() {
  std::time_t now = static_cast<std::time_t>(engine::Clock::wallSeconds());
  std::tm local{};
  localtime_r(&now, &local);
  char date[16];
  std::strftime(date, sizeof date, "%Y-%m-%d", &local);
  return std::string(date) + "#" + kDateStringMarker;
}

void removeMapFive() {
  // The open stores are written and forgotten first, so the next use reads the empty store.
  // Its previous version goes too: a store missing beside one would be read from it.
  engine::Store::closeAll();
  const std::string file = engine::Store::filePathFor("map5_UserDefault.xml");
  std::error_code ignored;
  for (const std::string& path : {file, file + ".prev"}) std::filesystem::remove(path, ignored);
}

using Args = std::span<const engine::JavaArg>;
using engine::JavaValue;

JavaValue none() {
  return {};
}
JavaValue whole(int32_t v) {
  return JavaValue{v};
}
JavaValue text(std::string v) {
  return JavaValue{std::move(v)};
}
const std::string& textArg(Args args) {
  return std::get<std::string>(args[0]);
}

JavaValue logged(const char* what, Args args) {
  engine::log(engine::LogLevel::Info, "java: %s%s%s", what, args.empty() ? "" : " ",
              args.empty() ? "" : textArg(args).c_str());
  return none();
}

// A page only the phone has: logged, and a line on the screen says where it opens.
JavaValue phonePage(const char* page, Args args) {
  logged(engine::format("%s page opens", page).c_str(), args);
  showScreenNote(kPhonePageNote, engine::format("On the phone, this opens %s.", page));
  return none();
}

struct StandInAnswer {
  JavaWrapperId id;
  engine::JavaAnswers::Answer answer;
};

std::vector<StandInAnswer> answers() {
  StandIn& s = standIn();
  return {
      {JavaWrapperId::OpenXieYi,
       [&s](Args) {
         engine::log(engine::LogLevel::Info, "java: the agreement is shown and answered with %d",
                     s.options.agreementAnswer);
         onXieYiAgreeCallback(s.options.agreementAnswer);
         return none();
       }},
      {JavaWrapperId::OpenPrivacy, [](Args a) { return phonePage("the privacy policy", a); }},
      {JavaWrapperId::OpenLicense, [](Args a) { return phonePage("the user licence", a); }},
      {JavaWrapperId::OpenCancelAccount, [](Args a) { return phonePage("account cancellation", a); }},
      {JavaWrapperId::GetLoginState, [&s](Args) { return whole(s.options.loginState); }},
      {JavaWrapperId::GetLoginContent,
       [&s](Args a) { return text(textArg(a) == "openid" ? s.options.openid : std::string()); }},
      {JavaWrapperId::MorvaneLogout,
       [&s](Args) {
         s.options.loginState = 0;
         return whole(0);
       }},
      {JavaWrapperId::GetCurrentLoginStatus, [&s](Args) { return whole(s.options.loginState == 1 ? 1 : 0); }},
      {JavaWrapperId::GetAntiAddictionAgeRange, [&s](Args) { return whole(s.options.ageBand); }},
      {JavaWrapperId::GetRemainingTimeInMinutes, [&s](Args) { return whole(remainingMinutes(s)); }},
      {JavaWrapperId::GetVersionName, [](Args) { return text(GRAVELIGHT_VERSION); }},
      {JavaWrapperId::CompressForGzip,
       [](Args a) { return text(engine::base64Encode(engine::gzipCompress(textArg(a)))); }},
      {JavaWrapperId::GoExitGame,
       [](Args) {
         engine::Director::getInstance()->end();
         return whole(0);
       }},
      {JavaWrapperId::RemoveMapFive,
       [](Args) {
         removeMapFive();
         return none();
       }},
      {JavaWrapperId::GetElapsedRealtime, [](Args) { return JavaValue{elapsedRealtime()}; }},
      {JavaWrapperId::sendSuanguaToWeixin,
       [](Args a) {
         engine::log(engine::LogLevel::Info, "java: share divination %d", std::get<int32_t>(a[0]));
         return none();
       }},
      {JavaWrapperId::SendAndroidLog, [](Args a) { return logged("log", a); }},
      {JavaWrapperId::AndroidOpenURL,
       [](Args a) {
         logged("open link", a);
         return whole(0);
       }},
      {JavaWrapperId::GetDateString, [](Args) { return text(today()); }},
      // The shop's advert is watched to the end at once, unless refused; the outcome comes back
      // through the native callback, as a phone's does.
      {JavaWrapperId::LoadShopRewardAd, [](Args) { return whole(0); }},
      {JavaWrapperId::ShowShopRewardAd,
       [&s](Args) {
         if (s.options.adverts != 1) return whole(0);
         engine::log(engine::LogLevel::Info, "java: the shop's advert is shown and watched");
         RMBShop::onShopAdCallback(1);
         return whole(1);
       }},
      // No puzzle adverts on the desktop.
      {JavaWrapperId::LoadPuzzleRewardAd, [](Args) { return whole(1); }},
      {JavaWrapperId::ShowPuzzleRewardAd, [](Args) { return whole(0); }},
  };
}

struct IntFlag {
  const char* flag;
  int JavaStandInOptions::*member;
  int low, high;
};

constexpr IntFlag kIntFlags[] = {
    {"--age-band", &JavaStandInOptions::ageBand, -1, 200},
    {"--minutes", &JavaStandInOptions::remainingMinutes, -100000, 100000},
    {"--login-state", &JavaStandInOptions::loginState, -1000, 1000},
    {"--agreement", &JavaStandInOptions::agreementAnswer, -1000, 1000},
    {"--adverts", &JavaStandInOptions::adverts, 0, 1},
};

struct TextFlag {
  const char* flag;
  std::string JavaStandInOptions::*member;
};

constexpr TextFlag kTextFlags[] = {
    {"--openid", &JavaStandInOptions::openid},
    {"--package", &JavaStandInOptions::packageName},
    {"--debug-log-dir", &JavaStandInOptions::debugLogFolder},
};

}  // namespace

bool isJavaStandInFlag(const std::string& flag) {
  for (const IntFlag& f : kIntFlags)
    if (flag == f.flag) return true;
  for (const TextFlag& f : kTextFlags)
    if (flag == f.flag) return true;
  return false;
}

bool parseJavaStandInFlag(const std::string& flag, const std::string& value, JavaStandInOptions& options,
                          std::string& error) {
  for (const IntFlag& f : kIntFlags) {
    if (flag != f.flag) continue;
    std::optional<int64_t> v = engine::parseWholeInteger(value);
    if (!v || *v < f.low || *v > f.high)
      error = engine::format("%s needs a whole number from %d to %d, not \"%s\"", f.flag, f.low, f.high, value.c_str());
    else
      options.*f.member = static_cast<int>(*v);
    return true;
  }
  for (const TextFlag& f : kTextFlags) {
    if (flag != f.flag) continue;
    options.*f.member = value;
    return true;
  }
  return false;
}

const char* javaStandInUsage() {
  return "  --age-band N       the player's age band the Java side reports (default 18; -1: none)\n"
         "  --minutes N        minutes of play left for a minor (default 60)\n"
         "  --login-state N    the publisher login state (default 1: logged in)\n"
         "  --agreement N      the answer to the user agreement (default 1: accepted)\n"
         "  --adverts N        1: the shop's rewarded advert shows and is watched (default); 0: none\n"
         "  --openid TEXT      the account id (default: a random id kept in the save folder)\n"
         "  --package NAME     the app's package name (default org.gravelight.game)\n"
         "  --debug-log-dir DIR  folder of the two debug logs (default: the save folder)\n";
}

void installJavaStandIn(const JavaStandInOptions& options) {
  StandIn& s = standIn();
  s.options = options;
  if (s.options.openid.empty()) s.options.openid = installOpenid();
  engine::Files::setPackageName(options.packageName);
  AppPaths::setDebugLogFolder(options.debugLogFolder);
  const std::optional<StoredElapsed> stored = readElapsed();
  s.lastElapsed = stored ? stored->last : 0;
  // A first start takes the boot clock as it is.
  s.elapsedOffset = stored ? offsetAtLaunch(*stored, options.fixedClocks) : 0;
  s.latestWall = stored ? stored->wall.value_or(0) : 0;
  s.startedAt = bootSeconds();

  engine::JavaAnswers& table = engine::JavaCalls::desktopAnswers();
  table.clear();
  for (StandInAnswer& a : answers()) table.set(javaMethodOf(a.id), std::move(a.answer));
}

}  // namespace host
