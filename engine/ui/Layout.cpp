/*
 * Draws a panel in layers: a solid quad tinted by the visit state, a picture stretched to the
 * content size, and, while clipping is on, a clip area around the whole widget visit.
 */
#include "engine/ui/Layout.h"

#include "engine/render/DrawList.h"

namespace engine {

Layout* Layout::create() {
  return createAutoreleased<Layout>();
}

bool Layout::init() {
  if (!Widget::init()) return false;
  setAnchorPoint({0, 0});
  return true;
}

void Layout::setBackGroundImage(const std::string& name, TextureResType type) {
  if (!backgroundImage_.sprite) backgroundImage_.create([this](Node* node) { addProtectedChild(node); });
  backgroundImage_.load(name, type);
  // Called directly, because a new picture must be fitted even though the panel's size has not
  // changed.
  onSizeChanged();
}

void Layout::onSizeChanged() {
  if (backgroundImage_.sprite) backgroundImage_.place(getContentSize(), true);
}

void Layout::drawBackground(DrawList& list, const VisitState& state) {
  if (colorType_ == BackGroundColorType::None) return;
  // The panel's own opacity is scaled by the inherited one: 128 under 128 gives 128 * 128 / 255 =
  // 64. A product that comes down to 0 adds no quad.
  auto opacity = static_cast<uint8_t>(backgroundOpacity_ * state.opacity / 255);
  if (opacity == 0) return;
  DrawQuad quad;
  DrawList::transformRect(state.transform, {0, 0, getContentSize().width, getContentSize().height}, quad.corners);
  quad.color = {{static_cast<uint8_t>(backgroundColor_.r * state.color.r / 255),
                 static_cast<uint8_t>(backgroundColor_.g * state.color.g / 255),
                 static_cast<uint8_t>(backgroundColor_.b * state.color.b / 255)},
                opacity};
  quad.blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
  list.addQuad(quad);
}

void Layout::visit(DrawList& list, const VisitState& parent) {
  if (!isVisible()) return;
  if (!clipping_) {
    Widget::visit(list, parent);
    return;
  }
  DrawQuad area;
  DrawList::transformRect(visitStateFor(parent).transform, {0, 0, getContentSize().width, getContentSize().height},
                          area.corners);
  list.setDrawer(this);
  // Each beginClip needs its endClip after the visit, or later drawing would stay clipped too.
  list.beginClip(area, false);
  Widget::visit(list, parent);
  list.endClip();
}

}  // namespace engine
