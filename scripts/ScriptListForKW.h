#pragma once

#include "model/Script.h"
#include "model/ScriptListBuilders.h"

// The second script table: the second to fifth maps' scripts, behind the first table.
class ScriptListForKW : public ScriptListBuilders {
 public:
  // The first table's answer when it knows the id, else this table's own; notFound when neither does.
  static Script getScriptById(int step, int id);
};
