#pragma once

#include "engine/core/Node.h"

namespace engine {

// Draws its children only inside the shape of a stencil node (or, inverted, only outside it). The
// stencil is drawn as if it were a child of this node, but not shown; with an alpha threshold
// below 1, only the stencil's pixels whose alpha is above the threshold count. A stencil may also
// sit in the tree elsewhere (several clipping nodes may share one).
class ClippingNode : public Node {
 public:
  static ClippingNode* create();
  static ClippingNode* create(Node* stencil);
  bool init() override;
  bool init(Node* stencil);

  void setStencil(Node* stencil);
  Node* getStencil() const { return stencil_.get(); }
  void setInverted(bool inverted) { inverted_ = inverted; }
  bool isInverted() const { return inverted_; }
  void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
  float getAlphaThreshold() const { return alphaThreshold_; }

  void onEnter() override;
  void onExit() override;
  void visit(DrawList& list, const VisitState& parent) override;

 protected:
  ~ClippingNode() override;

 private:
  // A stencil outside the tree runs its actions only through this node.
  bool ownsStencilLife() const { return stencil_ && !stencil_->getParent(); }

  RefPtr<Node> stencil_;
  bool inverted_ = false;
  float alphaThreshold_ = 1;
};

}  // namespace engine
