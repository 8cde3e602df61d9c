#pragma once

#include <memory>

#include "model/People.h"

// The roster catalogue: every character base at every grade, built afresh on each call.
class PeopleList {
 public:
  // Percent added to the maximum blood of every record built while it is above 0; the map scene sets it.
  static float FLOAT_HAS_WUYUENINGSHEN;

  // A new record for the id. An id without an entry gives the default record (id 0, attack -1000, hit 100,
  // every other number 0) and is logged once.
  static std::unique_ptr<People> getPeopleByName(PeopleName id);
  // Only id, attack, maximum blood (with the bonus), speed, dodge, damage reduction, hire price, main skill
  // and skill list of the id's record; everything else as in a fresh People.
  static People getPeopleByName3(PeopleName id);
  // The derived battle values of a record; a null record gives all zeros.
  static PeopleCurrent initPeopleCurrent(const People* people);
  // Rounds half away from zero, except that a number other than 0 never rounds to 0.
  static int sishewuru(float x);
};
