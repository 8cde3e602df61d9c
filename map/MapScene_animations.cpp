/*
 * Sets one decoration's state string, ignoring any index outside the list.
 */
#include "map/MapScene.h"

void MapScene::setDecorationState(int index, const std::string& words) {
  if (index >= 0 && static_cast<size_t>(index) < state.decorations.size()) state.decorations[index].state = words;
}
