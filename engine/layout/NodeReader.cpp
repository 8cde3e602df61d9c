/*
 * Copies layout values onto a freshly made node, with defaults for most of what the element omits.
 */
#include "engine/layout/NodeReader.h"

#include "engine/core/Node.h"
#include "engine/ui/Widget.h"

namespace engine {

void NodeReader::applyNodeProperties(Node* node, const LayoutNodeData& data) {
  node->setName(data.getString("name"));
  node->setTag(data.getInt("tag", Node::kInvalidTag));
  node->setLocalZOrder(data.getInt("z", 0));
  // Size and anchor have no default here: when the file omits them, the node keeps what its type
  // or its pictures already gave it.
  if (data.has("size")) node->setContentSize(data.getSize("size"));
  if (data.has("anchor")) node->setAnchorPoint(data.getVec2("anchor"));
  node->setPosition(data.getVec2("position"));
  Vec2 scale = data.getVec2("scale", {1, 1});
  node->setScale(scale.x, scale.y);
  node->setRotation(data.getFloat("rotation", 0));
  // Values belong in 0 to 255; the cast keeps the low eight bits, so 256 would become 0.
  node->setOpacity(static_cast<uint8_t>(data.getInt("opacity", 255)));
  node->setColor(data.getColor("color", Color3B::WHITE));
  node->setVisible(data.getBool("visible", true));
  node->setCascadeOpacityEnabled(true);
  node->setCascadeColorEnabled(true);
}

void NodeReader::applyWidgetProperties(Widget* widget, const LayoutNodeData& data) {
  applyNodeProperties(widget, data);
  widget->setEnabled(data.getBool("enabled", true));
  widget->setBright(data.getBool("bright", true));
  // The fallback is the widget's current state, so a type that is touchable from creation stays so
  // unless the file says otherwise.
  widget->setTouchEnabled(data.getBool("touchEnabled", widget->isTouchEnabled()));
  widget->setSwallowTouches(data.getBool("swallowTouches", true));
  widget->setCallbackType(data.getString("callbackType"));
  widget->setCallbackName(data.getString("callbackName"));
}

}  // namespace engine
