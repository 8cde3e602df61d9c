/*
 * Swaps the picture of an already built node by testing it against the types that can show one and
 * calling the setter of the first match; a null node matches nothing and is ignored.
 */
#include "engine/layout/NodePictures.h"

#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"

namespace engine {

void setNodePicture(Node* node, const std::string& path, TextureResType source) {
  if (auto* sprite = dynamic_cast<Sprite*>(node)) {
    // Sprites have a separate setter for each source, while the widgets below take the source as
    // an argument.
    if (source == TextureResType::Plist)
      sprite->setSpriteFrame(path);
    else
      sprite->setTexture(path);
  } else if (auto* image = dynamic_cast<ImageView*>(node)) {
    image->loadTexture(path, source);
  } else if (auto* button = dynamic_cast<Button*>(node)) {
    button->loadTextureNormal(path, source);
  } else if (auto* panel = dynamic_cast<Layout*>(node)) {
    panel->setBackGroundImage(path, source);
  } else if (node) {
    const char* type = typeid(*node).name();
    logOnce(LogLevel::Warning, std::string("layout-picture:") + type, "timeline picture on a node that shows none (%s)",
            type);
  }
}

}  // namespace engine
