#pragma once

#include <string_view>

#include "engine/ui/Widget.h"

namespace engine {

// The first widget of that name anywhere under the root (the root included), depth first with
// children in the order their parent keeps them; null when there is none.
Widget* seekWidgetByName(Node* root, std::string_view name);
// The same for any node.
Node* seekNodeByName(Node* root, std::string_view name);

}  // namespace engine
