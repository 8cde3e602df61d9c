/*
 * Steps a loaded map scene through its frames to check how battles begin, resume after an
 * interruption, give way to a deadly trap and are escaped from. The fixture fills the stores and
 * registers a battle factory that copies the hand-over into its own fields and returns no scene,
 * so a test can go on reading the map afterwards. A typical test opens the map, triggers one
 * thing, then runs frames to just before and just after the expected moment. The counts fit a step
 * of about a thirtieth of a second.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "common/SceneRouter.h"
#include "engine/base/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/SearchPaths.h"
#include "engine/store/Store.h"
#include "map/MapScene.h"
#include "model/Monster.h"
#include "tests/support/MapFixtureTest.h"

namespace {

using engine::Vec2;

// The demo's first map with the lead on the corridor stretch whose entry is the chain "1,2", a
// battle scene that only records what it is handed, and a loading scene that counts its starts.
class EncounterSceneTest : public testing_support::MapFixtureTest {
 protected:
  // The stores are filled before a test calls openMap, because the lead's start cell and a pending
  // battle are picked up from them as the map is entered.
  void SetUp() override {
    MapFixtureTest::SetUp();
    useDemoAssets();
    packBag();
    // The first descent's guide and tutorial have been seen.
    for (const char* seen : {"DIYICIXIAMU", "DIYICIXIAMU_232", "DIYICIXIAMU_232_1"}) {
      engine::Store::select().setInt(seen, 1);
    }
    engine::Store::select("map1_UserDefault.xml").setString("map1_point", "60,76");
    // The callback writes through the captured fixture. It copies the monsters' ids instead of
    // keeping the pointers, so later comparisons do not depend on how long the monsters live.
    SceneRouter::registerBattle([this](const SceneRouter::BattleHandOver& handOver) -> engine::Scene* {
      std::vector<MonsterName> ids;
      for (const Monster* m : handOver.monsters) ids.push_back(m->id);
      fought.push_back(ids);
      members = handOver.peoples.size();
      // A random encounter hands over no event, which leaves -100 here; a scripted one gives its
      // own win step, 4 in the test below.
      eventWinStep = handOver.event ? handOver.event->battle.winStep : -100;
      return nullptr;
    });
    countLoads();
  }

  // A decoration sprite of the map and its cell.
  engine::Node* someDecoration(MapScene* map, Vec2* cell) {
    for (engine::Node* child : map->mapNode->getChildren()) {
      int x = 0, y = 0;
      // Both numbers must parse for the child to count as a decoration. They are pixel positions,
      // and dividing by 66 gives the cell: d_sprite_132_198 lies in cell (2, 3).
      if (std::sscanf(child->getName().c_str(), "d_sprite_%d_%d", &x, &y) != 2) continue;
      // The tag is the sprite's index into state.decorations. Tests index with it unchecked, so a
      // sprite whose tag is out of range is passed over here.
      if (child->getTag() < 0 || child->getTag() >= static_cast<int>(map->state.decorations.size())) continue;
      *cell = Vec2(static_cast<float>(x / 66), static_cast<float>(y / 66));
      return child;
    }
    return nullptr;
  }

  // One entry per hand-over, so the size tells how many battles started; a test that loops over
  // cases has to clear it between them.
  std::vector<std::vector<MonsterName>> fought;
  size_t members = 0;
  int eventWinStep = -100;  // none handed over
};

const std::vector<MonsterName> kChain{1, 2};

TEST_F(EncounterSceneTest, AStepThatPassesTheRollPlaysTheApproachAndHandsTheChainOver) {
  MapScene* map = openMap();
  ASSERT_EQ(map->state.leadPoint, Vec2(60, 76));
  // Both lines prepare the roll: the skip flag must be off, and 5000 is high enough for it to pass
  // on the first steps. The -30 checked below is what the encounter resets the probability to.
  map->state.skipNextBattle = false;
  map->state.battleProbability = 5000;
  auto& touches = director->getEventDispatcher();
  // The touch is released only at the end of the test, so a cleared isKeyDown can come only from
  // the encounter and not from the finger being lifted.
  touches.touchBegan(director->getRunningScene(), Vec2(357, 200));  // the pad's up key, held
  runFrames(20);
  EXPECT_EQ(map->state.battleProbability, -30);
  EXPECT_EQ(map->state.stepsSinceBattle, 0);
  EXPECT_FALSE(map->isKeyDown) << "the encounter stops a held walk";
  EXPECT_EQ(engine::Store::select().getInt("battle_current_monster"), 1);
  EXPECT_TRUE(map->isTouchPaused);
  EXPECT_TRUE(fought.empty()) << "the battle waits for the shadow and the flash";
  runFrames(40);
  ASSERT_EQ(fought.size(), 1u);
  EXPECT_EQ(fought[0], kChain);
  EXPECT_EQ(eventWinStep, -100);
  EXPECT_EQ(members, map->state.peoples.size());
  EXPECT_FALSE(map->isTouchPaused);
  // The hand-over carries pointers to monsters, so the map's list has to stay filled while a
  // battle may still use them.
  EXPECT_EQ(map->state.battleMonsters.size(), 2u) << "the map keeps what the battle holds";
  touches.touchEnded(director->getRunningScene(), Vec2(357, 200));
}

TEST_F(EncounterSceneTest, AScriptedBattleHandsItsGroupAndEventOverAfterTheLongerHold) {
  struct Case {
    int group;
    std::vector<MonsterName> monsters;
    float shadowY;  // where the shadow sets out in the lead's frame
  };
  // Group 20 brings monsters 38 and 2 with the shadow starting at y 100; group 30 brings monster
  // 29 with it starting at y -100. The cases share one fixture, hence the clearing of the record.
  for (const Case& c : {Case{20, {38, 2}, 100}, Case{30, {29}, -100}}) {
    fought.clear();
    MapScene* map = openMap();
    map->state.battleEvent = MyEvent::creatWithInit(EventType::Battle);
    // The second argument is the win step, which the hand-over must report as 4. The goOn flag set
    // below comes out as battleEndsScript being false.
    map->state.battleEvent.battle = MyEventBattle::create(c.group, 4, 5, 6);
    map->state.battleEvent.goOn = false;
    map->monster_animation_2();
    // The shadow is the child added last to the lead. It is read before any frame runs, while it
    // still stands at its starting position.
    const engine::Node* shadow = map->leadNode->getChildren().back();
    EXPECT_EQ(shadow->getPosition(), Vec2(0, c.shadowY)) << c.group;
    runFrames(43);
    EXPECT_TRUE(fought.empty()) << "the cover holds 0.2 s before the set-up";
    runFrames(4);
    ASSERT_EQ(fought.size(), 1u) << c.group;
    EXPECT_EQ(fought[0], c.monsters);
    EXPECT_EQ(eventWinStep, 4);
    EXPECT_TRUE(map->state.isScriptBattle);
    EXPECT_FALSE(map->state.battleEndsScript);
    EXPECT_EQ(engine::Store::select().getInt("battle_current_monster"), 0) << "only a random encounter is marked";
  }
}

// The marker left in the store by a random encounter makes the next entry repeat the battle. The
// map is blocked for the first 26 frames; by frame 30 the block has turned into the touch pause of
// the approach, and 45 frames later the chain is handed over.
TEST_F(EncounterSceneTest, AnInterruptedEncounterStartsAgainASecondAfterTheMapIsEntered) {
  engine::Store::select().setInt("battle_current_monster", 1);
  MapScene* map = openMap();
  EXPECT_TRUE(map->isBlocked);
  runFrames(26);
  EXPECT_TRUE(map->isBlocked);
  runFrames(4);
  EXPECT_FALSE(map->isBlocked);
  EXPECT_TRUE(map->isTouchPaused);
  runFrames(45);
  ASSERT_EQ(fought.size(), 1u);
  EXPECT_EQ(fought[0], kChain);
  EXPECT_EQ(engine::Store::select().getInt("battle_current_monster"), 1);
  // A second check on the same scene does nothing.
  map->checkLeaderPoint();
  EXPECT_FALSE(map->isBlocked);
}

TEST_F(EncounterSceneTest, ADeadlyTrapUnderTheLeadSendsThePartyHomeASecondLater) {
  engine::Store::select().setInt("battle_current_monster", 1);
  MapScene* map = openMap();
  // Lets the battle restarted on entry play out, which takes at most 75 frames in the test above,
  // so the record can be cleared before the trap is laid.
  runFrames(100);
  fought.clear();
  Vec2 cell;
  engine::Node* sprite = someDecoration(map, &cell);
  ASSERT_NE(sprite, nullptr);
  map->state.decorations[sprite->getTag()].animFile = "donghua/064.csb";
  map->state.leadPoint = cell;
  // The check runs once per scene, so its flag has to be lowered before the lead's new cell is
  // looked at.
  map->isLeaderPointChecked = false;
  map->checkLeaderPoint();
  EXPECT_FALSE(map->isBlocked) << "the trap wins over the interrupted battle";
  EXPECT_TRUE(engine::Store::select().getBool("battle_dead"));
  EXPECT_EQ(engine::Store::select().getString("current_map_name"), "home");
  runFrames(25);
  EXPECT_EQ(loads, 0);
  runFrames(10);
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(fought.empty());
}

// The three-cell level "deadly" (tests/fixtures/map), whose start lies under the deadly entry
// picture.
class DeadlyEntryTest : public EncounterSceneTest {
 protected:
  // The parent's set-up comes first, so the level and map name chosen here are the ones in force
  // when the test opens the map.
  void SetUp() override {
    EncounterSceneTest::SetUp();
    useFixtureLevels("map");
    engine::Store::select().setString("current_map_name", "deadly");
  }
};

TEST_F(DeadlyEntryTest, EnteringOnTheDeadlyPictureGoesHomeAsDeadOneSecondLaterEvenMidBattle) {
  engine::Store::select().setInt("battle_current_monster", 1);
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(engine::Store::select().getBool("battle_dead"));
  EXPECT_EQ(engine::Store::select().getString("current_map_name"), "home");
  EXPECT_FALSE(map->isBlocked) << "the interrupted battle is not started again";
  runFrames(25);
  EXPECT_EQ(loads, 0) << "the party stays on the map for a second";
  runFrames(6);
  EXPECT_EQ(loads, 1);
  // With these the test has run 91 frames, more than the 75 a resumed battle needs at most, so an
  // empty record shows that the battle was really dropped.
  runFrames(60);
  EXPECT_EQ(loads, 1) << "home is loaded once";
  EXPECT_TRUE(fought.empty());
}

TEST_F(EncounterSceneTest, AnEscapedContainerIsPutBackAndOtherDecorationsOnlyLoseTheirGlow) {
  struct Case {
    const char* anim;
    bool reset;
  };
  for (Case c : {Case{"donghua/001.csb", true}, Case{"donghua/055.csb", true}, Case{"donghua/061.csb", false}}) {
    MapScene* map = openMap();
    Vec2 cell;
    engine::Node* sprite = someDecoration(map, &cell);
    ASSERT_NE(sprite, nullptr);
    sprite->addChild(engine::Node::create(), 0, "baoguang");
    // A reference, so the checks after the call read the map's own record and not a copy taken
    // before it.
    Decoration& deco = map->state.decorations[sprite->getTag()];
    deco.animFile = c.anim;
    deco.state = "1_60";
    // The script key names the decoration's cell, although the script is found one tile to the
    // right. For a sprite in cell (2, 3) the key 2_3_777 is listed on mapTiles[3][3], row index
    // first.
    const std::string key = engine::format("%d_%d_777", static_cast<int>(cell.x), static_cast<int>(cell.y));
    MapTile& found = map->state.mapTiles[static_cast<int>(cell.y)][static_cast<int>(cell.x) + 1];
    found.scriptIds.push_back(key);
    map->state.currentScript.id = 777;
    map->state.currentScript.foundAt = Vec2(cell.x + 1, cell.y);
    // A stored step of 3 makes the difference visible: putting a container back returns the step
    // to 0, while the third case keeps 3.
    map->mapSave.setInt("map1_script_" + key + "_step", 3);
    map->taopaoReplaceImg();
    EXPECT_EQ(sprite->getChildByName("baoguang"), nullptr) << c.anim;
    EXPECT_EQ(map->state.taopaoFlag, c.reset ? 1 : 0) << c.anim;
    EXPECT_EQ(deco.state, c.reset ? "" : "1_60") << c.anim;
    EXPECT_EQ(map->mapSave.scriptStep(key), c.reset ? 0 : 3) << c.anim;
  }
}

// The flame is the lead's child with tag 10. Frames 70 and 80 lie on either side of two and a half
// seconds.
TEST_F(EncounterSceneTest, TheLeadsFlightHidesTheTorchFlameForTwoAndAHalfSeconds) {
  MapScene* map = openMap();
  engine::Node* fire = map->leadNode->getChildByTag(10);
  ASSERT_NE(fire, nullptr);
  map->AnLeiTaoPao();
  EXPECT_FALSE(fire->isVisible());
  runFrames(70);
  EXPECT_FALSE(fire->isVisible());
  runFrames(10);
  EXPECT_TRUE(fire->isVisible());
}

TEST_F(EncounterSceneTest, FloatingTextShowsTwoOffsetCopiesAndRemovesBoth) {
  MapScene* map = openMap();
  map->Show_Text("words", Vec2(360, 930), 0);
  std::vector<Vec2> at;
  for (engine::Node* child : map->rootNode->getChildren()) {
    if (child->getName() == "ttf") at.push_back(child->getPosition());
  }
  EXPECT_EQ(at, (std::vector<Vec2>{Vec2(360, 930), Vec2(360.5f, 930.5f)}));
  runFrames(80);
  // Both copies carry the name ttf, so a lookup that finds nothing proves that neither is left.
  EXPECT_EQ(map->rootNode->getChildByName("ttf"), nullptr);
}

}  // namespace
