/*
 * Builds five scripts as tables of numbered steps, four of which share a set of switches and one
 * of two temporary companions. 1025 runs the guardian fight at the door and brings the companion
 * in after a win as well as after a defeat. 1026 takes the companion into the team and 1027 lets
 * them go, with kDoorOpen recording which of the two applies next. 1029 parts with them once kBoss
 * is set, then sets kFinish. 1030 stands apart: a Search that tells a story, sets a switch of its
 * own and goes home.
 */
#include <string>

#include "scripts/ScriptListForKW.h"
#include "scripts/TempletProtocol.h"

namespace {

using KW = ScriptListForKW;
using Cond = EventConditionType;
using Events = ScriptListBuilders::Events;

// Set whenever a companion joins the team (1025 and 1026) and removed when 1027 lets them leave.
// It therefore keeps 1026 and 1027 from both applying at once: the first needs it clear, the
// second needs it set. 1025 reads it too, to send a later Search to the second fight.
constexpr const char* kDoorOpen = "map2_switch_anmen_velmir";
// Set by 1025 before the first fight, so 1026 and 1027, which both need it, do not depend on how
// that fight ends.
constexpr const char* kStory = "map2_switch_story_velmir";
// Set by 1025 after a win in either the first or the second fight; 1029 waits for it.
constexpr const char* kBoss = "map2_switch_boss_velmir";
constexpr const char* kFinish = "map2_switch_finish_velmir";
// A person's key, looked up in the roster and not among the switches.
constexpr const char* kFirstCompanionKnown = "RW_1_DeDao";
// The figure names hold the tile times 66: 60 * 66 = 3960 and 15 * 66 = 990. A figure that moves
// to another tile needs a new name here.
constexpr const char* kDoorFigure = "d_sprite_3960_990";      // (60, 15)
constexpr const char* kWaitingFigure = "d_sprite_3960_1584";  // (60, 24)
constexpr const char* kJoinFigure = "d_sprite_3894_1716";     // (59, 26)
constexpr const char* kPartingFigure = "d_sprite_4818_1188";  // (73, 18)
constexpr int kGuardian = 150;
constexpr engine::Vec2 kDoorTile{60, 15};

// Which companion comes along: the first while its character has joined the roster, else the second.
struct Companion {
  int people;
  const char* portrait;
  int appears;    // the waiting figure's first animation, also the parting figure's
  int speaks;     // the waiting figure's second, also the leave tile's
  int joinsHere;  // the join tile's figure
};
constexpr Companion kFirst{333, "battle/people_img/people_img_33.png", 10037, 10032, 10034};
constexpr Companion kSecond{202, "battle/people_img/people_img_2.png", 10038, 10033, 10035};

// Returns a function that builds the roster check when it is called, not when the table is made.
// If the check fails, the script continues at the given step: secondCompanionAt(24) on step 8 lets
// the first companion's passage run on from 8 and sends the second's to 24.
std::function<EventConditionGroups()> secondCompanionAt(int step) {
  return [step] { return oneGroup({withFallback(KW::addEventConditionHasPerson(kFirstCompanionKnown), step)}); };
}

Events speakAs(const Companion& c, const char* key) {
  return KW::addEventSpeak(Cond::Chained, key, -1, c.portrait, false);
}

// The unchained overload takes no condition argument, so any value other than Chained ends up
// there.
Events playsOn(Cond condition, std::initializer_list<ActionStep> actions) {
  return condition == Cond::Chained ? KW::addEventAction(Cond::Chained, actionList(actions))
                                    : KW::addEventAction(actionList(actions));
}

// Takes its source by value, so the blocks can be moved out of it; their order is kept.
void append(std::vector<StepBlock>& blocks, std::vector<StepBlock> more) {
  for (StepBlock& block : more) blocks.push_back(std::move(block));
}

// The companion's arrival after the first fight was won: steps 8 to 19, or 24 to 35.
std::vector<StepBlock> wonRun(int first, const Companion& c, bool firstRun) {
  // Apart from the companion and the roster check at its head, this is the one difference between
  // the passages: step 9 starts unchained, step 25 chained.
  const Cond start = firstRun ? Cond::None : Cond::Chained;
  return {
      {first,
       [] { return KW::addEventSpecialTips("script_2097_text_1", 1, 1); },
       {},
       firstRun ? secondCompanionAt(24) : std::function<EventConditionGroups()>{}},
      {first + 1,
       [c, start] {
         // The companion is captured by copy because these functions are called after wonRun has
         // returned, when a reference might no longer be valid.
         return playsOn(start, {{10048, "lead"}, {c.appears, kWaitingFigure}, {10031, kWaitingFigure}});
       }},
      {first + 2, [] { return KW::addEventDelay(Cond::Chained, 4.2f); }},
      {first + 3,
       [c] {
         return playsOn(Cond::None, {{c.speaks, kWaitingFigure}});
       }},
      {first + 4, [c] { return speakAs(c, "script_2096_text_1"); }},
      {first + 5,
       [] {
         return playsOn(Cond::Chained, {{10050, kWaitingFigure}, {10049, "lead"}});
       }},
      {first + 6, [] { return KW::addEventDelay(Cond::Chained, 1.1f); }},
      {first + 7, [] { return KW::addEventSwitch(kBoss); }},
      {first + 8, [c] { return KW::addEventTempJoinTeam(Cond::Chained, c.people); }},
      {first + 9, [] { return KW::addEventDelay(Cond::Chained, 0.1f); }},
      {first + 10, [] { return KW::addEventSwitch(kDoorOpen); }},
      {first + 11, [] { return chainedOwnTileState(0); }, kEndsScript},
  };
}

// The companion joins after a lost or fled first fight, and the script pauses: 54 to 63, or 80 to 89.
std::vector<StepBlock> lostRun(int first, const Companion& c, bool firstRun) {
  // Sets kDoorOpen (step 61 or 87) but leaves kBoss alone, unlike wonRun, which sets both. The
  // companion is thus in the team while 1029 still waits for the second fight to be won.
  return {
      {first,
       [] { return KW::addEventSpecialTips("script_2097_text_1", 1, 1); },
       {},
       firstRun ? secondCompanionAt(80) : std::function<EventConditionGroups()>{}},
      {first + 1,
       [c] {
         return playsOn(Cond::None, {{10048, "lead"}, {c.appears, kWaitingFigure}, {10031, kWaitingFigure}});
       }},
      {first + 2, [] { return KW::addEventDelay(Cond::Chained, 4.2f); }},
      {first + 3,
       [c] {
         return playsOn(Cond::None, {{c.speaks, kWaitingFigure}});
       }},
      {first + 4, [c] { return speakAs(c, "script_2095_text_1"); }},
      {first + 5,
       [] {
         return playsOn(Cond::Chained, {{10050, kWaitingFigure}, {10049, "lead"}});
       }},
      {first + 6, [] { return KW::addEventDelay(Cond::Chained, 1.1f); }},
      {first + 7, [] { return KW::addEventSwitch(kDoorOpen); }},
      {first + 8,
       [c, firstRun] {
         return firstRun ? KW::addEventTempJoinTeam(c.people) : KW::addEventTempJoinTeam(Cond::Chained, c.people);
       }},
      {first + 9,
       [] { return KW::addEventDelay(Cond::Chained, 0.5f); },
       {.rollBackStep = firstRun ? 0 : -1, .commitState = true, .goOn = false}},
  };
}

// The end of the second fight: 69 to 72, or 91 to 94.
std::vector<StepBlock> secondFightWon(int first, const Companion& c) {
  // Sets kBoss first, then does what the lost run had to leave out: the companion's line from the
  // won passage and the door tile's new frames, which a won first fight already shows at step 7.
  return {
      {first, [] { return KW::addEventSwitch(kBoss); }},
      {first + 1, [c] { return speakAs(c, "script_2096_text_1"); }},
      {first + 2,
       [] { return KW::addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(kDoorTile, 6, 8)); }},
      {first + 3, [] { return chainedOwnTileState(0); }, kEndsScript},
  };
}

// A win continues at the step passed as won; both other outcomes go back to 65, which waits for
// Search and then leads through the roster check at 66 to this fight again. The guardian can so be
// tried repeatedly.
StepBlock secondFight(int step, int won) {
  return {step,
          [won] { return KW::addEventBattle(Cond::Chained, kGuardian, won, 65, 65); },
          {.rollBackStep = 0},
          buttonGroup(TriggerButton::Search)};
}

}  // namespace

Script ScriptListForKW::getScriptTemplet1025(int step, int id) {
  // While kDoorOpen is clear, Search starts the scene at 0. Once it is set, the fallback leads to
  // 65 and so to the second fight, without the question and the first fight.
  EventConditionGroups trigger =
      oneGroup({button(TriggerButton::Search), withFallback(switchIs(kDoorOpen, false), 65)});
  std::vector<StepBlock> blocks = {
      {0,
       [] {
         // Agreeing leads to step 1; the other answer carries -1, which is no step of this table.
         return addEventSelectBox(Cond::Chained, "script_2106_text_1",
                                  answers({{"script_2107_text_1", 1}, {"script_2108_text_1", -1}}));
       }},
      {1,
       [] {
         return playsOn(Cond::Chained, {{10044, kDoorFigure}});
       }},
      {2, [] { return addEventSwitch(kStory); }},
      {3, [] { return addEventSpecialTips("script_2109_text_1", 2, 1); }},
      {4, [] { return addEventBattle(kGuardian, 5, 52, 52); }, kRestHere},
      {5, [] { return addEventDelay(1.0f); }},
      {6,
       [] {
         return playsOn(Cond::Chained, {{10047, kDoorFigure}});
       }},
      {7, [] { return addEventReplacImg(Cond::Chained, MyEventReplaceImg::createWithInit(kDoorTile, 6, 8)); }},
  };
  // A won first fight goes to 5 and runs on through 7 into this passage; the check on step 8
  // chooses between it and the copy at 24.
  append(blocks, wonRun(8, kFirst, true));
  append(blocks, wonRun(24, kSecond, false));
  // Both other outcomes of the first fight land here. The steps run on into the lost passage at
  // 54, whose check leads to 80 for the second companion.
  blocks.push_back({52, [] { return playsOn(Cond::None, {{48, "lead"}, {10047, kDoorFigure}}); }});
  blocks.push_back({53, [] { return addEventDelay(Cond::Chained, 1.1f); }});
  append(blocks, lostRun(54, kFirst, true));
  blocks.push_back({65, [] { return addEventDelay(0.01f); }, {.rollBackStep = 0}, buttonGroup(TriggerButton::Search)});
  // The delay matters little; the block is here for its check, which leads to the fight at 67 for
  // the first companion or at 90 for the second.
  blocks.push_back({66, [] { return addEventDelay(0.01f); }, {}, secondCompanionAt(90)});
  blocks.push_back(secondFight(67, 68));
  blocks.push_back({68, [] { return addEventDelay(Cond::Chained, 0.1f); }});
  append(blocks, secondFightWon(69, kFirst));
  append(blocks, lostRun(80, kSecond, false));
  // Reached from the check at 66, and next in number after the pause at 89. Its win step is 91,
  // with no short delay between as 68 gives the first companion.
  blocks.push_back(secondFight(90, 91));
  append(blocks, secondFightWon(91, kSecond));
  // Wherever the numbering has a gap (after 19, 35, 63, 72 and 89), the block before it ends the
  // script or does not go on. Keep that when adding steps, since nothing stands at the next
  // number.
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)), blocks);
}

Script ScriptListForKW::getScriptTemplet1026(int step, int id) {
  // Applies while the companion is out of the team. The fallback to 50 ends the script if kFinish
  // is already set.
  EventConditionGroups trigger = oneGroup(
      {steppedOn(), switchIs(kDoorOpen, false), switchIs(kStory, true), withFallback(switchIs(kFinish, false), 50)});
  std::vector<StepBlock> blocks = {
      {0, [] { return addEventDelay(0.01f); }},
      {1, [] { return addEventSwitch(kDoorOpen); }},
      {2, [] { return addEventSwitch(kDoorOpen); }, {}, secondCompanionAt(20)},
  };
  // kDoorOpen is set at step 1, before the check on step 2, so neither passage has to set it. Both
  // rest at the start instead of ending, which lets this script alternate with 1027.
  for (const auto& [first, c] : {std::pair{3, kFirst}, std::pair{20, kSecond}}) {
    blocks.push_back({first, [c] { return playsOn(Cond::Chained, {{c.joinsHere, kJoinFigure}}); }});
    blocks.push_back({first + 1, [c] { return speakAs(c, "script_2099_text_1"); }});
    blocks.push_back({first + 2, [c] { return addEventTempJoinTeam(Cond::Chained, c.people); }, kRestsAtStart});
  }
  blocks.push_back({50, [] { return addEventDelay(0.02f); }, kEndsScript});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)), blocks);
}

Script ScriptListForKW::getScriptTemplet1027(int step, int id) {
  // The counterpart of 1026: the same conditions, but with kDoorOpen set.
  EventConditionGroups trigger = oneGroup(
      {steppedOn(), switchIs(kDoorOpen, true), switchIs(kStory, true), withFallback(switchIs(kFinish, false), 50)});
  std::vector<StepBlock> blocks = {
      {0, [] { return addEventDelay(Cond::Chained, 0.01f); }},
      {1, [] { return addEventRemoveSwitch(kDoorOpen); }, {}, secondCompanionAt(20)},
  };
  // Each passage removes kDoorOpen itself after the companion has left (step 4 or 22), because the
  // removal at step 1 sits behind the roster check and belongs to the first companion's path.
  for (const auto& [first, c] : {std::pair{2, kFirst}, std::pair{20, kSecond}}) {
    blocks.push_back({first, [c] { return playsOn(Cond::Chained, {{c.speaks, kJoinFigure}}); }});
    blocks.push_back({first + 1, [c] { return addEventLeaveTeam(Cond::Chained, c.people); }});
    blocks.push_back({first + 2, [] { return addEventRemoveSwitch(kDoorOpen); }});
    blocks.push_back({first + 3, [c] { return speakAs(c, "script_2098_text_1"); }, kRestsAtStart});
  }
  blocks.push_back({50, [] { return addEventDelay(0.02f); }, kEndsScript});
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)), blocks);
}

Script ScriptListForKW::getScriptTemplet1029(int step, int id) {
  // Needs kBoss as well as kDoorOpen, so the parting waits until the guardian is beaten and the
  // companion is along.
  EventConditionGroups trigger =
      oneGroup({steppedOn(), switchIs(kDoorOpen, true), switchIs(kBoss, true), switchIs(kFinish, false)});
  std::vector<StepBlock> blocks = {
      {0, [] { return addEventDelay(Cond::Chained, 0.01f); }},
      {1, [] { return addEventRemoveSwitch(kStory); }, {}, secondCompanionAt(20)},
  };
  // kFinish comes last, after the companion has left the team; it also stops this script's own
  // trigger from holding again.
  for (const auto& [first, c] : {std::pair{2, kFirst}, std::pair{20, kSecond}}) {
    blocks.push_back({first, [c] { return speakAs(c, "script_2100_text_1"); }});
    blocks.push_back({first + 1, [c] {
                        return playsOn(Cond::Chained, {{c.appears, kPartingFigure}, {10036, kPartingFigure}});
                      }});
    blocks.push_back({first + 2, [] { return addEventDelay(Cond::Chained, 3.1f); }});
    blocks.push_back({first + 3, [c] { return addEventLeaveTeam(Cond::Chained, c.people); }});
    blocks.push_back({first + 4, [] { return addEventSwitch(kFinish); }, kEndsScript});
  }
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, std::move(trigger)), blocks);
}

Script ScriptListForKW::getScriptTemplet1030(int step, int id) {
  return buildSteps(step, templetHeader(id, kOneShot, kOwnTile, oneGroup({button(TriggerButton::Search)})),
                    {{0,
                      [] {
                        return addEventAction({MyEventAction::creatWithInit(45, false, "", true),
                                               MyEventAction::creatWithInit(4, false, "lead")});
                      }},
                     {1, [] { return addEventDelay(Cond::Chained, 0.1f); }},
                     {2, [] { return addEventStory(Cond::Chained, tipPages(textRun(2101, 2104))); }},
                     {3, [] { return addEventSwitch("map2_switch_velmir_guancai"); }},
                     {4, [] { return addEventGoHome(Cond::Chained); }, kEndsScript}});
}
