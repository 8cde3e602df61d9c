#pragma once

#include <string>

// Where the shell writes beside the stores. On a phone everything lives in the app's preference
// folder; the desktop host points these at its own folders.
class AppPaths {
 public:
  // The folder of the store files, snapshots and "restart_key" (ends with "/").
  static std::string preferenceFolder();
  // The folder of the two debug-log files (ends with "/"); the preference folder until set.
  static std::string debugLogFolder();
  static void setDebugLogFolder(const std::string& folder);
};
