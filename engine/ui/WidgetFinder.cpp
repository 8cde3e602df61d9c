/*
 * Searches a node tree by name, testing a node before its children; a matching name on the wrong
 * type does not end the search, which continues below that node.
 */
#include "engine/ui/WidgetFinder.h"

namespace engine {
namespace {

template <typename T>
T* seek(Node* node, std::string_view name) {
  if (!node) return nullptr;
  if (node->getName() == name)
    if (auto* found = dynamic_cast<T*>(node)) return found;
  for (Node* child : node->getChildren())
    if (T* found = seek<T>(child, name)) return found;
  return nullptr;
}

}  // namespace

Widget* seekWidgetByName(Node* root, std::string_view name) {
  return seek<Widget>(root, name);
}
Node* seekNodeByName(Node* root, std::string_view name) {
  return seek<Node>(root, name);
}

}  // namespace engine
