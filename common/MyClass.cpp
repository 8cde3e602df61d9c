/*
 * Takes the callbacks of a layout's widgets, records them in public fields and hands the node
 * itself to the owner, which reads the fields from it. The locate methods return a callable for a
 * callback name; touches and clicks end in report, while other events are only logged.
 * loadMyClassRoot ties this to the layout loader by registering the reader before it loads the
 * file.
 */
#include "common/MyClass.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"

using engine::Widget;

MyClass* MyClass::create() {
  return engine::createAutoreleased<MyClass>();
}

bool MyClass::init() {
  if (!Node::init()) return false;
  eventCode = 0;
  callbackName.clear();
  return true;
}

void MyClass::setCallBackFunc(engine::Ref* target, engine::SelCallFuncN callback) {
  owner = target;
  ownerCallback = callback;
}

// The callable holds a plain pointer to this node, so it must not be called after the node is
// gone.
Widget::TouchCallback MyClass::onLocateTouchCallback(const std::string& name) {
  return [this, name](engine::Ref* sender, Widget::TouchEventType type) { onTouch(sender, type, name); };
}

Widget::ClickCallback MyClass::onLocateClickCallback(const std::string& name) {
  return [this, name](engine::Ref* sender) { onClick(sender, name); };
}

Widget::EventCallback MyClass::onLocateEventCallback(const std::string& name) {
  // Any other name gets an empty callback.
  if (name != "onEvent") return {};
  return [this](engine::Ref* sender, int eventType) { onEvent(sender, eventType); };
}

void MyClass::onTouch(engine::Ref*, Widget::TouchEventType type, const std::string& name) {
  switch (type) {
    case Widget::TouchEventType::Began:
      eventCode = 1;
      break;
    case Widget::TouchEventType::Moved:
      eventCode = 6;
      break;
    case Widget::TouchEventType::Ended:
      eventCode = 8;
      break;
    case Widget::TouchEventType::Canceled:
      eventCode = 9;
      break;
    default:
      // An unknown phase leaves the last record as it was and reports nothing.
      return;
  }
  callbackName = name;
  report();
}

// A click leaves eventCode alone, so the owner sees the value of the last touch, or 0 if there was
// none.
void MyClass::onClick(engine::Ref*, const std::string& name) {
  engine::log(engine::LogLevel::Debug, "onClick");
  callbackName = name;
  report();
}

void MyClass::onEvent(engine::Ref*, int) {
  engine::log(engine::LogLevel::Debug, "onEvent");
}

void MyClass::report() {
  if (!owner || !ownerCallback) return;
  // The owner may close the screen from its callback; keep this node until the report is done.
  engine::RefPtr<MyClass> keep(this);
  (owner->*ownerCallback)(this);
}

MyClassReader* MyClassReader::getInstance() {
  static MyClassReader reader;
  return &reader;
}

engine::Node* MyClassReader::createNodeWithData(const engine::LayoutNodeData& data) {
  MyClass* node = MyClass::create();
  applyNodeProperties(node, data);
  return node;
}

void registerMyClassReader() {
  engine::LayoutLoader::getInstance().registerReader("MyClassReader", [] { return MyClassReader::getInstance(); });
}

MyClass* loadMyClassRoot(const std::string& file, const char* who) {
  registerMyClassReader();
  // The cast gives null both for a null node and for a root of another type, so one test covers
  // both.
  auto* root = dynamic_cast<MyClass*>(engine::LayoutLoader::getInstance().createNode(file));
  if (!root) engine::log(engine::LogLevel::Warning, "%s: \"%s\" has no custom root", who, file.c_str());
  return root;
}
