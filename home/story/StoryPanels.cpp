/*
 * Loads a story panel's layout, hooks it to the owner's close handler and adds it to the layer;
 * both openers share one helper and pass on its null when loading fails.
 */
#include "home/story/StoryPanels.h"

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/ui/Text.h"

namespace story_panels {

namespace {

MyClass* open(engine::Node* layer, const std::string& file, engine::Ref* owner, engine::SelCallFuncN close) {
  MyClass* root = loadMyClassRoot("res/" + file, "story panel");
  if (!root) return nullptr;
  root->setCallBackFunc(owner, close);
  layer->addChild(root);
  return root;
}

}  // namespace

MyClass* openTongGuan(engine::Node* layer, const std::string& resPath, engine::Ref* owner, engine::SelCallFuncN close) {
  return open(layer, resPath + "tongguan.csb", owner, close);
}

MyClass* openComplete(engine::Node* layer, const std::string& resPath, const std::string& code, engine::Ref* owner,
                      engine::SelCallFuncN close) {
  MyClass* root = open(layer, resPath + "complete.csb", owner, close);
  if (!root) return nullptr;
  // A layout without a text widget of this name still opens, only without the code.
  if (auto* label = dynamic_cast<engine::Text*>(root->findDescendantByName("Text_1"))) label->setString(code);
  root->setPosition(0, -200);
  // Lets the fade reach the child widgets too, which would otherwise show at full strength from
  // the start.
  root->setCascadeOpacityEnabled(true);
  root->setOpacity(0);
  root->runAction(engine::Spawn::create(engine::MoveTo::create(0.3f, {0, 0}), engine::FadeTo::create(0.3f, 255)));
  return root;
}

}  // namespace story_panels
