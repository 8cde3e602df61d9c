#include "map/MapState.h"

#include "catalog/PeopleList.h"
#include "map/MapItems.h"
#include "map/MapText.h"
#include "map/PartyState.h"
#include "model/BuffList.h"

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
  const std::vector<std::string> ids = split(roster, "_");
  const std::vector<SavedMemberState> states = readPartyState(peoplesState);
  for (size_t i = 0; i < ids.size(); ++i) {
    if (i >= peoples.size()) {
      if (!isIntegerText(ids[i])) continue;
      auto member = PeopleList::getPeopleByName(textToInt(ids[i]));
      if (!member) continue;
      peoples.push_back(std::move(member));
    }
    if (i >= states.size()) continue;
    People& member = *peoples[i];
    if (states[i].hasBlood) member.blood = states[i].blood;
    for (const SavedMemberState::HeldBuff& held : states[i].buffs) {
      Buff buff = BuffList::getBuffById(held.id);
      buff.amountCount = held.amountCount;
      if (buff.id == kStarvingBuff) isStarving = true;
      member.buffs.push_back(buff);
    }
  }
}

bool MapState::isPlayable() const {
  return !mapTiles.empty() && cellInGrid(mapTiles, static_cast<int>(leadPoint.x), static_cast<int>(leadPoint.y));
}
