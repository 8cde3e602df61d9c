#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

class Sprite;

// A sprite a widget draws one of its pictures with, by file or by sprite-frame name.
struct WidgetPicture {
  Sprite* sprite = nullptr;  // a protected child of the widget
  std::string name;
  TextureResType type = TextureResType::Local;
  bool loaded = false;

  // Makes the sprite and hands it to the widget.
  void create(const std::function<void(Node*)>& addToWidget);
  // An empty name shows nothing.
  void load(const std::string& pictureName, TextureResType pictureType);
  // The picture's own size; zero when nothing is loaded.
  Size size() const;
  // Centres the picture in a widget of that size, stretched to it when asked.
  void place(const Size& widgetSize, bool stretch, float zoom = 1);
  // Like place, but shows only the left (or right) part of the picture, `fraction` of its width,
  // from the widget's left (or right) edge.
  void crop(const Size& widgetSize, bool stretch, float fraction, bool fromRight);
};

}  // namespace engine
