/*
 * Holds an on/off state and the five pictures that present it. Changes of press state, size,
 * selection or picture come in through separate methods, and the pictures are then chosen again
 * from the stored state, so no caller has to say which one to show.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine {

// A box that a tap turns on or off; the cross shows over the background while it is on.
class CheckBox : public Widget {
 public:
  // onTapped() also passes these to fireEvent() as integers, Selected as 0 and Unselected as 1, so
  // their order matters to whoever receives that event.
  enum class EventType { Selected, Unselected };
  using CheckBoxCallback = std::function<void(Ref* sender, EventType type)>;

  static CheckBox* create();
  static CheckBox* create(const std::string& background, const std::string& cross,
                          TextureResType type = TextureResType::Local);
  bool init() override;
  bool init(const std::string& background, const std::string& cross, TextureResType type);

  void loadTextures(const std::string& background, const std::string& backgroundSelected, const std::string& cross,
                    const std::string& backgroundDisabled, const std::string& crossDisabled,
                    TextureResType type = TextureResType::Local);
  void loadTextureBackGround(const std::string& name, TextureResType type = TextureResType::Local);
  void loadTextureBackGroundSelected(const std::string& name, TextureResType type = TextureResType::Local);
  void loadTextureFrontCross(const std::string& name, TextureResType type = TextureResType::Local);
  void loadTextureBackGroundDisabled(const std::string& name, TextureResType type = TextureResType::Local);
  void loadTextureFrontCrossDisabled(const std::string& name, TextureResType type = TextureResType::Local);

  // Setting it reports no event (only taps do).
  void setSelected(bool selected);
  bool isSelected() const { return selected_; }

  // There is one listener: a new one replaces the last, and an empty function leaves only
  // fireEvent() to report taps.
  void addEventListener(CheckBoxCallback callback) { checkBoxCallback_ = std::move(callback); }

 protected:
  ~CheckBox() override = default;
  void onTapped() override;
  // The argument is not needed, as refresh() asks getPressState() itself.
  void onPressStateChanged(PressState state) override { (void)state, refresh(); }
  Size getAutoRenderSize() const override { return background_.size(); }
  void onSizeChanged() override { refresh(); }

 private:
  void refresh();

  // backgroundSelected_ is shown while the box is pressed, whatever selected_ says; only the
  // crosses depend on selected_.
  WidgetPicture background_, backgroundSelected_, backgroundDisabled_, cross_, crossDisabled_;
  bool selected_ = false;
  CheckBoxCallback checkBoxCallback_;
};

}  // namespace engine
