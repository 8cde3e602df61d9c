#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// printf-style formatting into a std::string.
std::string format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// One process-wide log. Lines go to stderr (or the file set by setLogFile) and to the sink, if any.
void log(LogLevel level, const char* fmt, ...) __attribute__((format(printf, 2, 3)));
// The same, under an Android-style tag ("main").
void logTagged(LogLevel level, const char* tag, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
// Logs the line only the first time `key` is seen, so a missing asset named every frame costs one line.
void logOnce(LogLevel level, std::string_view key, const char* fmt, ...) __attribute__((format(printf, 3, 4)));

void setLogFile(const std::string& path);
void setMinimumLogLevel(LogLevel level);
// Tests capture lines through a sink; pass an empty function to remove it.
using LogSink = std::function<void(LogLevel, std::string_view line)>;
void setLogSink(LogSink sink);
// Forgets which keys logOnce has seen.
void resetLogOnce();

}  // namespace engine
