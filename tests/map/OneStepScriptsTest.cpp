/*
 * Runs single-step scripts through the map interpreter and checks what each event leaves behind:
 * the stored step, the party, the items and the lines the recording presenter collected. A test
 * puts one event into script 60, starts it with executeScript, then plays the part of the screen
 * by calling the interpreter's callback or running a presenter timer. The stored step tells the
 * outcome, 0 for a step still to be done and 1 for one that is finished. As a finished script
 * stays at 1, the step has to be set back to 0 before the same script can run again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/store/Store.h"
#include "tests/map/InterpreterFixture.h"

namespace {

using map_test::event;

// One script on (5, 6), above the lead, whose only step holds one event of each type. Each step
// ends as its event says: at once, or from the callback the event waits for, which the case runs.
// A step that ended and went on leaves the script at step 1 and the map handed back.
class OneStepScriptsTest : public map_test::InterpreterTest {
 protected:
  void SetUp() override {
    InterpreterTest::SetUp();
    // With no hook on it, a hand back only leaves its line in the presenter, and the tests see the
    // map just as the step left it.
    presenter.onHandBack = nullptr;
    list(60, 5, 6);
    presenter.rotations[{5, 6}] = 0;
    presenter.decorationAt[{5, 6}] = 0;
    // The tile's decoration number is 0, so the list needs at least one entry for it to refer to.
    state.decorations.resize(1);
  }
};

// The event gets its data from fill before the script starts; finish then does what the player or
// a timer would do. A type that ends at once has an empty finish, so its step must already be over
// when executeScript returns.
struct Case {
  EventType type;
  std::function<void(MyEvent&)> fill;
  std::function<void(MapInterpreter&, map_test::RecordingPresenter&)> finish;
};

// Types that can end in different ways have several entries, for example SpecialTips with and
// without items, or PlayMusic with a number that waits for a timer and with two that don't. A new
// event type that waits for something needs its callback in finish, or the step stays at 0 here.
TEST_F(OneStepScriptsTest, EveryEventTypeEndsItsStep) {
  auto none = [](MyEvent&) {};
  auto atOnce = [](MapInterpreter&, map_test::RecordingPresenter&) {};
  const Case cases[] = {
      {EventType::Action, [](MyEvent& e) { e.actions = {MyEventAction::creatWithInit(5, false, "")}; },
       [](MapInterpreter& in, auto&) { in.eventActionCallBack(); }},
      {EventType::Prompt, none, [](MapInterpreter& in, auto&) { in.removeToast(true); }},
      {EventType::Battle, none, [](MapInterpreter& in, auto&) { in.showSpecialItemTips(4); }},
      {EventType::GetItems, none, [](MapInterpreter& in, auto&) { in.showSpecialItemTips(6); }},
      {static_cast<EventType>(5), none, atOnce},
      {EventType::ReplaceImg, none, atOnce},
      {EventType::Transfer,
       [](MyEvent& e) {
         e.transfer.mapName = "map1", e.transfer.tile = {2, 2};
       },
       atOnce},
      {EventType::UpdateTilesCanMove, none, atOnce},
      {EventType::Speak, [](MyEvent& e) { e.speak.items = {MyEventSpeakItem::createWithInit("line", 3, false)}; },
       [](MapInterpreter& in, auto&) { in.eventSpeakCallBack(true); }},
      {static_cast<EventType>(11), none, atOnce},
      {EventType::PeopleMove, none, atOnce},
      {EventType::LoseItem, none, atOnce},
      {EventType::AddBuff, none, atOnce},
      {EventType::Delay, [](MyEvent& e) { e.delaySeconds = 2; },
       [](MapInterpreter&, map_test::RecordingPresenter& p) {
         // The delay takes two timers in turn, and the step is over only after the second.
         p.runTimer("eventDelay");
         p.runTimer("eventDelayCallBack");
       }},
      {EventType::Story, none, [](MapInterpreter& in, auto&) { in.eventStoryCallBack(); }},
      {EventType::LensTransfer, none, [](MapInterpreter& in, auto&) { in.eventLensTransferCallBack3(); }},
      {EventType::RotatingSprite, none, [](MapInterpreter& in, auto&) { in.eventRotatingSpritesCallBack(); }},
      {EventType::GridGame,
       [](MyEvent& e) {
         e.gridGame.tiles = {{5, 6}, {1, 1}};
       },
       atOnce},
      {EventType::Switch, [](MyEvent& e) { e.names = {"map1_switch_test"}; }, atOnce},
      {EventType::GetItemsAndPrompt, none, [](MapInterpreter& in, auto&) { in.eventGetItemsAndPromptCallBack(true); }},
      {static_cast<EventType>(24), none, atOnce},
      {EventType::OpenFog, none, atOnce},
      {EventType::ListTransfer,
       [](MyEvent& e) {
         e.listTransfer.items = {MyEventListTransferItem::create("map1", {2, 2}, "rukou", 1)};
       },
       [](MapInterpreter& in, auto&) { in.eventListTransferCallBack(0); }},
      {EventType::ProbabilityTrigger, [](MyEvent& e) { e.probabilityTrigger.lootChance = 100; },
       [](MapInterpreter& in, map_test::RecordingPresenter& p) {
         // A loot chance of 100 makes the find certain, so after the timer the item panel is still
         // open and has to be closed too. The next entry sets no chance, and there the timer alone
         // ends the step.
         p.runTimer("1");
         in.showSpecialItemTips(6);
       }},
      {EventType::ProbabilityTrigger, none, [](MapInterpreter&, map_test::RecordingPresenter& p) { p.runTimer("1"); }},
      {EventType::SelectBox, [](MyEvent& e) { e.selectBox.items = {MyEventSelectBoxItem::create("yes", 1)}; },
       [](MapInterpreter& in, map_test::RecordingPresenter& p) { in.eventSelectBoxCallBack(p.choices.at(0).value); }},
      {EventType::SpecialTips, [](MyEvent& e) { e.specialTips.items = {MyEventSpecialTipsItem::create("tip", 1, 1)}; },
       [](MapInterpreter& in, auto&) { in.eventSpecialTipsActionCallBack(); }},
      {EventType::SpecialTips, none, atOnce},
      {EventType::SpecialTipsBG,
       [](MyEvent& e) { e.specialTipsBG.items = {MyEventSpecialTipsItem::create("page", 1, 1)}; },
       [](MapInterpreter& in, auto&) { in.eventSpecialTipsBgCallBack(); }},
      {EventType::SpecialTipsCSB, none, atOnce},
      {EventType::HuanJingSpecialTips, none, atOnce},
      {EventType::ShowSpecialMessage, none, atOnce},
      {EventType::UpdateBwl, none, atOnce},
      {EventType::DixueSelectBox, none,
       [](MapInterpreter& in, map_test::RecordingPresenter& p) {
         // The party's box always ends with the answer that stays.
         EXPECT_EQ(p.choices.back().value, -1);
         in.eventSelectBoxCallBack(1);
       }},
      {EventType::JoinTeam, [](MyEvent& e) { e.joinTeam.people = {3}; },
       [](MapInterpreter&, map_test::RecordingPresenter& p) { p.runTimer("eventJoinTeamCallBack"); }},
      {EventType::TempJoinTeam, [](MyEvent& e) { e.joinTeam.people = {202}; },
       [](MapInterpreter&, map_test::RecordingPresenter& p) { p.runTimer("eventJoinTeamCallBack"); }},
      {EventType::LeaveTeam, [](MyEvent& e) { e.leaveTeam.people = {202}; },
       [](MapInterpreter&, map_test::RecordingPresenter& p) { p.runTimer("eventJoinTeamCallBack"); }},
      {EventType::TempDismiss, none,
       [](MapInterpreter&, map_test::RecordingPresenter& p) { p.runTimer("eventJoinTeamCallBack"); }},
      {EventType::TeamRebuild, none,
       [](MapInterpreter&, map_test::RecordingPresenter& p) {
         // The callback may be unset, and calling an empty std::function would throw. If it was
         // needed but never set, the step check below fails instead.
         if (p.afterLastLine) p.afterLastLine();
       }},
      {EventType::HRD, [](MyEvent& e) { e.param4 = 1; }, [](MapInterpreter& in, auto&) { in.eventHRDCallBack(true); }},
      {EventType::HRDM, [](MyEvent& e) { e.param4 = 1; }, [](MapInterpreter& in, auto&) { in.eventHRDCallBack(true); }},
      {EventType::PAI, [](MyEvent& e) { e.param3 = 1, e.param4 = 9; },
       [](MapInterpreter& in, auto&) { in.eventPAICallBack(false); }},
      {EventType::Wuxing, none, atOnce},
      {EventType::WuxingSteal, none, atOnce},
      {EventType::PlayMusic, [](MyEvent& e) { e.param1 = 3; },
       [](MapInterpreter&, map_test::RecordingPresenter& p) { p.runTimer("eventDelayPlayMusic3"); }},
      {EventType::PlayMusic, [](MyEvent& e) { e.param1 = 99; }, atOnce},
      {EventType::PlayMusic, [](MyEvent& e) { e.param1 = 7; }, atOnce},
      {EventType::Cooking, none, [](MapInterpreter& in, auto&) { in.removeToast(true); }},
      {EventType::RmBuff, none, atOnce},
      {EventType::Continuity, none, atOnce},
      {EventType::RemoveSwitch, [](MyEvent& e) { e.names = {"map1_switch_test"}; }, atOnce},
      {EventType::RemoveCompleted, [](MyEvent& e) { e.names = {"map1_script_1_1_1_complete"}; }, atOnce},
      {EventType::RebuildBackpack, none, atOnce},
      {EventType::StartDarkroom, none, atOnce},
      {EventType::EndDarkroom, none, atOnce},
      {EventType::SetItems, none, atOnce},
      {EventType::NeedCrowbar, [](MyEvent& e) { e.param3 = 1, e.param4 = 1; }, atOnce},
      {EventType::GetRandomItems, none, [](MapInterpreter& in, auto&) { in.showSpecialItemTips(6); }},
      {EventType::OpenRandomDoor, [](MyEvent& e) { e.param1 = 1, e.param2 = 1, e.param3 = 1; }, atOnce},
      {EventType::RandomBattle, none, [](MapInterpreter& in, auto&) { in.showSpecialItemTips(4); }},
  };
  for (const Case& c : cases) {
    // All cases share one script and one state. The case before left the step at 1 and may have
    // moved the lead, so both are put back first.
    mapStore().setInt("map1_script_5_6_60_step", 0);
    state.leadPoint = engine::Vec2(5, 5);
    state.battleEndsScript = true;
    MyEvent e = event(c.type);
    c.fill(e);
    table[60].steps[0] = {e};
    Script header = answer(-1, 60);
    // The tile and the script number together make the key 5_6_60 under which the step is stored,
    // so foundAt must match the tile used in that key.
    header.foundAt = engine::Vec2(5, 6);
    // Cleared for each case, since the count of hand backs below must cover this run alone.
    presenter.lines.clear();
    interpreter.executeScript(header);
    c.finish(interpreter, presenter);
    const int type = static_cast<int>(c.type);
    EXPECT_EQ(stepOf("5_6_60"), 1) << type;
    // Exactly one: none would leave the player without control, and two would mean that the step
    // had ended twice.
    EXPECT_EQ(std::count(presenter.lines.begin(), presenter.lines.end(), "hand back"), 1) << type;
    EXPECT_FALSE(presenter.paused) << type;
  }
}

// The furnace stays open over the map, so it can be used again: its step never ends by itself.
TEST_F(OneStepScriptsTest, TheFurnaceKeepsItsStepOpen) {
  mapStore().setInt("map1_script_5_6_60_step", 0);
  state.leadPoint = engine::Vec2(5, 5);
  table[60].steps[0] = {event(EventType::DanLu)};
  Script header = answer(-1, 60);
  header.foundAt = engine::Vec2(5, 6);
  presenter.lines.clear();
  // No callback follows, because using the furnace is not what ends the step. The panel is shown
  // once, the step stays at 0 and the map is not handed back.
  interpreter.executeScript(header);
  EXPECT_EQ(stepOf("5_6_60"), 0);
  EXPECT_EQ(std::count(presenter.lines.begin(), presenter.lines.end(), "furnace"), 1);
  EXPECT_EQ(std::count(presenter.lines.begin(), presenter.lines.end(), "hand back"), 0);
}

// Item changes are held in state.props while a script runs. Both ways of leaving the map must
// write them to WP_List before the scene changes, or the 6 of item 3 would be lost.
TEST_F(OneStepScriptsTest, LeavingTheMapKeepsWhatTheStepBuffered) {
  for (EventType type : {EventType::GoHome, EventType::Transfer}) {
    mapStore().setInt("map1_script_5_6_60_step", 0);
    MyEvent e = event(type);
    e.transfer.mapName = "map2";
    e.transfer.tile = {3, 4};
    table[60].steps[0] = {e};
    state.props[3].count = 6;
    // Emptied in each round, so that the second event type can't pass on the list the first one
    // wrote.
    engine::Store::select().setString("WP_List", "");
    Script header = answer(-1, 60);
    header.foundAt = engine::Vec2(5, 6);
    presenter.lines.clear();
    interpreter.executeScript(header);
    EXPECT_EQ(engine::Store::select().getString("WP_List"), "3,6") << static_cast<int>(type);
    // The scene change is the last thing recorded; nothing may be shown on the old map after it.
    EXPECT_EQ(presenter.lines.back(), "scene 1") << static_cast<int>(type);
  }
  // The target tile goes to the store of the map being entered, as "x,y", so that map opens with
  // the lead at 3,4.
  EXPECT_EQ(engine::Store::select("map2_UserDefault.xml").getString("map2_point"), "3,4");
}

}  // namespace

namespace {

// A trap of certain outcome hits the member who fails to dodge and spares the one who does.
TEST_F(OneStepScriptsTest, ATrapHitsWhoFailsToDodge) {
  for (PeopleName id : {1, 2}) {
    auto member = std::make_unique<People>();
    member->id = id;
    member->maxBlood = 100;
    member->blood = 100;
    // Evasion 0 never dodges and 101 lies above a full hundred percent, so the test does not
    // depend on a random draw.
    member->trapEvasion = id == 1 ? 0 : 101;
    state.peoples.push_back(std::move(member));
  }
  MyEvent trap = event(EventType::ProbabilityTrigger);
  trap.probabilityTrigger.trapChance = 100;
  Buff poison;
  poison.id = 130;
  trap.addBuff.buffs = {poison};
  table[60].steps[0] = {trap};
  Script header = answer(-1, 60);
  header.foundAt = engine::Vec2(5, 6);
  interpreter.executeScript(header);
  // The outcome is not settled in executeScript but when this timer runs, so the buffs and lines
  // are checked after it.
  presenter.runTimer("1");
  EXPECT_EQ(state.peoples[0]->buffs.size(), 1u);
  EXPECT_TRUE(state.peoples[1]->buffs.empty());
  // The number in these lines is the place in the party, not the id: "hit 0" is the member with id
  // 1 and "dodged 1" the one with id 2.
  EXPECT_NE(std::find(presenter.lines.begin(), presenter.lines.end(), "hit 0"), presenter.lines.end());
  EXPECT_NE(std::find(presenter.lines.begin(), presenter.lines.end(), "dodged 1"), presenter.lines.end());
  EXPECT_EQ(stepOf("5_6_60"), 1);
}

}  // namespace

namespace {

// First a seventh person is offered to a party of six and turned away. Then TempDismiss puts the
// party and its count of item 16 aside, leaving 211 as the only one listed, and
// eventTeamRebuildCallBack brings the six back.
TEST_F(OneStepScriptsTest, AFullPartyTakesNobodyAndTheIllusionGivesThePartyBack) {
  for (PeopleName id : {1, 2, 3, 4, 5, 6}) {
    auto member = std::make_unique<People>();
    member->id = id;
    member->blood = 40;
    member->maxBlood = 100;
    state.peoples.push_back(std::move(member));
  }
  MyEvent joinEvent = event(EventType::TempJoinTeam);
  joinEvent.joinTeam.people = {7};
  table[60].steps[0] = {joinEvent};
  Script header = answer(-1, 60);
  header.foundAt = engine::Vec2(5, 6);
  interpreter.executeScript(header);
  EXPECT_EQ(state.peoples.size(), 6u);

  state.props[16].count = 5;
  table[60].steps[0] = {event(EventType::TempDismiss)};
  // Script 60 is used a second time with another event, so its step is set back by hand.
  mapStore().setInt("map1_script_5_6_60_step", 0);
  interpreter.executeScript(header);
  EXPECT_EQ(engine::Store::select().getString("RW_List"), "211");
  EXPECT_EQ(engine::Store::select().getInt("HUANJ_HUOBA"), 5);
  // The five pieces are moved, not copied: they now stand under HUANJ_HUOBA and the item's own
  // count is zero.
  EXPECT_EQ(state.props[16].count, 0);
  // The number in the key is a place in the party. Setting it for place 1 takes the second member
  // from 40 to 20 blood when the party returns.
  engine::Store::select().setInt("HUANJ_PEOPLE_HURT_1", 1);
  interpreter.eventTeamRebuildCallBack();
  EXPECT_EQ(engine::Store::select().getString("RW_List"), "1_2_3_4_5_6");
  EXPECT_EQ(state.peoples.at(1)->blood, 20);
  // The list put aside is emptied on return, so that a later illusion can store its own party.
  EXPECT_EQ(engine::Store::select().getString("HUANJ_List"), "");
}

// The illusion started twice before it ends keeps the party and the items put aside first; a
// companion who already walks along does not join a second time.
TEST_F(OneStepScriptsTest, TheIllusionSetsThePartyAsideOnceAndNobodyJoinsTwice) {
  for (PeopleName id : {1, 2}) {
    auto member = std::make_unique<People>();
    member->id = id;
    state.peoples.push_back(std::move(member));
  }
  // Runs one event as the whole of script 60, from step 0 however the last run ended.
  auto runOnce = [&](MyEvent e) {
    table[60].steps[0] = {std::move(e)};
    mapStore().setInt("map1_script_5_6_60_step", 0);
    Script header = answer(-1, 60);
    header.foundAt = engine::Vec2(5, 6);
    interpreter.executeScript(header);
  };
  state.props[16].count = 5;
  runOnce(event(EventType::TempDismiss));
  state.props[16].count = 1;  // found during the illusion
  runOnce(event(EventType::TempDismiss));
  EXPECT_EQ(engine::Store::select().getString("HUANJ_List"), "1_2");
  EXPECT_EQ(engine::Store::select().getInt("HUANJ_HUOBA"), 6);
  interpreter.eventTeamRebuildCallBack();
  EXPECT_EQ(engine::Store::select().getString("RW_List"), "1_2");

  MyEvent joinEvent = event(EventType::TempJoinTeam);
  joinEvent.joinTeam.people = {202};
  runOnce(joinEvent);
  // The same companion is offered again, and the list still names 202 once.
  runOnce(joinEvent);
  EXPECT_EQ(engine::Store::select().getString("RW_List"), "1_2_202");
}

}  // namespace

namespace {

// Giving up a puzzle hands the map back but leaves the step at 0, so the player can try it again.
// Had it moved to 1, the puzzle would count as solved.
TEST_F(OneStepScriptsTest, AnUnsolvedPuzzleKeepsItsStepAndHandsTheMapBackOnce) {
  MyEvent puzzle = event(EventType::HRD);
  puzzle.param2 = 3;
  puzzle.param4 = 4;
  table[60].steps[0] = {puzzle};
  Script header = answer(-1, 60);
  header.foundAt = engine::Vec2(5, 6);
  interpreter.executeScript(header);
  EXPECT_EQ(presenter.lines.back(), "game 48 3 0");
  interpreter.eventHRDCallBack(false);
  EXPECT_EQ(stepOf("5_6_60"), 0);
  EXPECT_EQ(std::count(presenter.lines.begin(), presenter.lines.end(), "hand back"), 1);
}

}  // namespace

namespace {

// One portion uses one of item 5 and one of item 6 and adds one of item 22. The scarcer ingredient
// sets the limit, here 3 of item 6 against 5 of item 5.
TEST_F(OneStepScriptsTest, CookingTurnsTheSmallerIngredientIntoFood) {
  state.props[5].count = 5;
  state.props[6].count = 3;
  state.props[22].count = 2;
  table[60].steps[0] = {event(EventType::Cooking, false)};
  Script header = answer(-1, 60);
  header.foundAt = engine::Vec2(5, 6);
  interpreter.executeScript(header);
  EXPECT_EQ(presenter.lines.back(), "cooking");
  struct Case {
    int percent;
    int count;
  };
  // The count is the slider's share of the limit of 3, rounded, but at least 1: 49 percent is 1.47
  // and gives 1, 50 percent is 1.5 and gives 2, and 0 percent still gives 1.
  for (Case c : {Case{100, 3}, Case{49, 1}, Case{50, 2}, Case{0, 1}}) {
    interpreter.sliderEvent(c.percent);
    EXPECT_EQ(state.cookingCount, c.count) << c.percent;
  }
  // The last slider case left the count at 1, so four steps up would reach 5; the count stops at
  // the limit of 3.
  for (int i = 0; i < 4; ++i) interpreter.changeCookingCount(1);
  EXPECT_EQ(state.cookingCount, 3);
  interpreter.menuCookingCallBack(true);
  // Three portions leave 5 - 3 = 2 and 3 - 3 = 0 of the ingredients and make 2 + 3 = 5 of the
  // food.
  EXPECT_EQ(state.props[5].count, 2);
  EXPECT_EQ(state.props[6].count, 0);
  EXPECT_EQ(state.props[22].count, 5);
  // Entries are "id,count" joined by underscores, and item 6 is left out because its count fell to
  // zero.
  EXPECT_EQ(engine::Store::select().getString("WP_List"), "5,2_22,5");
  // The panel goes on whatever the event's flag says.
  EXPECT_EQ(stepOf("5_6_60"), 1);
}

}  // namespace

namespace {

// Toasts ask whether a step is open before they give touch back.
TEST_F(OneStepScriptsTest, AStepIsOpenUntilTheMapIsHandedBack) {
  MyEvent wait = event(EventType::Delay);
  wait.delaySeconds = 1;
  table[60].steps[0] = {wait};
  Script header = answer(-1, 60);
  header.foundAt = engine::Vec2(5, 6);
  // A script that is only prepared does not count as open. The step opens with executeScript,
  // stays open through the wait and closes when the second timer has run.
  EXPECT_FALSE(interpreter.isStepOpen());
  interpreter.executeScript(header);
  EXPECT_TRUE(interpreter.isStepOpen());
  presenter.runTimer("eventDelay");
  presenter.runTimer("eventDelayCallBack");
  EXPECT_FALSE(interpreter.isStepOpen());
}

}  // namespace
