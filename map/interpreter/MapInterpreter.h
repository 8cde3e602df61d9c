#pragma once

#include <optional>
#include <string>
#include <vector>

#include "map/interpreter/EventHandlers.h"
#include "map/interpreter/MapPresenter.h"
#include "model/Script.h"

class MapState;
class Memorandum;

// The map's script interpreter: it finds the scripts around the lead, tests their conditions, runs
// the events of a step through their handlers (EventHandlers.h) and keeps the step bookkeeping.
// It changes the map's state and shows what it does through the presenter.
class MapInterpreter {
 public:
  MapInterpreter(MapState& state, MapPresenter& presenter) : state(state), presenter(presenter) {}

  // The scripts of the lead's cell and its four neighbours; the first that holds runs, else the
  // ones that wait behind a button show it.
  void seekScript();
  void foundScript(const std::vector<Script>& candidates);
  // The trigger conditions (MapInterpreter_conditions.cpp).
  bool judgingCondition(const Script& script);
  // Runs the script's saved step. Steps that end at once and go on run one after another here,
  // never inside each other.
  void executeScript(const Script& script);
  // Hands the events of the running step to their handlers, in order.
  void runStepEvents(const std::vector<MyEvent>& events);
  void eventRollBack(const Script& script);
  // The step end every handler reaches, at once or from the callback it waited for.
  void SingleEventFinsh(bool goOn, int nextStep);
  void compliteCurrentScript();
  // Writes what the running script buffered (decorations, items, party, memorandum ...).
  void commitBufferedState();
  // Writes the decorations' states and rotations.
  void commitDecorations();
  // Records every queued memorandum entry.
  void saveBwl();
  void updateCurrentScriptStep(int step);
  // The scripts that wait behind their buttons, laid out for the scene (MapInterpreter_buttons.cpp).
  std::vector<ConditionButton> conditionButtons() const;

  // Items (MapInterpreter_items.cpp). The next step: the running step + 1.
  int nextStep() const;
  // Sets a carried count, 0 at least, and writes the carried list when asked.
  void updatePropNum(int id, int count, bool save);
  // Counts the collection achievement the item belongs to; the amount gained does not matter.
  void updatePropNumber(int id, int count);
  // The gift panel's confirm: the gifts join the carried items.
  void eventGetItemsAndPromptCallBack(bool goOn);
  // Shows the first special item just taken, or ends the step at once as the mode says.
  void showSpecialItemTips(int mode);
  // The special item panel's tap: ends the step as the mode says.
  void showSpecialItemCallBack(int mode);

  // Callbacks of the map events that wait (EventHandlers_scene.cpp).
  void eventActionCallBack();
  void eventRotatingSpritesCallBack();
  void eventLensTransferCallBack3();
  void eventListTransferCallBack(int index);

  // Callbacks of the text panels (EventHandlers_text.cpp).
  void removeToast(bool goOn);
  void eventSpeakCallBack(bool goOn);
  void eventStoryCallBack();
  void eventSpecialTipsActionCallBack();
  void eventSpecialTipsBgCallBack();
  // A choice taken: a value of 0 or more goes on at that step, a negative one stays.
  void eventSelectBoxCallBack(int value);

  // The side games' closes (EventHandlers_flow.cpp).
  void eventHRDCallBack(bool solved);
  void eventPAICallBack(bool won);

  // The cooking panel (EventHandlers_party.cpp): the slider's percent, the fewer and more
  // buttons, and its close, which cooks when asked.
  int cookingMax() const;
  void sliderEvent(int percent);
  void changeCookingCount(int by);
  void menuCookingCallBack(bool cook);

  // Team events (EventHandlers_team.cpp).
  void eventJoinTeamCallBack();
  void eventTeamRebuildCallBack();

  // The id after the last "_" of an x_y_id key; the whole text when it has none.
  static int getScriptIdByString(const std::string& key);
  // The first key of the list with that id; "" when none has it.
  static std::string getScriptStringByVectorString(const std::vector<std::string>& keys, int id);
  // The key of a script found on its tile; "" when the tile does not list it.
  std::string scriptKeyOf(const Script& script) const;
  // The first event of a step of the running script, looked at without side effects.
  std::optional<MyEvent> firstEventOf(int step) const;

  // True from the start of a script's step until the interpreter hands the map back.
  bool isStepOpen() const { return stepOpen_; }

  MapState& state;
  MapPresenter& presenter;
  Memorandum* memorandum = nullptr;  // the scene's memo book; none in tests that do not need it

 private:
  void runSteps();
  void handBack();
  bool keepsItsStep(const Script& script) const;

  bool dispatching_ = false;
  bool stepOpen_ = false;
  bool runPending_ = false;
  // The script the last step end queued behind its button afresh: the next search keeps its step.
  std::optional<Script> keptStep_;
};
