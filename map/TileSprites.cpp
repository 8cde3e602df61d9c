#include "map/TileSprites.h"

void TileSprites::add(const engine::Node* layer, Cell cell, engine::Node* sprite) {
  engine::RefPtr<engine::Node>& kept = sprites_[keyOf(cell)];
  if (kept && kept->getParent() == layer) return;
  kept = sprite;
}

bool TileSprites::removeFrom(engine::Node* layer, Cell cell) {
  auto found = sprites_.find(keyOf(cell));
  if (found == sprites_.end()) return false;
  const engine::RefPtr<engine::Node> sprite = std::move(found->second);
  sprites_.erase(found);
  if (sprite->getParent() != layer) return false;
  layer->removeChild(sprite.get());
  return true;
}
