#pragma once

#include <cstddef>

// Appends debug lines to the two log files: text lines from the battle, numbers from the map
// event interpreter. The files stay open, and every line reaches the system as it is written.
class OutputUnit {
 public:
  static constexpr size_t kLineBuffer = 104;

  // 1 when the log file could be opened, 0 otherwise.
  int saveContent(const char* text);
  int saveContent(float number);

  // Joins first and second into out, cut to fit outSize bytes with the terminating zero.
  static void CreateNewStr(const char* first, const char* second, char* out, size_t outSize);
};
