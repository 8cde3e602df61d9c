/*
 * Steps a battle frame by frame and checks which buffs land, how many actions they last and what
 * they do to blood and speed. In the guardian tests the party stands still: the view records each
 * cast or animation, and the test fires the callbacks that let the battle go on. The last test
 * turns this round, freezing the monster and driving one member's actions by hand. Fighters are
 * set up before start(), and buffs are read straight from the fighters that hold them.
 */
#include <algorithm>
#include <memory>

#include "catalog/MonsterList.h"
#include "engine/store/Store.h"
#include "model/BuffList.h"
#include "model/SkillList.h"
#include "tests/battle/BattleStateFixture.h"

// The fourth map's first altar with the catalogue's own guardians: what their skills put on whom,
// and for how long. Every roll is 0, so target picks take the first members they may.
namespace {

using battle_test::BattleStateTest;
using engine::Store;

class BattleAltarTest : public BattleStateTest {
 protected:
  // Five members that stand still (they never fill their gauge) and outlast any blow.
  void party() {
    for (int kind = 1; kind <= 5; ++kind) {
      People& p = member(kind);
      p.maxBlood = 100000;
      p.blood = 100000;
      // Speed is the time a gauge takes to fill, so a larger number is slower.
      p.speed = 1000000;
    }
  }
  Monster& guardian(int id) {
    monsters.emplace_back(MonsterList::getMonsterByName(id));
    return *monsters.back();
  }
  // Runs frames until the guardian acts; the cast it started lands and the battle resumes.
  void untilItActs(int limit = 400) {
    // A skill adds to the casts and a normal attack to the animations, so growth in either list
    // ends the loop. Reaching the limit raises no failure here; the caller's own checks have to
    // notice it.
    const size_t casts = view.monsterCasts.size();
    const size_t animations = view.animations.size();
    for (int i = 0; i < limit && view.monsterCasts.size() == casts && view.animations.size() == animations; ++i) {
      state.update();
    }
    view.fire("skill_m");
    view.fire("resumeBattle");
  }
  // The pointers lead into the members' own buff lists, so fetch them again after each action. The
  // list has one entry per copy: a member holding two copies appears twice.
  std::vector<const Buff*> held(BuffId id) {
    std::vector<const Buff*> found;
    for (auto& p : peoples) {
      for (const Buff& b : p->buffs) {
        if (b.id == id) found.push_back(&b);
      }
    }
    return found;
  }
  static const Buff* find(const std::vector<Buff>& buffs, BuffId id) {
    auto it = std::find_if(buffs.begin(), buffs.end(), [id](const Buff& b) { return b.id == id; });
    return it == buffs.end() ? nullptr : &*it;
  }
};

TEST_F(BattleAltarTest, TheFirstGuardianGripsTwoMembersAtEachOfItsActionsAndAGripAgainRefreshesIt) {
  party();
  Monster& m = guardian(334);
  start();
  for (int action = 1; action <= 3; ++action) {
    SCOPED_TRACE(action);
    untilItActs();
    // The parentheses build a vector of as many 50020s as there have been actions: three of them
    // after the third.
    EXPECT_EQ(view.monsterCasts, std::vector<int>(action, 50020)) << "cooldown 0: a cast at every action";
    const auto grips = held(4029);
    ASSERT_EQ(grips.size(), 2u) << "two members, one copy each";
    for (const Buff* b : grips) {
      EXPECT_EQ(b->actionCount, 7);
      EXPECT_EQ(b->explain.bloodValue, -15);
    }
    // As if the two had acted since: the next grip gives them their seven actions back.
    for (auto& p : peoples) {
      // Lowering the count to 2 makes the refresh visible: without one, the next round would not
      // find 7.
      for (Buff& b : p->buffs) b.actionCount = 2;
    }
  }
  EXPECT_EQ(m.skillCounters, std::vector<int32_t>{0});
}

TEST_F(BattleAltarTest, TheSecondGuardianTurnsUntouchableAndSlowThenHealsAQuarterOnceAndStrikesOneFront) {
  party();
  Monster& m = guardian(335);
  // Starting below the maximum leaves room for the heal to show: 20000 and a quarter of 40000 make
  // 30000.
  m.blood = 20000;
  start();
  untilItActs();
  EXPECT_EQ(view.monsterCasts, std::vector<int>{50021});
  for (BuffId id : {4030, 4031, 4032}) EXPECT_NE(find(m.buffs, id), nullptr) << id;
  EXPECT_TRUE(held(4030).empty() && held(4031).empty() && held(4032).empty()) << "all three stay on the guardian";
  // The current values are worked out anew here, so the checks on them see the buffs the guardian
  // now holds, and further down their absence.
  state.updateMonsterCurrent(m);
  EXPECT_EQ(m.current.dodge, 105) << "every blow of the party misses it";
  EXPECT_EQ(m.current.speed, 280) << "speed -150: its next gauge takes four times as long";
  EXPECT_EQ(m.blood, 20000);

  untilItActs();
  EXPECT_EQ(view.monsterCasts, (std::vector<int>{50021, 50022}));
  EXPECT_EQ(m.blood, 30000) << "a quarter of its maximum, after the action that followed the cast";
  EXPECT_TRUE(m.buffs.empty());
  state.updateMonsterCurrent(m);
  EXPECT_EQ(m.current.speed, 70);
  const auto drains = held(4033);
  ASSERT_EQ(drains.size(), 1u) << "one column front";
  EXPECT_NE(find(peoples[0]->buffs, 4033), nullptr);
  EXPECT_EQ(drains[0]->actionCount, 1);
  EXPECT_EQ(drains[0]->explain.bloodValue, -60);

  untilItActs();
  EXPECT_EQ(view.monsterCasts.size(), 2u) << "both skills wait a turn: a normal attack";
  EXPECT_EQ(view.animations.back(), m.attackAnim);
  // A normal attack ends through this callback, which untilItActs() does not fire, so the test
  // does it before waiting for the next action.
  view.fire("monsterActionCallBack");
  untilItActs();
  EXPECT_EQ(view.monsterCasts.back(), 50021);
  EXPECT_EQ(m.blood, 30000) << "no heal without a new cast";
}

TEST_F(BattleAltarTest, AnEldersPoisonTakesAFifthAtEveryActionOfItsHolderAndOutlastsTheBattle) {
  People& p = member(511);  // the party's grade-5 lead
  p.maxBlood = 100000;
  p.blood = 100000;
  Monster& m = monster();
  // With the monster all but frozen, the poison alone accounts for the blood lost.
  m.speed = 1000000;
  Store::select().setBool("ZiDong_GongJi", true);
  start();
  const Skill elders = SkillList::getSkillById(40006);
  ASSERT_EQ(elders.buffs.size(), 1u);
  state.addBuff(elders.buffs[0], nullptr, &p);
  ASSERT_TRUE(BattleState::buffHaveJudgment(p, 3004));
  // The fifth is taken from the catalogue's maximum, not from the 100000 set above; that would be
  // 20000 an action and use up the blood in five. The expected loss goes through the battle's own
  // rounding function.
  const int fifth = BattleState::sishewuru_buzuyiweiyi(state.catalogueMaxBlood(511) * 20 / 100);
  for (int action = 1; action <= 10; ++action) {
    // Setting the gauge by hand makes each update one action of the member, so ten rounds cost ten
    // fifths.
    p.gauge = 1;
    state.update();
  }
  EXPECT_EQ(p.blood, 100000 - 10 * fifth);
  ASSERT_EQ(p.buffs.size(), 1u) << "it never runs out in battle";
  EXPECT_TRUE(p.buffs[0].keptAfterBattle);
  EXPECT_EQ(p.buffs[0].poison, 1) << "the antidote is what ends it";
}

}  // namespace
