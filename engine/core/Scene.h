#pragma once

#include "engine/core/Node.h"

namespace engine {

// The root of what the director shows; it fills the design area.
class Scene : public Node {
 public:
  static Scene* create();
  // A scene holding the layer; an empty one when the layer is null.
  static Scene* createWith(Node* layer);
  bool init() override;
};

// A full-screen node that game screens derive from.
class Layer : public Node {
 public:
  static Layer* create();
  bool init() override;
};

// A layer filled with one colour.
class LayerColor : public Layer {
 public:
  static LayerColor* create();
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);
  bool init() override;
  bool initWithColor(const Color4B& color, float width, float height);
  void draw(DrawList& list, const VisitState& state) override;
};

}  // namespace engine
