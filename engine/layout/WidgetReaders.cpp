#include "engine/layout/WidgetReaders.h"

#include "engine/layout/NodeReader.h"
#include "engine/ui/ListView.h"

namespace engine {
namespace {

ScrollView::Direction directionOf(const LayoutNodeData& data) {
  std::string direction = data.getString("direction", "vertical");
  if (direction == "none") return ScrollView::Direction::None;
  if (direction == "horizontal") return ScrollView::Direction::Horizontal;
  if (direction == "both") return ScrollView::Direction::Both;
  return ScrollView::Direction::Vertical;
}

ListView::Gravity gravityOf(const LayoutNodeData& data, bool vertical) {
  std::string gravity = data.getString("gravity");
  if (gravity == "left") return ListView::Gravity::Left;
  if (gravity == "right") return ListView::Gravity::Right;
  if (gravity == "top") return ListView::Gravity::Top;
  if (gravity == "bottom") return ListView::Gravity::Bottom;
  if (gravity == "centerVertical") return ListView::Gravity::CenterVertical;
  if (gravity == "centerHorizontal") return ListView::Gravity::CenterHorizontal;
  return vertical ? ListView::Gravity::CenterHorizontal : ListView::Gravity::CenterVertical;
}

void applyPanelProperties(Layout* panel, const LayoutNodeData& data, bool clipsByDefault) {
  NodeReader::applyWidgetProperties(panel, data);
  std::string colorType = data.getString("backgroundColorType", data.has("backgroundColor") ? "solid" : "none");
  panel->setBackGroundColorType(colorType == "solid" ? Layout::BackGroundColorType::Solid
                                                     : Layout::BackGroundColorType::None);
  panel->setBackGroundColor(data.getColor("backgroundColor", Color3B::WHITE));
  panel->setBackGroundColorOpacity(static_cast<uint8_t>(data.getInt("backgroundOpacity", 255)));
  panel->setClippingEnabled(data.getBool("clipping", clipsByDefault));
}

void applyScrollProperties(ScrollView* view, const LayoutNodeData& data) {
  applyPanelProperties(view, data, true);
  view->setDirection(directionOf(data));
  view->setBounceEnabled(data.getBool("bounce", false));
  view->setInertiaScrollEnabled(data.getBool("inertia", true));
  if (data.has("innerSize")) view->setInnerContainerSize(data.getSize("innerSize"));
}

}  // namespace

Node* makeNode(const LayoutNodeData& data) {
  Node* node = Node::create();
  NodeReader::applyNodeProperties(node, data);
  return node;
}

Node* makePanel(const LayoutNodeData& data) {
  Layout* panel = Layout::create();
  applyPanelProperties(panel, data, false);
  return panel;
}

Node* makeScrollView(const LayoutNodeData& data) {
  ScrollView* view = ScrollView::create();
  applyScrollProperties(view, data);
  return view;
}

Node* makeListView(const LayoutNodeData& data) {
  ListView* list = ListView::create();
  applyScrollProperties(list, data);
  bool vertical = list->getDirection() != ScrollView::Direction::Horizontal;
  list->setItemsMargin(data.getFloat("itemMargin", 0));
  list->setGravity(gravityOf(data, vertical));
  return list;
}

}  // namespace engine
