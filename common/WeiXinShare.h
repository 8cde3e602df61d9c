#pragma once

#include <cstdint>
#include <string>

// The only way into the app's Java side: each operation calls one static Java method (see
// JavaWrappers.h) and answers its fail value, after the line "jni:<name> is null", when the
// method is missing. Main thread only, but for CompressForGzip, which the stores' writer thread
// calls for the snapshots.
class WeiXinShare {
 public:
  WeiXinShare() = delete;

  static void OpenXieYi();
  static void OpenPrivacy();
  static void OpenLicense();
  static void OpenCancelAccount();
  static int GetLoginState();
  static std::string GetLoginContent(const std::string& field);
  static int MorvaneLogout();
  static int GetCurrentLoginStatus();
  static int GetAntiAddictionAgeRange();
  static int GetRemainingTimeInMinutes();
  static std::string GetVersionName();
  static std::string CompressForGzip(const std::string& text);
  static int GoExitGame();
  static void RemoveMapFive();
  // Seconds since the device started, 64-bit; never negative.
  static int64_t GetElapsedRealtime();
  static void sendSuanguaToWeixin(int number);
  static void SendAndroidLog(const std::string& line);
  static int AndroidOpenURL(const std::string& url);
  static std::string GetDateString();
  static int LoadShopRewardAd();
  static int ShowShopRewardAd();
  static int LoadPuzzleRewardAd();
  static int ShowPuzzleRewardAd();
};
