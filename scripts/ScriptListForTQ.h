#pragma once

#include "model/Script.h"
#include "model/ScriptListBuilders.h"

// The third script table, the one the map asks: it answers behind the second and the first.
class ScriptListForTQ : public ScriptListBuilders {
 public:
  // The first table that knows the id answers, in the order first, second, third. Step -1 gives
  // the header alone; an id that no table knows gives a script with notFound set and nothing else.
  static Script getScriptById(int step, int id);
};
