/*
 * Shows one text in a given layout and, on "X", closes the panel through the owner and records the
 * closing for its service. A layout that fails to load makes create return null, while a layout
 * without "Text_nr" still opens, only without the words.
 */
#include "home/services/ServiceTextPanel.h"

#include "common/MyClass.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "home/HomePanelOwner.h"

ServiceTextPanel* ServiceTextPanel::create(HomePanelOwner& owner, HomeService service, const std::string& layout,
                                           const std::string& words) {
  auto* panel = new ServiceTextPanel(owner, service);
  if (!panel->init() || !panel->build(layout, words)) {
    panel->release();
    return nullptr;
  }
  panel->autorelease();
  return panel;
}

bool ServiceTextPanel::build(const std::string& layout, const std::string& words) {
  root = loadMyClassRoot(layout, "home");
  if (!root) return false;
  root->setPosition(0, 0);
  addChild(root);
  root->setCallBackFunc(this, engine::callfuncNSelector(&ServiceTextPanel::CallBack_an));
  if (auto* text = dynamic_cast<engine::Text*>(engine::seekNodeByName(root, "Text_nr"))) text->setString(words);
  return true;
}

void ServiceTextPanel::CallBack_an(engine::Node*) {
  if (root->callbackName != "X") return;
  // Detached before the closing calls, so that a further tap cannot run them again.
  root->setCallBackFunc(nullptr, nullptr);
  owner.closePanel(this);
  closeServicePanel(owner, service);
}
