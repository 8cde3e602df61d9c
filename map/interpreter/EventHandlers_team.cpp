/*
 * Changes who is in the party and keeps the save and the screen in step with it. Joining and
 * leaving edit state.peoples, write the roster and end the step after a short delay through
 * eventJoinTeamCallBack. The illusion works in two halves: eventTeamDismiss stores the party under
 * HUANJ keys and puts a lone member on the map, and eventTeamRebuildCallBack loads the stored
 * party back. Both halves number members by their position in the party, so the order of
 * state.peoples matters between them.
 */
#include <algorithm>

#include "catalog/PeopleList.h"
#include "common/SharedKeys.h"
#include "engine/base/Log.h"
#include "map/MapItems.h"
#include "map/MapSave.h"
#include "map/MapState.h"
#include "map/PartyState.h"
#include "map/interpreter/EventHandlers.h"
#include "map/interpreter/MapInterpreter.h"
#include "model/BuffMath.h"
#include "model/DialogueRules.h"
#include "model/StoryRequests.h"

// Events that change the party: members join and leave, the illusion sets the party aside and
// brings it back.

namespace {

constexpr size_t kPartySlots = 6;
constexpr PeopleName kIllusionLead = 211;
constexpr int kBleeding = 318;

// Common ending of the team events except the rebuild. goOn travels through the state because the
// callback takes no argument; the lambda holds a reference, so the interpreter must outlive the
// timer.
void endAfterASecond(MapInterpreter& in, bool goOn) {
  in.state.teamGoOn = goOn;
  in.presenter.runLater("eventJoinTeamCallBack", 1, [&in] { in.eventJoinTeamCallBack(); });
}

// Call after the list of members has changed: it saves the roster and then redraws the slots and
// the members' state from it.
void writeParty(MapInterpreter& in) {
  MapSave::setDefaultString(shared_keys::kRWList, rosterText(in.state.peoples));
  in.presenter.refreshPartySlots();
  in.presenter.updatePeoplesShowState(true);
}

std::string nameOf(MapInterpreter& in, PeopleName id) {
  return in.presenter.text(engine::format("people_name_%d", id));
}

// A newcomer in the dark, hungry or full takes on the party's state.
void likeTheParty(MapInterpreter& in, People& member, bool starving) {
  MapState& state = in.state;
  // Dark means there is a lighting entry and it has no picture; without an entry the newcomer gets
  // no darkness.
  const bool dark = state.currentLighting && state.currentLighting->picture.empty();
  // On map5 the ward can spare a member the darkness, and it is asked for each newcomer
  // separately.
  if (dark && !(state.mapName == "map5" && MapState::initFiveDrugBuff(member, kFiveDrugDarkWard))) {
    state.addBuff(member, kDarknessBuff);
  }
  // Starving applies below 1 and full above 29, so a hunger from 1 to 29 adds neither. The caller
  // decides whether starving counts at all.
  if (starving && state.hunger < 1) state.addBuff(member, kStarvingBuff);
  if (state.hunger > 29 && state.mapName != "map5") state.addBuff(member, kFullBuff);
}

// Raises the maximum by a percentage and leaves the current blood alone: with 10 percent, a
// maximum of 250 becomes 275. The fraction of the old maximum is cut off first.
void addExtraBlood(const MapState& state, People& member) {
  const float extra = state.getShenQiData(kExtraBlood);
  if (extra <= 0) return;
  const int whole = static_cast<int>(member.maxBlood);
  member.maxBlood = static_cast<float>(whole + roundStatAmount(extra * whole / 100));
}

// Joins one member; a full party takes nobody more.
People* join(MapInterpreter& in, PeopleName id) {
  if (in.state.peoples.size() >= kPartySlots) {
    engine::log(engine::LogLevel::Warning, "map: the party is full, %d does not join", id);
    return nullptr;
  }
  auto member = PeopleList::getPeopleByName(id);
  if (!member) return nullptr;
  in.state.peoples.push_back(std::move(member));
  in.presenter.showMsgbox(nameOf(in, id) + in.presenter.text("join_team"));
  return in.state.peoples.back().get();
}

StepAnswer eventJoinTeam(MapInterpreter& in, const MyEvent& event) {
  const auto& joining = event.joinTeam.people;
  // Checked before anyone joins, since the loop sets the same marks. One marked member is enough
  // for the whole group to be left out. The key counts from zero: member 1 is kept under
  // "RW_0_DeDao".
  const bool known = std::any_of(joining.begin(), joining.end(), [](PeopleName id) {
    return MapSave::defaultInt(engine::format("RW_%d_DeDao", id - 1)) == 1;
  });
  if (!known) {
    for (PeopleName id : joining) {
      People* member = join(in, id);
      if (!member) continue;
      // Marked after a successful join, so a member turned away by a full party stays unmarked.
      MapSave::setDefaultInt(engine::format("RW_%d_DeDao", id - 1), 1);
      if (id == 1) story_requests::requestEpisode(2);
      likeTheParty(in, *member, true);
      addExtraBlood(in.state, *member);
    }
    writeParty(in);
    in.presenter.playSound(21);
  }
  // Reached also when nobody joined, so a repeated event still ends its step.
  endAfterASecond(in, event.goOn);
  return StepAnswer::Waits;
}

// Joins members without setting the mark that eventJoinTeam checks, so the party itself is
// searched for duplicates. These newcomers do not take on starving.
StepAnswer eventTempJoinTeam(MapInterpreter& in, const MyEvent& event) {
  for (PeopleName id : event.joinTeam.people) {
    // A run taken up again after its member joined adds nobody twice.
    if (std::any_of(in.state.peoples.begin(), in.state.peoples.end(), [id](const auto& m) { return m->id == id; }))
      continue;
    People* member = join(in, id);
    if (!member) continue;
    addExtraBlood(in.state, *member);
    likeTheParty(in, *member, false);
  }
  writeParty(in);
  endAfterASecond(in, event.goOn);
  return StepAnswer::Waits;
}

StepAnswer eventLeaveTeam(MapInterpreter& in, const MyEvent& event) {
  auto& party = in.state.peoples;
  bool removed = false;
  for (PeopleName id : event.leaveTeam.people) {
    auto it = std::find_if(party.begin(), party.end(), [id](const auto& m) { return m->id == id; });
    if (it != party.end()) {
      party.erase(it);
      removed = true;
    }
    // Shown for each member named by the event, even one who was not in the party; the roster is
    // written only if someone was removed.
    in.presenter.showToast(nameOf(in, id) + in.presenter.text("leave_team"), true, 0);
  }
  if (removed) writeParty(in);
  endAfterASecond(in, event.goOn);
  return StepAnswer::Waits;
}

StepAnswer eventTeamDismiss(MapInterpreter& in, const MyEvent& event) {
  MapState& state = in.state;
  state.isHuanjing = true;
  // The illusion started again before it ended (its trap, then its first stage once more) keeps
  // the party set aside the first time, not the illusion's own member.
  const bool setAsideAlready = !MapSave::huanjList().empty();
  if (!setAsideAlready) {
    // Slots are numbered from zero in party order. The hurt flags used at the rebuild refer to
    // these same numbers.
    for (size_t k = 0; k < state.peoples.size(); ++k) {
      MapSave::setDefaultInt(engine::format("HUANJ_PEOPLE_%zu", k), state.peoples[k]->id);
    }
    MapSave::setDefaultString("peoples_state_huanjing", writePartyState(state.peoples));
    MapSave::setDefaultString("HUANJ_List", rosterText(state.peoples));
  }
  in.presenter.shakeScreen();
  MapSave::setDefaultString("HUANJ_OPEN", "a");
  // The members are dropped only now, after their ids, state and roster have been stored above.
  state.peoples.clear();
  if (auto lone = PeopleList::getPeopleByName(kIllusionLead)) state.peoples.push_back(std::move(lone));
  MapSave::setDefaultString(shared_keys::kRWList, rosterText(state.peoples));
  MapSave::setPeoplesState(writePartyState(state.peoples));
  for (const PutAsideItem& item : kIllusionPutAside) {
    // Read before updatePropNum changes the prop. An item number beyond the list counts as zero.
    const int count = item.item < static_cast<int>(state.props.size()) ? state.props[item.item].count : 0;
    // What was put aside before stays, with what the illusion's member gathered since.
    MapSave::setDefaultInt(item.key, setAsideAlready ? MapSave::defaultInt(item.key) + count : count);
    in.updatePropNum(item.item, 0, true);
    // Putting the torch aside also ends its light, so the step count starts again and the darkness
    // flag is set.
    if (item.item == kTorchItem) {
      in.presenter.putOutLight();
      state.isDarkDebuff = true;
      state.torchStepCount = 0;
    }
  }
  in.presenter.showMapProp();
  in.presenter.refreshPartySlots();
  in.presenter.updatePeoplesShowState(true);
  endAfterASecond(in, event.goOn);
  return StepAnswer::Waits;
}

// Returns six entries whatever the size of the party; a slot that was not stored reads as -1.
std::vector<PeopleName> illusionSlots() {
  std::vector<PeopleName> slots;
  for (int k = 0; k < static_cast<int>(kPartySlots); ++k) {
    slots.push_back(MapSave::defaultInt(engine::format("HUANJ_PEOPLE_%d", k), -1));
  }
  return slots;
}

// Lets one of the stored members speak before the party returns. With no speaker the rebuild runs
// at once and ends the step itself; otherwise it runs from the callback of the speech.
StepAnswer eventTeamRebuild(MapInterpreter& in, const MyEvent&) {
  const std::optional<PeopleName> speaker = illusionSpeaker(illusionSlots());
  if (!speaker) {
    in.eventTeamRebuildCallBack();
    return StepAnswer::Ended;
  }
  const std::string portrait = engine::format("battle/people_img/people_img_%d.png", peopleCharacter(*speaker));
  in.presenter.showSpeech({{in.presenter.text("script_2073_text_1"), portrait}}, false,
                          [&in] { in.eventTeamRebuildCallBack(); });
  return StepAnswer::Waits;
}

constexpr EventHandlerEntry kTeamHandlers[] = {
    {EventType::JoinTeam, eventJoinTeam},       {EventType::TempJoinTeam, eventTempJoinTeam},
    {EventType::LeaveTeam, eventLeaveTeam},     {EventType::TempDismiss, eventTeamDismiss},
    {EventType::TeamRebuild, eventTeamRebuild},
};

}  // namespace

std::span<const EventHandlerEntry> teamHandlers() {
  return kTeamHandlers;
}

void MapInterpreter::eventJoinTeamCallBack() {
  SingleEventFinsh(state.teamGoOn, nextStep());
}

void MapInterpreter::eventTeamRebuildCallBack() {
  const std::string kept = MapSave::defaultString("HUANJ_List");
  // Without a party set aside the one on the map stays.
  if (!kept.empty()) {
    state.peoples.clear();
    // Hurt flags are matched by index next, so this relies on loading the members in the order
    // they were stored.
    state.loadParty(kept, MapSave::defaultString("peoples_state_huanjing"));
    for (size_t k = 0; k < state.peoples.size(); ++k) {
      People& member = *state.peoples[k];
      const std::string hurt = engine::format("HUANJ_PEOPLE_HURT_%zu", k);
      // Character 11 is passed over even if its slot is flagged, and its flag is not reset here.
      if (peopleCharacter(member.id) == 11 || MapSave::defaultInt(hurt) != 1) continue;
      // Reset as it is applied, so one wound is not charged again at a later rebuild. The member
      // bleeds and loses half the blood: 80 becomes 40.
      MapSave::setDefaultInt(hurt, 0);
      state.addBuff(member, kBleeding);
      member.blood /= 2;
    }
    if (state.peoples.size() > 1) presenter.showToast(presenter.text("script_2113_text_1"), true, 0);
  }
  // Done after the list was read into kept at the top; the roster and state written next describe
  // the party now on the map.
  MapSave::setDefaultString("HUANJ_List", "");
  MapSave::setDefaultString(shared_keys::kRWList, rosterText(state.peoples));
  MapSave::setPeoplesState(writePartyState(state.peoples));
  presenter.refreshPartySlots();
  presenter.updatePeoplesShowState(true);
  SingleEventFinsh(true, nextStep());
}
