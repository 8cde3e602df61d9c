#pragma once

#include <string>

namespace engine {
class Node;
}
class MyClass;

// The help popup ("res/help.csb" unless a screen names its own copy): its frame "kuang1" stretched to `height` (the
// middle "kuang2" is drawn 250 high), its title "help_name" and text "help_Text". Added to `parent` at `z` with its
// buttons routed to the owner's handler by the caller; null (one warning under `who`) when the
// layout is missing.
MyClass* buildHelpBox(engine::Node* parent, int z, int height, const std::string& title, const std::string& text,
                      const char* who, const std::string& file = "res/help.csb");
