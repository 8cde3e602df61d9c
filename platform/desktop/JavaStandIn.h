#pragma once

#include <string>

namespace host {

// What the desktop's stand-in for the app's Java side answers; host flags change it so that a
// player or a test can walk every branch of the title's start checks.
struct JavaStandInOptions {
  int ageBand = 18;  // an adult
  int remainingMinutes = 60;
  int loginState = 1;       // logged in
  int agreementAnswer = 1;  // accepted
  std::string openid;       // empty: a random id made once and kept in the preference folder
  std::string packageName = "org.gravelight.game";
  std::string debugLogFolder;  // empty: the preference folder
  int adverts = 1;             // 1: the shop's rewarded advert shows and is watched; 0: none shows
  // The host's clocks follow the frames (--clock): the boot clock counts no time away between
  // launches, and its file keeps no wall-clock time.
  bool fixedClocks = false;
};

bool isJavaStandInFlag(const std::string& flag);
// True when the flag is one of the stand-in's (it then takes the value, or sets `error`).
bool parseJavaStandInFlag(const std::string& flag, const std::string& value, JavaStandInOptions& options,
                          std::string& error);
const char* javaStandInUsage();

// Fills the engine's desktop answers with ours. The preference folder must be set first.
void installJavaStandIn(const JavaStandInOptions& options);

}  // namespace host
