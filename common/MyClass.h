#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/layout/NodeReader.h"
#include "engine/layout/WidgetCallbackHandler.h"

// The root of a layout screen: every named button of the layout reports here, and the root
// records which button fired (and in which touch phase) before it calls its owner's callback.
// The owner is not retained: an owner that goes before the root clears the callback first.
class MyClass : public engine::Node, public engine::WidgetCallbackHandler {
 public:
  static MyClass* create();
  bool init() override;

  // Null target or callback: reports are recorded but reach nobody.
  void setCallBackFunc(engine::Ref* target, engine::SelCallFuncN callback);

  engine::Widget::TouchCallback onLocateTouchCallback(const std::string& callbackName) override;
  engine::Widget::ClickCallback onLocateClickCallback(const std::string& callbackName) override;
  engine::Widget::EventCallback onLocateEventCallback(const std::string& callbackName) override;

  void onTouch(engine::Ref* sender, engine::Widget::TouchEventType type, const std::string& name);
  void onClick(engine::Ref* sender, const std::string& name);
  void onEvent(engine::Ref* sender, int eventType);

  engine::SelCallFuncN ownerCallback = nullptr;
  engine::Ref* owner = nullptr;
  int eventCode = 0;  // 1 began, 6 moved, 8 ended, 9 cancelled
  std::string callbackName;

 private:
  void report();
};

// Makes the MyClass roots of layout files; registered with the loader as "MyClassReader".
class MyClassReader : public engine::NodeReader {
 public:
  static MyClassReader* getInstance();
  engine::Node* createNodeWithData(const engine::LayoutNodeData& data) override;
};

// Lets the layout loader make MyClass roots; every screen registers it before it loads a layout.
void registerMyClassReader();
// The MyClass root of a layout file, the reader registered first. Null, with one warning under
// `who`, when the file gives none.
MyClass* loadMyClassRoot(const std::string& file, const char* who);
