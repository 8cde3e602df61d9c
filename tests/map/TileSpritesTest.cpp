#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "map/Cell.h"
#include "map/TileSprites.h"

namespace {

struct Tile {
  std::string name;
  Cell cell;
  engine::Size size;
  engine::Vec2 shift;  // from its cell's centre
  bool hidesWhenShaded;
};

// Tiles on cells (1, 1) to (5, 1); the darkness covers the first four.
const std::vector<Tile> kTiles = {
    {"a cell's picture", {1, 1}, {66, 66}, {0, 0}, true},
    {"a smaller one", {2, 1}, {40, 30}, {0, 0}, true},
    {"taller than its cell", {3, 1}, {66, 100}, {0, 0}, false},
    {"a point off its cell", {4, 1}, {66, 66}, {1, 0}, false},
    {"in a lit cell", {5, 1}, {66, 66}, {0, 0}, false},
};
const CellWindow kWindow{0, 2, 0, 6};
const std::vector<CellRun> kDark = {{1, 1, 4}};

engine::Sprite* placeTile(engine::Node* layer, TileSprites& tiles, const Tile& tile) {
  auto* sprite = engine::Sprite::create();
  sprite->setTextureRect({0, 0, tile.size.width, tile.size.height});
  sprite->setPosition(cellToPixels(tile.cell) + tile.shift);
  layer->addChild(sprite);
  tiles.add(layer, tile.cell, sprite);
  return sprite;
}

TEST(TileSprites, HidesTheTilesWhosePicturesLieInsideTheirShadedCellsAndNoOthers) {
  engine::RefPtr<engine::Node> layer(engine::Node::create());
  TileSprites tiles;
  std::vector<engine::Sprite*> sprites;
  // Half placed before the darkness falls, half after: a tile made in a shaded cell starts hidden.
  for (size_t k = 0; k < kTiles.size(); k += 2) sprites.push_back(placeTile(layer.get(), tiles, kTiles[k]));
  tiles.shade(kWindow, kDark, 10, 5);
  for (size_t k = 1; k < kTiles.size(); k += 2)
    sprites.insert(sprites.begin() + static_cast<long>(k), placeTile(layer.get(), tiles, kTiles[k]));
  for (size_t k = 0; k < kTiles.size(); ++k)
    EXPECT_EQ(sprites[k]->isVisible(), !kTiles[k].hidesWhenShaded) << kTiles[k].name;

  // The light reaches the first cell; then the view moves off the first two, which hide there too;
  // then the darkness lifts.
  tiles.shade(kWindow, {{1, 2, 4}}, 10, 5);
  EXPECT_TRUE(sprites[0]->isVisible());
  EXPECT_FALSE(sprites[1]->isVisible());
  tiles.shade({0, 2, 3, 9}, {{1, 3, 4}}, 10, 5);
  const bool afterMove[] = {false, false, true, true, true};
  for (size_t k = 0; k < kTiles.size(); ++k) EXPECT_EQ(sprites[k]->isVisible(), afterMove[k]) << kTiles[k].name;
  tiles.showAll();
  for (size_t k = 0; k < kTiles.size(); ++k) EXPECT_TRUE(sprites[k]->isVisible()) << kTiles[k].name;
  EXPECT_FALSE(tiles.isShading());
  engine::AutoreleasePool::instance().drain();  // no director drains it here: the layer owns the tiles
}

}  // namespace
