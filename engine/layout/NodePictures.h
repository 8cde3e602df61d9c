#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

// Changes the picture a node shows (a timeline's picture key frame); nodes that show no picture
// are left as they are, with one log line per node type.
void setNodePicture(Node* node, const std::string& path, TextureResType source);

}  // namespace engine
