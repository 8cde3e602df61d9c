/*
 * Draws the map as it opens and redraws the party's slots. initMapView reads state and MapSave and
 * hangs tiles, fog, light, title, money and the top menu on rootNode and mapNode; these,
 * peopleNode and the level in state must exist by then. The tile and fog helpers work on one cell
 * at a time, with tileSprites recording the sprite of a cell. refreshPartySlots rebuilds the slots
 * from state.peoples and can run again by itself.
 */
#include <algorithm>
#include <string>
#include <tuple>

#include "catalog/PeopleList.h"
#include "common/GameFonts.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/render/ProgressTimer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "map/MapFramePictures.h"
#include "map/MapLightNode.h"
#include "map/MapPartyPictures.h"
#include "map/MapSave.h"
#include "map/MapScene.h"

// Slots lie 118.7 apart: slot 0 is at x 63.2, slot 1 at 181.9, slot 5 at 656.7.
engine::Vec2 portraitPoint(size_t slot) {
  const double i = static_cast<double>(slot);
  return {static_cast<float>(55.5 + 7.7 * (i + 1) + 111 * i), 1139};
}

namespace {

constexpr int kWallZ = 105;
constexpr int kFloorZ = 1;
// This z counts inside fogNode, which itself lies at 107 on mapNode, so fog still covers walls at
// 105.
constexpr int kFogZ = 5;

engine::Sprite* spriteAt(const std::string& file, engine::Vec2 position, engine::Node* parent, int z) {
  auto* sprite = engine::Sprite::create(file);
  sprite->setPosition(position);
  parent->addChild(sprite, z);
  return sprite;
}

// Built without a format: a step names a column of tiles.
std::string tileSpriteName(int row, int column) {
  // The row comes first, while Cell takes the column first: column 9, row 4 is map_tile_4_9.
  return "map_tile_" + std::to_string(row) + "_" + std::to_string(column);
}

}  // namespace

engine::Label* MapScene::addTopLabel(const std::string& words, const std::string& font, float size,
                                     engine::Vec2 position) {
  auto* label = engine::Label::createWithTTF(words, font, size);
  // Anchored at the top left corner, so longer words grow to the right.
  label->setAnchorPoint(engine::Vec2(0, 1));
  label->setTextColor(engine::Color4B(173, 159, 145, 255));
  label->setPosition(position);
  rootNode->addChild(label, 11);
  return label;
}

int fogTag(int column, int row) {
  return 10000 * column + 100 * row + 4;
}

std::string fogPicture(int number) {
  return "map/fog/fog_" + std::to_string(number) + ".png";
}

engine::Sprite* MapScene::makeTileSprite(const MapTile& tile) {
  auto* sprite = engine::Sprite::createWithSpriteFrameName(tile.picture);
  sprite->setPosition(getToMapPoint(engine::Vec2(static_cast<float>(tile.x), static_cast<float>(tile.y))));
  sprite->setName(tileSpriteName(tile.y, tile.x));
  mapNode->addChild(sprite, tile.collision == 1 ? kWallZ : kFloorZ);
  tileSprites.add(mapNode, Cell{tile.x, tile.y}, sprite);
  return sprite;
}

// The name is searched only when tileSprites removes nothing for the cell, so it must be built as
// makeTileSprite builds it.
void MapScene::removeTileSprite(int column, int row) {
  if (!tileSprites.removeFrom(mapNode, Cell{column, row})) mapNode->removeChildByName(tileSpriteName(row, column));
}

// The cell must lie inside the grid: fogStates is indexed directly, row first, and is filled only
// for levels without a background image.
void MapScene::addFogSprite(int column, int row) {
  const int number = fogNumber(state.fogStates[row][column]);
  if (number > 14) return;
  auto* fog = engine::Sprite::create(fogPicture(number));
  fog->setPosition(getToMapPoint(engine::Vec2(static_cast<float>(column), static_cast<float>(row))));
  fogNode->addChild(fog, kFogZ, fogTag(column, row));
}

void MapScene::initMapView() {
  if (!state.hasBgImage) {
    lightStencil = MapLightNode::create();
    rootNode->addChild(lightStencil, 10, "_clip2");
    fogNode = engine::Node::create();
    mapNode->addChild(fogNode, 107);
    const int cx = static_cast<int>(state.leadInitialPoint.x), cy = static_cast<int>(state.leadInitialPoint.y);
    // The window is 15 by 15 cells: a start at (20, 30) covers columns 13 to 27 and rows 23 to 37.
    // fogNode has to exist before this loop, which fills it.
    for (int r = cy - 7; r <= cy + 7; ++r) {
      for (int c = cx - 7; c <= cx + 7; ++c) {
        MapTile* tile = tileAt(state.mapTiles, c, r);
        if (!tile || tile->picture.empty()) continue;
        tile->hasSprite = true;
        addFogSprite(c, r);
        makeTileSprite(*tile);
      }
    }
  }
  mapNode->setPosition(mapLayerPositionFor(state.leadPoint));
  addBottomView();
  eventNode = engine::Node::create();
  eventNode->setContentSize(engine::Size(720, 1280));
  rootNode->addChild(eventNode, 15);
  auto* strip = spriteAt(kTopStripPicture, engine::Vec2(0, 1211), rootNode, 11);
  strip->setAnchorPoint(engine::Vec2(0, 1));
  strip->setScaleX(720);
  auto* bar = spriteAt(kTopBarPicture, engine::Vec2(0, 1280), rootNode, 11);
  bar->setAnchorPoint(engine::Vec2(0, 1));
  std::string title = text(state.mapName + "_name");
  if (state.mapName == "map5") {
    // A stored level of 0 is shown as 1; 7 stays 7.
    int level = MapSave::mapInt("map5", "current_level");
    title = engine::format("%s%d%s", text("map5_lvl_name").c_str(), level == 0 ? 1 : level,
                           text("map5_lvl_name_1").c_str());
  }
  addTopLabel(title, kPlainFont, 22, engine::Vec2(55, 1260))->setName("cur_map_name");
  state.qian = MapSave::qian();
  qianLabel = addTopLabel(engine::format("%d", state.qian), kFigureFont, 26, engine::Vec2(245, 1256));
  struct TopButton {
    const char* name;
    const char* picture;
    float x;
    void (MapScene::*open)(engine::Ref*);
  };
  const TopButton buttons[] = {
      {"map_shop_button", kShopButtonPicture, 420, &MapScene::openShop},
      {"map_honor_button", kHonorButtonPicture, 538, &MapScene::openHonor},
      {"map_sound_button", kSoundButtonPicture, 657, &MapScene::soundButtonCallback},
  };
  yinXiao = MapSave::yinXiao();
  yinYue = MapSave::yinYue();
  // Stored volumes are in tenths: 7 plays at 0.7.
  engine::AudioEngine::instance().setMusicVolume(static_cast<float>(yinYue) / 10);
  engine::AudioEngine::instance().setEffectsVolume(static_cast<float>(yinXiao) / 10);
  updateExploration();
  // The six portraits come first: the menu's children are indexed by slot.
  std::vector<engine::MenuItem*> items;
  for (int k = 0; k < 6; ++k) {
    auto* item = engine::MenuItemImage::create(kSlotButtonPicture, kSlotButtonPicture,
                                               [this](engine::Ref* sender) { showPeopleInfo(sender); });
    item->setPosition(portraitPoint(static_cast<size_t>(k)).x, 1139);
    item->setTag(k);
    items.push_back(item);
  }
  // The top bar's buttons share the portraits' menu, so a running step disables them too.
  for (const TopButton& b : buttons) {
    // The lambda copies the method pointer, since b refers into a local array that is gone when a
    // button is tapped.
    auto* item = engine::MenuItemImage::create(b.picture, b.picture,
                                               [this, open = b.open](engine::Ref* sender) { (this->*open)(sender); });
    item->setPosition(b.x, 1248);
    item->setName(b.name);
    items.push_back(item);
  }
  topMenu = engine::Menu::createWithArray(items);
  topMenu->setPosition(0, 0);
  rootNode->addChild(topMenu, 15);
  refreshPartySlots();
  replaceLightingByNum(kTorchLight);
  updateMapTileVisible();
  const int brightness = MapSave::liangDu();
  // Only 1, 2 and 3 set a darkness; other values leave the stencil as it is. A level with a
  // background image makes no stencil above, hence the null test.
  if (lightStencil && (brightness == 1 || brightness == 2 || brightness == 3)) {
    lightStencil->setDarkness(brightness == 1 ? 255 : brightness == 2 ? 180 : 100);
  }
}

void MapScene::refreshPartySlots() {
  peopleNode->removeAllChildren();
  // The lists point at bars under the removed nodes, so they are emptied too. Each slot, occupied
  // or not, then adds one entry to each list, which keeps index and slot equal.
  peopleBloodBars.clear();
  peopleBloodBgBars.clear();
  peopleBloodBgs.clear();
  for (int k = 0; k < 6; ++k) {
    auto* slot = engine::Node::create();
    peopleNode->addChild(slot, 0, engine::format("people_node_%d", k));
    const float x = portraitPoint(static_cast<size_t>(k)).x;
    spriteAt(kEmptySlotPicture, engine::Vec2(x, 1139), slot, 10);
    if (k < static_cast<int>(state.peoples.size())) {
      const People& member = *state.peoples[k];
      // An occupied slot carries this bare node, with the member's id in its name; an empty slot
      // has none.
      auto* mark = engine::Node::create();
      mark->setTag(10010);
      slot->addChild(mark, 0, engine::format("people_%d", member.id));
      auto* portrait = spriteAt(portraitPicture(member.id), engine::Vec2(x, 1139), slot, 12);
      portrait->setScale(0.92f);
      const engine::Size size = portrait->getContentSize();
      // Half of the 0.92 scale is 0.46, so this is the drawn portrait's bottom left corner: a
      // width of 120 puts it 55.2 left of x.
      auto* nameBg =
          spriteAt(kNameBackPicture, engine::Vec2(x - 0.46f * size.width, 1139 - 0.46f * size.height), slot, 13);
      nameBg->setAnchorPoint(engine::Vec2(0, 0));
      auto* name = engine::Label::createWithTTF(text(engine::format("people_name_%d", peopleCharacter(member.id))),
                                                kPlainFont, 20);
      name->setTextColor(engine::Color4B(100, 94, 83, 255));
      name->enableOutline(kNameBackEdge, 1);
      name->setAnchorPoint(engine::Vec2(0.5f, 0));
      name->setPosition(x, 1139 - 0.46f * size.height);
      slot->addChild(name, 13);
    }
    // Both bars start at the share of a fresh record's maximum blood; an empty slot at 0.
    float percent = 0;
    if (k < static_cast<int>(state.peoples.size())) {
      const float maximum = PeopleList::getPeopleByName3(state.peoples[k]->id).maxBlood;
      // 45 of 60 gives 75; a maximum of 0 gives 0 instead of a division by zero.
      percent = maximum > 0 ? 100 * static_cast<float>(state.peoples[k]->blood) / maximum : 0;
    }
    for (auto [picture, z, list] : {std::tuple{kBloodBarPicture, 12, &peopleBloodBars},
                                    std::tuple{kBloodBackBarPicture, 11, &peopleBloodBgBars}}) {
      auto* bar = engine::ProgressTimer::createLeftToRightBar(picture, percent, engine::Vec2(x, 1053));
      slot->addChild(bar, z);
      list->push_back(bar);
    }
    // Held by its left edge, so scaling shortens it from the right: 75 per cent gives 0.75, and an
    // empty slot no width.
    auto* frame = spriteAt(kBloodFramePicture, engine::Vec2(x - 53.5f, 1053), slot, 10);
    frame->setAnchorPoint(engine::Vec2(0, 0.5f));
    frame->setScaleX(percent / 100);
    peopleBloodBgs.push_back(frame);
    spriteAt(kBloodBackPicture, engine::Vec2(x, 1053), slot, 9);
  }
}
