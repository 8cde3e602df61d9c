#pragma once

#include <cstdint>

#include "engine/java/JavaTypes.h"

// The static Java methods behind WeiXinShare: every wrapper differs only in these columns.
enum class JavaWrapperId {
  OpenXieYi,
  OpenPrivacy,
  OpenLicense,
  OpenCancelAccount,
  GetLoginState,
  GetLoginContent,
  MorvaneLogout,
  GetCurrentLoginStatus,
  GetAntiAddictionAgeRange,
  GetRemainingTimeInMinutes,
  GetVersionName,
  CompressForGzip,
  GoExitGame,
  RemoveMapFive,
  GetElapsedRealtime,
  sendSuanguaToWeixin,
  SendAndroidLog,
  AndroidOpenURL,
  GetDateString,
  LoadShopRewardAd,
  ShowShopRewardAd,
  LoadPuzzleRewardAd,
  ShowPuzzleRewardAd,
  Count,
};

// The app's main activity, and the engine's Java helper that owns the stored files.
inline constexpr const char* kActivityClass = "org/gravelight/game/AppActivity";
inline constexpr const char* kEngineHelperClass = "org/gravelight/engine/EngineHelper";

// The fixed last field of GetDateString's answer, which callers check before they trust the date.
inline constexpr const char* kDateStringMarker = "gravelight-date-marker";

struct JavaWrapperEntry {
  JavaWrapperId id;
  const char* className;
  const char* method;
  const char* signature;
  int32_t failValue;  // whole-number results only; text results fail as the empty text
};

// In the order of JavaWrapperId.
inline constexpr JavaWrapperEntry kJavaWrappers[] = {
    {JavaWrapperId::OpenXieYi, kActivityClass, "OpenXieYi", "()V", 0},
    {JavaWrapperId::OpenPrivacy, kActivityClass, "OpenPrivacy", "()V", 0},
    {JavaWrapperId::OpenLicense, kActivityClass, "OpenLicense", "()V", 0},
    {JavaWrapperId::OpenCancelAccount, kActivityClass, "OpenCancelAccount", "()V", 0},
    {JavaWrapperId::GetLoginState, kActivityClass, "GetLoginStatus", "()I", 0},
    {JavaWrapperId::GetLoginContent, kActivityClass, "GetLoginContent", "(Ljava/lang/String;)Ljava/lang/String;", 0},
    {JavaWrapperId::MorvaneLogout, kActivityClass, "MorvaneLogout", "()I", 0},
    // Unknown reads as still logged in, so a failed logout is never taken for a done one.
    {JavaWrapperId::GetCurrentLoginStatus, kActivityClass, "GetCurrentLoginStatus", "()I", 1},
    {JavaWrapperId::GetAntiAddictionAgeRange, kActivityClass, "GetAntiAddictionAgeRange", "()I", -1},
    {JavaWrapperId::GetRemainingTimeInMinutes, kActivityClass, "GetRemainingTimeInMinutes", "()I", 0},
    {JavaWrapperId::GetVersionName, kActivityClass, "getVersionName", "()Ljava/lang/String;", 0},
    {JavaWrapperId::CompressForGzip, kActivityClass, "compressForGzip", "(Ljava/lang/String;)Ljava/lang/String;", 0},
    {JavaWrapperId::GoExitGame, kActivityClass, "GoExitGame", "()I", 0},
    {JavaWrapperId::RemoveMapFive, kEngineHelperClass, "removeMapFive", "()V", 0},
    // A long: callers keep readings for good, and an int's seconds run out.
    {JavaWrapperId::GetElapsedRealtime, kActivityClass, "GetElapsedRealtime", "()J", 0},
    {JavaWrapperId::sendSuanguaToWeixin, kActivityClass, "sendSuanguaToWeixin", "(I)V", 0},
    {JavaWrapperId::SendAndroidLog, kActivityClass, "SendAndroidLog", "(Ljava/lang/String;)V", 0},
    {JavaWrapperId::AndroidOpenURL, kActivityClass, "openViewURL", "(Ljava/lang/String;)I", 0},
    {JavaWrapperId::GetDateString, kActivityClass, "GetDateString", "()Ljava/lang/String;", 0},
    {JavaWrapperId::LoadShopRewardAd, kActivityClass, "LoadShopRewardAd", "()I", 0},
    {JavaWrapperId::ShowShopRewardAd, kActivityClass, "ShowShopRewardAd", "()I", 0},
    // The puzzle reads 0 as "an advert is ready"; a missing method must not claim one.
    {JavaWrapperId::LoadPuzzleRewardAd, kActivityClass, "LoadPuzzleRewardAd", "()I", 1},
    {JavaWrapperId::ShowPuzzleRewardAd, kActivityClass, "ShowPuzzleRewardAd", "()I", 0},
};

static_assert(sizeof kJavaWrappers / sizeof kJavaWrappers[0] == static_cast<int>(JavaWrapperId::Count));

const JavaWrapperEntry& javaWrapper(JavaWrapperId id);
// The method a wrapper calls, as the Java side (or its desktop stand-in) is asked for it.
engine::JavaMethod javaMethodOf(JavaWrapperId id);
