/*
 * Works out the picture lists of a load. loadingBattlePictures gives what is loaded before a map,
 * and picturesAhead builds on it, adding the map's sheet, the closing picture and the next scene's
 * own pictures.
 */
#include "app/LoadingPictures.h"

#include <algorithm>
#include <string_view>

#include "common/MapNames.h"
#include "home/HomeStartPictures.h"
#include "map/MapPartyPictures.h"
#include "map/MapStartPictures.h"

std::vector<std::string> loadingBattlePictures(const std::string& name) {
  std::vector<std::string> pictures;
  // The name becomes part of file paths below, so an unsafe one stops here.
  if (name == "home" || !isSafeMapName(name)) return pictures;
  if (std::find(std::begin(kLoadingBattleMaps), std::end(kLoadingBattleMaps), std::string_view(name)) !=
      std::end(kLoadingBattleMaps))
    pictures.push_back("battle/" + name + ".jpg");
  pictures.insert(pictures.end(), std::begin(kLoadingBattlePictures), std::end(kLoadingBattlePictures));
  return pictures;
}

std::string mapSheetFrames(const std::string& name) {
  return "map/" + name + ".plist";
}

std::string mapSheetPicture(const std::string& name) {
  return "map/" + name + ".png";
}

std::vector<std::string> picturesAhead(const std::string& name) {
  std::vector<std::string> pictures = loadingBattlePictures(name);
  // An empty list means home or an unsafe name, and neither gets a sheet path. For "map3" the list
  // holds 1 backdrop and 45 shared pictures, so the sheet comes 47th.
  if (!pictures.empty()) pictures.push_back(mapSheetPicture(name));
  pictures.push_back(kLoadingDonePicture);
  const bool home = name == "home" || name.empty();
  const std::vector<std::string> scene = home ? homeStartPictures() : mapStartPictures();
  pictures.insert(pictures.end(), scene.begin(), scene.end());
  if (!home) {
    const std::vector<std::string> party = mapPartyPictures();
    pictures.insert(pictures.end(), party.begin(), party.end());
  }
  return pictures;
}
