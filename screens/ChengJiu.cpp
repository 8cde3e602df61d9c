/*
 * Sets up the achievements layer: its key listener, the texts its help box looks up and the table
 * behind its rows.
 */
#include "screens/ChengJiu.h"

#include "common/TextSplit.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/input/EventListener.h"
#include "engine/io/PropertyList.h"

ChengJiu* ChengJiu::create() {
  return engine::createAutoreleased<ChengJiu>();
}

bool ChengJiu::init() {
  if (!Layer::init()) return false;
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* event) { onKeyReleased(key, event); };
  // Bound to this layer in the scene graph, as the handler captures `this`.
  engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, this);
  // Read once per object; Loadtext then looks keys up in this map without going back to the file.
  textDict = engine::readPropertyListFile("text.xml");
  loadTable();
  return true;
}

void ChengJiu::onKeyReleased(engine::KeyCode, engine::Event*) {}

void ChengJiu::split(const std::string& text, const std::string& separator, std::vector<std::string>& pieces) {
  splitText(text, separator, pieces);
}
