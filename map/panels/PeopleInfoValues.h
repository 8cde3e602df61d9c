#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/People.h"
#include "model/Prop.h"

// What the information panel shows of one member: the base values and what the carried
// artefacts and some buffs add or take away.
struct PeopleInfoValues {
  int shownBlood = 0;  // the maximum without the blood artefact's share
  int bloodBonus = 0;
  int attack = 0;
  int attackModifier = 0;
  int rate = 0;  // actions per 3000 frames
  int rateBonus = 0;
  int dodge = 0;
  int dodgeBonus = 0;
  int carry = 0;
  int food = 0;
};

// `artefacts` are the item table's artefact rows; `carried` is the stored "SQ_List".
PeopleInfoValues derivePeopleInfo(const People& member, const std::vector<Prop>& artefacts, const std::string& carried);

// The name key and text of one row of the panel's buff list; `text` looks a key up.
struct BuffRow {
  std::string nameKey;
  std::string text;
};
BuffRow buffRowFor(const Buff& buff, const std::string& carried,
                   const std::function<std::string(const std::string&)>& text);
// Only buffs with the panel flag are listed.
inline bool listedOnPanel(const Buff& buff) {
  return buff.keptAfterBattle;
}
