/*
 * Opens containers whose result is chosen by chance. Both handlers find the container's sprite
 * with open, fix the outcome before anything is shown, and let playOpening run the animation and
 * answer Waits. When the animation's time is up, applyFixed or applyRandom carries the outcome
 * out. Loot and battles pass to the handlers of those event types, which then own the end of the
 * step; the other outcomes end it here through SingleEventFinsh.
 */
#include "common/RandomNumber.h"
#include "engine/base/Log.h"
#include "map/MapSave.h"
#include "map/MapState.h"
#include "map/interpreter/EventHandlers.h"
#include "map/interpreter/MapInterpreter.h"
#include "model/BuffList.h"
#include "model/ContainerRules.h"

// Containers that open on a drawn outcome: nothing, loot, a battle or a trap.

namespace {

constexpr int kBleeding = 318;
constexpr int kTrapArtefact = 188;
constexpr int kFiveDrugWards[] = {4002, 4003};

// One of the two wards is enough.
bool warded(const People& member) {
  for (int ward : kFiveDrugWards) {
    if (MapState::initFiveDrugBuff(member, ward)) return true;
  }
  return false;
}

// The artefact's value lowers the draw, and a roll below the member's trapEvasion dodges, so a
// higher value makes dodging likelier. A draw of 60 with an artefact value of 15 gives 45, which a
// member with an evasion of 50 dodges.
int trapRoll(const MapState& state) {
  return static_cast<int>(randomNumberBetween(1, 101)) - static_cast<int>(state.getShenQiData(kTrapArtefact));
}

// The container's sprite and what is known of it when it is opened.
struct Opening {
  engine::Vec2 home;
  int direction = 0;
  int decoration = -1;
};

std::optional<Opening> open(MapInterpreter& in) {
  MapState& state = in.state;
  Opening opening;
  opening.home = in.state.getScriptPointByScriptId(state.currentScript);
  const std::optional<int> index = in.presenter.findDecoration(opening.home, false);
  // The later code indexes decorations with this number unchecked, so a missing or out-of-range
  // sprite must stop here.
  if (!index || *index < 0 || *index >= static_cast<int>(state.decorations.size())) return std::nullopt;
  opening.decoration = *index;
  // A sprite without a known rotation counts as unturned. The flag after the rotation is true when
  // the sprite stands on another tile than the one where the script was found.
  const float rotation = in.presenter.decorationRotation(opening.home).value_or(0);
  opening.direction = turnedDirection(approachDirection(state.currentScript.foundAt, state.leadPoint), rotation,
                                      !(opening.home == state.currentScript.foundAt), TurnBelowOne::SideFour);
  return opening;
}

void countOpening(MapInterpreter& in, const Opening& opening) {
  const std::string& file = in.state.decorations[opening.decoration].animFile;
  const bool coffin = file == "donghua/002.csb" || file == "donghua/054.csb" || file == "donghua/055.csb" ||
                      file == "donghua/d11.csb" || file == "donghua/099.csb" || file == "donghua/dii.csb";
  // The coffin count depends on markCoffinCounted accepting this decoration, while the 001
  // container below counts at each opening.
  if (coffin && MapSave(in.state.mapName).markCoffinCounted(opening.decoration)) in.presenter.countAchievement(5, 5);
  if (file == "donghua/001.csb") in.presenter.countAchievement(6, 5);
}

// Runs the LoseItem handler directly and drops its answer. That handler does not end the step
// itself, so the container's step stays open for playOpening.
void loseBreakingTool(MapInterpreter& in) {
  MyEvent lose = MyEvent::creatWithInit(EventType::LoseItem);
  Prop tool;
  tool.id = 17;
  tool.count = 1;
  lose.props = {tool};
  handlerFor(EventType::LoseItem)(in, lose);
}

// Plays the opening and applies the outcome when it has played.
StepAnswer playOpening(MapInterpreter& in, const MyEvent& event, const Opening& opening, ContainerOutcome outcome,
                       int tool, void (*apply)(MapInterpreter&, const MyEvent&, ContainerOutcome)) {
  countOpening(in, opening);
  if (outcome == ContainerOutcome::Loot) in.presenter.removeContainerGlint(opening.home);
  const float seconds =
      in.presenter.runSpecialAction(opening.home, opening.direction, in.state.decorations[opening.decoration].animFile,
                                    static_cast<int>(outcome), tool);
  // The callback runs after the handler has returned, so it takes its own copy of the event. The
  // interpreter is held by reference and must outlive the timer.
  in.presenter.runLater("1", seconds, [&in, event, outcome, apply] { apply(in, event, outcome); });
  return StepAnswer::Waits;
}

// Rolls anew for each pair of buff and member, so one member can dodge the first buff and still
// take the second.
void fixedTrap(MapInterpreter& in, const MyEvent& event, ContainerOutcome outcome) {
  MapState& state = in.state;
  bool bleeds = false;
  // The scan covers the whole list before any buff is given. In a BuffTrap, one id from 167 to 176
  // makes each buff that lands add bleeding as well, and trapHit is then not called. With buffs
  // 170 and 150, a member hit by both is given bleeding twice.
  for (const Buff& b : event.addBuff.buffs) bleeds = bleeds || (b.id >= 167 && b.id <= 176);
  for (const Buff& buff : event.addBuff.buffs) {
    // A BuffTrap passes over ids above 180 before any roll is made, so they show neither a dodge
    // nor a hit.
    if (outcome == ContainerOutcome::BuffTrap && buff.id > 180) continue;
    for (size_t slot = 0; slot < state.peoples.size(); ++slot) {
      People& member = *state.peoples[slot];
      // The wards work only against harmful buffs that are not battle buffs; for the others the
      // roll alone decides.
      const bool isProtected = buff.harmful && !buff.inBattle && warded(member);
      // Drawn even for a warded member, because trapDodged is given the roll.
      const int roll = trapRoll(state);
      if (isProtected || roll < member.trapEvasion) {
        in.presenter.trapDodged(slot, roll);
        continue;
      }
      in.presenter.showBuffGiving(member, state.addBuff(member, buff));
      const bool plain = outcome == ContainerOutcome::BuffTrap;
      if (outcome == ContainerOutcome::BleedingTrap || (plain && bleeds)) state.addBuff(member, kBleeding);
      if (!(plain && bleeds)) in.presenter.trapHit(slot, roll, static_cast<int>(outcome));
    }
  }
}

// Loot and a battle are steps of their own: the handler of that type takes the container's step over.
bool handedOver(MapInterpreter& in, const MyEvent& event, ContainerOutcome outcome, EventType loot, EventType battle) {
  // True means that the called handler has taken over the step, so the caller must return without
  // ending it. The handler's answer is dropped, so a handler that answered Done here would leave
  // the step open.
  if (outcome != ContainerOutcome::Loot && outcome != ContainerOutcome::Battle) return false;
  handlerFor(outcome == ContainerOutcome::Loot ? loot : battle)(in, event);
  return true;
}

// The buff display is refreshed after an empty container too, and the step then ends with the
// event's own go-on flag.
void applyFixed(MapInterpreter& in, const MyEvent& event, ContainerOutcome outcome) {
  if (handedOver(in, event, outcome, EventType::GetItems, EventType::Battle)) return;
  if (outcome != ContainerOutcome::Nothing) fixedTrap(in, event, outcome);
  in.presenter.updatePeoplesStateByBuff(false);
  in.SingleEventFinsh(event.goOn, in.nextStep());
}

StepAnswer eventProbabilityTrigger(MapInterpreter& in, const MyEvent& event) {
  const std::optional<Opening> opening = open(in);
  // Without its sprite the container cannot open: the step ends as it would after nothing.
  if (!opening) return StepAnswer::Done;
  const MyEventProbabilityTrigger& chances = event.probabilityTrigger;
  const int x = static_cast<int>(opening->home.x), y = static_cast<int>(opening->home.y);
  // The roll is worked out from the game's start time and the sprite's tile, with no drawn number
  // passed in. Unlike the random variant, the handler does not store it.
  const int roll = fixedContainerRoll(static_cast<int32_t>(in.state.beginGameTime), x, y, chances.battleChance,
                                      chances.lootChance, chances.trapChance);
  // The first buff stands for the whole trap when the outcome is chosen; 0 means that the event
  // has no buffs.
  const BuffId trap = event.addBuff.buffs.empty() ? 0 : event.addBuff.buffs.front().id;
  const ContainerOutcome outcome =
      fixedContainerOutcome(roll, chances.battleChance, chances.lootChance, chances.trapChance, trap);
  // The tool is taken before the animation and whatever the outcome is, so an empty container
  // costs it too.
  if (chances.kind == 2) loseBreakingTool(in);
  return playOpening(in, event, *opening, outcome, chances.kind, applyFixed);
}

constexpr BuffId kSecondTrapPool[] = {125, 126, 127, 128, 129, 130};
constexpr BuffId kBleedingTrapPool[] = {171, 172, 173, 174, 175, 176};
constexpr BuffId kBuffTrapPool[] = {134, 135, 138, 140, 143, 151, 160, 162};

// Gives each member at most one buff from the outcome's pool, plus bleeding where it applies. A
// ward stops the trap outright here, without the look at the buff's kind that fixedTrap makes.
void pooledTrap(MapInterpreter& in, ContainerOutcome outcome) {
  MapState& state = in.state;
  std::span<const BuffId> pool = outcome == ContainerOutcome::SecondTrap ? std::span<const BuffId>(kSecondTrapPool)
                                 : outcome == ContainerOutcome::BleedingTrap
                                     ? std::span<const BuffId>(kBleedingTrapPool)
                                     : std::span<const BuffId>(kBuffTrapPool);
  for (size_t slot = 0; slot < state.peoples.size(); ++slot) {
    People& member = *state.peoples[slot];
    const int roll = trapRoll(state);
    if (warded(member) || roll < member.trapEvasion) {
      in.presenter.trapDodged(slot, roll);
      continue;
    }
    // The draw is used directly as an index, so it relies on randomNumberBetween leaving out its
    // upper bound.
    const BuffId id = pool[static_cast<size_t>(randomNumberBetween(0, static_cast<unsigned>(pool.size())))];
    in.presenter.showBuffGiving(member, state.addBuff(member, id));
    // Of the three pools only the bleeding one, 171 to 176, falls in this range; the others hold
    // 125 to 130 and 134 to 162.
    if (id >= 167 && id <= 176) state.addBuff(member, kBleeding);
    in.presenter.trapHit(slot, roll, static_cast<int>(outcome));
  }
}

void applyRandom(MapInterpreter& in, const MyEvent& event, ContainerOutcome outcome) {
  if (handedOver(in, event, outcome, EventType::GetRandomItems, EventType::RandomBattle)) return;
  // An empty container goes to the step named in param4, while a trap goes on to the usual next
  // step.
  if (outcome == ContainerOutcome::Nothing) {
    in.SingleEventFinsh(event.goOn, event.param4);
    return;
  }
  pooledTrap(in, outcome);
  in.presenter.updatePeoplesStateByBuff(true);
  in.SingleEventFinsh(event.goOn, in.nextStep());
}

StepAnswer eventProbabilityTriggerRandom(MapInterpreter& in, const MyEvent& event) {
  const std::optional<Opening> opening = open(in);
  if (!opening) return StepAnswer::Done;
  const MyEventProbabilityTrigger& chances = event.probabilityTrigger;
  const engine::Vec2 own = in.state.currentScript.foundAt;
  const std::string rollKey = engine::format("trigger_random_%d_%d", static_cast<int>(own.x), static_cast<int>(own.y));
  int roll = MapSave::fifthMapInt(rollKey);
  // Zero means that nothing has been drawn yet. The roll is stored under the script's own tile,
  // although it is computed from the sprite's tile, so a later run reads the same number back.
  if (roll == 0) {
    roll = randomContainerRoll(randomNumberBetween(500, 1000), static_cast<int>(opening->home.x),
                               static_cast<int>(opening->home.y), chances.battleChance, chances.lootChance,
                               chances.trapChance);
    MapSave::setFifthMapInt(rollKey, roll);
  }
  const int mode = event.param2;
  ContainerOutcome outcome = randomContainerOutcome(mode, roll, chances.battleChance, chances.trapChance);
  // Counted before the loot is chosen, so the chance that eventGetRandomItems works out from this
  // number already includes the present opening.
  if (mode == 7) MapSave::setFifthMapInt("open_baoxiang_count", MapSave::fifthMapInt("open_baoxiang_count") + 1);
  // Only the roll is stored, not this second draw, so the same container can spring a different
  // trap on a later run.
  if (outcome == ContainerOutcome::BuffTrap) outcome = refinedTrap(static_cast<int>(randomNumberBetween(0, 100)));
  int tool = 0;
  const std::string crowbar = engine::format("crowbar_%d_%d", static_cast<int>(own.x), static_cast<int>(own.y));
  // A stored 1 for this tile means that the crowbar is used: the animation gets tool 2 and one
  // breaking tool is lost.
  if (MapSave::fifthMapInt(crowbar) == 1) {
    tool = 2;
    loseBreakingTool(in);
  }
  return playOpening(in, event, *opening, outcome, tool, applyRandom);
}

constexpr EventHandlerEntry kContainerHandlers[] = {
    {EventType::ProbabilityTrigger, eventProbabilityTrigger},
    {EventType::ProbabilityTriggerRandom, eventProbabilityTriggerRandom},
};

}  // namespace

std::span<const EventHandlerEntry> containerHandlers() {
  return kContainerHandlers;
}
