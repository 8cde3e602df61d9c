#include "map/MapState.h"

#include "catalog/PeopleList.h"
#include "map/MapItems.h"
#include "map/MapText.h"
#include "map/PartyState.h"
#include "model/BuffList.h"
#include "model/HandOverLists.h"

void MapState::takeLevel(MapLevel level) {
  mapWidth = level.mapWidth;
  mapHeight = level.mapHeight;
  hasBgImage = level.hasBgImage;
  mapTiles = std::move(level.mapTiles);
  roomCells = std::move(level.roomCells);
  decorations = std::move(level.decorations);
  decorations2 = std::move(level.decorations2);
  monsterGroups = std::move(level.monsterGroups);
  leadInitialPoint = level.leadInitialPoint;
  if (!hasBgImage) fogStates.assign(mapHeight, std::vector<FogQuarters>(mapWidth, FogQuarters{0, 0, 0, 0}));
}

void MapState::loadParty(const std::string& roster, const std::string& peoplesState) {
  if (roster.empty()) return;
  const std::vector<int> ids = readPartyList(roster);
  const std::vector<SavedMemberState> states = readPartyState(peoplesState);
  // An id that does not parse or names nobody is skipped with its state piece; the party keeps
  // at most six.
  size_t slot = 0;
  for (size_t i = 0; i < ids.size() && slot < kPartySlots; ++i) {
    if (slot >= peoples.size()) {
      if (ids[i] < 0) continue;
      const PeopleName id = ids[i];
      auto member = PeopleList::getPeopleByName(id);
      // The catalogue answers an unknown id with its default record.
      if (!member || member->id != id) continue;
      peoples.push_back(std::move(member));
    }
    People& member = *peoples[slot++];
    if (i >= states.size()) continue;
    if (states[i].hasBlood) member.blood = states[i].blood;
    // Through the giving rules, so that the buffs that change the maximum blood change it again.
    for (const SavedMemberState::HeldBuff& held : states[i].buffs) {
      Buff buff = BuffList::getBuffById(held.id);
      buff.amountCount = held.amountCount;
      if (buff.id == kStarvingBuff) isStarving = true;
      addBuff(member, buff);
    }
  }
}

bool MapState::isPlayable() const {
  return !mapTiles.empty() && cellInGrid(mapTiles, static_cast<int>(leadPoint.x), static_cast<int>(leadPoint.y));
}
