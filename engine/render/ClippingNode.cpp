/*
 * Clips a subtree by drawing the stencil into a list of its own and handing the resulting quads to
 * the frame's list as a clip around the children. A stencil without a parent is entered and left
 * along with this node.
 */
#include "engine/render/ClippingNode.h"

#include <utility>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

ClippingNode* ClippingNode::create() {
  return createAutoreleased<ClippingNode>();
}

ClippingNode* ClippingNode::create(Node* stencil) {
  return createAutoreleased<ClippingNode>(stencil);
}

bool ClippingNode::init() {
  return init(nullptr);
}

bool ClippingNode::init(Node* stencil) {
  setStencil(stencil);
  return true;
}

ClippingNode::~ClippingNode() {
  if (ownsStencilLife() && stencil_->isRunning()) stencil_->onExit();
}

void ClippingNode::setStencil(Node* stencil) {
  if (stencil == stencil_.get()) return;
  // The old stencil must exit before the assignment below, which may drop the last reference to
  // it.
  if (ownsStencilLife() && stencil_->isRunning()) stencil_->onExit();
  stencil_ = stencil;
  if (ownsStencilLife() && isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnter() {
  Node::onEnter();
  // A parentless stencil shared with another clipping node may already be running, and must not be
  // entered twice.
  if (ownsStencilLife() && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onExit() {
  if (ownsStencilLife() && stencil_->isRunning()) stencil_->onExit();
  Node::onExit();
}

void ClippingNode::visit(DrawList& list, const VisitState& parent) {
  if (!isVisible()) return;
  std::vector<DrawQuad> pieces;
  if (stencil_) {
    VisitState here = parent;
    here.transform = parent.transform * getNodeToParentTransform();
    DrawList stencilList;
    stencil_->visit(stencilList, here);
    for (const DrawList::Command& command : stencilList.commands())
      if (command.kind == DrawList::Kind::Quad) pieces.push_back(command.quad);
  }
  // Set before the clip begins, so that its command is credited to this node.
  list.setDrawer(this);
  list.beginClip(std::move(pieces), inverted_, alphaThreshold_);
  Node::visit(list, parent);
  list.endClip();
}

}  // namespace engine
