#include "scripts/ScriptList.h"

Script ScriptList::getScriptById(int, int) {
  // The first chapter's templates fill this table; until they do it knows no id.
  return scriptNotFound();
}
