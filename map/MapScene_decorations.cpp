#include <cmath>

#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/store/Store.h"
#include "map/MapFixedCells.h"
#include "map/MapLevel.h"
#include "map/MapScene.h"
#include "map/MapText.h"

namespace {

const char* const kWallCrack = "donghua/031.csb";
constexpr int kReplayMarker = 10086;

int normalisedRotation(float rotation) {
  return (static_cast<int>(rotation + 360) % 360 + 360) % 360;
}

int decorationZ(const std::string& animFile) {
  if (animFile == "donghua/031.csb" || animFile == "donghua/002.csb" || animFile == "donghua/150.csb") return 4;
  if (animFile == "donghua/030.csb") return 106;
  return 3;
}

bool keepsLayoutAnchor(const std::string& animFile) {
  return animFile == "donghua/031.csb" || animFile == "donghua/033.csb" || animFile == "donghua/006.csb";
}

std::string spriteName(const char* prefix, engine::Vec2 cell) {
  return engine::format("%s_%d_%d", prefix, 66 * static_cast<int>(cell.x), 66 * static_cast<int>(cell.y));
}

// The crack picture of a wall that can crack: one bit per open side (up 1, right 2, down 4,
// left 8); outside the grid counts as wall. -1 when the cell is no crackable wall.
int crackMask(const MapGrid& grid, engine::Vec2 cell) {
  const int x = static_cast<int>(cell.x), y = static_cast<int>(cell.y);
  const MapTile* tile = tileAt(grid, x, y);
  if (!tile || tile->collision != 3) return -1;
  const int sides[4][3] = {{0, 1, 1}, {1, 0, 2}, {0, -1, 4}, {-1, 0, 8}};
  int mask = 0;
  for (const auto& s : sides) {
    const MapTile* n = tileAt(grid, x + s[0], y + s[1]);
    if (n && (n->collision == 0 || n->collision == 2)) mask |= s[2];
  }
  return mask;
}

// Plays the saved frame range once, 0.1 s after placement, unless the node went first.
void replayState(engine::Node* node) {
  engine::Node* marker = node->getChildByTag(kReplayMarker);
  if (!marker) return;
  auto* timeline = engine::LayoutLoader::getInstance().createTimeline(marker->getName());
  node->stopAllActions();
  node->runAction(timeline);
  timeline->gotoFrameAndPlay(static_cast<int>(marker->getPositionX()), static_cast<int>(marker->getPositionY()), false);
  node->removeChild(marker);
}

}  // namespace

void MapScene::addDecorationsAlways() {
  std::vector<int> always;
  for (size_t i = 0; i < decorations.size(); ++i) {
    if (decorations[i].alwaysShown) always.push_back(static_cast<int>(i));
  }
  addDecorationsByIndex(always);
}

void MapScene::addDecorations() {
  addDecorations(engine::Vec2(-1, -1));
}

void MapScene::addDecorations(engine::Vec2 point) {
  const engine::Vec2 p = mapNode->getPosition();
  const engine::Vec2 c = point == engine::Vec2(-1, -1) ? engine::Vec2((360 - p.x) / 66, (640 - p.y) / 66) : point;
  std::vector<engine::Vec2> cells;
  for (int i = static_cast<int>(c.x - 8); i <= c.x + 8; ++i) {
    for (int j = static_cast<int>(c.y - 8); j <= c.y + 8; ++j) {
      if (i >= 0 && i < mapWidth && j >= 0 && j < mapHeight)
        cells.emplace_back(static_cast<float>(i), static_cast<float>(j));
    }
  }
  engine::Store& defaults = engine::Store::select();
  for (const FarDecorationCell& far : farDecorationCells()) {
    if (mapName != far.mapName) continue;
    if (far.unlessSwitch && defaults.getString(far.unlessSwitch) == "a") continue;
    // A fixed cell that another level's size does not hold is skipped, as any cell off the grid.
    if (cellInGrid(mapTiles, static_cast<int>(far.cell.x), static_cast<int>(far.cell.y))) cells.push_back(far.cell);
  }
  addDecorations(cells);
}

void MapScene::addDecorations(const std::vector<engine::Vec2>& cells) {
  for (engine::Vec2 cell : cells) {
    const MapTile* tile = tileAt(mapTiles, static_cast<int>(cell.x), static_cast<int>(cell.y));
    if (!tile) continue;
    addDecorationsByIndex(tile->decorationIds);
    for (int index : tile->decoration2Ids) {
      if (index < 0 || index >= static_cast<int>(decorations2.size())) continue;
      Decoration& d = decorations2[index];
      if (d.isPlaced || d.alwaysShown) continue;
      auto* sprite = engine::Sprite::create(d.picture);
      sprite->setAnchorPoint(engine::Vec2(0, 0));
      sprite->setPosition(d.position);
      sprite->setRotation(static_cast<float>(normalisedRotation(d.rotation)));
      sprite->setTag(index);
      sprite->setName(spriteName("d_sprite2",
                                 decorationAnchorCell(d.position, static_cast<float>(normalisedRotation(d.rotation)))));
      mapNode->addChild(sprite, d.index + 2);
      d.isPlaced = true;
    }
  }
}

void MapScene::addDecorationsByIndex(const std::vector<int>& indices) {
  for (int index : indices) {
    if (index < 0 || index >= static_cast<int>(decorations.size())) continue;
    Decoration d = decorations[index];
    if (d.isPlaced) continue;
    const int rotation = normalisedRotation(d.rotation);
    const engine::Vec2 anchor = decorationAnchorCell(d.position, static_cast<float>(rotation));
    engine::Node* node = nullptr;
    if (!d.picture.empty()) {
      node = engine::Sprite::create(d.picture);
    } else if (d.animFile == kWallCrack) {
      const int mask = crackMask(mapTiles, anchor);
      // Only a wall that can crack shows one; the rest of this call's list still gets placed.
      if (mask < 0) continue;
      node = engine::Sprite::create(engine::format("donghua/qiangkuai/a00%02d.png", mask));
    } else if (!d.animFile.empty()) {
      node = engine::LayoutLoader::getInstance().createNode(d.animFile);
      auto* timeline = engine::LayoutLoader::getInstance().createTimeline(d.animFile);
      node->stopAllActions();
      node->runAction(timeline);
      if (!d.state.empty()) {
        std::vector<std::string> frames = split(d.state, "_");
        auto* marker = engine::Node::create();
        marker->setName(d.animFile);
        marker->setPosition(static_cast<float>(textToInt(frames[0])),
                            static_cast<float>(frames.size() > 1 ? textToInt(frames[1]) : 0));
        node->addChild(marker, 0, kReplayMarker);
        node->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                                 engine::CallFuncN::create([](engine::Node* n) { replayState(n); })));
      } else {
        timeline->gotoFrameAndPlay(0, 3, true);
      }
    } else {
      continue;  // neither picture nor animation: nothing to show
    }
    if (!keepsLayoutAnchor(d.animFile)) node->setAnchorPoint(engine::Vec2(0, 0));
    node->setPosition(d.position);
    node->setRotation(static_cast<float>(rotation));
    node->setTag(index);
    node->setName(spriteName("d_sprite", anchor));
    if (d.colorR != 0 || d.colorG != 0 || d.colorB != 0) {
      node->setColor(engine::Color3B(static_cast<uint8_t>(d.colorR & 0xff), static_cast<uint8_t>(d.colorG & 0xff),
                                     static_cast<uint8_t>(d.colorB & 0xff)));
    }
    mapNode->addChild(node, decorationZ(d.animFile));
    decorations[index].isPlaced = true;
  }
}

void MapScene::delDecorations() {
  delDecorations(engine::Vec2(-1, -1));
}

void MapScene::delDecorations(engine::Vec2 point) {
  const engine::Vec2 p = mapNode->getPosition();
  const engine::Vec2 c = point == engine::Vec2(-1, -1) ? engine::Vec2((360 - p.x) / 66, (640 - p.y) / 66) : point;
  std::vector<engine::Vec2> cells;
  for (int i = static_cast<int>(c.x - 7); i <= c.x + 7; ++i) {
    for (int j = static_cast<int>(c.y - 7); j <= c.y + 7; ++j) {
      if (i >= 0 && i < mapWidth && j >= 0 && j < mapHeight)
        cells.emplace_back(static_cast<float>(i), static_cast<float>(j));
    }
  }
  delDecorations(cells);
}

void MapScene::delDecorations(const std::vector<engine::Vec2>& cells) {
  for (engine::Vec2 cell : cells) {
    const MapTile* tile = tileAt(mapTiles, static_cast<int>(cell.x), static_cast<int>(cell.y));
    if (!tile) continue;
    for (int index : tile->decoration2Ids) {
      if (index < 0 || index >= static_cast<int>(decorations2.size())) continue;
      Decoration& d = decorations2[index];
      if (!d.isPlaced || d.alwaysShown) continue;
      engine::Vec2 anchor = decorationAnchorCell(d.position, static_cast<float>(normalisedRotation(d.rotation)));
      mapNode->removeChildByName(spriteName("d_sprite2", anchor));
      d.isPlaced = false;
    }
  }
}
