#pragma once

#include <functional>
#include <string>

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetPicture.h"

namespace engine {

// A bar with a thumb, set from 0 to 100 percent by touching or dragging along the bar. Its size
// is the bar picture's unless a size is set.
class Slider : public Widget {
 public:
  enum class EventType { OnPercentageChanged, OnSlideBallDown, OnSlideBallUp, OnSlideBallCancel };
  using SliderCallback = std::function<void(Ref* sender, EventType type)>;

  static Slider* create();
  bool init() override;

  void loadBarTexture(const std::string& name, TextureResType type = TextureResType::Local);
  void loadProgressBarTexture(const std::string& name, TextureResType type = TextureResType::Local);
  void loadSlidBallTextures(const std::string& normal, const std::string& pressed = {},
                            const std::string& disabled = {}, TextureResType type = TextureResType::Local);

  // Clamped to 0..100; setting it reports no event (only the player's moves do).
  void setPercent(int percent);
  int getPercent() const { return percent_; }

  void addEventListener(SliderCallback callback) { sliderCallback_ = std::move(callback); }

  // The bar, made as tall as the thumb where the thumb is taller (thin bars are hard to hit).
  bool hitTest(const Vec2& worldPoint) const override;

 protected:
  ~Slider() override = default;
  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;
  void onPressStateChanged(PressState state) override;
  Size getAutoRenderSize() const override { return bar_.size(); }
  void onSizeChanged() override;

 private:
  void refresh();
  void slideTo(const Vec2& worldPoint);
  void fireSliderEvent(EventType type);

  WidgetPicture bar_, progress_, ball_, ballPressed_, ballDisabled_;
  int percent_ = 0;
  SliderCallback sliderCallback_;
};

}  // namespace engine
