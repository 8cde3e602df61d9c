#pragma once

#include <string>

#include "engine/core/Node.h"
#include "engine/render/Sprite.h"

// A picture placed on a panel: the panels build most of their nodes this way.
inline engine::Sprite* addSprite(engine::Node* parent, const std::string& picture, engine::Vec2 anchor,
                                 engine::Vec2 position, int z) {
  auto* sprite = engine::Sprite::create(picture);
  sprite->setAnchorPoint(anchor);
  sprite->setPosition(position);
  parent->addChild(sprite, z);
  return sprite;
}
