#pragma once

#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine {

// A picture as a widget; its size is the picture's unless a size is set, which stretches it.
class ImageView : public Widget {
 public:
  static ImageView* create();
  static ImageView* create(const std::string& name, TextureResType type = TextureResType::Local);
  bool init() override;
  bool init(const std::string& name, TextureResType type);

  void loadTexture(const std::string& name, TextureResType type = TextureResType::Local);
  const std::string& getFile() const { return picture_.name; }

 protected:
  ~ImageView() override = default;
  Size getAutoRenderSize() const override { return picture_.size(); }
  void onSizeChanged() override;

 private:
  WidgetPicture picture_;
};

}  // namespace engine
