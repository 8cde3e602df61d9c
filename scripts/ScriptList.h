#pragma once

#include "model/Script.h"
#include "model/ScriptListBuilders.h"

// The first script table, the innermost of the three: the first chapter's scripts.
class ScriptList : public ScriptListBuilders {
 public:
  // The script with the id at that step (-1: the header alone); notFound when the id is unknown.
  static Script getScriptById(int step, int id);
};
