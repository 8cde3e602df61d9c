#include <gtest/gtest.h>

#include <algorithm>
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
#include "engine/render/SpriteFrameCache.h"
#include "engine/store/Store.h"
#include "map/MapScene.h"
#include "model/ChengJiuTable.h"
#include "tests/app/AppTest.h"
#include "tests/support/MapFixtureTest.h"

namespace {

using engine::Vec2;

// The demo's first map on the headless back end, from an empty preference folder.
class MapSceneTest : public testing_support::MapFixtureTest {
 protected:
  void SetUp() override {
    MapFixtureTest::SetUp();
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
    engine::Store::select().setString("WP_List", "16,200");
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
  EXPECT_EQ(map->state.leadPoint, Vec2(19, 11));
  EXPECT_EQ(map->mapNode->getPosition(), Vec2(360 - 66 * 19, 640 - 66 * 11));
  EXPECT_NE(map->mapNode->getChildByName("map_tile_11_19"), nullptr);
  EXPECT_EQ(map->mapNode->getChildByName("map_tile_11_27"), nullptr);  // outside the 15 x 15 window
  // The entrance hall is revealed, and the lead's cell is clear of fog.
  EXPECT_TRUE(map->state.mapTiles[11][19].isVisible);
  EXPECT_EQ(map->state.shownRooms, (std::vector<int>{1}));
  EXPECT_EQ(fogNumber(map->state.fogStates[11][19]), 15);
  EXPECT_EQ(map->fogNode->getChildByTag(fogTag(19, 11)), nullptr);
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
  for (const char* key : {"map1_name", "map2_name", "map3_name", "map4_name", "map5_name", "outdoor_map1_name",
                          "map5_lvl_name", "script_1283_text_1", "script_1284_text_1", "script_1286_text_1",
                          "script_2127_text_1", "escape_success", "xianjingshanbi_0", "people_name_1"}) {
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
  EXPECT_EQ(map->state.leadPoint.x, 19);
  EXPECT_GT(map->state.leadPoint.y, 11);
  EXPECT_FALSE(map->isMoving);
  EXPECT_EQ(map->mapNode->getPosition(), Vec2(360 - 66 * map->state.leadPoint.x, 640 - 66 * map->state.leadPoint.y));
  EXPECT_EQ(mapStore("map1_point"), "19," + std::to_string(static_cast<int>(map->state.leadPoint.y)));
  EXPECT_EQ(engine::Store::select().getInt("hunger"), 100 - 2 * (static_cast<int>(map->state.leadPoint.y) - 11));
}

TEST_F(MapSceneTest, WallsStopTheLeadWithABump) {
  MapScene* map = openMap();
  holdKey(kDownKey, 12 * 4);
  EXPECT_EQ(map->state.leadPoint, Vec2(19, 10));  // the hall's bottom row; below it is wall
  EXPECT_EQ(map->state.leadDirection, 3);
  EXPECT_EQ(map->mapNode->getPosition(), Vec2(360 - 66 * 19, 640 - 66 * 10));
}

TEST_F(MapSceneTest, AFreshStartPutsTheLeadBackOnItsStoredCell) {
  MapScene* first = openMap();
  holdKey(kRightKey, 12 * 2);
  const Vec2 stopped = first->state.leadPoint;
  ASSERT_NE(stopped, Vec2(19, 11));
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
  EXPECT_EQ(map->state.leadPoint, Vec2(26, 12));
  EXPECT_EQ(mapStore("map1_point"), "26,12");
  EXPECT_EQ(engine::Store::select().getInt("hunger"), 100 - 2 * 12);
  EXPECT_GT(engine::Store::select().getInt("map1_exploration"), 0);
  EXPECT_EQ(map->state.shownRooms, (std::vector<int>{1}));
  // The cells walked over are explored in the stored text.
  const std::string explored = mapStore("map1_small_map_data");
  for (Vec2 c : {Vec2(19, 11), Vec2(19, 14), Vec2(26, 14), Vec2(26, 12)}) {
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
  EXPECT_GE(percent, 2);  // the part of the entrance hall in the first window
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
    EXPECT_EQ(director->getScheduler().isScheduled("ChengJiuMsgbox", map), c.shown) << c.counted;
    runFrames(40);
    engine::Node* banner = nullptr;
    for (engine::Node* child : map->rootNode->getChildren()) {
      auto* sprite = dynamic_cast<engine::Sprite*>(child);
      if (sprite && !sprite->getChildren().empty() && dynamic_cast<engine::Label*>(sprite->getChildren()[0]))
        banner = sprite;
    }
    EXPECT_EQ(banner != nullptr, c.shown) << c.counted;
    if (banner) {
      EXPECT_FALSE(dynamic_cast<engine::Label*>(banner->getChildren()[0])->getString().empty());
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
  MapScene* map = openMap();
  for (int i = 0; i < 19; ++i) map->updateMoveState(Vec2(0, -66));
  EXPECT_EQ(map->state.props[16].count, 110);
  map->updateMoveState(Vec2(0, -66));
  EXPECT_EQ(map->state.props[16].count, 100);  // a whole torch burnt down: a moment of darkness, then the next one
  EXPECT_EQ(engine::Store::select().getString("WP_List"), "16,100");
  EXPECT_TRUE(map->state.isTorchBurnout);
  EXPECT_EQ(map->state.currentLighting->picture, "");
  bool minusOne = false;
  for (engine::Node* child : map->rootNode->getChildren()) {
    auto* label = dynamic_cast<engine::Label*>(child);
    minusOne = minusOne || (label && label->getString() == "-1" && child->getPosition() == Vec2(10, 300));
  }
  EXPECT_TRUE(minusOne);
  runFrames(45);
  EXPECT_FALSE(map->state.isTorchBurnout);
  EXPECT_EQ(map->state.currentLighting->picture, "huoba.png");
  map->updatePropNum(16, 10, false);
  for (int i = 0; i < 20; ++i) map->updateMoveState(Vec2(0, -66));
  EXPECT_EQ(map->state.props[16].count, 0);
  EXPECT_EQ(map->state.currentLighting->picture, "");  // the last torch is out
  EXPECT_TRUE(map->isTouchPaused);
  runFrames(45);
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

TEST_F(MapSceneTest, EnteringInsideTheUnsolvedPuzzleResetsItASecondLater) {
  struct Case {
    const char* point;
    size_t cells;
  };
  for (Case c : {Case{"12,76", 22}, Case{"13,76", 0}}) {
    engine::Store::select("map1_UserDefault.xml").setString("map1_point", c.point);
    MapScene* map = openMap();
    EXPECT_EQ(map->state.gridGamePoints.size(), c.cells) << c.point;
    EXPECT_TRUE(map->state.gridGameStates.empty());
    runFrames(31);
    EXPECT_EQ(map->state.gridGameStates.size(), c.cells) << c.point;
  }
}

TEST_F(MapSceneTest, BadStoredCellFallsBackToTheLevelStart) {
  engine::Store::select("map1_UserDefault.xml").setString("map1_point", "500,3");
  MapScene* map = openMap();
  EXPECT_EQ(map->state.leadPoint, Vec2(19, 11));
}

}  // namespace

namespace {

TEST_F(MapSceneTest, ThePartyComesBackWithItsSavedBloodAndBuffs) {
  engine::Store::select().setString("RW_List", "1_2_3");
  engine::Store::select().setString("peoples_state", "40,801-3_,323-0");
  MapScene* map = openMap();
  ASSERT_EQ(map->state.peoples.size(), 3u);
  EXPECT_EQ(map->state.peoples[0]->blood, 40);
  ASSERT_FALSE(map->state.peoples[0]->buffs.empty());
  EXPECT_EQ(map->state.peoples[0]->buffs[0].id, 801);
  // No blood in the piece: the catalogue's; no piece at all: the catalogue's and no buffs.
  EXPECT_EQ(map->state.peoples[1]->blood, PeopleList::getPeopleByName(2)->blood);
  EXPECT_TRUE(map->initFiveDrugBuff(*map->state.peoples[1], 323));
  EXPECT_TRUE(map->state.peoples[2]->buffs.empty());
  // The first showing saves the party as it stands.
  const std::string saved = engine::Store::select().getString("peoples_state");
  EXPECT_EQ(saved.rfind("40,801-", 0), 0u) << saved;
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
  EXPECT_EQ(map->state.props[3].count, 5);
  EXPECT_EQ(map->state.props[16].count, 200);
  EXPECT_TRUE(map->state.battleProps.empty());
  EXPECT_FALSE(map->state.isScriptBattle);
  EXPECT_FALSE(map->isTouchPaused);
  ASSERT_EQ(map->state.settlementProps.size(), 1u);
  EXPECT_EQ(map->state.settlementProps[0].id, 4);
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
    tile.scriptIds = {engine::format("%d_%d_1015", tile.x, tile.y), engine::format("%d_%d_6013", tile.x, tile.y)};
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
  unknown.id = 1015;
  unknown.foundAt = map->state.leadPoint;
  const std::string key =
      engine::format("%d_%d_1015", static_cast<int>(map->state.leadPoint.x), static_cast<int>(map->state.leadPoint.y));
  engine::Store::select("map1_UserDefault.xml").setInt("map1_script_" + key + "_step", 3);
  map->executeScript(unknown);
  EXPECT_FALSE(map->isTouchPaused);
  EXPECT_EQ(map->state.currentScript.id, 1015);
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
