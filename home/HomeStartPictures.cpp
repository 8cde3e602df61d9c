/*
 * Lists the pictures for the home's start, the frame first, then the layout's, joined without
 * removing repeats.
 */
#include "home/HomeStartPictures.h"

#include "engine/layout/LayoutLoader.h"

std::vector<std::string> homeStartPictures() {
  std::vector<std::string> pictures{kHomeFramePicture};
  const std::vector<std::string> layout =
      engine::LayoutLoader::getInstance().pictures(std::string("res/") + kHomeLayout);
  pictures.insert(pictures.end(), layout.begin(), layout.end());
  return pictures;
}
