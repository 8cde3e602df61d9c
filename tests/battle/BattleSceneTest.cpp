/*
 * Drives battles frame by frame on the headless director and checks when blows land, what an
 * outcome writes to the store and which scene is left on stage. The battle tests push a scene
 * through the fixture, steer it by fixing its random source or by setting blood and gauge
 * directly, and count frames until an effect can be seen. Layout and text lookup are checked on a
 * BattleScene made without the router, and split is called on its own. Frame counts assume 30
 * frames per second.
 */
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleScene.h"
#include "catalog/PeopleList.h"
#include "common/SceneRouter.h"
#include "engine/audio/RecordingAudio.h"
#include "engine/base/Random.h"
#include "engine/io/SearchPaths.h"
#include "engine/render/Label.h"
#include "engine/store/Store.h"
#include "engine/ui/Menu.h"
#include "tests/battle/BattleSceneFixture.h"
#include "tests/support/BattleEnd.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Store;
using BattleSceneTest = testing_support::BattleSceneFixture;

TEST_F(BattleSceneTest, ThePlainSlashLandsItsBlowSixFramesAfterTheAttackStarts) {
  member(1);
  Monster& m = monster();
  BattleScene* scene = push();
  ASSERT_NE(scene, nullptr);
  // The battle draws its chances through this replaceable function, so a constant takes luck out
  // of the blow and leaves its timing to be measured.
  scene->state.random = [] { return 0; };
  People& p = *peoples[0];
  scene->Attack_monster(p);
  // The monster starts with 400 blood, so the first drop below that marks the landing. The limit
  // of 60 frames bounds the wait at two seconds.
  const int frames = framesUntil([&] { return m.blood < 400; }, 60);
  EXPECT_EQ(frames, 6);
}

TEST_F(BattleSceneTest, TheMonsterBlowLandsAtTheEndOfItsWindUp) {
  People& p = member(1);
  Monster& m = monster();
  BattleScene* scene = push();
  ASSERT_NE(scene, nullptr);
  scene->state.random = [] { return 99; };  // no dodge
  // A full gauge gives the monster its turn in the next frame. With attackTiming 10 the wind-up is
  // 10 * 2 = 20 frames, so the blow is seen in frame 21.
  m.gauge = 1;
  const int frames = framesUntil([&] { return p.blood < 1000; }, 60);
  EXPECT_EQ(frames, 1 + 20) << "wound up for 10 * 2 / 30 s after the frame of the turn";
}

TEST_F(BattleSceneTest, SkillsLandOnTheirTimersWhileTheBattleStandsStill) {
  struct Case {
    bool member;
    int frames;
  };
  // The member's skill lands after 60 frames, 2 s, and the monster's after 27, 0.9 s. Both rounds
  // build the same pair and differ in who casts.
  for (const Case& c : {Case{true, 60}, Case{false, 27}}) {
    SCOPED_TRACE(c.member ? "member skill" : "monster skill");
    peoples.clear();
    monsters.clear();
    People& p = member(1);
    p.mainSkill.id = 40;
    p.mainSkill.kind = 1;
    p.mainSkill.target = 5;
    p.mainSkill.damagePercent = 100;
    Monster& m = monster();
    Skill claw;
    claw.id = 9001;
    claw.kind = 1;
    claw.target = 1;
    claw.damagePercent = 500;
    BattleScene* scene = push();
    ASSERT_NE(scene, nullptr);
    scene->state.random = [] { return 99; };
    if (c.member) {
      scene->state.skill_p(p, m);
    } else {
      scene->state.skill_m(m, claw);
    }
    // The pause is already set when the cast call returns, so the landing counted below cannot
    // depend on the battle's turns moving on.
    EXPECT_TRUE(scene->state.battlePaused);
    // One condition serves both directions, because a loss on either side ends the wait: the
    // monster falls below 400 or the member below 1000.
    const int frames = framesUntil([&] { return m.blood < 400 || p.blood < 1000; }, 120);
    EXPECT_EQ(frames, c.frames);
    // The battle changes the combatants through pointers, so it has to leave the stage before the
    // next round clears the vectors that own them.
    director->popScene();
    runFrames(1);
  }
}

TEST_F(BattleSceneTest, AnEscapeEndsOnItsLastFrameAndPopsTheBattle) {
  member(1);
  monster(5);
  BattleScene* scene = push();
  ASSERT_NE(scene, nullptr);
  // The battle is the top scene, so one less than the present count is what remains once it has
  // popped.
  const size_t below = director->getSceneCount() - 1;
  scene->escapeButtonCallback(nullptr);
  // The press works out the needed frames, so the value is read after it. The sum is 195 frames,
  // 6.5 s, which puts the pop in frame 196.
  const int need = scene->state.escapeNeedFrames;
  EXPECT_EQ(need, 150 + 30 + 15);
  const int frames = framesUntil([&] { return director->getSceneCount() == below; }, 400);
  EXPECT_EQ(frames, need + 1) << "the escape ends in the (need + 1)-th frame after the press";
  EXPECT_TRUE(Store::select().getBool("battle_faild"));
  // The counter lives in a store of its own, and its key ends in the monster's id, here 5.
  EXPECT_EQ(Store::select("tongji.xml").getInt("zhandou_taopao_5"), 1);
}

TEST_F(BattleSceneTest, AWonBattleWritesItsKeysAndPopsItself) {
  member(1);
  Monster& m = monster(8);
  Store::select().setInt("battle_current_monster", 8);
  BattleScene* scene = push();
  ASSERT_NE(scene, nullptr);
  const size_t below = director->getSceneCount() - 1;
  // No attack is needed for a win: the battle notices the empty blood in its own frame step.
  m.blood = 0;
  const int frames = framesUntil([&] { return director->getSceneCount() == below; }, 200);
  EXPECT_GT(frames, 60) << "the victory shows for a little over two seconds";
  // The key held 8 before the fight, and the default of -1 would show if it had been removed, so
  // reading 0 means that 0 was written.
  EXPECT_EQ(Store::select().getInt("battle_current_monster", -1), 0);
  EXPECT_EQ(Store::select("tongji.xml").getInt("zhandou_shengli_8"), 1);
}

TEST_F(BattleSceneTest, ADeathSendsThePartyToTheLoadingSceneAfterTheTalismanTap) {
  People& p = member(1);
  monster(3);
  BattleScene* scene = push();
  ASSERT_NE(scene, nullptr);
  p.blood = 0;
  // 45 frames are 1.5 s after the death, by which time the menu with the talisman has been built.
  runFrames(45);
  engine::Node* menu = scene->rootNode->getChildByName("lost_menu");
  ASSERT_NE(menu, nullptr);
  auto* tap = dynamic_cast<engine::MenuItem*>(menu->getChildren().front());
  ASSERT_NE(tap, nullptr);
  tap->activate();
  // 6.8 s make 204 frames, and three more leave room for the change of scene.
  runFrames(static_cast<int>(6.8 * 30) + 3);
  // The loading scene registered by the fixture has no children, so the list is tested for being
  // empty before front() is called on it.
  EXPECT_EQ(dynamic_cast<BattleScene*>(director->getRunningScene()->getChildren().empty()
                                           ? nullptr
                                           : director->getRunningScene()->getChildren().front()),
            nullptr);
  EXPECT_EQ(director->getSceneCount(), 1u) << "nothing is left below the loading scene";
  EXPECT_TRUE(Store::select().getBool("battle_dead"));
  EXPECT_EQ(Store::select().getString("current_map_name"), "home");
}

TEST_F(BattleSceneTest, ASkillFailureNoticeRisesInAHolderNamedForTheMembersCardAndLeavesWithIt) {
  People& caster = member(1);
  People& target = member(2);
  monster(3);
  BattleScene* scene = push();
  ASSERT_NE(scene, nullptr);
  engine::Node* card = scene->rootNode->getChildByName("people_node_1");
  ASSERT_NE(card, nullptr);
  // A notice holder shares its name with the member's card, and getChildByName gives back a single
  // node. Counting the matches is what shows that a holder came or went.
  const auto holdersOf = [&](const std::string& name) {
    std::vector<engine::Node*> found;
    for (engine::Node* child : scene->rootNode->getChildren())
      if (child->getName() == name) found.push_back(child);
    return found;
  };
  const size_t cardsBefore = holdersOf("people_node_1").size();
  scene->skillFailed(caster, true);
  scene->skillFailed(target, false);
  // The flag passed to skillFailed picks the text: true gives the caster's key and false the one
  // ending in _1.
  for (const auto& [id, key] : {std::pair{1, "jinengshibai"}, std::pair{2, "jinengshibai_1"}}) {
    const std::string name = "people_node_" + std::to_string(id);
    const auto holders = holdersOf(name);
    ASSERT_EQ(holders.size(), cardsBefore + 1) << name;
    // The card was there first and the holder was added later, so the holder is the last match in
    // the child list.
    engine::Node* holder = holders.back();
    EXPECT_EQ(holder->getLocalZOrder(), 3);
    auto* notice = dynamic_cast<engine::Label*>(holder->getChildByName("people_dead_" + std::to_string(id)));
    ASSERT_NE(notice, nullptr) << name;
    EXPECT_EQ(notice->getLocalZOrder(), 20);
    EXPECT_EQ(notice->getString(), scene->text(key));
  }
  // Code that looks up a card by name must go on finding the card and not the holder, or it would
  // act on a node that is about to leave.
  EXPECT_EQ(scene->rootNode->getChildByName("people_node_1"), card) << "the card is still the one found by name";
  runFrames(30);
  EXPECT_EQ(holdersOf("people_node_1").size(), cardsBefore) << "the holder leaves once the notice has faded";
  EXPECT_EQ(holdersOf("people_node_2").size(), cardsBefore);
  EXPECT_EQ(scene->rootNode->getChildByName("people_node_1"), card);
}

TEST_F(BattleSceneTest, AHandOverWithoutAMonsterPushesNothing) {
  member(1);
  const size_t before = director->getSceneCount();
  EXPECT_EQ(push(), nullptr);
  EXPECT_EQ(director->getSceneCount(), before);
  // The default of -9 tells a stored 0 from a missing key, so the refused hand-over is seen to
  // have written its jump.
  EXPECT_EQ(Store::select().getInt("event_battle_jump", -9), 0);
}

TEST_F(BattleSceneTest, TheBattleMusicStartsWithTheScreen) {
  member(1);
  monster();
  // Emptied before the push, so that a line found afterwards comes from this battle.
  engine::AudioEngine::instance().recording()->clear();
  push();
  const std::vector<std::string> lines = engine::AudioEngine::instance().recording()->lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "playMusic yx/zhandou/zhandou.mp3 loop"), lines.end());
}

// A stand-in for the map: a layer that reads the battle's result when it is on stage again.
class ResultReader : public engine::Layer {
 public:
  // Runs each time the layer comes on stage: the first showing makes entries 1 and the return from
  // the battle makes it 2. The result fields keep what the latest entry read.
  void onEnter() override {
    engine::Layer::onEnter();
    ++entries;
    jump = Store::select().getInt("event_battle_jump", -9);
    fled = Store::select().getBool("battle_faild");
  }
  int entries = 0;
  int jump = -9;
  bool fled = false;
};

TEST_F(BattleSceneTest, EachOutcomeHandsBackToTheSceneThatPushedTheBattle) {
  struct Case {
    testing_support::BattleOutcome outcome;
    int lossValue;
    bool backOnTheMap;
    int jump;
    bool fled;
  };
  using testing_support::BattleOutcome;
  // The event is created with 5, the loss value and 7, and the jump column shows which of them
  // comes back: 5 for a win, 7 for an escape and the loss value, here 6, for a defeat. With a loss
  // value of 0 the defeat does not return to the map and the jump is 0.
  const Case cases[] = {
      {BattleOutcome::Win, 6, true, 5, false},
      {BattleOutcome::Escape, 6, true, 7, true},
      {BattleOutcome::Lose, 6, true, 6, true},  // a failure: the event's loss value is 1 or more
      {BattleOutcome::Lose, 0, false, 0, false},
  };
  for (const Case& c : cases) {
    peoples.clear();
    monsters.clear();
    // The escape case leaves this flag true. Without the reset, the defeat after it would pass the
    // fled check even if it had written nothing.
    Store::select().setBool("battle_faild", false);
    engine::Scene* map = engine::Scene::create();
    auto* reader = new ResultReader();
    reader->init();
    reader->autorelease();
    map->addChild(reader);
    director->replaceAllScenes(map);
    runFrames(1);
    member(1);
    member(2);
    monster(11);
    monster(12);
    SceneRouter::BattleHandOver handOver;
    for (auto& m : monsters) handOver.monsters.push_back(m.get());
    for (auto& p : peoples) handOver.peoples.push_back(p.get());
    // The hand-over keeps a pointer to this local event, so the battle has to end within the same
    // round, which endBattle below sees to.
    MyEvent event;
    event.battle = MyEventBattle::create(1, 5, c.lossValue, 7);
    handOver.event = &event;
    SceneRouter::pushBattle(handOver);
    runFrames(1);
    ASSERT_NE(testing_support::runningBattle(), nullptr);
    EXPECT_GT(testing_support::endBattle(c.outcome, [this] { runFrames(1); }), 0);
    EXPECT_EQ(director->getRunningScene() == map, c.backOnTheMap);
    EXPECT_EQ(director->getSceneCount(), 1u);
    EXPECT_EQ(Store::select().getInt("event_battle_jump", -9), c.jump);
    // After the last case the map has been replaced, so its reader may be gone and must not be
    // touched. The comparison above uses the map's address without reading through it.
    if (c.backOnTheMap) {
      EXPECT_EQ(reader->entries, 2);
      EXPECT_EQ(reader->jump, c.jump);
      EXPECT_EQ(reader->fled, c.fled);
    }
  }
  // The table has one winning case, so each of the two chained monsters counts one victory.
  EXPECT_EQ(Store::select("tongji.xml").getInt("zhandou_shengli_11"), 1);
  EXPECT_EQ(Store::select("tongji.xml").getInt("zhandou_shengli_12"), 1) << "the chain's second monster fell too";
}

TEST_F(BattleSceneTest, TheSameSeedFightsTheSameBattleTwice) {
  // A fight of auto-attacks and monster blows: who is hit, how hard and when, frame by frame.
  auto fight = [this] {
    peoples.clear();
    monsters.clear();
    Store::select().setBool("ZiDong_GongJi", true);
    for (PeopleName id : {1, 2, 3}) member(id, 300).dodge = 30;
    Monster& m = monster();
    m.speed = 40;
    m.attack = 40;
    m.dodge = 25;
    m.attackTarget = 2;
    // Seeding comes after the combatants are built and right before the push, so both fights begin
    // from the same point of the random sequence. Here state.random is left as the battle set it.
    engine::seedRandom(42);
    push();
    std::vector<int> trace;
    // The fight runs for at most 600 frames, 20 s, or until the battle leaves. A frame adds four
    // numbers, the monster's blood and that of three members, so a difference points to the frame
    // where the fights part.
    for (int frame = 0; frame < 600 && testing_support::runningBattle(); ++frame) {
      runFrames(1);
      trace.push_back(m.blood);
      for (auto& p : peoples) trace.push_back(p->blood);
    }
    // A fight that reached the frame limit is still on stage and has to be popped, so that the
    // second one starts from the same scenes.
    if (testing_support::runningBattle()) director->popScene();
    runFrames(1);
    return trace;
  };
  const std::vector<int> first = fight();
  const std::vector<int> second = fight();
  EXPECT_EQ(first, second);
  EXPECT_NE(first.front(), first.back()) << "the fight dealt damage";
}

TEST_F(BattleSceneTest, OnlyAWidthOfExactly960IsLaidOutAsAWideScreen) {
  struct Case {
    float width;
    bool pad;
    float x;
    float scale;
  };
  // At 960 the 720-wide layout keeps its scale and moves right by (960 - 720) / 2 = 120. One unit
  // less stretches it instead, by 959 / 720, about 1.33, from the left edge.
  const Case cases[] = {{960, true, 120, 1}, {959, false, 0, 959.0f / 720}, {720, false, 0, 1}};
  for (const Case& c : cases) {
    director->getView().setDesignResolutionSize(c.width, 1280, engine::View::Policy::ShowAll);
    // The scene has no parent here, so this pointer is what holds it during the checks.
    engine::RefPtr<BattleScene> battle(BattleScene::create());
    EXPECT_EQ(battle->isPadScreen, c.pad) << c.width;
    EXPECT_EQ(battle->getPositionX(), c.x) << c.width;
    EXPECT_FLOAT_EQ(battle->rootNode->getScale(), c.scale) << c.width;
    EXPECT_EQ(battle->getChildrenCount(), c.pad ? 2u : 1u) << "the wide-screen frame";
  }
}

TEST_F(BattleSceneTest, AMissingTextKeyShowsTheKey) {
  engine::RefPtr<BattleScene> battle(BattleScene::create());
  EXPECT_EQ(battle->text("no_such_key_here"), "no_such_key_here");
  // A key that does exist shows that the texts were loaded, so the fallback above is not simply
  // what any lookup returns.
  EXPECT_EQ(battle->text("zhandoubuneng"), "Down");
}

TEST(BattleSplitTest, PiecesKeepEmptyEnds) {
  struct Case {
    const char* text;
    std::vector<std::string> pieces;
  };
  // A row yields one piece more than it has separators: "a_" has one and gives two pieces, the
  // second empty, while the empty text has none and gives one empty piece.
  const Case cases[] = {{"a_b", {"a", "b"}}, {"a_", {"a", ""}}, {"", {""}}, {"abc", {"abc"}}};
  for (const Case& c : cases) {
    std::vector<std::string> out;
    BattleScene::split(c.text, "_", out);
    EXPECT_EQ(out, c.pieces) << c.text;
  }
}

}  // namespace
