#pragma once

namespace engine {

class Node;
struct LayoutNodeData;

// Makers of the engine's own node types from their layout elements, one per type.
Node* makeNode(const LayoutNodeData& data);
Node* makePanel(const LayoutNodeData& data);
Node* makeScrollView(const LayoutNodeData& data);
Node* makeListView(const LayoutNodeData& data);

}  // namespace engine
