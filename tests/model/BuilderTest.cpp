/*
 * Checks the builders that script tables use to write events, conditions and whole scripts. Most
 * event builders return a list holding one event, ready to be one step of a script, while a few
 * return the bare event so it can be appended to a step. The tests build the expected object field
 * by field and compare it whole, which also catches a value landing in the wrong field. Later
 * tests cover the forms with a leading condition, the payload factories, and how a table answers a
 * request for one step or only the header. Some mistakes are caught at compile time by the static
 * assertions.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "model/BuffList.h"
#include "model/ScriptListBuilders.h"

namespace {

using SL = ScriptListBuilders;
using engine::Vec2;

// A bare number must never pass for a condition type, nor a condition type for a number.
static_assert(!std::is_convertible_v<int, EventConditionType>);
static_assert(!std::is_convertible_v<EventConditionType, int>);
static_assert(!std::is_convertible_v<int, EventType>);
static_assert(!std::is_convertible_v<EventType, int>);
// Pins the number behind the chained condition. It is the same 10 that the delay checks below keep
// from being written bare.
static_assert(static_cast<int>(EVENT_CONDITION_CHAINED) == 10);

// True when the two-argument call compiles for these types. This turns a call that must be
// rejected into something a static assertion can test, where writing the call itself would break
// the build.
template <class A, class B>
concept BattleCallable = requires(A a, B b) {
  SL::addEventBattle(a, b);
};
static_assert(BattleCallable<EventConditionType, int>);
// Two plain ints are refused, so a bare 10 in the place of the condition cannot slip through as a
// battle id.
static_assert(!BattleCallable<int, int>);

// The chained delay written with a bare 10 must not compile into a ten-second wait.
template <class A, class B>
concept DelayCallable = requires(A a, B b) {
  SL::addEventDelay(a, b);
};
static_assert(!DelayCallable<int, double>);
static_assert(!DelayCallable<int, float>);
// The accepted two-argument forms are a condition followed by seconds, or floating-point seconds
// followed by a whole step number. The type of the first argument alone decides which is meant.
static_assert(DelayCallable<EventConditionType, double>);
static_assert(DelayCallable<double, int>);
static_assert(DelayCallable<float, int>);

MyEvent plain(EventType type) {
  return MyEvent::creatWithInit(type);
}

// The outer list holds groups and the inner one conditions, so this is one group with a single
// chained condition. It is what a chained leading condition adds to an event.
EventConditionGroups chainedGroup() {
  EventCondition chained = EventCondition::creat();
  chained.conditionType = EventConditionType::Chained;
  return {{chained}};
}

// Pairs a builder's result with an event assembled by hand. The name is printed on failure, since
// many cases share one loop.
struct BuiltCase {
  const char* name;
  std::vector<MyEvent> built;
  MyEvent expected;
};

void expectBuilt(const std::vector<BuiltCase>& cases) {
  for (const BuiltCase& c : cases) {
    // Indexing below needs exactly one event. A failure here leaves this helper at once, so the
    // remaining cases of that call are not checked.
    ASSERT_EQ(c.built.size(), 1u) << c.name;
    EXPECT_EQ(c.built[0], c.expected) << c.name;
    // The expected events come from the same factory as the built ones, so a changed default would
    // be equal on both sides. These four checks compare the flags with fixed values instead.
    EXPECT_EQ(c.built[0].rollBackStep, -2) << c.name;
    EXPECT_TRUE(c.built[0].goOn) << c.name;
    EXPECT_FALSE(c.built[0].endsScript) << c.name;
    EXPECT_FALSE(c.built[0].commitState) << c.name;
  }
}

// Passes the numbers in the factory's own order, which is the reverse of how they are stored:
// page("s2", 2, 1) ends up with value1 1 and value2 2.
MyEventSpecialTipsItem page(const char* key, int a, int b) {
  return MyEventSpecialTipsItem::create(key, a, b);
}

TEST(MyEvent, CreatWithInitLeavesEverythingEmptyButTheFlags) {
  MyEvent event = MyEvent::creatWithInit(EventType::Transfer);
  EXPECT_EQ(event.eventType, EventType::Transfer);
  EXPECT_EQ(event.rollBackStep, -2);
  EXPECT_TRUE(event.goOn);
  EXPECT_FALSE(event.endsScript);
  EXPECT_FALSE(event.commitState);
  // A default-constructed event that only gets its type must equal the factory's result, so the
  // factory may not fill anything beyond that.
  MyEvent blank;
  blank.eventType = EventType::Transfer;
  EXPECT_EQ(event, blank);
  EXPECT_TRUE(event.conditionGroups.empty());
  EXPECT_EQ(event.delaySeconds, 0);
  EXPECT_EQ(event.param1 + event.param2 + event.param3 + event.param4, 0);
  // An untouched event keeps zeros here, unlike MyEventOpenFog::create, which starts its positions
  // at -1, -1.
  EXPECT_EQ(event.openFog.from, Vec2(0, 0));
}

TEST(MyEvent, LeadingConditionAddsAGroupOnlyForChainedAndButton) {
  struct Case {
    EventConditionType condition;
    bool group;
    const char* button;
  };
  // Only two condition types turn into a group. The others are accepted and leave no trace in the
  // event, so a caller cannot gate an event by passing StepOn here.
  const Case cases[] = {
      {EventConditionType::Chained, true, ""},
      {EventConditionType::AdjacentButton, true, "map/event/event_condition_button_watch.png"},
      {EventConditionType::StepOn, false, ""},
      {EventConditionType::None, false, ""},
      {EventConditionType::Switch, false, ""},
  };
  for (const Case& c : cases) {
    MyEvent event = MyEvent::creatWithInit(c.condition, EventType::Battle);
    EXPECT_EQ(event.eventType, EventType::Battle);
    if (!c.group) {
      EXPECT_EQ(event, plain(EventType::Battle)) << static_cast<int>(c.condition);
      continue;
    }
    ASSERT_EQ(event.conditionGroups.size(), 1u);
    ASSERT_EQ(event.conditionGroups[0].size(), 1u);
    const EventCondition& added = event.conditionGroups[0][0];
    EXPECT_EQ(added.conditionType, c.condition);
    EXPECT_EQ(added.buttonImage, c.button);
    // The condition starts with fallback step -1, while the event's own rollBackStep starts at -2.
    // The two defaults are easy to mix up.
    EXPECT_EQ(added.fallbackStep, -1);
  }
  // The table holds C strings, so the contents are compared and not the pointers. Index 2 is the
  // watch picture, the one a leading button condition receives.
  EXPECT_STREQ(EVENT_CONDITION_BUTTONS[2], MyEvent::creatWithInit(EventConditionType::AdjacentButton, EventType::Speak)
                                               .conditionGroups[0][0]
                                               .buttonImage.c_str());
}

TEST(Builders, SceneEventsMapTheirArguments) {
  std::vector<BuiltCase> cases;
  {
    MyEvent e = plain(EventType::Action);
    e.actions = {MyEventAction::creatWithInit(5, false, ""), MyEventAction::creatWithInit(6, true, "lead", true)};
    cases.push_back({"action", SL::addEventAction(e.actions), e});
  }
  {
    MyEvent e = plain(EventType::ReplaceImg);
    e.replaceImg = MyEventReplaceImg::createWithInit({3, 4}, 6, 8);
    cases.push_back({"replace", SL::addEventReplacImg(e.replaceImg), e});
  }
  {
    MyEvent e = plain(EventType::Transfer);
    // The direction is 1 when the caller leaves it out, so keeping another facing takes an
    // explicit argument such as the 5 below.
    e.transfer = {"map2", {7, 9}, 1};
    cases.push_back({"transfer faces 1", SL::addEventeventTransfer("map2", {7, 9}), e});
    e.transfer.direction = 5;
    cases.push_back({"transfer keeps facing", SL::addEventeventTransfer("map2", {7, 9}, 5), e});
  }
  {
    MyEvent e = plain(EventType::UpdateTilesCanMove);
    e.updateTilesCanMove.tiles = {{-1, -1}};
    e.updateTilesCanMove.value = 3;
    // Naming Vec2 picks the overload for a single tile, which stores it as a list of one. The
    // position -1, -1 is passed on unchanged.
    cases.push_back({"tile", SL::addEventUpdateTilesCanMove(Vec2{-1, -1}, 3), e});
    e.updateTilesCanMove.tiles = {{1, 2}, {2, 2}};
    cases.push_back({"tiles", SL::addEventUpdateTilesCanMove(std::vector<Vec2>{{1, 2}, {2, 2}}, 3), e});
  }
  {
    MyEvent e = plain(EventType::RotatingSprite);
    // The arguments come as tile, angle and flag but are stored with the flag first. The 0.5 is
    // filled in by the builder and cannot be chosen by the caller.
    e.rotatingSprite = {false, 45.5f, 0.5f, {{4, 5}}};
    cases.push_back({"rotate", SL::addEventRotatingSprite({4, 5}, 45.5f, false), e});
  }
  {
    MyEvent e = plain(EventType::GridGame);
    e.gridGame = {{{1, 1}, {1, 2}}, "grid_a"};
    cases.push_back({"grid", SL::addEventGridGame({{1, 1}, {1, 2}}, "grid_a"), e});
  }
  {
    MyEvent e = plain(EventType::OpenFog);
    // Only the tile list comes from the caller; both positions are set to -1, -1 and not left at
    // the zeros of a blank event.
    e.openFog = {{{8, 8}}, {-1, -1}, {-1, -1}};
    cases.push_back({"fog", SL::addEventOpenFog({{8, 8}}), e});
  }
  {
    MyEvent e = plain(EventType::LensTransfer);
    // The second position passed below, 99, 99, appears nowhere in the expected event, so changing
    // it in a script has no effect. The middle of the three closing flags is false, although
    // MyEventLensTransfer::create starts it as true.
    e.lensTransfer = {{12, 30}, false, 1.5f, 2.0f, true, false, true};
    e.conditionGroups = chainedGroup();
    cases.push_back(
        {"lens", SL::addEventLenseventTransfer(EVENT_CONDITION_CHAINED, 1.5f, 2.0f, {12, 30}, {99, 99}), e});
  }
  {
    MyEventListTransfer list;
    list.items.push_back(MyEventListTransferItem::create("map4", {87, 8}, "map4_transfer_88_8", 4));
    MyEvent e = plain(EventType::ListTransfer);
    e.listTransfer = list;
    e.conditionGroups = chainedGroup();
    cases.push_back({"list transfer", SL::addEventListTransfer(EVENT_CONDITION_CHAINED, list), e});
  }
  cases.push_back({"home", SL::addEventGoHome(), plain(EventType::GoHome)});
  // The positions given to both darkroom builders are dropped: the expected events carry nothing
  // but their type.
  cases.push_back({"darkroom", SL::addEventStartDarkroom({3, 3}), plain(EventType::StartDarkroom)});
  cases.push_back({"darkroom ends", SL::addEventEndDarkroom({9, 1}), plain(EventType::EndDarkroom)});
  expectBuilt(cases);
}

TEST(Builders, TextEventsMapTheirArguments) {
  std::vector<BuiltCase> cases;
  {
    MyEvent e = plain(EventType::Prompt);
    e.prompt = {"pic.png", "key_1", true};
    cases.push_back({"prompt", SL::addEventPrompt("pic.png", "key_1", true), e});
  }
  {
    MyEvent e = plain(EventType::Speak);
    // The short form fills the speaker number and the picture together. The item factories below
    // fill one of them and leave the other at its default.
    e.speak.items = {{"line_1", 104, "face.png", true}};
    cases.push_back({"speak", SL::addEventSpeak("line_1", 104, "face.png", true), e});
    e.speak.items = {MyEventSpeakItem::createWithInit("a", 3, false),
                     MyEventSpeakItem::createWithInit("b", "p.png", true)};
    e.conditionGroups = chainedGroup();
    cases.push_back({"speak lines", SL::addEventSpeak(EVENT_CONDITION_CHAINED, e.speak.items), e});
  }
  {
    MyEvent e = plain(EventType::Story);
    e.story.pages = {page("s1", 1, 1), page("s2", 2, 1)};
    cases.push_back({"story", SL::addEventStory(e.story.pages), e});
  }
  {
    std::vector<MyEventSelectBoxItem> items = {MyEventSelectBoxItem::create("yes", 1),
                                               MyEventSelectBoxItem::create("no", -1)};
    MyEvent e = plain(EventType::SelectBox);
    // Without a third argument the value is -1, the same default as in MyEventSelectBox::create.
    e.selectBox = {"ask", items, -1};
    cases.push_back({"choice", SL::addEventSelectBox("ask", items), e});
    e.selectBox.value = 7;
    cases.push_back({"choice with discussion", SL::addEventSelectBox("ask", items, 7), e});
  }
  {
    MyEvent e = plain(EventType::SpecialTips);
    // The builder takes 2, 1 and the item stores 1, 2, because value1 receives the last argument.
    // The list form stores its pages as they were made.
    e.specialTips.items = {{"tip", 1, 2}};
    cases.push_back({"tips from text", SL::addEventSpecialTips("tip", 2, 1), e});
    e.specialTips.items = {page("x", 0, 5), page("y", 1, 1)};
    cases.push_back({"tips from list", SL::addEventSpecialTips(e.specialTips.items), e});
  }
  {
    MyEvent e = plain(EventType::SpecialTipsBG);
    e.specialTipsBG = {"bg.jpg", {{"tip", 1, 2}}};
    cases.push_back({"tips over picture", SL::addEventSpecialTipsBG("tip", 2, 1, "bg.jpg"), e});
    // The text form and a list of one page must give the same event, so both are compared with the
    // same expectation.
    cases.push_back({"tips over picture, list", SL::addEventSpecialTipsBG({page("tip", 2, 1)}, "bg.jpg"), e});
  }
  {
    MyEvent e = plain(EventType::SpecialTipsCSB);
    e.specialTipsCSB.file = "donghua/beiwanglu.csb";
    e.conditionGroups = chainedGroup();
    cases.push_back({"timeline", SL::addEventSpecialTipsCSB(EVENT_CONDITION_CHAINED, "donghua/beiwanglu.csb"), e});
  }
  {
    MyEvent e = plain(EventType::HuanJingSpecialTips);
    // Uses the payload of the ordinary tips. The single number goes to value1 and the text stays
    // empty, so the event type is what tells the two apart.
    e.specialTips.items = {{"", 6, 0}};
    cases.push_back({"illusion tips", SL::addEventHuanJingSpecialTips(6), e});
  }
  {
    MyEvent e = plain(EventType::ShowSpecialMessage);
    // Borrows the choice box payload and puts one default item in it, so code reading the items
    // finds one entry even though the caller gave none.
    e.selectBox = {"msg_key", {MyEventSelectBoxItem{}}, -1};
    cases.push_back({"message", SL::addEventShowSpecialMessage("msg_key"), e});
  }
  expectBuilt(cases);
}

TEST(Builders, PartyEventsMapTheirArguments) {
  std::vector<BuiltCase> cases;
  {
    MyEvent e = plain(EventType::Battle);
    e.battle = {301, 2, -1, 4};
    cases.push_back({"battle", SL::addEventBattle(301, 2, -1, 4), e});
    // The form that takes just an id sets the other three numbers to -1, not to 0.
    e.battle = {301, -1, -1, -1};
    e.conditionGroups = chainedGroup();
    cases.push_back({"battle by id", SL::addEventBattle(EVENT_CONDITION_CHAINED, 301), e});
  }
  {
    MyEvent e = plain(EventType::GetItems);
    // Plain loot keeps its number in param1, while loot with a prompt has its own payload and
    // leaves param1 alone.
    e.param1 = -1;
    cases.push_back({"loot", SL::addEventGetItems(-1), e});
  }
  {
    MyEvent e = plain(EventType::GetItemsAndPrompt);
    e.getItemsAndPrompt.groupId = 1500;
    cases.push_back({"loot with prompt", SL::addEventGetItemsAndPrompt(1500), e});
  }
  {
    MyEvent e = plain(EventType::AddBuff);
    // The event stores the whole buff record looked up at build time, not the id.
    e.addBuff.buffs = {BuffList::getBuffById(160)};
    cases.push_back({"buff", SL::addEventAddBuff(160), e});
  }
  {
    MyEvent e = plain(EventType::ProbabilityTrigger);
    // Seven arguments are spread over four places. The first number and the chances 30, 50 and 20
    // go to the trigger, 88 to the battle id, 1200 to param1, and 181 becomes a full buff record.
    // In the call, each chance follows the value it belongs to.
    e.probabilityTrigger = {2, 30, 50, 20};
    e.battle = {88, -1, -1, -1};
    e.param1 = 1200;
    e.addBuff.buffs = {BuffList::getBuffById(181)};
    cases.push_back({"container", SL::addEventProbabilityTrigger(2, 88, 30, 1200, 50, 181, 20), e});
  }
  {
    MyEvent e = plain(EventType::SetItems);
    e.tile = {14, 3};
    e.param1 = 77;
    cases.push_back({"set items", SL::addEventSetItems({14, 3}, 77), e});
  }
  {
    MyEvent e = plain(EventType::JoinTeam);
    e.joinTeam.people = {7};
    e.conditionGroups = chainedGroup();
    cases.push_back({"join", SL::addEventJoinTeam(EVENT_CONDITION_CHAINED, 7), e});
    // Joining for a while shares the joinTeam payload, so only the event type differs from a
    // lasting join.
    e.eventType = EventType::TempJoinTeam;
    cases.push_back({"join for a while", SL::addEventTempJoinTeam(EVENT_CONDITION_CHAINED, 7), e});
  }
  {
    MyEvent e = plain(EventType::LeaveTeam);
    e.leaveTeam.people = {12};
    e.conditionGroups = chainedGroup();
    cases.push_back({"leave", SL::addEventLeaveTeam(EVENT_CONDITION_CHAINED, 12), e});
  }
  cases.push_back({"dismiss", SL::addEventTempDismiss(), plain(EventType::TempDismiss)});
  cases.push_back({"rebuild", SL::addEventTeamRebuild(), plain(EventType::TeamRebuild)});
  cases.push_back({"backpack", SL::addEventRebuildBackpack(), plain(EventType::RebuildBackpack)});
  // The 42 is not kept anywhere in the event, unlike the number in the next case, which lands in
  // param1.
  cases.push_back({"blood choice", SL::addEventDixueSelectBox(42), plain(EventType::DixueSelectBox)});
  {
    MyEvent e = plain(EventType::DixueSelectBlood);
    e.param1 = 2;
    cases.push_back({"blood", SL::addEventDixueSelectBlood(2), e});
  }
  expectBuilt(cases);
}

TEST(Builders, FlowEventsMapTheirArguments) {
  std::vector<BuiltCase> cases;
  {
    MyEvent e = plain(EventType::Delay);
    e.delaySeconds = 0.5f;
    cases.push_back({"delay", SL::addEventDelay(0.5f), e});
    // Scripts count steps from 1 and the event stores them from 0, so step 10 becomes 9.
    e.delayStep = 9;
    cases.push_back({"delay to step 10", SL::addEventDelay(0.5f, 10), e});
    // Step 1 becomes 0, which is also the value of a delay without a step. The two events are
    // equal, so nothing reading them can tell them apart.
    e.delayStep = 0;
    cases.push_back({"delay to step 1 is the plain delay", SL::addEventDelay(0.5f, 1), e});
  }
  // Several event types carry just one string, kept as the only element of names.
  auto named = [](EventType type, const char* name) {
    MyEvent e = plain(type);
    e.names = {name};
    return e;
  };
  cases.push_back({"switch", SL::addEventSwitch("map2_switch_a"), named(EventType::Switch, "map2_switch_a")});
  cases.push_back(
      {"clear switch", SL::addEventRemoveSwitch("map2_switch_a"), named(EventType::RemoveSwitch, "map2_switch_a")});
  cases.push_back({"uncomplete", SL::addEventRemoveCompleted("3_4_12"), named(EventType::RemoveCompleted, "3_4_12")});
  cases.push_back({"five elements", SL::addEventwuxing("jin"), named(EventType::Wuxing, "jin")});
  cases.push_back({"steal", SL::addEventWuxingSteal("mu"), named(EventType::WuxingSteal, "mu")});
  {
    MyEvent e = plain(EventType::Continuity);
    e.continuity = {3, 8012, 5, true};
    cases.push_back({"continuity", SL::addEventContinuity(3, 8012, 5, true), e});
  }
  // Takes all four numbers, so a value that landed in a wrong parameter fails just like a missing
  // one.
  auto numbered = [](EventType type, int p1, int p2, int p3, int p4) {
    MyEvent e = plain(type);
    e.param1 = p1;
    e.param2 = p2;
    e.param3 = p3;
    e.param4 = p4;
    return e;
  };
  cases.push_back({"music", SL::addEventPlayMusic(4), numbered(EventType::PlayMusic, 4, 0, 0, 0)});
  // The three numbers begin at param2, and param1 stays 0. The box and lock event uses the same
  // layout.
  cases.push_back({"sliding blocks", SL::addEventHRD(1, 2, 3), numbered(EventType::HRD, 0, 1, 2, 3)});
  cases.push_back({"box and lock", SL::addEventHRDM(4, 5, 6), numbered(EventType::HRDM, 0, 4, 5, 6)});
  cases.push_back({"crowbar", SL::addEventNeedCrowbar(10, 20), numbered(EventType::NeedCrowbar, 0, 0, 10, 20)});
  cases.push_back({"random loot", SL::addEventGetRandomItems(7), numbered(EventType::GetRandomItems, 0, 7, 0, 0)});
  // The arguments are not stored in their order: 1, 2, 3, 4 become param3, param4, param2 and
  // param1. Code that reads this event must follow the stored places.
  cases.push_back(
      {"random door", SL::addEventOpenRandomDoor(1, 2, 3, 4), numbered(EventType::OpenRandomDoor, 4, 3, 1, 2)});
  cases.push_back({"random battle", SL::addEventRandomBattle(30), numbered(EventType::RandomBattle, 0, 0, 0, 30)});
  {
    // The container number goes to param2 and the last argument to param4. The first field of the
    // trigger stays 0, whereas the fixed container above uses it.
    MyEvent e = numbered(EventType::ProbabilityTriggerRandom, 0, 8, 0, 50);
    e.probabilityTrigger = {0, 10, 60, 30};
    cases.push_back({"random container", SL::addEventProbabilityTriggerRandom(8, 10, 60, 30, 50), e});
  }
  {
    MyEvent e = numbered(EventType::PAI, 0, 3, 10, 20);
    // The call passes no condition, yet the event gets the chained group. The builder adds it by
    // itself.
    e.conditionGroups = chainedGroup();
    cases.push_back({"cards always chained", SL::addEventPAI(3, 10, 20), e});
  }
  cases.push_back({"furnace", SL::addEventDanLu(), plain(EventType::DanLu)});
  expectBuilt(cases);
}

TEST(Builders, SingleEventBuildersReturnTheEventItself) {
  // These builders return one event and not a list. That lets a script append the event to a step
  // that already exists, as the copy test further down does.
  MyEvent lose = SL::addEventLoseItem(16, -1);
  EXPECT_EQ(lose.eventType, EventType::LoseItem);
  ASSERT_EQ(lose.props.size(), 1u);
  Prop item;
  item.id = 16;
  // The sign of the count survives the builder, so -1 arrives as -1.
  item.count = -1;
  EXPECT_EQ(lose.props[0], item);

  MyEvent rm = SL::addEventRmBuff(807);
  EXPECT_EQ(rm.eventType, EventType::RmBuff);
  // A single id is wrapped into a list, and the flag beside it starts as false.
  EXPECT_EQ(rm.rmBuff, (MyEventRmBuff{{807}, false}));

  MyEvent bwl = SL::addEventUpdateBwl("bwl_3", true, false);
  EXPECT_EQ(bwl.eventType, EventType::UpdateBwl);
  EXPECT_EQ(bwl.updateBwl, (MyEventUpdateBwl{"bwl_3", {}, true, false}));
}

// Every form with a leading condition builds the plain form's event; only 10 and 8 add a group.
TEST(Builders, ConditionedFormsDifferFromPlainOnlyByTheGroup) {
  using Cond = EventConditionType;
  // Holds both spellings of one call as plain function pointers, so each event is built anew when
  // the loop asks for it.
  struct Pair {
    const char* name;
    std::vector<MyEvent> (*plainForm)();
    std::vector<MyEvent> (*conditioned)(Cond);
  };
  // Static because a lambda that captures nothing, as conversion to a function pointer requires,
  // may still use a static local.
  static const std::vector<MyEventSelectBoxItem> items = {MyEventSelectBoxItem::create("o", 2)};
  const Pair pairs[] = {
      {"action", [] { return SL::addEventAction({MyEventAction::creatWithInit(1, false, "lead")}); },
       [](Cond c) { return SL::addEventAction(c, {MyEventAction::creatWithInit(1, false, "lead")}); }},
      {"prompt", [] { return SL::addEventPrompt("", "k", false); },
       [](Cond c) { return SL::addEventPrompt(c, "", "k", false); }},
      {"battle", [] { return SL::addEventBattle(5, 1, 2, 3); },
       [](Cond c) { return SL::addEventBattle(c, 5, 1, 2, 3); }},
      {"loot", [] { return SL::addEventGetItems(9); }, [](Cond c) { return SL::addEventGetItems(c, 9); }},
      {"replace", [] { return SL::addEventReplacImg(MyEventReplaceImg::createWithInit(1, 2, 3, 4)); },
       [](Cond c) { return SL::addEventReplacImg(c, MyEventReplaceImg::createWithInit(1, 2, 3, 4)); }},
      {"transfer",
       [] {
         return SL::addEventeventTransfer("home", {1, 2});
       },
       [](Cond c) {
         return SL::addEventeventTransfer(c, "home", {1, 2});
       }},
      {"transfer facing",
       [] {
         return SL::addEventeventTransfer("map3", {1, 2}, 3);
       },
       [](Cond c) {
         return SL::addEventeventTransfer(c, "map3", {1, 2}, 3);
       }},
      {"tile",
       [] {
         return SL::addEventUpdateTilesCanMove(Vec2{2, 2}, 0);
       },
       [](Cond c) {
         return SL::addEventUpdateTilesCanMove(c, Vec2{2, 2}, 0);
       }},
      {"tiles",
       [] {
         return SL::addEventUpdateTilesCanMove(std::vector<Vec2>{{2, 2}}, 1);
       },
       [](Cond c) {
         return SL::addEventUpdateTilesCanMove(c, std::vector<Vec2>{{2, 2}}, 1);
       }},
      {"speak", [] { return SL::addEventSpeak("t", 1, "", false); },
       [](Cond c) { return SL::addEventSpeak(c, "t", 1, "", false); }},
      {"buff", [] { return SL::addEventAddBuff(170); }, [](Cond c) { return SL::addEventAddBuff(c, 170); }},
      {"delay", [] { return SL::addEventDelay(0.01f); }, [](Cond c) { return SL::addEventDelay(c, 0.01f); }},
      {"story", [] { return SL::addEventStory({page("s", 1, 1)}); },
       [](Cond c) { return SL::addEventStory(c, {page("s", 1, 1)}); }},
      {"switch", [] { return SL::addEventSwitch("sw"); }, [](Cond c) { return SL::addEventSwitch(c, "sw"); }},
      {"choice", [] { return SL::addEventSelectBox("q", items); },
       [](Cond c) { return SL::addEventSelectBox(c, "q", items); }},
      {"choice with discussion", [] { return SL::addEventSelectBox("q", items, 3); },
       [](Cond c) { return SL::addEventSelectBox(c, "q", items, 3); }},
      {"tips", [] { return SL::addEventSpecialTips({page("t", 1, 1)}); },
       [](Cond c) { return SL::addEventSpecialTips(c, {page("t", 1, 1)}); }},
      {"tips text", [] { return SL::addEventSpecialTips("t", 1, 2); },
       [](Cond c) { return SL::addEventSpecialTips(c, "t", 1, 2); }},
      {"loot prompt", [] { return SL::addEventGetItemsAndPrompt(3); },
       [](Cond c) { return SL::addEventGetItemsAndPrompt(c, 3); }},
      {"container", [] { return SL::addEventProbabilityTrigger(0, 0, 0, 0, 0, 181, 100); },
       [](Cond c) { return SL::addEventProbabilityTrigger(c, 0, 0, 0, 0, 0, 181, 100); }},
      {"tips bg", [] { return SL::addEventSpecialTipsBG({page("t", 1, 1)}, "bg"); },
       [](Cond c) { return SL::addEventSpecialTipsBG(c, {page("t", 1, 1)}, "bg"); }},
      {"tips bg text", [] { return SL::addEventSpecialTipsBG("t", 1, 1, "bg"); },
       [](Cond c) { return SL::addEventSpecialTipsBG(c, "t", 1, 1, "bg"); }},
      {"home", [] { return SL::addEventGoHome(); }, [](Cond c) { return SL::addEventGoHome(c); }},
      {"continuity", [] { return SL::addEventContinuity(1, 2, 3, false); },
       [](Cond c) { return SL::addEventContinuity(c, 1, 2, 3, false); }},
      {"join for a while", [] { return SL::addEventTempJoinTeam(4); },
       [](Cond c) { return SL::addEventTempJoinTeam(c, 4); }},
  };
  for (const Pair& p : pairs) {
    MyEvent expected = p.plainForm().at(0);
    // StepOn and None must vanish without a trace, so both results equal the plain event.
    EXPECT_EQ(p.conditioned(Cond::StepOn).at(0), expected) << p.name;
    EXPECT_EQ(p.conditioned(Cond::None).at(0), expected) << p.name;
    // Set only after the two comparisons above, which need the expected event without a group.
    expected.conditionGroups = chainedGroup();
    EXPECT_EQ(p.conditioned(EVENT_CONDITION_CHAINED).at(0), expected) << p.name;
    // For the button form only the group and its picture are compared, not the remaining fields.
    MyEvent button = p.conditioned(Cond::AdjacentButton).at(0);
    ASSERT_EQ(button.conditionGroups.size(), 1u) << p.name;
    EXPECT_EQ(button.conditionGroups[0].at(0).buttonImage, EVENT_CONDITION_BUTTONS[2]) << p.name;
  }
}

TEST(Builders, InScriptWrapsACopy) {
  // The event gets its condition before it is wrapped. The wrapper must pass on that group and
  // everything else unchanged.
  MyEvent cooking = MyEvent::creatWithInit(EventConditionType::Chained, EventType::Cooking);
  std::vector<MyEvent> wrapped = SL::addEventInScript(cooking);
  ASSERT_EQ(wrapped.size(), 1u);
  EXPECT_EQ(wrapped[0], cooking);
}

TEST(PayloadFactories, FillTheirDefaults) {
  // Shows the reversed storage directly: the call ends in 0, 5 and the item holds 5 in value1 and
  // 0 in value2.
  MyEventSpecialTipsItem item = MyEventSpecialTipsItem::create("", 0, 5);
  EXPECT_EQ(item.value1, 5);
  EXPECT_EQ(item.value2, 0);

  EXPECT_EQ(MyEventReplaceImg::createWithInit(6, 8), (MyEventReplaceImg{{-1, -1}, false, 6, 8, false, 0, 0, {}}));
  // Four numbers turn on the flag in the middle and fill the second pair. With two numbers the
  // flag is off and that pair stays 0.
  EXPECT_EQ(MyEventReplaceImg::createWithInit(1, 2, 3, 4), (MyEventReplaceImg{{-1, -1}, false, 1, 2, true, 3, 4, {}}));
  EXPECT_EQ(MyEventReplaceImg::createWithInit(Vec2{5, 6}, 1, 2),
            (MyEventReplaceImg{{5, 6}, false, 1, 2, false, 0, 0, {}}));
  // With a list of tiles the single position stays at -1, -1, so a reader has to look at both
  // fields to find the target.
  EXPECT_EQ(MyEventReplaceImg::createWithInit(std::vector<Vec2>{{5, 6}, {7, 8}}, 1, 2),
            (MyEventReplaceImg{{-1, -1}, false, 1, 2, false, 0, 0, {{5, 6}, {7, 8}}}));

  EXPECT_EQ(MyEventLensTransfer::create(), (MyEventLensTransfer{{-1, -1}, false, 0, 0, true, true, true}));
  EXPECT_EQ(MyEventRotatingSprite::create(), (MyEventRotatingSprite{true, 90.0f, 0.5f, {}}));
  EXPECT_EQ(MyEventOpenFog::create(), (MyEventOpenFog{{}, {-1, -1}, {-1, -1}}));
  EXPECT_EQ(MyEventSelectBox::create("t", {}).value, -1);
  EXPECT_EQ(MyEventSpeakItem::createWithInit("k", 3, true), (MyEventSpeakItem{"k", 3, "", true}));
  // A speaker given by picture gets the number -1, while one given by number has no picture.
  EXPECT_EQ(MyEventSpeakItem::createWithInit("k", "face.png", false), (MyEventSpeakItem{"k", -1, "face.png", false}));

  MyEventAction action = MyEventAction::creatWithInit(41, true, "d_sprite_66_66");
  EXPECT_EQ(action.actionId, 41);
  EXPECT_TRUE(action.removeWhenDone);
  EXPECT_EQ(action.spriteName, "d_sprite_66_66");
  // The remaining fields hold the defaults a script may rely on. Tile and target start from
  // different values, -1, -1 and -100, -100, so a test for an unset position must use the right
  // one.
  EXPECT_EQ(action.actionParam, 0);
  EXPECT_EQ(action.action, nullptr);
  EXPECT_EQ(action.secondName, "");
  EXPECT_EQ(action.tile, Vec2(-1, -1));
  EXPECT_EQ(action.target, Vec2(-100, -100));
  EXPECT_FALSE(action.updateDecoration);
  EXPECT_EQ(action.decorationState, -1);
  EXPECT_FALSE(action.actionFlag);
  // The optional fourth argument only turns this flag on; left out, it is false as checked above.
  EXPECT_TRUE(MyEventAction::creatWithInit(41, true, "", true).updateDecoration);
}

TEST(ConditionBuilders, FillOnlyTheirKind) {
  // Starts from an empty condition with just the type set, so every field a builder fills must be
  // named in its case.
  auto of = [](EventConditionType type) {
    EventCondition c = EventCondition::creat();
    c.conditionType = type;
    return c;
  };
  // The wanted number and its sense share one field: a positive count asks for the item, a negated
  // one for having fewer.
  Prop torch;
  torch.id = 16;
  torch.count = 1;
  Prop noTorch = torch;
  noTorch.count = -1;

  struct Case {
    const char* name;
    EventCondition built;
    EventCondition expected;
  };
  std::vector<Case> cases;
  cases.push_back({"adjacent", SL::addEventConditionAdjacent(), of(EventConditionType::Adjacent)});
  cases.push_back({"step on", SL::addEventConditionStepOn(), of(EventConditionType::StepOn)});
  {
    EventCondition e = of(EventConditionType::CarryItem);
    e.propGroups = {{torch}};
    cases.push_back({"carry", SL::addEventConditionCarryItem(torch), e});
    // Passing true is the same as leaving the argument out, hence the shared expectation.
    cases.push_back({"carry at least", SL::addEventConditionCarryItem(torch, true), e});
    e.propGroups = {{noTorch}};
    cases.push_back({"carry fewer", SL::addEventConditionCarryItem(torch, false), e});
  }
  {
    EventCondition e = of(EventConditionType::Person);
    e.peopleGroups = {{105}};
    cases.push_back({"person", SL::addEventConditionPerson(105), e});
  }
  {
    EventCondition e = of(EventConditionType::AdjacentButton);
    e.buttonImage = EVENT_CONDITION_BUTTONS[1];
    cases.push_back({"button", SL::addEventConditionAdjacentButton(EVENT_CONDITION_BUTTONS[1]), e});
  }
  {
    EventCondition e = of(EventConditionType::OtherEventNotFinished);
    e.unfinishedGroups = {{"map2_script_5_34_5017_complete"}};
    cases.push_back({"not finished", SL::addEventConditionOtherEventNotFinished("map2_script_5_34_5017_complete"), e});
  }
  {
    EventCondition e = of(EventConditionType::PropGone);
    e.flag = true;
    cases.push_back({"prop gone", SL::addEventConditionPropGone(true), e});
  }
  {
    EventCondition e = of(EventConditionType::Rotation);
    e.rotationTiles = {{3, 3}};
    e.angle = 90;
    cases.push_back({"rotation 90", SL::addEventConditionRotatin({{3, 3}}, 90.0f), e});
    // The angle is cut towards zero, not rounded: 89.9 becomes 89, where rounding would give 90.
    // The negative cases rule out flooring, which would turn -89.9 into -90 and -0.5 into -1.
    e.angle = 89;
    cases.push_back({"rotation 89.9", SL::addEventConditionRotatin({{3, 3}}, 89.9f), e});
    e.angle = -89;
    cases.push_back({"rotation -89.9", SL::addEventConditionRotatin({{3, 3}}, -89.9f), e});
    e.angle = 0;
    cases.push_back({"rotation -0.5", SL::addEventConditionRotatin({{3, 3}}, -0.5f), e});
  }
  {
    EventCondition e = of(EventConditionType::Switch);
    // The wanted state is told by which list holds the name. The first list is emptied before the
    // second is filled, since a condition names its switch in just one of them.
    e.switchesSet = {"sw"};
    cases.push_back({"switch set", SL::addEventConditionSwitch("sw", true), e});
    e.switchesSet.clear();
    e.switchesUnset = {"sw"};
    cases.push_back({"switch clear", SL::addEventConditionSwitch("sw", false), e});
  }
  {
    EventCondition e = of(EventConditionType::CanMove);
    // The number is stored as a position in the list: 3 gives three empty groups followed by one
    // that holds the tile -1, -1.
    e.tileGroups = {{}, {}, {}, {{-1, -1}}};
    cases.push_back({"can move 3", SL::addEventConditionCanMove(3), e});
    e.tileGroups = {{{-1, -1}}};
    cases.push_back({"can move 0", SL::addEventConditionCanMove(0), e});
    // Values below 0 are treated as 0, so they also give a single group and never a list without
    // one.
    cases.push_back({"can move -2", SL::addEventConditionCanMove(-2), e});
  }
  {
    EventCondition e = of(EventConditionType::HasPerson);
    e.keyName = "RW_5_DeDao";
    cases.push_back({"has person", SL::addEventConditionHasPerson("RW_5_DeDao"), e});
  }
  {
    EventCondition e = of(EventConditionType::SculptureRotation);
    e.sculptureAngles = {{10, 11, 180}, {12, 11, 270}};
    cases.push_back({"sculptures", SL::addEventSculptureConditionRotatin({{10, 11, 180}, {12, 11, 270}}), e});
  }
  {
    EventCondition e = of(EventConditionType::DarkDoor);
    // Uses the same field as the previous kind but stores a real tile in the first group, so the
    // field can only be read together with the condition type.
    e.tileGroups = {{{40, 2}}};
    cases.push_back({"dark door", SL::addEventConditionDarkDoor({40, 2}), e});
  }
  for (const Case& c : cases) {
    EXPECT_EQ(c.built, c.expected) << c.name;
    EXPECT_EQ(c.built.fallbackStep, -1) << c.name;
  }

  // Index 2 is the first carry case, so moving the entries above changes what gets wrapped here. A
  // condition with a filled payload shows that wrapping keeps it.
  EventConditionGroup group = SL::addEventConditionInVector(cases[2].built);
  ASSERT_EQ(group.size(), 1u);
  EXPECT_EQ(group[0], cases[2].built);
}

TEST(ConditionBuilders, CarryItemNegatesItsOwnCopy) {
  Prop torch;
  torch.id = 16;
  torch.count = 2;
  // The count is negated to ask for fewer than 2. The caller's item must stay at 2, because a
  // table may use the same Prop again in its next condition.
  EventCondition c = SL::addEventConditionCarryItem(torch, false);
  EXPECT_EQ(c.propGroups[0][0].count, -2);
  EXPECT_EQ(torch.count, 2);
}

TEST(ConditionBuilders, ButtonPicturesInOrder) {
  // Scripts pick the pictures by index, so the order is part of the contract. Inserting one in the
  // middle would silently change the button of existing events.
  const char* expected[] = {
      "map/event/event_condition_button_breaking.png", "map/event/event_condition_button_search.png",
      "map/event/event_condition_button_watch.png",    "map/event/event_condition_button_excavate.png",
      "map/event/event_condition_button_kick.png",     "map/event/event_condition_button_talk.png",
  };
  ASSERT_EQ(EVENT_CONDITION_BUTTONS.size(), 6u);
  for (int i = 0; i < 6; ++i) EXPECT_STREQ(EVENT_CONDITION_BUTTONS[i], expected[i]) << i;
}

TEST(Script, CreateWithInitFillsTheHeaderOnly) {
  Script script = SL::createWithInit(12, 1, 1, {3, 4});
  Script expected;
  // The four arguments are, in order, the id, the repeat limit, the kind and the tile. The first
  // three are all ints, so swapping them would still compile.
  expected.id = 12;
  expected.repeatLimit = 1;
  expected.kind = 1;
  expected.tile = {3, 4};
  EXPECT_EQ(script, expected);
  // A script with a header counts as found even before it has a step or a trigger.
  EXPECT_FALSE(script.notFound);
  EXPECT_EQ(script.currentStep, 0);
  EXPECT_EQ(script.stepCount, 0);
  EXPECT_TRUE(script.steps.empty());
  EXPECT_TRUE(script.triggerGroups.empty());
}

TEST(Script, CopyKeepsItsEventsAfterTheOriginalIsGone) {
  Script copy;
  {
    Script original = SL::createWithInit(8000, 999, 1, {-1, -1});
    original.triggerGroups.push_back(SL::addEventConditionInVector(SL::addEventConditionStepOn()));
    original.steps.push_back(SL::addEventSpeak("line", 1, "", false));
    // Adds a second event to the step just created, so the copy has to carry two levels of lists.
    original.steps[0].push_back(SL::addEventLoseItem(16, 1));
    copy = original;
  }
  // Both sizes are asserted first because the lines below index into the lists.
  ASSERT_EQ(copy.steps.size(), 1u);
  ASSERT_EQ(copy.steps[0].size(), 2u);
  EXPECT_EQ(copy.steps[0][0].speak.items[0].text, "line");
  EXPECT_EQ(copy.steps[0][1].props[0].id, 16);
  EXPECT_EQ(copy.triggerGroups[0][0].conditionType, EventConditionType::StepOn);
}

// A template of three blocks numbered 0, 1 and 10, written the way the tables write theirs.
Script fixtureTemplet(int step, int id) {
  Script script = SL::createWithInit(id, 1, 1, {-1, -1});
  script.triggerGroups.push_back(SL::addEventConditionInVector(SL::addEventConditionStepOn()));
  // The condition is asked for every block, whichever step is wanted. It counts the block and is
  // true only for the requested number, so returning early after a match would leave stepCount too
  // small.
  if (countStepBlock(script, step, 0)) script.steps.push_back(SL::addEventDelay(0.5f));
  if (countStepBlock(script, step, 1)) script.steps.push_back(SL::addEventSwitch(EVENT_CONDITION_CHAINED, "sw"));
  if (countStepBlock(script, step, 10)) script.steps.push_back(SL::addEventGoHome());
  return script;
}

Script fixtureTable(int step, int id) {
  // Stands in for a whole table: one known id leads to its template, and any other id gives the
  // answer for an unknown script.
  return id == 7 ? fixtureTemplet(step, id) : scriptNotFound();
}

TEST(Script, ATableAnswersTheHeaderAndOnlyTheStepAskedFor) {
  // Step -1 matches no block, so the caller gets the triggers and the number of steps without any
  // events being built.
  Script header = fixtureTable(-1, 7);
  EXPECT_FALSE(header.notFound);
  EXPECT_TRUE(header.steps.empty());
  EXPECT_EQ(header.stepCount, 3);
  EXPECT_EQ(header.triggerGroups.size(), 1u);

  struct Case {
    int step;
    EventType type;
  };
  // Steps are asked for by their written number, not their position: 10 is the third block. The
  // answer holds only that step, so it is at index 0 each time.
  for (Case c : {Case{0, EventType::Delay}, Case{1, EventType::Switch}, Case{10, EventType::GoHome}}) {
    Script script = fixtureTable(c.step, 7);
    ASSERT_EQ(script.steps.size(), 1u) << c.step;
    EXPECT_EQ(script.steps[0].at(0).eventType, c.type) << c.step;
    EXPECT_EQ(script.stepCount, 3) << c.step;
  }
  // A number between the blocks and one past the last both give a script without steps.
  EXPECT_TRUE(fixtureTable(2, 7).steps.empty());
  EXPECT_TRUE(fixtureTable(11, 7).steps.empty());

  Script unknown = fixtureTable(0, 8);
  EXPECT_TRUE(unknown.notFound);
  // The answer for an unknown id equals a default script with only the flag set, so it carries no
  // header to read. Callers have to test notFound first.
  Script expected;
  expected.notFound = true;
  EXPECT_EQ(unknown, expected);
}

}  // namespace
