/*
 * Draws a bar, a progress picture cropped to the percentage and one of three thumb pictures, and
 * turns touches into whole percentages. Changes of value, size, press state or the progress and
 * thumb pictures end in refresh(), which lays everything out again from percent_. Touches go
 * through slideTo(), which reports a change, while setPercent() called directly stays silent.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/input/EventListener.h"
#include "engine/render/Sprite.h"

namespace engine {

Slider* Slider::create() {
  return createAutoreleased<Slider>();
}

bool Slider::init() {
  if (!Widget::init()) return false;
  auto add = [this](Node* node) { addProtectedChild(node); };
  for (WidgetPicture* picture : {&bar_, &progress_, &ball_, &ballPressed_, &ballDisabled_}) picture->create(add);
  ignoreContentAdaptWithSize(true);
  setTouchEnabled(true);
  return true;
}

void Slider::loadBarTexture(const std::string& name, TextureResType type) {
  bar_.load(name, type);
  // The bar picture alone gives the widget its automatic size, so the other loaders just refresh.
  updateSizeFromContent();
}

void Slider::loadProgressBarTexture(const std::string& name, TextureResType type) {
  progress_.load(name, type);
  refresh();
}

void Slider::loadSlidBallTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                                  TextureResType type) {
  ball_.load(normal, type);
  ballPressed_.load(pressed, type);
  ballDisabled_.load(disabled, type);
  refresh();
}

void Slider::setPercent(int percent) {
  percent_ = std::clamp(percent, 0, 100);
  refresh();
}

void Slider::onSizeChanged() {
  refresh();
}
void Slider::onPressStateChanged(PressState) {
  refresh();
}

void Slider::refresh() {
  // A size or state change can come before init() has created the pictures.
  if (!bar_.sprite) return;
  const Size& size = getContentSize();
  bool stretch = !isIgnoreContentAdaptWithSize();
  bar_.place(size, stretch);
  progress_.crop(size, stretch, percent_ / 100.0f, false);
  PressState state = getPressState();
  // The normal thumb stands in for a pressed or disabled picture that was not loaded.
  WidgetPicture* shown = &ball_;
  if (state == PressState::Pressed && ballPressed_.loaded) shown = &ballPressed_;
  if (state == PressState::Disabled && ballDisabled_.loaded) shown = &ballDisabled_;
  for (WidgetPicture* ball : {&ball_, &ballPressed_, &ballDisabled_}) {
    ball->sprite->setVisible(ball == shown && ball->loaded);
    ball->sprite->setPosition(size.width * percent_ / 100.0f, size.height / 2);
  }
}

bool Slider::hitTest(const Vec2& worldPoint) const {
  Vec2 p = convertToNodeSpace(worldPoint);
  const Size& size = getContentSize();
  float thumb = ball_.loaded ? ball_.sprite->getContentSize().height * ball_.sprite->getScaleY() : 0;
  float height = std::max(size.height, thumb);
  // Half a thumb is added at both ends, where it overhangs at 0 and 100 percent. A 200 x 10 bar
  // with an unscaled 30 x 30 thumb gives a rectangle from (-15, -10), 230 wide and 30 high.
  float half = ball_.loaded ? ball_.sprite->getContentSize().width / 2 : 0;
  return Rect(-half, (size.height - height) / 2, size.width + 2 * half, height).containsPoint(p);
}

void Slider::slideTo(const Vec2& worldPoint) {
  float width = getContentSize().width;
  if (width <= 0) return;
  // On a bar 200 wide, x = 51.2 is 25.6 percent and rounds to 26; points past the ends give 0 or
  // 100.
  int percent = static_cast<int>(std::lround(std::clamp(convertToNodeSpace(worldPoint).x / width, 0.0f, 1.0f) * 100));
  // Moves within the same whole percent send no event.
  if (percent == percent_) return;
  setPercent(percent);
  fireSliderEvent(EventType::OnPercentageChanged);
}

bool Slider::onTouchBegan(Touch* touch, Event* event) {
  if (!Widget::onTouchBegan(touch, event)) return false;
  // The listener may release the slider, and slideTo() still needs it afterwards.
  RefPtr<Slider> keep(this);
  fireSliderEvent(EventType::OnSlideBallDown);
  slideTo(touch->getLocation());
  return true;
}

void Slider::onTouchMoved(Touch* touch, Event* event) {
  RefPtr<Slider> keep(this);
  Widget::onTouchMoved(touch, event);
  slideTo(touch->getLocation());
}

void Slider::onTouchEnded(Touch* touch, Event* event) {
  RefPtr<Slider> keep(this);
  Widget::onTouchEnded(touch, event);
  fireSliderEvent(EventType::OnSlideBallUp);
}

void Slider::onTouchCancelled(Touch* touch, Event* event) {
  RefPtr<Slider> keep(this);
  Widget::onTouchCancelled(touch, event);
  fireSliderEvent(EventType::OnSlideBallCancel);
}

void Slider::fireSliderEvent(EventType type) {
  RefPtr<Slider> keep(this);
  if (sliderCallback_) {
    // The copy stays callable if the listener sets another callback while it runs.
    SliderCallback callback = sliderCallback_;
    callback(this, type);
  }
  fireEvent(static_cast<int>(type));
}

}  // namespace engine
