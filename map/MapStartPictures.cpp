#include "map/MapStartPictures.h"

#include "map/MapLight.h"

std::vector<std::string> mapStartPictures() {
  return {kVignettePicture, kTorchPicture, kBarPicture, kNoticeBoxPicture, kGuideCoverPicture};
}
