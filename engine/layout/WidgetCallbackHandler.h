#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine {

// Implemented by custom-class nodes that take their layout's widget callbacks: while a layout is
// built, every widget with a callback type and name asks its nearest custom-class ancestor that
// implements this for a handler of that name. An empty handler leaves the widget without one.
class WidgetCallbackHandler {
 public:
  virtual ~WidgetCallbackHandler() = default;
  virtual Widget::TouchCallback onLocateTouchCallback(const std::string& callbackName) = 0;
  virtual Widget::ClickCallback onLocateClickCallback(const std::string& callbackName) = 0;
  virtual Widget::EventCallback onLocateEventCallback(const std::string& callbackName) = 0;
};

}  // namespace engine
