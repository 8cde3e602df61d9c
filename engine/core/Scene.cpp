/*
 * Creates the sized nodes a screen is built from, and a layer that fills its rectangle with one
 * colour. The init methods read the director's visible size once, so nothing here follows a later
 * change of it. A coloured layer keeps its fill as the node's colour and opacity, and draw turns
 * the visited state into one quad.
 */
#include "engine/core/Scene.h"

#include "engine/core/Director.h"
#include "engine/render/DrawList.h"

namespace engine {

Scene* Scene::create() {
  return createAutoreleased<Scene>();
}

Scene* Scene::createWith(Node* layer) {
  Scene* scene = create();
  scene->addChild(layer);
  return scene;
}

bool Scene::init() {
  setContentSize(Director::getInstance()->getVisibleSize());
  return true;
}

Layer* Layer::create() {
  return createAutoreleased<Layer>();
}

bool Layer::init() {
  setContentSize(Director::getInstance()->getVisibleSize());
  return true;
}

LayerColor* LayerColor::create() {
  return createAutoreleased<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& color) {
  Size size = Director::getInstance()->getVisibleSize();
  return create(color, size.width, size.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  auto* layer = new LayerColor();
  if (layer->initWithColor(color, width, height)) {
    layer->autorelease();
    return layer;
  }
  // The pool never received this layer, so the reference from new is given up here.
  layer->release();
  return nullptr;
}

bool LayerColor::init() {
  Size size = Director::getInstance()->getVisibleSize();
  return initWithColor({0, 0, 0, 0}, size.width, size.height);
}

// Splits the fill: {255, 0, 0, 128} becomes colour (255, 0, 0) and opacity 128.
bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  setContentSize({width, height});
  setColor({color.r, color.g, color.b});
  setOpacity(color.a);
  // draw passes the colour without multiplying it by the opacity, so the blend function has to
  // apply the alpha.
  setBlendFunc(BlendFunc::ALPHA_NON_PREMULTIPLIED);
  return true;
}

void LayerColor::draw(DrawList& list, const VisitState& state) {
  if (state.opacity == 0) return;
  DrawQuad quad;
  DrawList::transformRect(state.transform, {0, 0, getContentSize().width, getContentSize().height}, quad.corners);
  quad.color = {state.color, state.opacity};
  quad.blend = getBlendFunc();
  list.addQuad(quad);
}

}  // namespace engine
