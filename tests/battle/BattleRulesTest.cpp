/*
 * Checks the battle rules by driving BattleState directly, with a recording view in place of a
 * scene. A test sets up members and a monster, calls start() or fills a fresh BattleState,
 * advances it with update() or frames(), and then compares blood, gauge, power, stored keys and
 * what the view recorded. Chance is scripted through the rolls queue or a fixed random function,
 * so the order in which the code draws its numbers matters. Delayed effects wait in the view until
 * a test calls fire(). The Store outlives a single BattleState, which is why tests running several
 * battles reset the fixture or the keys they use.
 */
#include <algorithm>

#include "battle/BattleSave.h"
#include "common/AppPaths.h"
#include "model/BuffList.h"
#include "scripts/StoryKeys.h"
#include "tests/battle/BattleStateFixture.h"
#include "tests/support/TempFolder.h"

namespace {

using battle_test::BattleStateTest;
using engine::Store;
using testing_support::readFile;
using testing_support::TempFolder;

TEST(BattleNumbersTest, RoundingGoesAwayFromZeroAndKeepsSmallAmounts) {
  struct Case {
    float x;
    int expected;
  };
  // An amount below a half still counts as one point in its own direction, so 0.3 gives 1 and -0.3
  // gives -1, while 0 stays 0. Halves move away from zero: 1.4 gives 1, but 2.5 gives 3 and -2.5
  // gives -3.
  const Case cases[] = {{0.3f, 1}, {-0.3f, -1}, {1, 1}, {1.4f, 1}, {1.5f, 2}, {2.5f, 3}, {-2.5f, -3}, {0, 0}};
  for (const Case& c : cases) EXPECT_EQ(BattleState::sishewuru_buzuyiweiyi(c.x), c.expected) << c.x;
}

TEST_F(BattleStateTest, RandomRangesStartAtTheirLowEndAndAnEmptyRangeGivesZero) {
  struct Case {
    unsigned a, b;
    int roll;
    float expected;
  };
  // The upper bound is exclusive and the roll wraps at the width: from 1 to 101 the width is 100,
  // so roll 100 comes back to 1 and roll 99 gives 100. A negative low end passes through unsigned
  // wraparound: -100 to 100 still has width 200, and roll 199 gives 99. Equal bounds give 0, not
  // the bound itself.
  const Case cases[] = {
      {5, 5, 7, 0},
      {1, 101, 100, 1},
      {1, 101, 99, 100},
      {static_cast<unsigned>(-100), 100, 0, -100},
      {static_cast<unsigned>(-100), 100, 199, 99},
  };
  for (const Case& c : cases) {
    rolls = {c.roll};
    EXPECT_EQ(state.getARandomNumber(c.a, c.b), c.expected) << c.a << " " << c.b << " " << c.roll;
  }
  rolls = {0};
  EXPECT_EQ(state.getARandomNumbertwo(0, 3), 1);
  rolls = {1};
  EXPECT_EQ(state.getARandomNumberthree(0, 2, 4), 3);
}

TEST_F(BattleStateTest, AFullGaugeAttacksAtOnceWithAutoAttackAndWaitsWithout) {
  member(1);
  People& stunned = member(2);
  // A larger speed fills the gauge more slowly, so 100000 keeps the monster from acting while the
  // members' frames are counted.
  monster().speed = 100000;
  Store::select().setBool("ZiDong_GongJi", true);
  start();
  stunned.stunFrames = 30;
  // A member's gauge needs 90 frames here. Member 1 attacks in frame 90, and member 2, held back
  // for 30, follows in frame 120.
  frames(89);
  EXPECT_TRUE(view.attacks.empty());
  frames(1);
  EXPECT_EQ(view.attacks, (std::vector<int>{1}));
  frames(29);
  EXPECT_EQ(view.attacks, (std::vector<int>{1}));
  frames(1);
  EXPECT_EQ(view.attacks, (std::vector<int>{1, 2})) << "the stunned member stood still for 30 frames";

  // The callback flips the stored switch, here from on to off. Member 1's gauge fills again during
  // the next 90 frames, but now it only shows the aim and blinks until the attack button releases
  // it.
  state.ZiDongGongJiCallback();
  frames(90);
  EXPECT_EQ(view.attacks.size(), 2u);
  EXPECT_TRUE(state.aimShown);
  EXPECT_TRUE(state.waitingBlink[0]);
  state.gongjiButtonCallback();
  EXPECT_EQ(view.attacks.back(), 1);
  // With true as the default, a missing key would fail too; only a stored false passes.
  EXPECT_FALSE(Store::select().getBool("ZiDong_GongJi", true));
}

TEST_F(BattleStateTest, ASpentBuffLeavesOnlyEarlyInTheNextGaugeCycle) {
  People& p = member(1);
  monster().speed = 100000;
  start();
  Buff spent;
  spent.id = 4998;
  spent.inBattle = true;
  spent.setConsumptionMode(BuffConsumptionMode::Actions, 0);
  p.buffs = {spent};
  // At 0.5 the gauge is already past the limit of 0.1, so it is the stun alone, 30 of its 40
  // frames long, that keeps the spent buff in place.
  p.gauge = 0.5f;
  p.stunFrames = 40;
  frames(30);
  EXPECT_EQ(p.buffs.size(), 1u) << "a stunned member with a frozen gauge keeps it";
  p.stunFrames = 0;
  p.gauge = 0;
  // At a ninetieth of the gauge per frame, 8 frames reach about 0.089 and 10 frames about 0.111,
  // one on each side of the limit.
  frames(8);
  EXPECT_EQ(p.buffs.size(), 1u) << "the gauge has not reached 0.1";
  frames(2);
  EXPECT_TRUE(p.buffs.empty());
}

TEST_F(BattleStateTest, AWaitingMemberAttacksTheFrameAfterAutoAttackIsSwitchedOn) {
  People& p = member(1);
  monster().speed = 100000;
  start();
  // The gauge is set full by hand with auto attack off. The three idle frames show that a member
  // keeps its turn while it waits.
  p.gauge = 1;
  frames(3);
  EXPECT_TRUE(view.attacks.empty());
  state.ZiDongGongJiCallback();
  frames(1);
  EXPECT_EQ(view.attacks, (std::vector<int>{1}));
}

TEST_F(BattleStateTest, HalfBloodKindsCastAutomaticallyOnlyAboveHalf) {
  struct Case {
    int blood;
    bool casts;
  };
  for (const Case& c : {Case{50, false}, Case{51, true}}) {
    // One test body runs several battles, so the fixture is torn down and set up by hand between
    // them, and the lists a case fills are cleared as well.
    TearDown();
    SetUp();
    peoples.clear();
    monsters.clear();
    view.memberCasts.clear();
    People& p = member(35, c.blood);
    p.mainSkill.id = 77;
    p.mainSkill.target = 5;
    monster().speed = 100000;
    // The choice is stored before init() and the first update(), so the new battle already knows
    // which kind casts by itself. With a maximum of 100, the row at exactly 50 shows that half is
    // not enough.
    Store::select().setInt("automatic_people_id", 35);
    BattleState fresh{view};
    fresh.random = [] { return 0; };
    fresh.init();
    fresh.initPeopleAndMonsterData({monsters[0].get()}, {&p});
    fresh.update();
    EXPECT_EQ(!view.memberCasts.empty(), c.casts) << c.blood;
  }
}

TEST_F(BattleStateTest, TheAutoSkillPreemptsTheRestOfItsFrame) {
  People& p = member(5);
  p.mainSkill.id = 77;
  p.mainSkill.cost = 2;
  p.mainSkill.target = 5;
  monster();
  Store::select().setInt("automatic_people_id", 5);
  start();
  // The pool holds exactly the cost, so the cast is allowed and leaves 0. The full gauge would
  // make the member ready in this same update, but the cast pauses the battle first.
  state.power = 2;
  p.gauge = 1;
  state.update();
  EXPECT_EQ(view.memberCasts, (std::vector<int>{77}));
  EXPECT_EQ(view.highlights, (std::vector<int>{5}));
  EXPECT_EQ(state.power, 0);
  EXPECT_TRUE(state.battlePaused);
  EXPECT_TRUE(view.attacks.empty()) << "nobody becomes ready in the auto skill's frame";
}

TEST_F(BattleStateTest, NormalAttackDamageFollowsRestraintReductionAndLifeSteal) {
  People& p = member(5);
  p.restraintType1 = 1;
  Skill steal;
  steal.id = 5002;
  p.skills = {steal};
  p.blood = 50;
  Monster& m = monster();
  start();
  m.current.damageReduction = 10;
  state.attack_p(p, m);
  // Base damage of 100 gains 30 percent from restraint, and the monster's reduction takes 10
  // percent of the 130, leaving 117. The life steal gives back 40 percent of that, 46.8 rounded to
  // 47; starting at 50 blood leaves room for it below the maximum.
  EXPECT_EQ(m.blood, 1000 - 117);
  EXPECT_EQ(p.blood, 50 + 47);
  EXPECT_EQ(state.power, 1);
}

TEST_F(BattleStateTest, TheAttackLineOfTheBattleLogGivesTheMonsterBloodLeft) {
  TempFolder logs;
  AppPaths::setDebugLogFolder(logs.path());
  People& p = member(5);
  Monster& m = monster(912);
  start();
  state.attack_p(p, m);
  AppPaths::setDebugLogFolder("");
  const std::string text = readFile((logs / "tu_vek_log.txt").string());
  // The newlines at both ends make the text match a whole line of the log. A hit of 100 on 1000
  // blood leaves the 900 it names.
  EXPECT_NE(text.find("\nrenwu_5 chenggong 100 guaiwushengyu 900\n"), std::string::npos) << text;
}

TEST_F(BattleStateTest, AMissOrDodgeDealsNothingAndResetsTheKindThreeCounter) {
  People& p = member(3);
  Skill counted;
  counted.id = 600;
  counted.cost = 1;
  p.skills = {counted};
  Monster& m = monster();
  start();
  // The roll against dodge goes no higher than 100, so a dodge of 101 makes the miss certain
  // whatever is queued.
  m.current.dodge = 101;
  rolls = {0, 0, 0, 0};
  state.attack_p(p, m);
  EXPECT_EQ(m.blood, 1000);
  EXPECT_EQ(view.misses, 1);
  // The counter of kind 3 lives in the cost field of its skill, and the miss sets it from 1 back
  // to 3.
  EXPECT_EQ(p.skills[0].cost, 3);
}

TEST_F(BattleStateTest, MonsterBlowsHonourWeaknessGuardsAndReflection) {
  struct Case {
    const char* name;
    int targetKind;
    int weakness;
    bool guard;
    bool reflect;
    int targetLoss;
    int guardLoss;
    int monsterLoss;
  };
  // A plain blow is 100. Weakness adds 30 percent; a guard takes 30 and leaves 70 to the target;
  // reflection spares the target nothing and costs the monster twice the blow, 200.
  const Case cases[] = {
      {"plain", 1, 0, false, false, 100, 0, 0},
      {"weak", 1, -1, false, false, 130, 0, 0},
      {"guarded", 1, 0, true, false, 70, 30, 0},
      {"reflected", 1, 0, false, true, 100, 0, 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    peoples.clear();
    monsters.clear();
    People& guard = member(30);
    People& target = member(c.targetKind);
    // With 200 blood the target outlives the largest blow, 130, so the full loss can be read from
    // what is left.
    for (People* p : {&guard, &target}) p->blood = static_cast<int>(p->maxBlood = 200);
    target.restraintType1 = c.weakness;
    Monster& m = monster();
    BattleState fresh{view};
    fresh.random = [] { return 99; };
    fresh.initPeopleAndMonsterData({&m}, {&guard, &target});
    // The derived values are refreshed before the guard or reflection buff is pushed, so neither
    // buff is present when they are computed here.
    fresh.updatePeopleCurrent(guard);
    fresh.updatePeopleCurrent(target);
    fresh.updateMonsterCurrent(m);
    if (c.guard) guard.buffs.push_back(BuffList::getBuffById(709));
    if (c.reflect) target.buffs.push_back(BuffList::getBuffById(708));
    m.attackTarget = 2;
    fresh.random = [] { return 99; };  // dodge roll 100, the pick falls on the last living member
    fresh.attack_m(m);
    EXPECT_EQ(target.blood, 200 - c.targetLoss);
    EXPECT_EQ(guard.blood, 200 - c.guardLoss);
    EXPECT_EQ(m.blood, 1000 - c.monsterLoss);
    if (c.guard) {
      EXPECT_NE(std::find(view.figures.begin(), view.figures.end(), battle_test::RecordingView::Figure{30, -30, 1}),
                view.figures.end())
          << "the guard's share stands one step up";
    }
  }
}

TEST_F(BattleStateTest, TheMonsterBlowLandsOnlyWhenItsTimerFires) {
  People& p = member(1);
  Monster& m = monster();
  m.attackTarget = 1;
  m.attackAnim = 2;
  m.idleAnim = 1;
  rolls = {99};
  start();
  m.gauge = 1;
  // This update only begins the blow: the attack animation starts and a timer is set, but no blood
  // is lost yet. Damage, the return to the idle animation and the end of monsterAttacking all come
  // with the timer's callback.
  state.update();
  ASSERT_EQ(view.timers.size(), 1u);
  EXPECT_FLOAT_EQ(view.timers[0].seconds, 10 * 2.0f / 30);
  EXPECT_EQ(p.blood, 100);
  view.fire("monsterActionCallBack");
  EXPECT_EQ(p.blood, 0);
  EXPECT_FALSE(state.monsterAttacking);
  EXPECT_EQ(view.animations, (std::vector<int>{2, 1}));
}

TEST_F(BattleStateTest, OpeningSkillsNeedACounterAboveTheCostAndTurnsOneAtLeastTheCost) {
  struct Case {
    int counter;
    bool opens;
    bool castAtFullGauge;
  };
  // The cost is 2. Counter 3 is above it and opens the battle; counter 2 merely equals it, too
  // little for an opening but enough at a full gauge; counter 1 is too little for both.
  const Case cases[] = {{3, true, false}, {2, false, true}, {1, false, false}};  // a cast resets the counter
  for (const Case& c : cases) {
    SCOPED_TRACE(c.counter);
    monsters.clear();
    peoples.clear();
    member(1);
    Monster& m = monster();
    Skill s;
    s.id = 9000;
    s.cost = 2;
    s.target = 1;
    m.skills = {s};
    m.skillCounters = {c.counter};
    m.hpLineSkill = -1;
    view.monsterCasts.clear();
    BattleState fresh{view};
    fresh.random = [] { return 0; };
    fresh.initPeopleAndMonsterData({&m}, {peoples[0].get()});
    fresh.update();
    EXPECT_EQ(!view.monsterCasts.empty(), c.opens);
    // A cast leaves the battle paused, and the second update can act on the full gauge only once
    // that is cleared.
    fresh.battlePaused = false;
    m.gauge = 1;
    view.monsterCasts.clear();
    fresh.update();
    EXPECT_EQ(!view.monsterCasts.empty(), c.castAtFullGauge);
  }
}

TEST_F(BattleStateTest, EveryActionMonstersCountTwiceAfterANormalAttack) {
  struct Case {
    int id;
    int grown;
  };
  for (const Case& c : {Case{322, 2}, Case{1, 1}}) {
    monsters.clear();
    peoples.clear();
    member(1);
    Monster& m = monster(c.id);
    Skill s;
    // The counter cannot reach a cost of 1000, so the full gauge leads to a normal attack and only
    // the growth is measured.
    s.cost = 1000;
    m.skills = {s};
    m.skillCounters = {0};
    m.hpLineSkill = -1;
    BattleState fresh{view};
    fresh.random = [] { return 0; };
    fresh.initPeopleAndMonsterData({&m}, {peoples[0].get()});
    fresh.battleFrames = 5;
    m.gauge = 1;
    fresh.update();
    EXPECT_EQ(m.skillCounters[0], c.grown) << c.id;
  }
}

TEST_F(BattleStateTest, APoolGainThatWouldPassTwentyIsDroppedWhole) {
  struct Case {
    int pool, delta, expected;
  };
  // The pool stays between 0 and 20, but its two ends work differently. A gain is all or nothing:
  // 19 + 2 would be 21, so 19 stays, while 19 + 1 is taken. A loss is cut off instead: 4 - 5 gives
  // 0.
  const Case cases[] = {{19, 2, 19}, {19, 1, 20}, {20, 1, 20}, {4, -5, 0}, {6, -6, 0}};
  for (const Case& c : cases) {
    state.power = c.pool;
    state.updatePower(c.delta);
    EXPECT_EQ(state.power, c.expected) << c.pool << " + " << c.delta;
  }
}

TEST_F(BattleStateTest, ASkillThePoolCannotPayIsRefusedAndAPaidOneLandsAfterTwoSeconds) {
  People& p = member(1);
  p.mainSkill.id = 40;
  p.mainSkill.cost = 5;
  p.mainSkill.target = 5;
  p.mainSkill.kind = 1;
  p.mainSkill.damagePercent = 200;
  Monster& m = monster();
  start();
  state.power = 4;
  state.menuSkillCallback(0);
  EXPECT_EQ(view.refusals, (std::vector<int>{1}));
  state.power = 10;
  state.menuSkillCallback(0);
  // The first cast has spent 5 and paused the battle. Both are undone here so that a second cast
  // can start while the first is still waiting, and the 5 left afterwards show one payment.
  state.power = 10;
  state.battlePaused = false;
  state.menuSkillCallback(0);
  EXPECT_EQ(state.power, 5);
  ASSERT_EQ(view.fire("skill_p_"), 2) << "each cast waits under its own key";
  // Both waiting casts have landed, each dealing 200 percent of 100, so the monster is down by
  // 400. Under a shared key one cast could have displaced the other.
  EXPECT_EQ(m.blood, 1000 - 2 * 200);
}

TEST_F(BattleStateTest, DerivedSpeedFollowsTheSlowingBuffs) {
  struct Case {
    BuffId buff;
    int speed;
  };
  // Speed acts as a filling time, so slowing raises it: from 100 the three buffs add 8, 17 and 33.
  const Case cases[] = {{318, 108}, {319, 117}, {320, 133}};
  for (const Case& c : cases) {
    People p;
    p.id = 1;
    p.speed = 100;
    Buff b;
    b.id = c.buff;
    b.inBattle = true;
    p.buffs = {b};
    state.updatePeopleCurrent(p);
    EXPECT_EQ(p.current.speed, c.speed) << c.buff;
  }
}

TEST_F(BattleStateTest, TypeBuffsCountAgainstTheCurrentMonstersTypeOnly) {
  struct Case {
    int type;
    float bonus, reduction;
  };
  const Case cases[] = {{1, 11, 21}, {2, 12, 22}, {4, 14, 24}, {3, 13, 23}, {5, 0, 0}};
  People& p = member(1);
  Monster& m = monster();
  start();
  Buff b;
  b.id = 4100;
  b.inBattle = true;
  b.explain.types = {BuffExplainType::TypeBonus};
  b.explain.attackVsType1 = 11;
  b.explain.attackVsType2 = 12;
  b.explain.attackVsType3 = 13;
  b.explain.attackVsType4 = 14;
  b.explain.reductionVsType1 = 21;
  b.explain.reductionVsType2 = 22;
  b.explain.reductionVsType3 = 23;
  b.explain.reductionVsType4 = 24;
  p.buffs = {b};
  for (const Case& c : cases) {
    // Only the monster's type changes between rows. updatePeopleCurrent() has to read it anew from
    // the current monster and replace the earlier result; type 5 matches none of the four pairs,
    // so its zeros also show that nothing is left over from the row before.
    m.type = c.type;
    state.updatePeopleCurrent(p);
    EXPECT_EQ(p.current.typeAttackBonus, c.bonus) << c.type;
    EXPECT_EQ(p.current.typeReduction, c.reduction) << c.type;
  }
}

TEST_F(BattleStateTest, RecordsWithoutCatalogueValuesNeitherStallNorDivideByZero) {
  People& p = member(1);
  // Speed sets how fast the gauge fills and maximum blood is the base of the health ratio, so a
  // raw zero in either would end up as a divisor.
  p.speed = 0;
  p.maxBlood = 0;
  Monster& m = monster();
  m.speed = 0;
  start();
  frames(1);
  EXPECT_GT(p.gauge, 0);
  EXPECT_TRUE(state.monsterAttacking) << "a full gauge in one frame";
  // The escape time depends on the monster's health, and a maximum of 0 must still give a positive
  // number of frames.
  m.maxBlood = 0;
  state.escapeButtonCallback();
  EXPECT_GT(state.escapeNeedFrames, 0);
}

TEST_F(BattleStateTest, ArtefactsAreReadFromTheStoredListAndSwitchAtLevelNine) {
  // An underscore separates the entries and a comma separates an artefact's number from its level,
  // so this text holds two artefacts.
  Store::select().setString("SQ_List", "189,9_186,3");
  People& p = member(1);
  monster();
  start();
  state.initSQ();
  ASSERT_EQ(state.shenQiList.size(), 2u);
  // The list shows in a member's values once they are derived again: attack is then 110 instead of
  // 100.
  state.updatePeopleCurrent(p);
  EXPECT_EQ(p.current.attack, 110);
}

TEST_F(BattleStateTest, EscapeFramesFollowTheMonsterAndThePartyHealth) {
  struct Case {
    int monsterBlood;
    int memberBlood;
    int kind;
    int frames;
  };
  // The base of 150 is halved to 75 by a kind-26 member. A weakened monster shortens the escape,
  // though not in step with its blood: of 1000, 800 takes nothing off, 360 takes 50, 350 takes 20
  // and 200 takes 100. A weakened party lengthens it: at half blood 30 + 30 becomes 180 + 50,
  // while 80 percent changes nothing.
  const Case cases[] = {
      {1000, 100, 1, 150 + 30 + 30},     {200, 100, 1, 150 + 30 + 30 - 100}, {350, 100, 1, 150 + 30 + 30 - 20},
      {360, 100, 1, 150 + 30 + 30 - 50}, {800, 100, 1, 150 + 30 + 30},       {1000, 50, 1, 150 + 180 + 50},
      {1000, 80, 1, 150 + 30 + 30},      {1000, 100, 26, 75 + 30 + 30},
  };
  for (const Case& c : cases) {
    peoples.clear();
    monsters.clear();
    member(c.kind, c.memberBlood);
    member(1, c.memberBlood);
    monster().blood = c.monsterBlood;
    BattleState fresh{view};
    start();
    fresh.initPeopleAndMonsterData({monsters[0].get()}, {peoples[0].get(), peoples[1].get()});
    fresh.escapeButtonCallback();
    EXPECT_EQ(fresh.escapeNeedFrames, c.frames) << c.monsterBlood << " " << c.memberBlood << " " << c.kind;
  }
}

TEST_F(BattleStateTest, AnEscapeEndsInItsFramesPlusOneAndWritesItsKeys) {
  member(1);
  Monster& m = monster(7);
  m.speed = 100000;
  start();
  MyEvent event;
  event.battle.escapeStep = 4;
  state.battleEvent = event;
  state.escapeButtonCallback();
  const int need = state.escapeNeedFrames;
  frames(need);
  EXPECT_EQ(view.escapes, 0);
  frames(1);
  EXPECT_EQ(view.escapes, 1);
  // An escape sets the same failure flag as a lost battle, stores the event's escapeStep as the
  // jump, and is counted under the id of the monster, 7.
  EXPECT_TRUE(Store::select().getBool("battle_faild"));
  EXPECT_EQ(Store::select().getInt("event_battle_jump"), 4);
  EXPECT_EQ(Store::select("tongji.xml").getInt("zhandou_taopao_7"), 1);
}

TEST_F(BattleStateTest, AStoredCounterSaturatesAndANegativeOneCountsFromZero) {
  // The largest int stays as it is, because one more would overflow. A negative value is treated
  // as 0 before counting, so -7 becomes 1.
  const struct { int stored, counted; } cases[] = {{2147483647, 2147483647}, {2147483646, 2147483647}, {-7, 1}, {4, 5}};
  for (const auto& c : cases) {
    Store::select("tongji.xml").setInt("zhandou_shengli_9", c.stored);
    BattleSave::countStat("zhandou_shengli_", 9);
    EXPECT_EQ(Store::select("tongji.xml").getInt("zhandou_shengli_9"), c.counted) << c.stored;
  }
}

TEST_F(BattleStateTest, ResultKeysTakeTheEventsValueForTheOutcome) {
  struct Case {
    const char* result;
    bool withEvent;
    int jump;
  };
  // The last three arguments of create() are the steps for win, lose and escape. A win without an
  // event battle stores 0, and a result that is none of the three stores -1.
  const Case cases[] = {{"win", false, 0}, {"win", true, 5}, {"lose", true, 6}, {"esc", true, 7}, {"draw", true, -1}};
  for (const Case& c : cases) {
    state.battleEvent = MyEvent();
    if (c.withEvent) state.battleEvent.battle = MyEventBattle::create(1, 5, 6, 7);
    Store::select().setInt("battle_current_monster", 9);
    state.saveEventBattleResult(c.result);
    // The default of -9 is not an expected value in any row, so a key that was never written fails
    // the check.
    EXPECT_EQ(Store::select().getInt("event_battle_jump", -9), c.jump) << c.result;
    EXPECT_EQ(Store::select().getInt("battle_current_monster", -9), 0);
  }
}

TEST_F(BattleStateTest, DefeatsReviveFailOrSendThePartyHome) {
  struct Case {
    const char* name;
    const char* artefacts;
    int lossValue;
    bool buff4023;
    BattleView::LossEnd end;
  };
  const Case cases[] = {
      {"revival", "184,9", 0, false, BattleView::LossEnd::Revival},
      {"event failure", "", 1, true, BattleView::LossEnd::Failure},
      {"buff failure", "", 0, true, BattleView::LossEnd::Failure},
      {"death", "", 0, false, BattleView::LossEnd::Death},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    view.losses.clear();
    peoples.clear();
    monsters.clear();
    // The only member starts at 0 blood, so the first update() already finds the party beaten and
    // runs the whole defeat.
    People& p = member(1, 0);
    if (c.buff4023) p.buffs.push_back(BuffList::getBuffById(4023));
    monster(12);
    Store::select().setString("SQ_List", c.artefacts);
    Store::select().setString("current_map_name", "map1");
    BattleState fresh{view};
    fresh.random = [] { return 0; };
    fresh.init();
    fresh.initPeopleAndMonsterData({monsters[0].get()}, {&p});
    fresh.battleEvent.battle.loseStep = c.lossValue;
    fresh.initSQ();
    fresh.update();
    ASSERT_EQ(view.losses.size(), 1u);
    EXPECT_EQ(view.losses[0], c.end);
    // The defeat is counted under the monster's id in each of the four rows, even when a revival
    // follows.
    EXPECT_EQ(Store::select("tongji.xml").getInt("zhandou_shibai_12"), 1);
    Store& store = Store::select();
    EXPECT_EQ(store.getBool("battle_faild"), c.end == BattleView::LossEnd::Failure);
    EXPECT_EQ(store.getBool("battle_dead"), c.end == BattleView::LossEnd::Death);
    EXPECT_EQ(store.getString("current_map_name"), c.end == BattleView::LossEnd::Death ? "home" : "map1");
    // A revival restores the full 100, a failure leaves 1 and a death leaves 0. Death is also the
    // one ending that changes the current map.
    EXPECT_EQ(p.blood, c.end == BattleView::LossEnd::Death ? 0 : c.end == BattleView::LossEnd::Revival ? 100 : 1);
    // The buff must be used up when it alone turned the defeat into a failure. In the row where
    // the event has its own loss step, its fate is not checked.
    if (c.end == BattleView::LossEnd::Failure && c.lossValue == 0) {
      EXPECT_FALSE(BattleState::buffHaveJudgment(p, 4023));
    }
  }
}

TEST_F(BattleStateTest, EveryDefeatClosesTheCompanionsHiddenDoorOnlyWhileItsBossStands) {
  struct Case {
    const char* name;
    const char* artefacts;
    const char* boss;
    const char* door;
    const char* doorAfter;
  };
  // Death and revival both clear the door key as long as the boss key is set, so the step belongs
  // to the defeat itself and not to its ending. The boss key is only read and must come out
  // unchanged.
  const Case cases[] = {
      {"death, both set", "", "a", "a", ""},
      {"revival, both set", "184,9", "a", "a", ""},
      {"boss clear", "", "", "a", "a"},
      {"door already clear", "184,9", "a", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    peoples.clear();
    monsters.clear();
    People& p = member(1, 0);
    monster(12);
    Store& store = Store::select();
    store.setString("SQ_List", c.artefacts);
    store.setString(StoryKeys::kMap2CompanionBoss, c.boss);
    store.setString(StoryKeys::kMap2CompanionHiddenDoor, c.door);
    BattleState fresh{view};
    fresh.random = [] { return 0; };
    fresh.init();
    fresh.initPeopleAndMonsterData({monsters[0].get()}, {&p});
    fresh.initSQ();
    fresh.update();
    EXPECT_EQ(store.getString(StoryKeys::kMap2CompanionHiddenDoor), c.doorAfter);
    EXPECT_EQ(store.getString(StoryKeys::kMap2CompanionBoss), c.boss);
  }
}

TEST_F(BattleStateTest, ADefeatInTheFrameTheMonsterDiesCountsAsADefeat) {
  People& p = member(1, 0);
  (void)p;
  monster(3).blood = 0;
  start();
  // Both sides stand at 0 blood, so the party has to be judged before the monster; otherwise this
  // frame would also report a win and raise the win counter.
  state.update();
  EXPECT_EQ(view.wins, 0);
  EXPECT_EQ(view.losses.size(), 1u);
  EXPECT_EQ(Store::select("tongji.xml").getInt("zhandou_shengli_3"), 0);
}

TEST_F(BattleStateTest, AChainHandsOverOnceEvenWhenAStrayResumeComesBetween) {
  member(1);
  Monster& first = monster(901);
  Monster& second = monster(2);
  start();
  EXPECT_EQ(state.monsterCount, 2);
  // The death of a monster that has a successor is counted as a victory over it, but it starts a
  // hand-over instead of ending the battle. The frames after the stray resume still see the first
  // monster at 0 blood and must not start another.
  first.blood = 0;
  state.update();
  EXPECT_EQ(view.handOvers, (std::vector<int>{11}));
  state.resumeBattle();  // a timed resume left from a skill
  frames(5);
  EXPECT_EQ(view.handOvers.size(), 1u);
  EXPECT_EQ(Store::select("tongji.xml").getInt("zhandou_shengli_901"), 1);
  state.continuous_monster();
  state.continuous_monster();  // nothing left to bring on
  EXPECT_EQ(state.currentMonster, &second);
  // The hand-over is closed before the second monster falls. With no successor left, that death is
  // a win.
  state.chainHandOverDone();
  second.blood = 0;
  state.update();
  EXPECT_EQ(view.wins, 1);
  EXPECT_EQ(Store::select().getInt("event_battle_jump", -9), 0);
}

TEST_F(BattleStateTest, AVictoryLeavesFallenMembersAtOneBloodWithOnlyKeptBuffs) {
  People& fallen = member(1, 0);
  member(39, 10);
  Buff kept = BuffList::getBuffById(1);
  kept.keptAfterBattle = true;
  Buff dropped = BuffList::getBuffById(2);
  dropped.keptAfterBattle = false;
  fallen.buffs = {kept, dropped};
  fallen.stunFrames = 5;
  monster().blood = 0;
  start();
  // Buffs and blood are set again after start(), so the victory meets exactly this state whatever
  // start() did to it. Only the buff marked keptAfterBattle may remain.
  fallen.buffs = {kept, dropped};
  fallen.blood = 0;
  state.update();
  EXPECT_EQ(view.wins, 1);
  EXPECT_EQ(fallen.blood, 1);
  EXPECT_EQ(fallen.buffs.size(), 1u);
  EXPECT_EQ(fallen.stunFrames, 0);
  EXPECT_EQ(peoples[1]->blood, 100) << "the first kind-39 member is healed";
}

TEST_F(BattleStateTest, TheEndOfABattleDisablesTheAutoSkillSwitch) {
  member(1);
  monster().blood = 0;
  start();
  EXPECT_FALSE(view.autoSkillToggleDisabled);
  // The switch is disabled by the update that finds the monster dead, not by start().
  state.update();
  EXPECT_EQ(view.wins, 1);
  EXPECT_TRUE(view.autoSkillToggleDisabled);
}

// The monster's figure stands at its position + (50, -200), scattered by an x roll and then a y
// roll; a change of nothing shows nothing and draws nothing, so the later rolls keep their order.
TEST_F(BattleStateTest, TheMonstersFigureIsScatteredByTwoRollsDrawnOnlyForAChange) {
  member(1);
  Monster& m = monster();
  m.battlePos = engine::Vec2(300, 900);
  start();
  struct Case {
    float change;
    std::deque<int> rolls;
    engine::Vec2 at;
  };
  // The x roll is shifted by -100 and the y roll by -50: rolls 150 and 70 move the figure by 50
  // and 20, rolls 0 and 99 by -100 and 49.
  const Case cases[] = {
      {-30, {150, 70}, {300 + 50 + 50, 900 - 200 + 20}},
      {40, {0, 99}, {300 + 50 - 100, 900 - 200 + 49}},
  };
  for (const Case& c : cases) {
    view.monsterFigurePositions.clear();
    rolls = c.rolls;
    state.updateBlood(m, c.change);
    ASSERT_EQ(view.monsterFigurePositions.size(), 1u) << c.change;
    EXPECT_EQ(view.monsterFigurePositions[0], c.at) << c.change;
    EXPECT_TRUE(rolls.empty()) << c.change;
  }
  view.monsterFigures.clear();
  // This roll must still be in the queue afterwards, because drawing one for a zero change would
  // shift the results of later draws.
  rolls = {5};
  state.updateBlood(m, 0);
  EXPECT_TRUE(view.monsterFigures.empty());
  EXPECT_EQ(rolls.size(), 1u);
}

TEST_F(BattleStateTest, ASkillsNameRisesOnlyWhenThePackHoldsItsPicture) {
  People& p = member(1);
  monster();
  start();
  Skill skill = p.mainSkill;
  skill.id = 77;
  const std::string picture = "qzr_donghua/new_combat/skill_id_toast/skill_name_toast_77.png";
  for (bool held : {true, false}) {
    state.toastQueue.clear();
    view.missingPictures.clear();
    if (!held) view.missingPictures.insert(picture);
    // The skill is run in both passes; a picture the view lacks costs only the name, and the call
    // still has to go through.
    state.skill_pp(p, {&p}, skill);
    const bool queued = std::any_of(state.toastQueue.begin(), state.toastQueue.end(),
                                    [&](const auto& t) { return t.picture == picture; });
    EXPECT_EQ(queued, held);
  }
}

TEST_F(BattleStateTest, TargetCodesPickByBloodRatioAndRow) {
  People& a = member(1, 100);
  People& b = member(2, 50);
  People& c = member(3, 50);
  People& d = member(4, 100);
  monster();
  start();
  // Members b and c share the lowest ratio. Code 4 takes the first of them without a draw, and
  // code 19 takes the two lowest.
  EXPECT_EQ(state.getPeopleTarget(4, nullptr), (std::vector<People*>{&b}));
  EXPECT_EQ(state.getPeopleTarget(19, nullptr), (std::vector<People*>{&b, &c}));
  EXPECT_EQ(state.getPeopleTarget(9, nullptr), (std::vector<People*>{&a, &b, &c}));
  EXPECT_EQ(state.getPeopleTarget(14, &d), (std::vector<People*>{&a}));
  EXPECT_EQ(state.getPeopleTarget(16, &b), (std::vector<People*>{&b, &a, &c}));
  b.blood = 100;
  c.blood = 100;
  // Now all ratios are equal, and only then does code 4 draw: roll 3 picks the fourth member. Code
  // 19 still goes by order and returns the first two.
  rolls = {3};
  EXPECT_EQ(state.getPeopleTarget(4, nullptr), (std::vector<People*>{&d})) << "equal ratios pick at random";
  EXPECT_EQ(state.getPeopleTarget(19, nullptr), (std::vector<People*>{&a, &b}));
  a.blood = b.blood = c.blood = d.blood = 0;
  EXPECT_TRUE(state.getPeopleTarget(1, nullptr).empty());
}

TEST_F(BattleStateTest, BuffsRollReplaceAndRespectImmunity) {
  People& p = member(1);
  monster();
  start();
  Buff stun = BuffList::getBuffById(702);
  stun.targetKind = 13;
  stun.chance = 100;
  stun.frameCount = 30;
  state.addBuff(stun, nullptr, &p);
  // The second stun is shorter than the first and still replaces it: one buff remains and the
  // frames drop from 30 to 12, so neither the longer time nor the sum is kept.
  stun.frameCount = 12;
  state.addBuff(stun, nullptr, &p);
  EXPECT_EQ(p.buffs.size(), 1u);
  EXPECT_EQ(p.stunFrames, 12);
  Buff immune = BuffList::getBuffById(701);
  immune.targetKind = 13;
  immune.chance = 100;
  state.addBuff(immune, nullptr, &p);
  Buff blocked = BuffList::getBuffById(103);
  blocked.targetKind = 13;
  blocked.chance = 100;
  state.addBuff(blocked, nullptr, &p);
  EXPECT_FALSE(BattleState::buffHaveJudgment(p, 103));
  // The blocked buff is not added to the member, yet a picture is still queued for it.
  EXPECT_EQ(state.toastQueue.back().picture, "qzr_donghua/new_combat/buff_id/buff_id_103.png");
  Buff unlikely = BuffList::getBuffById(104);
  unlikely.targetKind = 13;
  unlikely.chance = 30;
  // A buff lands only if the roll does not exceed its chance, and 31 is above 30.
  rolls = {30};  // a roll of 31
  state.addBuff(unlikely, nullptr, &p);
  EXPECT_FALSE(BattleState::buffHaveJudgment(p, 104));
}

TEST_F(BattleStateTest, QueuedPicturesRiseOneAtATimeEverySeventeenFramesAlsoWhilePaused) {
  People& p = member(1);
  member(2);
  monster();
  start();
  // The pause stops the fight but not the picture queue, which counts its own frames.
  state.battlePaused = true;
  Buff b = BuffList::getBuffById(318);
  b.targetKind = 13;
  b.chance = 100;
  state.addBuff(b, nullptr, &p);
  state.addBuff(BuffList::getBuffById(511), &p, &p);
  // Each picture waits a full 17 frames, the first one included, so they rise in frames 17 and 34.
  // The number in a picture's name is not the buff's id: 318 shows 203 and 511 shows 403.
  frames(16);
  EXPECT_TRUE(view.released.empty());
  frames(1);
  EXPECT_EQ(view.released, (std::vector<std::string>{"qzr_donghua/new_combat/buff_id/buff_id_203.png"}));
  frames(16);
  EXPECT_EQ(view.released.size(), 1u);
  frames(1);
  EXPECT_EQ(view.released.back(), "qzr_donghua/new_combat/buff_id/buff_id_403.png");
  EXPECT_TRUE(state.toastQueue.empty());
}

TEST_F(BattleStateTest, MonsterTwentyNineSpeaksOnceAndOnlyWithSomeoneToSpeak) {
  struct Case {
    std::vector<int> kinds;
    bool speaks;
  };
  // The party's make-up decides, not its size: the pair 11 and 111 stays silent, while 11 with 2
  // speaks.
  const Case cases[] = {{{1}, false}, {{11, 111}, false}, {{11, 2}, true}};
  for (const Case& c : cases) {
    TearDown();
    SetUp();
    peoples.clear();
    monsters.clear();
    view.speeches.clear();
    for (int kind : c.kinds) member(kind);
    Monster& m = monster(29);
    m.attackTarget = 1;
    BattleState fresh{view};
    fresh.random = [] { return 99; };
    std::vector<People*> party;
    for (auto& p : peoples) party.push_back(p.get());
    fresh.initPeopleAndMonsterData({&m}, party);
    // The second blow meets the same party, so only the stored key keeps the speech from coming
    // twice. The timer is fired and the pause cleared in between to let that blow go ahead.
    for (int blow = 0; blow < 2; ++blow) {
      fresh.attack_m(m);
      view.fire("womenkuaipao");
      fresh.battlePaused = false;
    }
    EXPECT_EQ(view.speeches.size(), c.speaks ? 1u : 0u) << c.kinds.size();
    EXPECT_EQ(Store::select().getInt("womenkuaipaoba"), c.speaks ? 1 : 0);
  }
}

TEST_F(BattleStateTest, AFallenKindSeventeenBlessesEachLivingMemberOncePerLivingMember) {
  member(17, 0);
  People& a = member(1, 10);
  People& b = member(2, 10);
  member(3, 10);
  Monster& m = monster();
  m.speed = 100000;
  start();
  // One blessing is a fifth of the catalogue's maximum blood, rounded as in the damage rules. It
  // is computed for each member separately, since the kinds can differ in their maximum.
  const float gain = static_cast<float>(BattleState::sishewuru_buzuyiweiyi(state.catalogueMaxBlood(1) / 5));
  state.update();
  // Three members are alive, so there are three rounds, and each of the three gains three times
  // its own fifth, capped at 100. The fallen member does not count.
  EXPECT_EQ(view.toasts, (std::vector<std::string>(3, "skill_id_cifu")));
  EXPECT_EQ(a.blood, std::min(100, static_cast<int>(10 + 3 * gain)));
  EXPECT_EQ(b.blood, std::min(100, 10 + 3 * BattleState::sishewuru_buzuyiweiyi(state.catalogueMaxBlood(2) / 5)));
  state.update();
  EXPECT_EQ(view.toasts.size(), 3u) << "the label shown at the end of the frame ends the blessing";
}

TEST_F(BattleStateTest, PerActionBloodBuffsApplyAtEachActionOfTheHolder) {
  People& p = member(1, 100);
  monster().speed = 100000;
  Store::select().setBool("ZiDong_GongJi", true);
  start();
  Buff poison;
  poison.id = 4999;
  poison.inBattle = true;
  poison.explain.types = {BuffExplainType::Blood};
  // In this form the value takes a flat 50 blood at each action.
  poison.explain.bloodValue = -(1000000 + 50);
  poison.setConsumptionMode(BuffConsumptionMode::Actions, 1);
  p.buffs = {poison};
  p.gauge = 1;
  // With auto attack on and the gauge set full by hand, one update is one action. The buff
  // outlasts the first, 100 to 50, and takes effect again at the second, 50 to 0, after which it
  // is gone.
  state.update();
  EXPECT_EQ(p.blood, 50);
  EXPECT_EQ(p.buffs.size(), 1u);
  p.gauge = 1;
  state.update();
  EXPECT_EQ(p.blood, 0);
  EXPECT_TRUE(p.buffs.empty());
}

}  // namespace
