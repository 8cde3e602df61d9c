/*
 * Passes snapshot requests on to the snapshots functions and answers the font type from a global,
 * through one instance made on first use.
 */
#include "common/UploadUserdata.h"

#include "common/Snapshots.h"

int nFontType = 999;

UploadUserdata* UploadUserdata::UPLOAD_USERDATA = nullptr;

UploadUserdata* UploadUserdata::getInstance() {
  if (!UPLOAD_USERDATA) UPLOAD_USERDATA = new UploadUserdata();
  return UPLOAD_USERDATA;
}

int UploadUserdata::getFontType() const {
  return nFontType;
}

void UploadUserdata::SaveMapData() {
  snapshots::writeFull();
}

void UploadUserdata::SaveMapData(int step) {
  snapshots::writeSet(step);
}
