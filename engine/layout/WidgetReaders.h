#pragma once

namespace engine {

class Node;
struct LayoutNodeData;

// Makers of the engine's own node types from their layout elements, one per type.
Node* makeNode(const LayoutNodeData& data);
Node* makePanel(const LayoutNodeData& data);
Node* makeScrollView(const LayoutNodeData& data);
Node* makeListView(const LayoutNodeData& data);
Node* makeSprite(const LayoutNodeData& data);
Node* makeButton(const LayoutNodeData& data);
Node* makeImageView(const LayoutNodeData& data);
Node* makeText(const LayoutNodeData& data);
Node* makeTextBMFont(const LayoutNodeData& data);
Node* makeTextField(const LayoutNodeData& data);
Node* makeSlider(const LayoutNodeData& data);
Node* makeCheckBox(const LayoutNodeData& data);
Node* makeLoadingBar(const LayoutNodeData& data);

}  // namespace engine
