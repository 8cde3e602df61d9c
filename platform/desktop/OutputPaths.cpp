#include "platform/desktop/OutputPaths.h"

#include <unistd.h>

#include <filesystem>

namespace host {
namespace {

namespace fs = std::filesystem;

std::string inQuotes(const fs::path& path) {
  return "\"" + path.string() + "\"";
}

std::string folderProblem(const fs::path& folder) {
  std::error_code error;
  const fs::file_status status = fs::status(folder, error);
  if (!fs::exists(status)) return inQuotes(folder) + " does not exist";
  if (!fs::is_directory(status)) return inQuotes(folder) + " is not a folder";
  if (::access(folder.c_str(), W_OK | X_OK) != 0) return inQuotes(folder) + " cannot be written";
  return {};
}

// The run makes no folder for a file: a missing one is more likely a mistyped path than a wish.
std::string fileProblem(const fs::path& file) {
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  if (std::string problem = folderProblem(folder); !problem.empty()) return "its folder " + problem;
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (fs::is_directory(status)) return "it is a folder";
  if (fs::exists(status) && ::access(file.c_str(), W_OK) != 0) return "it cannot be written";
  return {};
}

struct OutputFile {
  const char* what;
  std::string HostOptions::*path;
};

// The shots of the input's `shot` lines go beside the screenshot, so its folder serves them too.
constexpr OutputFile kOutputFiles[] = {
    {"log", &HostOptions::logFile},
    {"trace", &HostOptions::traceFile},
    {"battle trace", &HostOptions::battleTraceFile},
    {"screenshot", &HostOptions::screenshot},
};

}  // namespace

std::string unusableOutput(const HostOptions& options) {
  for (const OutputFile& output : kOutputFiles) {
    const std::string& path = options.*output.path;
    if (path.empty()) continue;
    if (std::string problem = fileProblem(path); !problem.empty())
      return std::string("cannot write the ") + output.what + " " + inQuotes(path) + ": " + problem;
  }
  // The game opens the debug logs only when it writes a line, so only their folder is checked.
  const std::string& debugLogs = options.java.debugLogFolder;
  if (!debugLogs.empty())
    if (std::string problem = folderProblem(debugLogs); !problem.empty())
      return "cannot write the debug logs: " + problem;
  return {};
}

}  // namespace host
