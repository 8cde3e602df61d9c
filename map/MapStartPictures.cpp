/*
 * Builds the start list anew on each call: six named pictures, then every entry of
 * kMapFramePictures in its table order.
 */
#include "map/MapStartPictures.h"

#include "map/MapFramePictures.h"
#include "map/MapLight.h"

std::vector<std::string> mapStartPictures() {
  std::vector<std::string> pictures = {kVignettePicture, kTorchPicture,     kTorchGlowPicture,
                                       kBarPicture,      kNoticeBoxPicture, kGuideCoverPicture};
  pictures.insert(pictures.end(), std::begin(kMapFramePictures), std::end(kMapFramePictures));
  return pictures;
}
