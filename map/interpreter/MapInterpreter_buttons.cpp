/*
 * Lays out one button for each script in state.foundScripts: its pictures, the side of the lead it
 * stands on and whether it is in front. The picture comes from the conditions of the step the
 * script is saved at. Nothing is drawn or saved here; foundScript passes the list to the presenter
 * when no candidate ran and some scripts are waiting.
 */
#include "map/MapSave.h"
#include "map/MapState.h"
#include "map/interpreter/MapInterpreter.h"
#include "scripts/ScriptChain.h"

namespace {

struct ButtonPictures {
  const char* onMap;
  const char* nearPad;
};

constexpr ButtonPictures kButtonPictures[] = {
    {"map/event/event_condition_button_breaking.png", "map/event/event_condition_button_breaking1.png"},
    {"map/event/event_condition_button_search.png", "map/event/event_condition_button_search1.png"},
    {"map/event/event_condition_button_watch.png", "map/event/event_condition_button_watch1.png"},
    {"map/event/event_condition_button_excavate.png", "map/event/event_condition_button_excavate1.png"},
    {"map/event/event_condition_button_kick.png", "map/event/event_condition_button_kick1.png"},
    {"map/event/event_condition_button_talk.png", "map/event/event_condition_button_talk1.png"},
};
constexpr int kSearchPictures = 1;

std::string firstButtonPicture(const EventConditionGroups& groups) {
  return groups.empty() || groups[0].empty() ? std::string() : groups[0][0].buttonImage;
}

// The side of the lead a script waits on; a script on the lead's own tile counts as above it.
int sideOf(engine::Vec2 found, engine::Vec2 lead) {
  // Map y grows upward: a script at (4, 6) seen from a lead at (4, 7) differs by -1 and gives side
  // 3, down.
  if (found.x - lead.x == 1) return 2;
  if (found.x - lead.x == -1) return 4;
  if (found.y - lead.y == -1) return 3;
  return 1;
}

}  // namespace

std::vector<ConditionButton> MapInterpreter::conditionButtons() const {
  std::vector<ConditionButton> buttons;
  bool front = false;
  const MapSave save(state.mapName);
  for (size_t i = 0; i < state.foundScripts.size(); ++i) {
    const Script& script = state.foundScripts[i];
    const int step = save.scriptStep(scriptKeyOf(script));
    std::string picture;
    if (step == 0) {
      picture = firstButtonPicture(script.triggerGroups);
    } else {
      const Script fetched = ScriptChain::look(step, script.id);
      if (!fetched.steps.empty() && !fetched.steps[0].empty()) {
        picture = firstButtonPicture(fetched.steps[0][0].conditionGroups);
      }
    }
    ConditionButton button;
    // The tag is an index into foundScripts, so it is only good until that list changes.
    button.tag = static_cast<int>(i);
    // A button without a picture of its own shows the search pictures.
    button.mapPicture = picture.empty() ? kButtonPictures[kSearchPictures].onMap : picture;
    // Stays as it is when the script's picture matches no row of the table.
    button.directionPicture = kButtonPictures[kSearchPictures].nearPad;
    for (const ButtonPictures& pictures : kButtonPictures) {
      if (button.mapPicture == pictures.onMap) button.directionPicture = pictures.nearPad;
    }
    button.direction = sideOf(script.foundAt, state.leadPoint);
    if (button.direction == state.leadDirection) button.inFront = front = true;
    // Without a button on the side the lead faces, the last one is in front: sides 2 and 4 with
    // the lead facing 1 mark the second. Several buttons on the faced side are all marked.
    if (i + 1 == state.foundScripts.size() && !front) button.inFront = true;
    buttons.push_back(button);
  }
  return buttons;
}
