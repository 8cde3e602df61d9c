#pragma once

#include "model/Buff.h"
#include "model/People.h"

// How a party member on the map takes a buff and loses one, apart from what the map shows of it.

struct BuffGiving {
  bool curseMarked = false;    // a curse buff came: the map marks the curse
  int curseOutbreak = -1;      // the kind of curse outbreak to show on the member; -1 none
  bool groupReplaced = false;  // a buff of the one-at-a-time group was given to a member holding others
  bool added = false;          // the buff is now among the member's buffs
};

// Gives the buff: wounds deepen instead of stacking, a held buff only refreshes its amount,
// buff 807 keeps out the buffs marked for it, the curse strikes two characters only, and a new
// starving or extra-blood buff changes the maximum blood. extraBloodArtefact is the value of the
// carried artefact that raises maximum blood (0 when none is carried).
BuffGiving giveBuff(People& member, const Buff& buff, float extraBloodArtefact);

// Takes the member's first buff of that id away; true when there was one. Losing the starving
// buff gives the maximum blood back.
bool takeBuff(People& member, BuffId id);
