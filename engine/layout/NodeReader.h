#pragma once

#include "engine/layout/LayoutData.h"

namespace engine {

class Node;
class Widget;

// Makes the node of one layout element. The loader finds readers by name: "<type>Reader" for a
// node type, "<class>Reader" for a node with a custom class.
class NodeReader {
 public:
  virtual ~NodeReader() = default;
  // The node, with its properties applied; null when it cannot be made (the loader logs it).
  virtual Node* createNodeWithData(const LayoutNodeData& data) = 0;

  // What every node carries: name, tag, z-order, size, anchor, position, scale, rotation, opacity,
  // colour and visibility. Layout nodes pass their opacity and colour on to their children.
  static void applyNodeProperties(Node* node, const LayoutNodeData& data);
  // The node properties plus enabled, bright, touch-enabled and swallowing, and the callback
  // type and name (the loader binds the callback itself).
  static void applyWidgetProperties(Widget* widget, const LayoutNodeData& data);
};

}  // namespace engine
