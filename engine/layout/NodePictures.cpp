#include "engine/layout/NodePictures.h"

#include <typeinfo>

#include "engine/base/Log.h"

namespace engine {

void setNodePicture(Node* node, const std::string& path, TextureResType source) {
  (void)path;
  (void)source;
  if (!node) return;
  const char* type = typeid(*node).name();
  logOnce(LogLevel::Warning, std::string("layout-picture:") + type, "timeline picture on a node that shows none (%s)",
          type);
}

}  // namespace engine
