#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "model/EventCondition.h"
#include "model/Script.h"
#include "model/ScriptListBuilders.h"

// How every script template is written: a header and a short list of step blocks. The events and
// the own groups of a block are built only when the interpreter asks for that block's step, so a
// header request builds nothing but the header, and whatever a block draws at random is drawn
// only for that step.

// What a step's first event tells the interpreter about the step's end.
struct StepFlags {
  int rollBackStep = -2;
  bool endsScript = false;
  bool commitState = false;
  bool goOn = true;
};

inline constexpr StepFlags kEndsScript{.endsScript = true};
// A step that leaves the script where it is until the next roll-back sends it back to the start,
// so that the trigger is tested afresh on the next visit.
inline constexpr StepFlags kRestsAtStart{.rollBackStep = 0, .goOn = false};
// Most such steps show a tip or a prompt.
inline constexpr StepFlags kTipStep = kRestsAtStart;
// A resting point: the script stays at this step across roll-backs and reloads.
inline constexpr StepFlags kRestHere{.rollBackStep = -1};

struct StepBlock {
  StepBlock(int step_, std::function<ScriptListBuilders::Events()> events_ = {}, StepFlags flags_ = {},
            std::function<EventConditionGroups()> groups_ = {})
      : step(step_), events(std::move(events_)), flags(flags_), groups(std::move(groups_)) {}

  int step;
  // No function: the block is counted but its events come from the template it is built on.
  std::function<ScriptListBuilders::Events()> events;
  StepFlags flags;
  std::function<EventConditionGroups()> groups;  // the step's own groups, after the builder's
};

// Header words of the templates.
inline constexpr engine::Vec2 kOwnTile{-1, -1};  // the tile whose list names the script
inline constexpr int kOneShot = 1;

// The script header: id, repeat limit, priority 1, tile and trigger groups.
Script templetHeader(int id, int repeatLimit, engine::Vec2 tile, EventConditionGroups triggerGroups);

// Counts every block into the header and pushes the events of the one block numbered `step`.
// `script` is a fresh header, or the whole result of the template this one is built on.
Script buildSteps(int step, Script script, std::span<const StepBlock> blocks);
Script buildSteps(int step, Script script, std::initializer_list<StepBlock> blocks);

// --- The words the template tables are written in.

enum class TriggerButton { Breaking, Search, Watch, Excavate, Kick, Talk };

EventCondition button(TriggerButton which);
// One group of conditions that must all hold, the first of them wrapped as the templates do.
EventConditionGroups oneGroup(std::vector<EventCondition> conditions);
// Groups of one group holding one button condition, for a block's own groups.
std::function<EventConditionGroups()> buttonGroup(TriggerButton which);
// Two alternatives for a step: behind the button, or straight on from the step before.
std::function<EventConditionGroups()> buttonOrStraightOn(TriggerButton which);
EventCondition withFallback(EventCondition condition, int fallbackStep);
// Carrying at least one of the item; the script falls back to `fallbackStep` when not.
EventCondition carryingOne(int itemId, int fallbackStep);
// Completions: of every listed key, or with no key of the first script listed on the own tile.
EventCondition finished(std::vector<std::string> completionKeys);

// One animation of an action list, both flags clear.
struct ActionStep {
  int actionId = 0;
  const char* spriteName = "";  // "" the decoration of the header tile, "lead" the lead
};
std::vector<MyEventAction> actionList(std::initializer_list<ActionStep> steps);
// A block's events: one action event of those animations.
std::function<ScriptListBuilders::Events()> actionsOf(std::initializer_list<ActionStep> steps);
// The same with the loss of one of the item riding in its list (a tool or key used up).
std::function<ScriptListBuilders::Events()> actionsUsingUp(std::initializer_list<ActionStep> steps, int itemId);

// Steps that follow at once as the continuation of the one before.
// The decoration of the header tile plays from the first to the last frame.
ScriptListBuilders::Events chainedFrames(int first, int last);
// The own tile gets that movement state (0 passable).
ScriptListBuilders::Events chainedOwnTileState(int state);

// What the settlement screen left lying on the own tile (no loot group rolled).
inline constexpr int kLeftOverItems = -1;
// A floating message of a text key.
ScriptListBuilders::Events promptOf(const std::string& textKey);

// Tip pages, each with the values 1 and 1.
std::vector<MyEventSpecialTipsItem> tipPages(const std::vector<std::string>& textKeys);
// Tip pages with their own values.
struct TipPage {
  std::string key;
  int a = 1;
  int b = 1;
};
std::vector<MyEventSpecialTipsItem> tipPages(std::initializer_list<TipPage> pages);
// "script_<n>_text_<index>" for each n from first to last.
std::vector<std::string> textRun(int first, int last, int index = 1);
// "script_<n>_text_<i>" for each i from first to last.
std::vector<std::string> textPagesOf(int n, int first, int last);

// Completion keys of which none may have been counted yet.
EventCondition notFinished(std::vector<std::string> completionKeys);
EventCondition switchIs(const std::string& name, bool set);
EventCondition steppedOn();
// Holds only while the interpreter goes straight on from the step before.
EventCondition chainedOnly();

// Choice box answers, each with the step it leads to.
struct Answer {
  std::string key;
  int step = -1;
};
std::vector<MyEventSelectBoxItem> answers(std::initializer_list<Answer> items);

// One destination of a list of transfer points; its key is also the caption and is set once the
// point has been found.
struct TransferPoint {
  engine::Vec2 target;
  const char* key;
  int direction;
};
// A found point's script: stepping on it registers it, then the list of registered points opens.
Script transferPoint(int step, int id, int repeatLimit, const std::string& key, const char* mapName,
                     std::span<const TransferPoint> points);
