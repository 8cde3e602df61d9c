/*
 * Decides whether a script may run now. judgingCondition gathers the saved step and completion
 * count, and testScriptConditions works through them with two callbacks: one fetches the condition
 * groups of a step, the other tests a condition against the live map. Asking has side effects: the
 * saved step can change, the script can join foundScripts to wait for a button, and a condition
 * can reach the setters for the arrival flag and the dark door numbers. SingleEventFinsh sets
 * isNextStepChained and removes the script from foundScripts before it asks, because both feed the
 * answer.
 */
#include <algorithm>

#include "common/RandomNumber.h"
#include "engine/base/Log.h"
#include "map/MapRooms.h"
#include "map/MapSave.h"
#include "map/MapState.h"
#include "map/interpreter/MapInterpreter.h"
#include "map/interpreter/MapPresenter.h"
#include "model/ScriptConditions.h"
#include "scripts/ScriptChain.h"

namespace {

// What the trigger conditions read, answered from the map's state, its stores and its sprites.
class MapConditionWorld : public ConditionWorld {
 public:
  MapConditionWorld(MapState& state, MapPresenter& presenter) : state_(state), presenter_(presenter) {}

  std::string mapName() const override { return state_.mapName; }
  engine::Vec2 leadTile() const override { return state_.leadPoint; }
  bool isNextStepChained() const override { return state_.isNextStepChained; }
  bool isJustArrived() const override { return state_.isJustArrived; }
  void clearJustArrived() override { state_.isJustArrived = false; }

  int carriedCount(int itemId) const override {
    // Item ids index the props list directly, so an id outside it counts as none carried.
    return itemId >= 0 && itemId < static_cast<int>(state_.props.size()) ? state_.props[itemId].count : 0;
  }
  bool hasMember(PeopleName name) const override {
    return std::any_of(state_.peoples.begin(), state_.peoples.end(), [name](const auto& m) { return m->id == name; });
  }
  std::vector<std::string> scriptKeysOf(engine::Vec2 tile) const override {
    const MapTile* found = at(tile);
    return found ? found->scriptIds : std::vector<std::string>{};
  }
  // Empty when there is no such tile, which keeps that case apart from a tile whose collision is
  // 0.
  std::optional<int> collisionOf(engine::Vec2 tile) const override {
    const MapTile* found = at(tile);
    return found ? std::optional<int>(found->collision) : std::nullopt;
  }
  std::optional<float> decorationRotationOf(engine::Vec2 tile) const override {
    return presenter_.decorationRotation(tile);
  }

  int completionCount(const std::string& completionKey) override { return MapSave::completionCount(completionKey); }
  std::string containerProps(engine::Vec2 tile) override {
    return MapSave(state_.mapName).containerProps(static_cast<int>(tile.x), static_cast<int>(tile.y));
  }
  std::string switchValue(const std::string& key) override { return MapSave::storySwitch(key); }
  int defaultInt(const std::string& key) override { return MapSave::defaultInt(key); }
  int darkDoorNumber(engine::Vec2 tile) override { return MapSave::fifthMapInt(darkDoorKey(tile)); }
  void setDarkDoorNumber(engine::Vec2 tile, int number) override { MapSave::setFifthMapInt(darkDoorKey(tile), number); }
  float randomNumber(unsigned from, unsigned to) override { return randomNumberBetween(from, to); }

 private:
  const MapTile* at(engine::Vec2 tile) const {
    return tileAt(state_.mapTiles, static_cast<int>(tile.x), static_cast<int>(tile.y));
  }
  // Tile (3, 5) gives dark_door_3_5. The getter and the setter share this key, and a new format
  // would no longer reach numbers already stored.
  static std::string darkDoorKey(engine::Vec2 tile) {
    return engine::format("dark_door_%d_%d", static_cast<int>(tile.x), static_cast<int>(tile.y));
  }

  // Held by reference so that conditions see and change the live map; the object lives for one
  // judgingCondition call.
  MapState& state_;
  MapPresenter& presenter_;
};

}  // namespace

bool MapInterpreter::judgingCondition(const Script& script) {
  if (script.notFound) return false;
  const MapSave save(state.mapName);
  const std::string key = scriptKeyOf(script);
  ConditionTestInput input;
  input.completions = save.scriptCompletions(key);
  input.repeatLimit = script.repeatLimit;
  input.savedStep = save.scriptStep(key);
  // Id and tile must both match, so the same id found on two tiles counts as two waiting scripts.
  input.waitingBehindButton =
      std::any_of(state.foundScripts.begin(), state.foundScripts.end(),
                  [&script](const Script& s) { return s.id == script.id && s.foundAt == script.foundAt; });
  MapConditionWorld world(state, presenter);
  const ConditionSubject subject{script.id, script.foundAt, script.tile};
  const ConditionTestResult result = testScriptConditions(
      input,
      [&script](int step) -> std::optional<EventConditionGroups> {
        // Step 0 uses the triggers the script already carries; a later step is looked up, and the
        // conditions of its first event speak for the whole step.
        if (step == 0) return script.triggerGroups;
        const Script fetched = ScriptChain::look(step, script.id);
        // A step the tables do not know, or one without events, fails the test.
        if (fetched.notFound || fetched.steps.empty() || fetched.steps[0].empty()) return std::nullopt;
        return fetched.steps[0][0].conditionGroups;
      },
      [&](const EventCondition& condition) { return testCondition(condition, subject, world); });
  for (const ConditionFallBack& fallBack : result.fallBacks) {
    presenter.debugLog(static_cast<float>(fallBack.toStep));
    presenter.debugLog(static_cast<float>(fallBack.fromStep));
  }
  // Must be stored before returning: after a true answer foundScript and executeScript read the
  // step from the save again, not from this result.
  if (result.savedStep != input.savedStep) save.setScriptStep(key, result.savedStep);
  // The order of these pushes becomes the button tags in conditionButtons.
  if (result.offerButton) state.foundScripts.push_back(script);
  return result.holds;
}
