/*
 * Decides whether one trigger condition of a script holds against the live map. testCondition
 * finds the condition's type in a table and runs the paired test, which reads the script from the
 * subject and the map through ConditionWorld. Conditions with grouped entries hold when one group
 * has its entries all satisfied. An answer of Unchanged is for types with nothing to test and for
 * a chained condition that is not met. The step-on and dark-door tests also write to the world, so
 * running them has an effect beyond the answer.
 */
#include "model/ScriptConditions.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace {

using engine::Vec2;

const Vec2 kScriptTile(-1, -1);

// Turns the (-1, -1) marker into the tile the script was found on: found at (5, 2), the marker
// gives (5, 2), while (8, 1) stays (8, 1).
Vec2 resolve(Vec2 tile, const ConditionSubject& subject) {
  return tile == kScriptTile ? subject.foundAt : tile;
}

ConditionOutcome answer(bool holds) {
  return holds ? ConditionOutcome::Holds : ConditionOutcome::Fails;
}

// A decoration's rotation in whole degrees within 0 .. 359.
int normalisedAngle(float rotation) {
  // The cast cuts toward zero, so 89.9 counts as 89. A rotation of -90 becomes 270 and one of 450
  // becomes 90.
  int angle = static_cast<int>(rotation);
  if (angle < 0) angle += 360;
  return angle % 360;
}

// Groups are alternatives. An empty list gives false, so a test that should hold without groups
// must check for that before calling.
template <typename Group, typename Holds>
bool anyGroup(const std::vector<Group>& groups, Holds holds) {
  return std::any_of(groups.begin(), groups.end(), holds);
}

// The store a completion key lives in is named by its text before the first "_"; a key that
// names this very script counts as completed.
bool completed(const std::string& key, const ConditionSubject& subject, ConditionWorld& world) {
  if (world.completionCount(key) >= 1) return true;
  // A key without "_" makes find return npos, and substr then takes the whole key.
  const std::string prefix = key.substr(0, key.find('_'));
  const std::string own = engine::format("%d_%d_%d", static_cast<int>(subject.foundAt.x),
                                         static_cast<int>(subject.foundAt.y), subject.scriptId);
  // The prefix comes from the key itself, so what is compared is the tile and the id. Script 7
  // found at (3, 4) accepts "town_script_3_4_7_complete" even while its stored count is 0.
  return key == completionKeyOf(prefix, own);
}

using Test = ConditionOutcome (*)(const EventCondition&, const ConditionSubject&, ConditionWorld&);

// Serves both Adjacent and AdjacentButton; the condition's own fields are not read.
ConditionOutcome adjacent(const EventCondition&, const ConditionSubject& s, ConditionWorld& w) {
  return answer(isAdjacentTile(s.foundAt, w.leadTile()));
}

// The arrival is cleared only when the test holds, so a script on another tile does not use it up.
// Once it has held, a further step-on test fails until the lead arrives again.
ConditionOutcome stepOn(const EventCondition&, const ConditionSubject& s, ConditionWorld& w) {
  if (!(s.foundAt == w.leadTile()) || !w.isJustArrived()) return ConditionOutcome::Fails;
  w.clearJustArrived();
  return ConditionOutcome::Holds;
}

ConditionOutcome facing(const EventCondition& c, const ConditionSubject& s, ConditionWorld& w) {
  // Lead tile minus script tile for directions 1 to 4. With the script at (5, 5), direction 1
  // needs the lead at (5, 6) and direction 4 at (4, 5).
  static constexpr float kOffsets[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  // Must come before the lookup, since direction - 1 indexes a four-entry table.
  if (c.direction < 1 || c.direction > 4) return ConditionOutcome::Fails;
  const Vec2 lead = w.leadTile();
  const auto& offset = kOffsets[c.direction - 1];
  return answer(lead.x - s.foundAt.x == offset[0] && lead.y - s.foundAt.y == offset[1]);
}

ConditionOutcome onTiles(const EventCondition& c, const ConditionSubject&, ConditionWorld& w) {
  const Vec2 lead = w.leadTile();
  return answer(std::find(c.tiles.begin(), c.tiles.end(), lead) != c.tiles.end());
}

ConditionOutcome carryItem(const EventCondition& c, const ConditionSubject&, ConditionWorld& w) {
  // Without groups nothing is demanded; anyGroup would answer false here.
  if (c.propGroups.empty()) return ConditionOutcome::Holds;
  return answer(anyGroup(c.propGroups, [&w](const std::vector<Prop>& group) {
    return std::all_of(group.begin(), group.end(), [&w](const Prop& item) {
      const int carried = w.carriedCount(item.id);
      // The sign picks the comparison: 3 needs at least three carried, -3 needs fewer than three.
      return item.count >= 0 ? carried >= item.count : carried < -item.count;
    });
  }));
}

// Unlike the item test, no groups at all means failure.
ConditionOutcome person(const EventCondition& c, const ConditionSubject&, ConditionWorld& w) {
  return answer(anyGroup(c.peopleGroups, [&w](const std::vector<PeopleName>& group) {
    return std::all_of(group.begin(), group.end(), [&w](PeopleName name) { return w.hasMember(name); });
  }));
}

ConditionOutcome otherFinished(const EventCondition& c, const ConditionSubject& s, ConditionWorld& w) {
  // Without named keys the test falls back on the first script listed on the found-at tile, under
  // the current map's name. Only the stored count matters here; completed() and its pass for the
  // script's own key are not used. The empty check also guards front().
  if (c.finishedGroups.empty()) {
    const std::vector<std::string> keys = w.scriptKeysOf(s.foundAt);
    return answer(!keys.empty() && w.completionCount(completionKeyOf(w.mapName(), keys.front())) >= 1);
  }
  return answer(anyGroup(c.finishedGroups, [&](const std::vector<std::string>& group) {
    return std::all_of(group.begin(), group.end(), [&](const std::string& key) { return completed(key, s, w); });
  }));
}

// One group whose keys all have no completion is enough. The script's own key gets no special
// treatment, unlike in otherFinished.
ConditionOutcome otherNotFinished(const EventCondition& c, const ConditionSubject&, ConditionWorld& w) {
  if (c.unfinishedGroups.empty()) return ConditionOutcome::Holds;
  return answer(anyGroup(c.unfinishedGroups, [&w](const std::vector<std::string>& group) {
    return std::none_of(group.begin(), group.end(),
                        [&w](const std::string& key) { return w.completionCount(key) > 0; });
  }));
}

// A missing chain gives Unchanged rather than Fails, so this condition alone does not fail its
// group.
ConditionOutcome chained(const EventCondition&, const ConditionSubject&, ConditionWorld& w) {
  return w.isNextStepChained() ? ConditionOutcome::Holds : ConditionOutcome::Unchanged;
}

// The flag states the wanted answer: true needs an empty container string, false a filled one. The
// container is looked up at the header's tile, or at the found-at tile when the header has (-1,
// -1).
ConditionOutcome propGone(const EventCondition& c, const ConditionSubject& s, ConditionWorld& w) {
  const bool empty = w.containerProps(resolve(s.home, s)).empty();
  return answer(c.flag == empty);
}

ConditionOutcome rotation(const EventCondition& c, const ConditionSubject& s, ConditionWorld& w) {
  std::vector<Vec2> tiles = c.rotationTiles;
  // With no tiles listed, all_of would hold without looking at anything, so the script's own tile
  // is tested instead.
  if (tiles.empty()) tiles.push_back(s.foundAt);
  return answer(std::all_of(tiles.begin(), tiles.end(), [&](Vec2 tile) {
    const std::optional<float> turned = w.decorationRotationOf(resolve(tile, s));
    // A tile without a decoration fails the whole condition.
    return turned && normalisedAngle(*turned) == c.angle;
  }));
}

// A switch counts as set when its stored value is not empty. Both lists must pass, and an empty
// list passes.
ConditionOutcome switches(const EventCondition& c, const ConditionSubject&, ConditionWorld& w) {
  const bool set = std::all_of(c.switchesSet.begin(), c.switchesSet.end(),
                               [&w](const std::string& key) { return !w.switchValue(key).empty(); });
  const bool unset = std::all_of(c.switchesUnset.begin(), c.switchesUnset.end(),
                                 [&w](const std::string& key) { return w.switchValue(key).empty(); });
  return answer(set && unset);
}

ConditionOutcome canMove(const EventCondition& c, const ConditionSubject& s, ConditionWorld& w) {
  // The group index is the collision value wanted: tiles in tileGroups[2] must read 2. Empty
  // groups only hold a place in the numbering, and a tile off the map fails.
  for (size_t value = 0; value < c.tileGroups.size(); ++value) {
    for (Vec2 tile : c.tileGroups[value]) {
      const std::optional<int> collision = w.collisionOf(resolve(tile, s));
      if (!collision || *collision != static_cast<int>(value)) return ConditionOutcome::Fails;
    }
  }
  return ConditionOutcome::Holds;
}

ConditionOutcome hasPerson(const EventCondition& c, const ConditionSubject&, ConditionWorld& w) {
  return answer(w.defaultInt(c.keyName) == 1);
}

ConditionOutcome sculpture(const EventCondition& c, const ConditionSubject& s, ConditionWorld& w) {
  // all_of over an empty list would answer true, so this case is failed explicitly.
  if (c.sculptureAngles.empty()) return ConditionOutcome::Fails;
  return answer(std::all_of(c.sculptureAngles.begin(), c.sculptureAngles.end(), [&](const SculptureAngle& a) {
    const std::optional<float> turned = w.decorationRotationOf(resolve(Vec2(a.x, a.y), s));
    return turned && static_cast<float>(normalisedAngle(*turned)) == a.angle;
  }));
}

// Each dark door draws its number once and keeps it.
ConditionOutcome darkDoor(const EventCondition&, const ConditionSubject& s, ConditionWorld& w) {
  // 0 means that no number has been drawn for this tile. Storing the draw keeps the answer the
  // same on later tests; a new draw each time could flip it.
  int number = w.darkDoorNumber(s.foundAt);
  if (number == 0) {
    number = static_cast<int>(w.randomNumber(1, 100));
    w.setDarkDoorNumber(s.foundAt, number);
  }
  return answer(number < 50);
}

ConditionOutcome noTest(const EventCondition&, const ConditionSubject&, ConditionWorld&) {
  return ConditionOutcome::Unchanged;
}

struct ConditionRow {
  EventConditionType type;
  Test test;
};

// Each type has one row, so the order does not affect the result. A new test needs its row here,
// or testCondition answers Unchanged for its type.
constexpr ConditionRow kConditionRows[] = {
    {EventConditionType::Adjacent, adjacent},
    {EventConditionType::StepOn, stepOn},
    {EventConditionType::Facing, facing},
    {EventConditionType::OnTiles, onTiles},
    {EventConditionType::CarryItem, carryItem},
    {EventConditionType::Person, person},
    {EventConditionType::OtherEventFinished, otherFinished},
    {EventConditionType::AdjacentButton, adjacent},
    {EventConditionType::OtherEventNotFinished, otherNotFinished},
    {EventConditionType::Chained, chained},
    {EventConditionType::PropGone, propGone},
    {EventConditionType::Rotation, rotation},
    {EventConditionType::Switch, switches},
    {EventConditionType::CanMove, canMove},
    {EventConditionType::AdjacentButtonShop, noTest},
    {EventConditionType::HasPerson, hasPerson},
    {EventConditionType::SculptureRotation, sculpture},
    {EventConditionType::DarkDoor, darkDoor},
};

}  // namespace

ConditionOutcome testCondition(const EventCondition& condition, const ConditionSubject& subject,
                               ConditionWorld& world) {
  for (const ConditionRow& row : kConditionRows) {
    if (row.type == condition.conditionType) return row.test(condition, subject, world);
  }
  return ConditionOutcome::Unchanged;
}

// completed() rebuilds keys through this function, so a change of format must also suit the keys
// in the tables and stores. "town" with "3_4_7" gives "town_script_3_4_7_complete".
std::string completionKeyOf(const std::string& mapName, const std::string& scriptKey) {
  return mapName + "_script_" + scriptKey + "_complete";
}
