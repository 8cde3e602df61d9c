/*
 * Builds picture paths from the saved party, loaded into a state that ends with the call; repeats
 * stay, so two members with one character list the same portrait twice.
 */
#include "map/MapPartyPictures.h"

#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "map/MapSave.h"
#include "map/MapState.h"
#include "map/animations/ActionSteps.h"
#include "model/People.h"

std::string portraitPicture(int memberId) {
  return engine::format("battle/people_img/people_img_%d.png", peopleCharacter(memberId));
}

std::vector<std::string> mapPartyPictures() {
  // Read as the map's build reads it.
  MapState party;
  party.loadParty(MapSave::roster(), MapSave::peoplesState());
  std::vector<std::string> pictures;
  for (const auto& member : party.peoples) pictures.push_back(portraitPicture(member->id));
  // One strip serves all names; an empty party needs none, yet still gets the lead's pictures.
  if (!party.peoples.empty()) pictures.push_back(kNameBackPicture);
  for (const std::string& picture : engine::LayoutLoader::getInstance().pictures(action_steps::kLeadFile))
    pictures.push_back(picture);
  return pictures;
}
