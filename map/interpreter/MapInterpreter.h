#pragma once

#include <string>
#include <vector>

#include "map/interpreter/EventHandlers.h"
#include "model/Script.h"

class MapPresenter;
class MapState;

// The map's script interpreter: it finds the scripts around the lead, tests their conditions, runs
// the events of a step through their handlers (EventHandlers.h) and keeps the step bookkeeping.
// It changes the map's state and shows what it does through the presenter.
class MapInterpreter {
 public:
  MapInterpreter(MapState& state, MapPresenter& presenter) : state(state), presenter(presenter) {}

  // The scripts of the lead's cell and its four neighbours, the first that holds runs.
  void seekScript();
  void foundScript(const std::vector<Script>& candidates);
  // The trigger conditions (MapInterpreter_conditions.cpp).
  bool judgingCondition(const Script& script);
  void executeScript(const Script& script);
  // Hands the events of the running step to their handlers, in order.
  void runStepEvents(const std::vector<MyEvent>& events);
  void eventRollBack(const Script& script);
  // The step end every handler reaches, at once or from the callback it waited for.
  void SingleEventFinsh(bool goOn, int nextStep);

  // The id after the last "_" of an x_y_id key; the whole text when it has none.
  static int getScriptIdByString(const std::string& key);
  // The first key of the list with that id; "" when none has it.
  static std::string getScriptStringByVectorString(const std::vector<std::string>& keys, int id);

  MapState& state;
  MapPresenter& presenter;
};
