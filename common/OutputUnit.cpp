#include "common/OutputUnit.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/AppPaths.h"

void OutputUnit::CreateNewStr(const char* first, const char* second, char* out, size_t outSize) {
  if (outSize == 0) return;
  size_t room = outSize - 1;
  size_t firstLength = std::min(std::strlen(first), room);
  std::memcpy(out, first, firstLength);
  size_t secondLength = std::min(std::strlen(second), room - firstLength);
  std::memcpy(out + firstLength, second, secondLength);
  out[firstLength + secondLength] = '\0';
}

namespace {

// One log file kept open while its folder stays the same: opening it for every line costs more
// than the rest of a script search. Each line goes to the system as it is written, so a crash
// loses none, and the files are closed at exit.
class OpenLog {
 public:
  ~OpenLog() { close(); }

  FILE* at(const std::string& path) {
    if (file_ && path == path_) return file_;
    close();
    file_ = std::fopen(path.c_str(), "a");
    if (!file_) return nullptr;
    path_ = path;
    std::setvbuf(file_, nullptr, _IOLBF, BUFSIZ);
    return file_;
  }

 private:
  void close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
    path_.clear();
  }

  FILE* file_ = nullptr;
  std::string path_;
};

// The battle's text lines and the interpreter's numbers, each in a file of its own.
OpenLog textLog;
OpenLog numberLog;

int appendLine(OpenLog& log, const char* fileName, const char* text) {
  FILE* file = log.at(AppPaths::debugLogFolder() + fileName);
  if (!file) return 0;
  // A text too long for the line is cut, so the newline always ends it.
  char cut[OutputUnit::kLineBuffer - 1];
  OutputUnit::CreateNewStr(text, "", cut, sizeof cut);
  char line[OutputUnit::kLineBuffer];
  OutputUnit::CreateNewStr(cut, "\n", line, sizeof line);
  std::fputs(line, file);
  return 1;
}

}  // namespace

int OutputUnit::saveContent(const char* text) {
  return appendLine(textLog, "tu_vek_log.txt", text);
}

int OutputUnit::saveContent(float number) {
  char text[kLineBuffer];
  std::snprintf(text, sizeof text, "%f", number);
  return appendLine(numberLog, "my_game_log.txt", text);
}
