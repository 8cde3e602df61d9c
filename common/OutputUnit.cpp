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

int OutputUnit::appendLine(const char* fileName, const char* text) {
  std::string path = AppPaths::debugLogFolder() + fileName;
  FILE* file = std::fopen(path.c_str(), "a");
  if (!file) return 0;
  // A text too long for the line is cut, so the newline always ends it.
  char cut[kLineBuffer - 1];
  CreateNewStr(text, "", cut, sizeof cut);
  char line[kLineBuffer];
  CreateNewStr(cut, "\n", line, sizeof line);
  std::fputs(line, file);
  std::fclose(file);
  return 1;
}

int OutputUnit::saveContent(const char* text) {
  return appendLine("tu_vek_log.txt", text);
}

int OutputUnit::saveContent(float number) {
  char text[kLineBuffer];
  std::snprintf(text, sizeof text, "%f", number);
  return appendLine("my_game_log.txt", text);
}
