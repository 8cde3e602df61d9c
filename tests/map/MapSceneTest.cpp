#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "catalog/PeopleList.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/io/SearchPaths.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/store/Store.h"
#include "engine/store/StoreWriter.h"
#include "engine/ui/Text.h"
#include "map/Cell.h"
#include "map/Decorations.h"
#include "map/MapLightNode.h"
#include "map/MapScene.h"
#include "model/ChengJiuTable.h"
#include "screens/SettlementScene.h"
#include "tests/app/AppTest.h"
#include "tests/support/MapFixtureTest.h"
#include "tests/support/TestPaths.h"

namespace {

using engine::Vec2;

// The demo's first map on the headless back end, from a nearly empty preference folder.
class MapSceneTest : public testing_support::MapFixtureTest {
 protected:
  void SetUp() override {
    MapFixtureTest::SetUp();
    useDemoAssets();
    packBag();
    // The first reveal from the start makes 1 %; without this the first-descent guide's blocker
    // would take the pad's taps.
    engine::Store::select().setInt("user_guide_1", 1);
  }

  // Presses a pad key, holds it for `frames` frames and lets go.
  void holdKey(Vec2 key, int frames) {
    auto& touches = director->getEventDispatcher();
    touches.touchBegan(director->getRunningScene(), key);
    runFrames(frames);
    touches.touchEnded(director->getRunningScene(), key);
    runFrames(30);
  }

  std::string mapStore(const std::string& key) { return engine::Store::select("map1_UserDefault.xml").getString(key); }
};

const Vec2 kUpKey(357, 200);
const Vec2 kRightKey(497, 70);
const Vec2 kDownKey(357, 70);
const Vec2 kLeftKey(215, 70);

TEST_F(MapSceneTest, BuildsTheFirstMapAroundTheStartCell) {
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->state.mapWidth, 120);
  EXPECT_EQ(map->state.leadPoint, Vec2(16, 10));
  EXPECT_EQ(map->mapNode->getPosition(), Vec2(360 - 66 * 16, 640 - 66 * 10));
  EXPECT_NE(map->mapNode->getChildByName("map_tile_10_16"), nullptr);
  EXPECT_EQ(map->mapNode->getChildByName("map_tile_10_24"), nullptr);  // outside the 15 x 15 window
  // The entrance hall is revealed, and the lead's cell is clear of fog.
  EXPECT_TRUE(map->state.mapTiles[10][16].isVisible);
  EXPECT_EQ(map->state.shownRooms, (std::vector<int>{1}));
  EXPECT_EQ(fogNumber(map->state.fogStates[10][16]), 15);
  EXPECT_EQ(map->fogNode->getChildByTag(fogTag(16, 10)), nullptr);
  ASSERT_NE(map->state.currentLighting, nullptr);
  EXPECT_EQ(map->state.currentLighting->picture, "huoba.png");
  EXPECT_GT(map->lightPass.hits.size(), 4u);
  EXPECT_EQ(engine::Store::select().getInt("map_loading_failed"), 1);
  std::string music;
  for (const std::string& line : engine::AudioEngine::instance().recording()->lines()) {
    if (line.rfind("playMusic", 0) == 0) music = line;
  }
  EXPECT_EQ(music, "playMusic yx/muli/muli1.mp3 loop");
}

TEST_F(MapSceneTest, EveryTextTheMapShowsIsInThePack) {
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  auto* title = dynamic_cast<engine::Label*>(map->rootNode->getChildByName("cur_map_name"));
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getString(), map->text("map1_name"));
  for (const char* key :
       {"map1_name", "map2_name", "map3_name", "map4_name", "map5_name", "outdoor_map1_name", "map5_lvl_name",
        "script_1283_text_1", "script_1284_text_1", "script_1285_text_1", "script_1286_text_1", "script_2127_text_1",
        "escape_success", "xianjingshanbi_0", "people_name_1"}) {
    EXPECT_FALSE(map->text(key).empty()) << key;
  }
}

TEST_F(MapSceneTest, LoadingCounterClearsAfterThreeSecondsOfPlay) {
  openMap();
  engine::Clock::advance(2);
  runFrames(1);
  EXPECT_EQ(engine::Store::select().getInt("map_loading_failed"), 1);
  engine::Clock::advance(1.5);
  runFrames(1);
  EXPECT_EQ(engine::Store::select().getInt("map_loading_failed"), 0);
}

TEST_F(MapSceneTest, HeldKeyWalksAndTheStopIsStored) {
  MapScene* map = openMap();
  holdKey(kUpKey, 12 * 3);  // a step takes 12 frames
  EXPECT_EQ(map->state.leadPoint.x, 16);
  EXPECT_GT(map->state.leadPoint.y, 10);
  EXPECT_FALSE(map->isMoving);
  EXPECT_EQ(map->mapNode->getPosition(), Vec2(360 - 66 * map->state.leadPoint.x, 640 - 66 * map->state.leadPoint.y));
  EXPECT_EQ(mapStore("map1_point"), "16," + std::to_string(static_cast<int>(map->state.leadPoint.y)));
  EXPECT_EQ(engine::Store::select().getInt("hunger"), 100 - 2 * (static_cast<int>(map->state.leadPoint.y) - 10));
}

TEST_F(MapSceneTest, WallsStopTheLeadWithABump) {
  MapScene* map = openMap();
  holdKey(kUpKey, 1);
  ASSERT_EQ(map->state.leadPoint, Vec2(16, 11));
  holdKey(kDownKey, 12 * 4);
  EXPECT_EQ(map->state.leadPoint, Vec2(16, 10));  // the hall's bottom row; below it is wall
  EXPECT_EQ(map->state.leadDirection, 3);
  EXPECT_EQ(map->mapNode->getPosition(), Vec2(360 - 66 * 16, 640 - 66 * 10));
}

TEST_F(MapSceneTest, AFreshStartPutsTheLeadBackOnItsStoredCell) {
  MapScene* first = openMap();
  holdKey(kRightKey, 12 * 2);
  const Vec2 stopped = first->state.leadPoint;
  ASSERT_NE(stopped, Vec2(16, 10));
  const std::string explored = mapStore("map1_small_map_data");
  EXPECT_NE(explored.find('1'), std::string::npos);
  engine::Store::flushAll();
  engine::Store::closeAll();
  MapScene* second = openMap();
  EXPECT_EQ(second->state.leadPoint, stopped);
  // The stored explored cells come back (the new start may explore a few more).
  ASSERT_EQ(second->state.smallMapData.size(), explored.size());
  int lost = 0;
  for (size_t i = 0; i < explored.size(); ++i) lost += explored[i] == '1' && second->state.smallMapData[i] != '1';
  EXPECT_EQ(lost, 0);
}

// Replays recorded pad input frame by frame, as the desktop host's --input does.
TEST_F(MapSceneTest, RecordedWalkEndsOnTheExpectedCellWithItsStoresWritten) {
  MapScene* map = openMap();
  std::ifstream file(GRAVELIGHT_FIXTURES "/map/walk_input.txt");
  std::string line;
  int frame = 0;
  auto& touches = director->getEventDispatcher();
  while (std::getline(file, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream in(line);
    int at = 0;
    std::string kind;
    Vec2 p;
    in >> at >> kind >> p.x >> p.y;
    for (; frame < at; ++frame) runFrames(1);
    if (kind == "down") touches.touchBegan(director->getRunningScene(), p);
    if (kind == "up") touches.touchEnded(director->getRunningScene(), p);
  }
  runFrames(60);
  EXPECT_EQ(map->state.leadPoint, Vec2(23, 11));
  EXPECT_EQ(mapStore("map1_point"), "23,11");
  EXPECT_EQ(engine::Store::select().getInt("hunger"), 100 - 2 * 12);
  EXPECT_GT(engine::Store::select().getInt("map1_exploration"), 0);
  EXPECT_EQ(map->state.shownRooms, (std::vector<int>{1}));
  // The cells walked over are explored in the stored text.
  const std::string explored = mapStore("map1_small_map_data");
  for (Vec2 c : {Vec2(16, 10), Vec2(16, 13), Vec2(23, 13), Vec2(23, 11)}) {
    EXPECT_EQ(explored[exploredIndex(120, 99, static_cast<int>(c.x), static_cast<int>(c.y))], '1');
  }
}

TEST_F(MapSceneTest, StepsStreamOneLineOfTilesAndTheSnapshotWaitsThreeMinutes) {
  engine::Store::select("map1_UserDefault.xml").setString("map1_point", "50,14");  // in the long hall
  app_testing::TestJava java;  // the snapshots compress through the Java side
  java.install();
  MapScene* map = openMap();
  auto tile = [&](int row, int column) {
    return map->mapNode->getChildByName(engine::format("map_tile_%d_%d", row, column));
  };
  ASSERT_NE(tile(14, 43), nullptr);
  holdKey(kRightKey, 1);
  ASSERT_EQ(map->state.leadPoint, Vec2(51, 14));
  EXPECT_EQ(tile(14, 43), nullptr);  // eight behind the new cell
  EXPECT_FALSE(map->state.mapTiles[14][43].hasSprite);
  EXPECT_NE(tile(14, 57), nullptr);
  EXPECT_EQ(tile(14, 58), nullptr);
  const double firstSnapshot = map->lastSaveTime;
  EXPECT_EQ(firstSnapshot, 1000.0);  // the first step of a scene writes one
  engine::StoreWriter::instance().drain();
  EXPECT_TRUE(std::filesystem::exists(folder / "data0"));
  EXPECT_TRUE(std::filesystem::exists(folder / "data1"));  // map1's store
  EXPECT_FALSE(std::filesystem::exists(folder / "data2"));
  engine::JavaCalls::desktopAnswers().clear();
  engine::Clock::advance(100);
  holdKey(kRightKey, 1);
  EXPECT_NE(tile(14, 58), nullptr);
  EXPECT_EQ(map->lastSaveTime, firstSnapshot);
  engine::Clock::advance(100);
  holdKey(kRightKey, 1);
  EXPECT_GT(map->lastSaveTime, firstSnapshot);
}

TEST_F(MapSceneTest, SecondLayerSpritesLeaveAndComeBackWithTheirCells) {
  MapScene* map = openMap();
  const std::string bones = "d_sprite2_1188_792";  // cell (18, 12)
  engine::Node* placed = map->mapNode->getChildByName(bones);
  ASSERT_NE(placed, nullptr);
  const int tag = placed->getTag();
  EXPECT_EQ(placed->getLocalZOrder(), map->state.decorations2[tag].index + 2);
  map->delDecorations(std::vector<Vec2>{Vec2(18, 12)});
  EXPECT_EQ(map->mapNode->getChildByName(bones), nullptr);
  EXPECT_FALSE(map->state.decorations2[tag].isPlaced);
  map->addDecorations(std::vector<Vec2>{Vec2(18, 12)});
  ASSERT_NE(map->mapNode->getChildByName(bones), nullptr);
  EXPECT_EQ(map->mapNode->getChildByName(bones)->getTag(), tag);
  // Placing twice builds nothing new; first-layer nodes stay whatever is removed.
  const size_t children = map->mapNode->getChildrenCount();
  map->addDecorations();
  EXPECT_EQ(map->mapNode->getChildrenCount(), children);
  map->delDecorations();
  EXPECT_NE(map->mapNode->getChildByName("d_sprite_1452_1056"), nullptr);  // the lamp on (22, 16)
}

TEST_F(MapSceneTest, CrackedWallsShowTheCrackOfTheirOpenSides) {
  MapScene* map = openMap();
  // (15, 16) is in the hall's west wall: only its east side (2) is open.
  engine::Node* crack = map->mapNode->getChildByName("d_sprite_990_1056");
  ASSERT_NE(crack, nullptr);
  auto* sprite = dynamic_cast<engine::Sprite*>(crack);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(map->state.decorations[crack->getTag()].animFile, "donghua/031.csb");
}

TEST_F(MapSceneTest, ExplorationIsStoredAndCounted) {
  MapScene* map = openMap();
  const int percent = engine::Store::select().getInt("map1_exploration");
  EXPECT_EQ(percent, 100 * countExplored(map->state.smallMapData, 120, 99) / 4362);
  EXPECT_EQ(percent, 1);  // the part of the entrance hall in the first window
  EXPECT_EQ(percent, map->state.explorationPercent);
  EXPECT_EQ(engine::Store::select("tongji.xml").getInt("CJ_7"), percent);
  EXPECT_EQ(map->explorationLabel->getString(), std::to_string(percent) + " %");
}

// The achievement box of a completed exploration level drops in a second after the count.
TEST_F(MapSceneTest, AnExplorationLevelReachedShowsTheAchievementBox) {
  struct Case {
    int counted;  // the stored exploration count before the map opens: its level and progress
    bool shown;
  };
  for (Case c : {Case{9, true}, Case{kChengJiuLevelUnit + 9, false}}) {
    engine::Store::select("tongji.xml").setInt("CJ_7", c.counted);
    // 440 of the 4362 cells that make the whole first map: 10 %.
    std::string explored(120 * 99, '0');
    std::fill(explored.begin(), explored.begin() + 440, '1');
    engine::Store::select("map1_UserDefault.xml").setString("map1_small_map_data", explored);
    MapScene* map = openMap();
    ASSERT_GE(map->state.explorationPercent, 10);
    runFrames(40);
    // The notice's holder lies on the scene's layer with the boxes and the message.
    engine::Label* message = nullptr;
    for (engine::Node* holder : map->getChildren()) {
      if (holder->getLocalZOrder() != 9999999) continue;
      for (engine::Node* child : holder->getChildren()) {
        if (auto* label = dynamic_cast<engine::Label*>(child)) message = label;
      }
    }
    EXPECT_EQ(message != nullptr, c.shown) << c.counted;
    if (message) {
      EXPECT_NE(message->getString().find(map->text("ChengJiu_text")), std::string::npos);
      EXPECT_GT(message->getString().size(), map->text("ChengJiu_text").size() + map->text("ChengJiu_text1").size());
    }
  }
}

TEST_F(MapSceneTest, NoTorchStartsInDarkness) {
  engine::Store::select().setString("WP_List", "");
  engine::Store::select().setString("RW_List", "1_2");
  MapScene* map = openMap();
  EXPECT_EQ(map->state.currentLighting->picture, "");
  EXPECT_TRUE(map->lightPass.hits.empty());
  EXPECT_EQ(map->state.lightState, 1);
  ASSERT_EQ(map->state.peoples.size(), 2u);
  for (auto& member : map->state.peoples) EXPECT_TRUE(map->initFiveDrugBuff(*member, 323));
  // A torch picked up lights the way at the next frame and lifts the darkness.
  map->updatePropNum(16, 100, true);
  runFrames(1);
  EXPECT_EQ(map->state.currentLighting->picture, "huoba.png");
  EXPECT_EQ(map->state.lightState, 0);
  for (auto& member : map->state.peoples) EXPECT_FALSE(map->initFiveDrugBuff(*member, 323));
  EXPECT_EQ(engine::Store::select().getString("WP_List"), "16,100");
}

// Each tile sprite on the layer, by its cell, whether it lies in the view's cells and whether it shows.
struct ShownTile {
  Cell cell;
  bool inView;
  bool shown;
};
std::vector<ShownTile> layerTiles(MapScene* map) {
  const CellWindow& window = map->lightStencil->cellWindow();
  std::vector<ShownTile> tiles;
  for (engine::Node* child : map->mapNode->getChildren()) {
    Cell cell;
    if (std::sscanf(child->getName().c_str(), "map_tile_%d_%d", &cell.row, &cell.column) != 2) continue;
    tiles.push_back({cell, window.contains(cell), child->isVisible()});
  }
  return tiles;
}

bool inDarkCells(const std::vector<CellRun>& dark, Cell cell) {
  return std::any_of(dark.begin(), dark.end(), [&](const CellRun& run) {
    return run.row == cell.row && run.firstColumn <= cell.column && cell.column <= run.lastColumn;
  });
}

// Tiles the opaque darkness covers whole, and those outside the view, are neither visited nor
// drawn; every other tile of the view shows, and all show again at the draw once the darkness is
// not what hid them.
TEST_F(MapSceneTest, TilesUnderTheOpaqueDarknessHideAndShowAgainWhenItChanges) {
  MapScene* map = openMap();
  auto& touches = director->getEventDispatcher();
  touches.touchBegan(director->getRunningScene(), kUpKey);
  runFrames(17);  // between two cells
  const std::vector<CellRun>& dark = map->lightStencil->darkCells();
  int hidden = 0, shown = 0, outside = 0;
  for (const ShownTile& tile : layerTiles(map)) {
    EXPECT_EQ(tile.shown, tile.inView && !inDarkCells(dark, tile.cell)) << tile.cell.column << ", " << tile.cell.row;
    (tile.shown ? shown : hidden) += 1;
    outside += !tile.inView;
  }
  EXPECT_GT(hidden, 20);
  EXPECT_GT(shown, 5);
  EXPECT_GT(outside, 5);

  auto allShowAtTheDraw = [&](const char* what) {
    engine::DrawList list;
    director->getRunningScene()->visit(list, engine::VisitState{});
    for (const ShownTile& tile : layerTiles(map))
      EXPECT_TRUE(tile.shown) << what << ": " << tile.cell.column << ", " << tile.cell.row;
  };
  // A darkness the tiles show through.
  map->lightStencil->setDarkness(180);
  allShowAtTheDraw("a darkness of 180");
  map->lightStencil->setDarkness(255);
  runFrames(1);
  const std::vector<ShownTile> again = layerTiles(map);
  ASSERT_TRUE(std::any_of(again.begin(), again.end(), [](const ShownTile& t) { return !t.shown; }));
  // The layer moved after the update put the darkness where it stood.
  map->mapNode->setPosition(map->mapNode->getPosition() + Vec2(1, 0));
  allShowAtTheDraw("the layer moved");
  touches.touchEnded(director->getRunningScene(), kUpKey);
}

TEST_F(MapSceneTest, CarriedItemsKeepOnlyCountsAboveZero) {
  engine::Store::select().setString("WP_List", "16,100_17,3");
  engine::Store::select().setString("RW_List", "1_2");
  MapScene* map = openMap();
  map->updatePropNum(17, -5, true);  // more taken than held
  EXPECT_EQ(engine::Store::select().getString("WP_List"), "16,100");
}

// The open 9 x 9 fixture level, from the fixture folder.
class SmallMapSceneTest : public MapSceneTest {
 protected:
  void SetUp() override {
    MapSceneTest::SetUp();
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_FIXTURES "/map");
    engine::Store::select().setString("current_map_name", "lit");
  }
};

TEST_F(SmallMapSceneTest, StepOffTheTopRowIsABump) {
  engine::Store::select("lit_UserDefault.xml").setString("lit_point", "4,8");
  MapScene* map = openMap();
  ASSERT_EQ(map->state.leadPoint, Vec2(4, 8));
  holdKey(kUpKey, 1);
  EXPECT_EQ(map->state.leadPoint, Vec2(4, 8));
  EXPECT_EQ(map->mapNode->getPosition(), Vec2(360 - 66 * 4, 640 - 66 * 8));
  EXPECT_EQ(engine::Store::select().getInt("hunger", 100), 100);  // a bump burns no food
  holdKey(kDownKey, 1);
  EXPECT_EQ(map->state.leadPoint, Vec2(4, 7));
}

TEST_F(SmallMapSceneTest, BorderCellsFogWithoutReadingPastTheGrid) {
  engine::Store::select("lit_UserDefault.xml").setString("lit_point", "0,0");
  MapScene* map = openMap();
  EXPECT_EQ(map->state.leadPoint, Vec2(0, 0));
  EXPECT_EQ(fogNumber(map->state.fogStates[0][0]), 15);
  holdKey(kLeftKey, 1);
  EXPECT_EQ(map->state.leadPoint, Vec2(0, 0));
}

TEST_F(MapSceneTest, HungerFallsByTwoAStepAndStopsAtStarving) {
  engine::Store::select().setInt("hunger", 3);
  engine::Store::select().setString("RW_List", "1");
  MapScene* map = openMap();
  const Vec2 step(0, -66);
  const int expected[] = {2, 0, -2, -2};
  for (int hunger : expected) {
    map->updateMoveState(step);
    EXPECT_EQ(engine::Store::select().getInt("hunger"), hunger);
  }
  EXPECT_EQ(engine::Store::select().getInt("user_guide_2"), 1);
  EXPECT_EQ(map->hungerLabel->getString(), "0");
  ASSERT_EQ(map->state.peoples.size(), 1u);
  EXPECT_EQ(std::count_if(map->state.peoples[0]->buffs.begin(), map->state.peoples[0]->buffs.end(),
                          [](const Buff& b) { return b.id == 801; }),
            1);  // given once, when hunger reached -2
  // A bump burns nothing.
  engine::Store::select().setInt("hunger", 50);
  map->state.hunger = 50;
  map->updateMoveState(Vec2());
  EXPECT_EQ(engine::Store::select().getInt("hunger"), 50);
}

TEST_F(MapSceneTest, TwentyTorchStepsBurnTenUnits) {
  engine::Store::select().setString("WP_List", "16,110");
  engine::Store::select().setString("RW_List", "1");
  MapScene* map = openMap();
  for (int i = 0; i < 19; ++i) map->updateMoveState(Vec2(0, -66));
  EXPECT_EQ(map->state.props[16].count, 110);
  map->updateMoveState(Vec2(0, -66));
  EXPECT_EQ(map->state.props[16].count, 100);  // a whole torch burnt down: the lead lights the next one
  EXPECT_EQ(engine::Store::select().getString("WP_List"), "16,100");
  EXPECT_TRUE(map->state.isTorchBurnout);
  EXPECT_NE(map->rootNode->getChildByName("black_bg100"), nullptr);
  bool minusOne = false;
  for (engine::Node* child : map->rootNode->getChildren()) {
    auto* figure = dynamic_cast<engine::Text*>(child);
    minusOne = minusOne || (figure && figure->getString() == "-1" && child->getPosition() == Vec2(60, 315));
  }
  EXPECT_TRUE(minusOne);
  runFrames(71);
  EXPECT_FALSE(map->state.isTorchBurnout);
  EXPECT_EQ(map->rootNode->getChildByName("black_bg100"), nullptr);
  EXPECT_EQ(map->state.currentLighting->picture, "huoba.png");
  map->updatePropNum(16, 10, false);
  for (int i = 0; i < 20; ++i) map->updateMoveState(Vec2(0, -66));
  EXPECT_EQ(map->state.props[16].count, 0);
  EXPECT_TRUE(map->isTouchPaused);  // the last torch is out: darkness falls at 1.5 s
  runFrames(47);
  EXPECT_EQ(map->state.currentLighting->picture, "");
  EXPECT_TRUE(map->state.isDarkDebuff);
  EXPECT_EQ(map->state.lightState, 1);
  ASSERT_EQ(map->state.peoples.size(), 1u);
  EXPECT_EQ(std::count_if(map->state.peoples[0]->buffs.begin(), map->state.peoples[0]->buffs.end(),
                          [](const Buff& b) { return b.id == 323; }),
            1);
  runFrames(60);
  EXPECT_FALSE(map->isTouchPaused);
  EXPECT_EQ(map->state.currentLighting->picture, "");
}

TEST_F(MapSceneTest, ContinuityCountsStepsBetweenRuns) {
  engine::Store::select().setInt("continuity_script_id", 5);
  engine::Store::select().setInt("continuity_script_info", 2 * 10000 + 3 * 100 + 1);
  MapScene* map = openMap();
  map->updateMoveState(Vec2(0, -66));
  EXPECT_EQ(engine::Store::select().getInt("continuity_script_info"), 20302);
  // Its turn has come, but no table knows script 5, so its conditions do not hold: it does not run
  // and the steps go on counting.
  map->updateMoveState(Vec2(0, -66));
  EXPECT_EQ(engine::Store::select().getInt("continuity_script_info"), 20303);
  EXPECT_FALSE(map->isTouchPaused);
}

TEST_F(SmallMapSceneTest, BackgroundPictureMapHasNoDarknessFogOrHunger) {
  engine::Store::select().setString("current_map_name", "outdoor");
  engine::Store::select().setInt("hunger", 80);
  MapScene* map = openMap();
  EXPECT_TRUE(map->state.hasBgImage);
  EXPECT_EQ(map->lightStencil, nullptr);
  EXPECT_EQ(map->fogNode, nullptr);
  EXPECT_TRUE(map->state.fogStates.empty());
  EXPECT_EQ(map->state.currentLighting->picture, "");  // only the no-light source on such a map
  EXPECT_NE(map->topMenu, nullptr);
  holdKey(kRightKey, 1);
  EXPECT_EQ(map->state.leadPoint, Vec2(3, 2));
  EXPECT_EQ(engine::Store::select().getInt("hunger"), 80);
}

TEST_F(SmallMapSceneTest, JumpToACellMovesTheViewAndRevealsAroundIt) {
  MapScene* map = openMap();
  engine::Store::select().setInt("lead_direction", 3);
  map->state.leadPoint = Vec2(7, 7);
  map->moveToPoint(map->state.leadPoint);
  EXPECT_EQ(map->mapNode->getPosition(), Vec2(360 - 66 * 7, 640 - 66 * 7));
  EXPECT_EQ(map->leadNode->getRotation(), 180);
  EXPECT_NE(map->rootNode->getChildByName("event_moveToPoint_bg"), nullptr);
  EXPECT_TRUE(map->state.mapTiles[7][7].isVisible);
  EXPECT_EQ(map->state.shownRooms, (std::vector<int>{1}));
  runFrames(30);  // the veil fades and goes
  EXPECT_EQ(map->rootNode->getChildByName("event_moveToPoint_bg"), nullptr);
  // The top row has no cell above it: the jump takes the target's own room.
  map->state.leadPoint = Vec2(4, 8);
  map->moveToPoint(map->state.leadPoint);
  EXPECT_EQ(map->mapNode->getPosition(), Vec2(360 - 66 * 4, 640 - 66 * 8));
}

TEST_F(SmallMapSceneTest, BrightnessSettingDimsTheLight) {
  engine::Store::select().setInt("LiangDu", 2);
  MapScene* map = openMap();
  ASSERT_NE(map->lightingSprite, nullptr);
  EXPECT_EQ(map->lightingSprite->getOpacity(), 180);
}

TEST_F(SmallMapSceneTest, AMapWithoutLevelFilesBuildsAnEmptySceneThatCannotBeWalked) {
  engine::Store::select().setString("current_map_name", "no_such_map");
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(map->state.mapTiles.empty());
  holdKey(kUpKey, 12);
  EXPECT_EQ(map->state.leadPoint, Vec2(0, 0));
  // The counter stays raised until the scene has run 3 s, so repeated failed starts send the party home.
  EXPECT_EQ(engine::Store::select().getInt("map_loading_failed"), 1);
}

// The cells of the first map's stepping grid.
std::vector<Vec2> gridCells() {
  std::vector<Vec2> cells;
  for (int x = 9; x <= 12; ++x) {
    const int top = x == 9 ? 82 : 81, bottom = x == 12 ? 76 : 77;
    for (int y = top; y >= bottom; --y) cells.emplace_back(static_cast<float>(x), static_cast<float>(y));
  }
  return cells;
}

TEST_F(MapSceneTest, EnteringInsideTheUnsolvedPuzzleResetsItsPlatesASecondLater) {
  struct Case {
    const char* point;
    size_t cells;
  };
  for (Case c : {Case{"12,76", 22}, Case{"13,76", 0}}) {
    engine::Store::select("map1_UserDefault.xml").setString("map1_point", c.point);
    MapScene* map = openMap();
    EXPECT_EQ(map->state.gridGamePoints.size(), c.cells) << c.point;
    // The plates were left pressed on the last visit.
    std::vector<size_t> plates;
    for (const Vec2& cell : gridCells()) {
      if (engine::Node* plate = map->mapNode->getChildByName(decorationNodeName("d_sprite", cell))) {
        plates.push_back(static_cast<size_t>(plate->getTag()));
      }
    }
    ASSERT_FALSE(plates.empty());
    for (size_t id : plates) map->state.decorations[id].state = "7_8";
    runFrames(31);
    const std::string expected = c.cells ? "0_3" : "7_8";
    std::vector<std::string> stored;
    std::stringstream list(engine::Store::select("map1_UserDefault.xml").getString("map1_decorations_state"));
    for (std::string field; std::getline(list, field, ',');) stored.push_back(field);
    for (size_t id : plates) {
      EXPECT_EQ(map->state.decorations[id].state, expected) << c.point;
      if (c.cells) {
        EXPECT_EQ(id < stored.size() ? stored[id] : "", expected) << "the reset is written at once";
      }
    }
  }
}

TEST_F(MapSceneTest, BadStoredCellFallsBackToTheLevelStart) {
  engine::Store::select("map1_UserDefault.xml").setString("map1_point", "500,3");
  MapScene* map = openMap();
  EXPECT_EQ(map->state.leadPoint, Vec2(16, 10));
}

}  // namespace

namespace {

TEST_F(MapSceneTest, ThePartyComesBackWithItsSavedBloodAndBuffs) {
  engine::Store::select().setString("RW_List", "1_2_3");
  engine::Store::select().setString("peoples_state", "40,801-3_,323-0");
  MapScene* map = openMap();
  ASSERT_EQ(map->state.peoples.size(), 3u);
  // Starving again halves the maximum, and the blood keeps under it.
  const float full = PeopleList::getPeopleByName(1)->maxBlood;
  const int blood = std::min(40, static_cast<int>(full / 2));
  EXPECT_EQ(map->state.peoples[0]->maxBlood, full / 2);
  EXPECT_EQ(map->state.peoples[0]->blood, blood);
  ASSERT_FALSE(map->state.peoples[0]->buffs.empty());
  EXPECT_EQ(map->state.peoples[0]->buffs[0].id, 801);
  // No blood in the piece: the catalogue's; no piece at all: the catalogue's and no saved buffs,
  // only the full stomach's that a fed party gets on entry.
  EXPECT_EQ(map->state.peoples[1]->blood, PeopleList::getPeopleByName(2)->blood);
  EXPECT_TRUE(map->initFiveDrugBuff(*map->state.peoples[1], 323));
  ASSERT_EQ(map->state.peoples[2]->buffs.size(), 1u);
  EXPECT_EQ(map->state.peoples[2]->buffs[0].id, 112);
  // The first showing saves the party as it stands.
  const std::string saved = engine::Store::select().getString("peoples_state");
  EXPECT_EQ(saved.rfind(std::to_string(blood) + ",801-", 0), 0u) << saved;
  EXPECT_EQ(std::count(saved.begin(), saved.end(), '_'), 2);
}

// A scripted battle as the encounter code hands it over, then the battle's pop.
void returnFromScriptedBattle(MapScene* map, int jump, bool escaped, std::vector<Prop> loot = {}) {
  map->state.isScriptBattle = true;
  map->isTouchPaused = true;
  map->state.battleProps = std::move(loot);
  engine::Store::select().setInt("event_battle_jump", jump);
  engine::Store::select().setBool("battle_faild", escaped);
  map->onExit();
  map->onEnter();
}

TEST_F(MapSceneTest, ScriptedBattleReturnHandsTheMapBack) {
  struct Case {
    int jump;
    bool escaped;
  };
  for (Case c : {Case{-2, false}, Case{-1, false}, Case{7, false}, Case{-1, true}}) {
    MapScene* map = openMap();
    returnFromScriptedBattle(map, c.jump, c.escaped);
    EXPECT_FALSE(map->state.isScriptBattle);
    EXPECT_FALSE(engine::Store::select().getBool("battle_faild"));
    // No script was found on a tile, so the escape has no container to put back.
    EXPECT_EQ(map->state.taopaoFlag, 0);
    // An escape shows its toast after a second, which holds touch until it fades.
    EXPECT_EQ(map->isTouchPaused, c.escaped) << c.jump;
    if (c.escaped) {
      runFrames(110);
      EXPECT_FALSE(map->isTouchPaused);
    }
  }
}

TEST_F(MapSceneTest, BattleLootIsTakenAndWrittenOnReturn) {
  MapScene* map = openMap();
  Prop coins = map->state.emptyPropList[3];
  coins.count = 5;
  Prop scroll = map->state.emptyPropList[4];
  scroll.count = 1;
  scroll.kindLetter = "L";
  returnFromScriptedBattle(map, -1, false, {coins, scroll});
  auto* screen = dynamic_cast<SettlementScene*>(map->rootNode->getChildByTag(3333));
  ASSERT_NE(screen, nullptr) << "the loot opens the loot screen";
  EXPECT_TRUE(map->isTouchPaused);
  screen->menuAllPickUpCallback(nullptr);
  screen->menuCloseCallback(nullptr);
  EXPECT_EQ(map->rootNode->getChildByTag(3333), nullptr);
  EXPECT_EQ(map->state.props[3].count, 5);
  EXPECT_EQ(map->state.props[16].count, 200);
  EXPECT_TRUE(map->state.battleProps.empty());
  EXPECT_FALSE(map->state.isScriptBattle);
  // The special item taken is shown on its panel, which holds touch until it is tapped.
  EXPECT_TRUE(map->isTouchPaused);
  EXPECT_TRUE(map->state.settlementProps.empty());
  EXPECT_NE(map->rootNode->getChildByName("event_show_special_tips_bg"), nullptr);
  EXPECT_EQ(engine::Store::select("map1_UserDefault.xml").getString("WP_List_event_wait"), "");
  // Loot after an escape is never shown.
  coins.count = 2;
  returnFromScriptedBattle(map, -1, true, {coins});
  EXPECT_EQ(map->state.props[3].count, 5);
}

TEST_F(MapSceneTest, ThePlayTimeCheckRunsOnlyForPlayersNotMarkedAdult) {
  for (int adult : {1, 0}) {
    engine::Store::select().setInt("cm_adult", adult);
    MapScene* map = openMap();
    EXPECT_EQ(director->getScheduler().isScheduled("ChenMiTimer", map), adult != 1);
  }
}

TEST(MapRandom, NumbersStayInTheirRange) {
  EXPECT_EQ(MapScene::getARandomNumber(7, 7), 0);
  for (int i = 0; i < 200; ++i) {
    const float n = MapScene::getARandomNumber(3, 6);
    EXPECT_TRUE(n == 3 || n == 4 || n == 5) << n;
  }
}

TEST_F(SmallMapSceneTest, StandingOnTheDeadlyPictureSendsThePartyHome) {
  engine::Store::select().setString("current_map_name", "deadly");
  MapScene* map = MapScene::create();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(map->isLeaderPointChecked);
  EXPECT_TRUE(engine::Store::select().getBool("battle_dead"));
  EXPECT_EQ(engine::Store::select().getString("current_map_name"), "home");
}

}  // namespace

namespace {

// Lists script keys that no table knows on the cell above the start and on its neighbours.
void listUnknownScripts(MapScene* map, Vec2 cell) {
  for (Vec2 d : {Vec2(0, 0), Vec2(-1, 0), Vec2(1, 0), Vec2(0, 1)}) {
    MapTile& tile = map->state.mapTiles[static_cast<int>(cell.y + d.y)][static_cast<int>(cell.x + d.x)];
    tile.scriptIds = {engine::format("%d_%d_1095", tile.x, tile.y), engine::format("%d_%d_6013", tile.x, tile.y)};
  }
}

}  // namespace

TEST_F(MapSceneTest, StepOntoScriptsNoTableKnowsRunsNothingAndKeepsTouch) {
  MapScene* map = openMap();
  const Vec2 start = map->state.leadPoint;
  listUnknownScripts(map, start + Vec2(0, 1));
  holdKey(kUpKey, 1);
  EXPECT_EQ(map->state.leadPoint, start + Vec2(0, 1));
  EXPECT_FALSE(map->isTouchPaused);
  EXPECT_EQ(map->state.currentScript, Script());
  // The walk goes on past them.
  holdKey(kUpKey, 1);
  EXPECT_EQ(map->state.leadPoint, start + Vec2(0, 2));
}

TEST_F(MapSceneTest, StepEndAndScriptRunHandTheMapBackWhenNoStepIsFound) {
  MapScene* map = openMap();
  listUnknownScripts(map, map->state.leadPoint);
  map->pauseSceneTouch();
  map->SingleEventFinsh(true, 1);
  EXPECT_FALSE(map->isTouchPaused);
  EXPECT_EQ(map->state.currentScript, Script());

  // Running a script the tables do not know: it becomes the current one, with its saved step,
  // but there are no events, so touch comes back at once.
  Script unknown;
  unknown.id = 1095;
  unknown.foundAt = map->state.leadPoint;
  const std::string key =
      engine::format("%d_%d_1095", static_cast<int>(map->state.leadPoint.x), static_cast<int>(map->state.leadPoint.y));
  engine::Store::select("map1_UserDefault.xml").setInt("map1_script_" + key + "_step", 3);
  map->executeScript(unknown);
  EXPECT_FALSE(map->isTouchPaused);
  EXPECT_EQ(map->state.currentScript.id, 1095);
  EXPECT_EQ(map->state.currentScript.currentStep, 3);
}

TEST_F(MapSceneTest, TheMapKeepsOneMemorandum) {
  MapScene* map = openMap();
  EXPECT_NE(map->memorandum, nullptr);
}

TEST_F(MapSceneTest, BottomBarCountsStacksOfTheFourItems) {
  MapScene* map = openMap();
  ASSERT_EQ(map->propNumLabels.size(), 4u);
  struct Case {
    int units;
    int count;
    const char* shown;
  };
  // A begun stack counts, except one begun by less than a hundredth; no units counts as one.
  for (Case c : {Case{100, 0, "0"}, Case{100, 100, "1"}, Case{100, 150, "2"}, Case{200, 201, "1"}, Case{0, 3, "3"}}) {
    for (int id : {22, 16, 17, 18}) {
      map->state.props[id].stackSize = c.units;
      map->state.props[id].count = c.count;
    }
    map->showMapProp();
    for (engine::Label* label : map->propNumLabels) EXPECT_EQ(label->getString(), c.shown) << c.units << " " << c.count;
  }
  // Torches, the second counter, follow the carried count after a step.
  map->state.props[16].stackSize = 100;
  map->state.props[16].count = 250;
  map->state.props[22].count = 0;
  map->updateMoveState(Vec2(0, -66));
  EXPECT_EQ(map->propNumLabels[1]->getString(), "3");
  EXPECT_EQ(map->propNumLabels[0]->getString(), "0");
}

namespace {

TEST_F(MapSceneTest, CarriedArtefactsAnswerTheirBonusAtTheirStoredLevel) {
  // 185 twice: the first entry counts; "9" lacks its level and is skipped.
  engine::Store::select().setString("SQ_List", "185,3_198,10_185,9_9");
  MapScene* map = openMap();
  EXPECT_FLOAT_EQ(map->getShenQiData(185), 3.5f);
  EXPECT_FLOAT_EQ(map->getShenQiData(198), 36);
  EXPECT_EQ(map->getShenQiData(181), 0);
}

TEST_F(MapSceneTest, NoStoredArtefactsAnswerZero) {
  MapScene* map = openMap();
  for (int id = 180; id <= 200; ++id) EXPECT_EQ(map->getShenQiData(id), 0) << id;
}

TEST_F(MapSceneTest, ArtefactTextsCarryTheBonusOfTheLevelTheListGives) {
  MapScene* map = openMap();
  map->stringDict.set("806_content", engine::Value("Blood +%.1f%% (100%%)"));
  EXPECT_EQ(map->getshenqivalue("185,3_192,10", 192, "806_content"), "Blood +30.0% (100%)");
  EXPECT_EQ(map->getshenqivalue("185,3", 192, "806_content"), "Blood +1.5% (100%)") << "missing: level 0";
  map->stringDict.set("bad", engine::Value("%s and %d"));
  EXPECT_EQ(map->getshenqivalue("", 192, "bad"), "%s and %d") << "only a number conversion is filled";
}

TEST(MapRounding, HalvesGoAwayFromZeroAndSmallValuesNeverVanish) {
  struct Case {
    float x;
    int rounded;
  };
  const Case cases[] = {{0.2f, 1},   {1, 1},      {1.2f, 1},   {1.5f, 2}, {2.5f, 3},
                        {-0.3f, -1}, {-1.5f, -2}, {-2.5f, -3}, {0, 0},    {-1, -1}};
  for (const Case& c : cases) EXPECT_EQ(MapScene::sishewuru(c.x), c.rounded) << c.x;
}

}  // namespace

namespace {

std::vector<Prop> lootOf(const MapScene* map, std::vector<std::pair<int, int>> counts) {
  std::vector<Prop> loot = map->state.emptyPropList;
  for (const auto& [id, count] : counts) loot[static_cast<size_t>(id)].count = count;
  return loot;
}

bool holds(const People& member, int buffId) {
  for (const Buff& b : member.buffs) {
    if (b.id == buffId) return true;
  }
  return false;
}

TEST_F(MapSceneTest, LootGoesThroughTheScreenIntoTheCarriedItemsAndIsSaved) {
  engine::Store::select().setString("RW_List", "1_2");
  MapScene* map = openMap();
  map->openSettlement(lootOf(map, {{3, 2}, {17, 1}}), false);
  auto* screen = dynamic_cast<SettlementScene*>(map->rootNode->getChildByTag(3333));
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->rules.maxLoad, map->state.getCurrentMaxWeight());
  auto& touches = director->getEventDispatcher();
  touches.touchBegan(director->getRunningScene(), Vec2(600, 93));  // pick-all, over the paused pad
  touches.touchEnded(director->getRunningScene(), Vec2(600, 93));
  runFrames(20);
  EXPECT_EQ(map->rootNode->getChildByTag(3333), nullptr);
  EXPECT_EQ(engine::Store::select().getString("WP_List"), "3,2_16,200_17,1") << "a random battle's loot is saved";
  EXPECT_EQ(mapStore("WP_List_event_wait"), "");
}

TEST_F(MapSceneTest, AContainersLeftoversGoUnderItsTileAndTheItemEventLeavesTheSaveToItsStep) {
  MapScene* map = openMap();
  map->state.currentScript.foundAt = Vec2(4, 5);
  map->state.isEventSettlement = true;
  map->openSettlement(lootOf(map, {{17, 1}}), true);
  dynamic_cast<SettlementScene*>(map->rootNode->getChildByTag(3333))->menuCloseCallback(nullptr);
  EXPECT_EQ(mapStore("map1_4_5_decoration_props"), "17,1,");
  EXPECT_FALSE(map->state.isEventSettlement);
  EXPECT_EQ(engine::Store::select().getString("WP_List"), "16,200") << "nothing was taken";
}

TEST_F(MapSceneTest, BadBackpackEntriesAreSkippedOneByOne) {
  MapScene* map = openMap();
  map->openSettlement(lootOf(map, {}), false);
  engine::Store::select("map1_UserDefault.xml").setString("WP_List_event_wait", "17,3_x,1_9999,2_18_16,5,9");
  map->closeSettlement(map->rootNode->getChildByTag(3333));
  EXPECT_EQ(map->state.props[17].count, 3);
  EXPECT_EQ(map->state.props[16].count, 5) << "the first two fields count";
  EXPECT_EQ(engine::Store::select().getString("WP_List"), "16,5_17,3");
}

TEST_F(MapSceneTest, ACloseWithoutABackpackLeavesTheCarriedItems) {
  MapScene* map = openMap();
  map->openSettlement(lootOf(map, {{3, 1}}), false);
  map->closeSettlement(map->rootNode->getChildByTag(3333));
  EXPECT_EQ(map->state.props[16].count, 200);
}

TEST_F(MapSceneTest, LootTakenWithNoLightLeftPutsThePartyInDarkness) {
  engine::Store::select().setString("WP_List", "");
  engine::Store::select().setString("RW_List", "1_2");
  MapScene* map = openMap();
  map->state.isDarkDebuff = false;
  for (auto& member : map->state.peoples) member->buffs.clear();
  map->openSettlement(lootOf(map, {{17, 1}}), false);
  dynamic_cast<SettlementScene*>(map->rootNode->getChildByTag(3333))->menuCloseCallback(nullptr);
  EXPECT_TRUE(map->state.isDarkDebuff);
  EXPECT_EQ(map->state.lightState, 1);
  ASSERT_FALSE(map->state.peoples.empty());
  for (const auto& member : map->state.peoples) EXPECT_TRUE(holds(*member, 323)) << member->id;
}

}  // namespace
