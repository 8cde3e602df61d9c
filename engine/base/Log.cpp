/*
 * Formats messages and writes them to one shared log. The public variadic functions turn their
 * arguments into a string first, without the lock, then pass it to emit, which filters by level,
 * writes the line and calls the sink under the lock. The setters take the same mutex, so settings
 * cannot change in the middle of a line.
 */
#include "engine/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <unordered_set>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  FILE* file = nullptr;
  LogLevel minimum = LogLevel::Debug;
  LogSink sink;
  std::unordered_set<std::string> seenOnce;
};

LogState& state() {
  // Built on first use, so code that logs during static initialization finds it ready.
  static LogState s;
  return s;
}

const char* levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Debug:
      return "D";
    case LogLevel::Info:
      return "I";
    case LogLevel::Warning:
      return "W";
    case LogLevel::Error:
      return "E";
  }
  return "?";
}

std::string vformat(const char* fmt, va_list args) {
  va_list copy;
  // Measuring consumes an argument list, and the second pass needs it from the start, hence the
  // copy.
  va_copy(copy, args);
  int length = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  // Negative means a formatting error; both that and an empty result give an empty string.
  if (length <= 0) return {};
  std::string out(static_cast<size_t>(length), '\0');
  // The extra byte is for the terminator: "abc" has length 3 and needs 4, the last landing on the
  // string's own null.
  std::vsnprintf(out.data(), out.size() + 1, fmt, args);
  return out;
}

// A message's own line ends are dropped: each line ends with the one the log writes.
void emit(LogLevel level, const char* tag, std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  if (level < s.minimum) return;
  FILE* out = s.file ? s.file : stderr;
  if (tag)
    std::fprintf(out, "%s/%s: %s\n", levelName(level), tag, text.c_str());
  else
    std::fprintf(out, "%s: %s\n", levelName(level), text.c_str());
  std::fflush(out);
  // Runs with the mutex held, so a sink must not log or change log settings: the mutex is not
  // recursive.
  if (s.sink) s.sink(level, text);
}

}  // namespace

std::string format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string out = vformat(fmt, args);
  va_end(args);
  return out;
}

void log(LogLevel level, const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string text = vformat(fmt, args);
  va_end(args);
  emit(level, nullptr, std::move(text));
}

void logTagged(LogLevel level, const char* tag, const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string text = vformat(fmt, args);
  va_end(args);
  emit(level, tag, std::move(text));
}

void logOnce(LogLevel level, std::string_view key, const char* fmt, ...) {
  {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    // emplace reports whether the key was new. The enclosing block releases the lock before emit
    // takes it again.
    if (!s.seenOnce.emplace(key).second) return;
  }
  va_list args;
  va_start(args, fmt);
  std::string text = vformat(fmt, args);
  va_end(args);
  emit(level, nullptr, std::move(text));
}

void setLogFile(const std::string& path) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  if (s.file) std::fclose(s.file);
  // Appends to what the file already holds. An empty path or a failed open leaves null, which
  // sends lines to stderr.
  s.file = path.empty() ? nullptr : std::fopen(path.c_str(), "a");
}

void setMinimumLogLevel(LogLevel level) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.minimum = level;
}

void setLogSink(LogSink sink) {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.sink = std::move(sink);
}

void resetLogOnce() {
  LogState& s = state();
  std::lock_guard lock(s.mutex);
  s.seenOnce.clear();
}

}  // namespace engine
