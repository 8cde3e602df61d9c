#pragma once

#include "common/GameFonts.h"

// The text-set type, the two label fonts and the snapshot writers, reached through the one
// instance.
class UploadUserdata {
 public:
  static UploadUserdata* getInstance();

  // Always 999: the plain text dictionaries, layouts and pictures are used everywhere.
  int getFontType() const;
  const char* getFontname() const { return kPlainFont; }
  const char* getHWKTFontname() const { return kBrushFont; }

  // Full snapshot into "data0" to "data7".
  void SaveMapData();
  // Numbered snapshot set; nothing for a step of 0 or less.
  void SaveMapData(int step);

  // Report hooks; the game sends no reports.
  void SendBattleFailed(int) {}
  void SendStatistics(int) {}

  static UploadUserdata* UPLOAD_USERDATA;

 private:
  UploadUserdata() = default;
};

extern int nFontType;
