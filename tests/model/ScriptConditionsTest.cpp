/*
 * Checks testCondition, which answers Holds, Fails or Unchanged for one script condition.
 * FakeWorld supplies what the conditions ask for from plain maps, and the big table pairs a
 * condition with a change to that world and the expected answer. Testing has side effects:
 * stepping on a tile uses up the arrival flag, and a dark door stores the number it draws. The
 * separate tests at the end call testCondition twice on one world to show both, and to show which
 * of two tiles a container is looked up on.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "model/ScriptConditions.h"

namespace {

using engine::Vec2;

// A small map around the script on (5, 5): the lead, the stores and the sprites the tests read.
struct FakeWorld : ConditionWorld {
  Vec2 lead{5, 4};
  bool chained = false;
  bool justArrived = false;
  std::map<int, int> carried;
  std::set<PeopleName> party;
  std::map<std::string, int> ints;  // completion counters and default-store ints
  std::map<std::string, std::string> strings;
  std::map<std::pair<int, int>, int> collisions;
  std::map<std::pair<int, int>, float> rotations;
  std::map<std::pair<int, int>, int> darkDoors;
  // Tile x, tile y and script number. With no keys in the condition, the test uses this entry to
  // reach map2_script_5_5_7_complete.
  std::vector<std::string> keysHere = {"5_5_7"};
  int draws = 0;

  static std::pair<int, int> cell(Vec2 t) { return {static_cast<int>(t.x), static_cast<int>(t.y)}; }

  std::string mapName() const override { return "map2"; }
  Vec2 leadTile() const override { return lead; }
  bool isNextStepChained() const override { return chained; }
  bool isJustArrived() const override { return justArrived; }
  void clearJustArrived() override { justArrived = false; }
  int carriedCount(int id) const override { return carried.count(id) ? carried.at(id) : 0; }
  bool hasMember(PeopleName name) const override { return party.count(name) > 0; }
  std::vector<std::string> scriptKeysOf(Vec2 t) const override {
    return t == Vec2(5, 5) ? keysHere : std::vector<std::string>{};
  }
  // No value means off the map. It must stay distinct from collision 0, or the row with tile (99,
  // 99) in group 0 would hold.
  std::optional<int> collisionOf(Vec2 t) const override {
    auto it = collisions.find(cell(t));
    return it == collisions.end() ? std::nullopt : std::optional<int>(it->second);
  }
  // Likewise an absent sprite is not a rotation of 0, which the row without a sprite asks for.
  std::optional<float> decorationRotationOf(Vec2 t) const override {
    auto it = rotations.find(cell(t));
    return it == rotations.end() ? std::nullopt : std::optional<float>(it->second);
  }
  int completionCount(const std::string& key) override { return ints.count(key) ? ints[key] : 0; }
  std::string containerProps(Vec2 t) override {
    return strings[engine::format("map2_%d_%d_decoration_props", cell(t).first, cell(t).second)];
  }
  // An unknown switch reads as an empty string and counts as clear; a non-empty one such as "a"
  // counts as set.
  std::string switchValue(const std::string& key) override { return strings[key]; }
  int defaultInt(const std::string& key) override { return ints.count(key) ? ints[key] : 0; }
  // A door not yet drawn reads as 0, which tells the test to draw a number and store it.
  int darkDoorNumber(Vec2 t) override { return darkDoors[cell(t)]; }
  void setDarkDoorNumber(Vec2 t, int n) override { darkDoors[cell(t)] = n; }
  // Fixed instead of random: a lower bound of 1 gives 61, on the shut side of the limit between 49
  // and 50.
  float randomNumber(unsigned from, unsigned) override {
    ++draws;
    return static_cast<float>(from + 60);
  }
};

EventCondition of(EventConditionType type) {
  EventCondition c = EventCondition::creat();
  c.conditionType = type;
  return c;
}

Prop item(int id, int count) {
  Prop p;
  p.id = id;
  p.count = count;
  return p;
}

struct Case {
  const char* name;
  EventCondition condition;
  std::function<void(FakeWorld&)> arrange;
  ConditionOutcome expected;
};

using T = EventConditionType;
// Unchanged is a third answer, not a failure: the caller keeps the result it already had.
const ConditionOutcome H = ConditionOutcome::Holds, F = ConditionOutcome::Fails, U = ConditionOutcome::Unchanged;

EventCondition with(EventConditionType type, const std::function<void(EventCondition&)>& fill) {
  EventCondition c = of(type);
  fill(c);
  return c;
}

TEST(ScriptConditions, EachTypeTestsWhatItNames) {
  auto none = [](FakeWorld&) {};
  // Empty lists differ by type: no item groups and no unfinished groups hold, no person groups and
  // no sculptures fail, and no finished groups fall back to the tile's first script. A negative
  // item count asks for fewer than that many: -3 holds with 2 carried and fails with 3.
  const Case cases[] = {
      {"1 beside the script", of(T::Adjacent), none, H},
      {"1 on the script's own tile", of(T::Adjacent),
       [](FakeWorld& w) {
         w.lead = {5, 5};
       },
       F},
      {"1 diagonal", of(T::Adjacent),
       [](FakeWorld& w) {
         w.lead = {6, 4};
       },
       F},
      {"2 arrived on the tile", of(T::StepOn),
       [](FakeWorld& w) {
         // StepOn needs both the tile and a fresh arrival; the next two rows each take one away.
         w.lead = {5, 5}, w.justArrived = true;
       },
       H},
      {"2 standing there since", of(T::StepOn),
       [](FakeWorld& w) {
         w.lead = {5, 5};
       },
       F},
      {"2 arrived next to it", of(T::StepOn), [](FakeWorld& w) { w.justArrived = true; }, F},
      {"3 below facing up", with(T::Facing, [](EventCondition& c) { c.direction = 3; }), none, H},
      {"3 wrong side", with(T::Facing, [](EventCondition& c) { c.direction = 1; }), none, F},
      {"3 no direction", with(T::Facing, [](EventCondition& c) { c.direction = 7; }), none, F},
      {"4 on a listed tile",
       with(T::OnTiles,
            [](EventCondition& c) {
              c.tiles = {{1, 1}, {5, 4}};
            }),
       none, H},
      {"4 elsewhere",
       with(T::OnTiles,
            [](EventCondition& c) {
              c.tiles = {{1, 1}};
            }),
       none, F},
      {"5 carries enough", with(T::CarryItem, [](EventCondition& c) { c.propGroups = {{item(17, 2)}}; }),
       [](FakeWorld& w) { w.carried[17] = 2; }, H},
      {"5 carries too few", with(T::CarryItem, [](EventCondition& c) { c.propGroups = {{item(17, 3)}}; }),
       [](FakeWorld& w) { w.carried[17] = 2; }, F},
      {"5 -3 with fewer than 3", with(T::CarryItem, [](EventCondition& c) { c.propGroups = {{item(17, -3)}}; }),
       [](FakeWorld& w) { w.carried[17] = 2; }, H},
      {"5 -3 with 3", with(T::CarryItem, [](EventCondition& c) { c.propGroups = {{item(17, -3)}}; }),
       [](FakeWorld& w) { w.carried[17] = 3; }, F},
      {"5 second group holds",
       with(T::CarryItem,
            [](EventCondition& c) {
              // Item groups are alternatives: 17 is missing, but 18 alone satisfies the second
              // group.
              c.propGroups = {{item(17, 1)}, {item(18, 1)}};
            }),
       [](FakeWorld& w) { w.carried[18] = 1; }, H},
      {"5 no groups", of(T::CarryItem), none, H},
      {"6 member present", with(T::Person, [](EventCondition& c) { c.peopleGroups = {{202}}; }),
       [](FakeWorld& w) { w.party = {202}; }, H},
      {"6 a group needs everyone",
       with(T::Person,
            [](EventCondition& c) {
              // Within a group each member is needed; 202 is there and 3 is not.
              c.peopleGroups = {{202, 3}};
            }),
       [](FakeWorld& w) { w.party = {202}; }, F},
      {"6 no groups", of(T::Person), none, F},
      {"7 other script completed",
       with(T::OtherEventFinished, [](EventCondition& c) { c.finishedGroups = {{"map1_script_1_1_9_complete"}}; }),
       [](FakeWorld& w) { w.ints["map1_script_1_1_9_complete"] = 1; }, H},
      {"7 other script not completed",
       with(T::OtherEventFinished, [](EventCondition& c) { c.finishedGroups = {{"map1_script_1_1_9_complete"}}; }),
       none, F},
      {"7 own key counts before any completion",
       with(T::OtherEventFinished, [](EventCondition& c) { c.finishedGroups = {{"map2_script_5_5_7_complete"}}; }),
       none, H},
      {"7 without keys: the tile's first script", of(T::OtherEventFinished),
       [](FakeWorld& w) { w.ints["map2_script_5_5_7_complete"] = 1; }, H},
      {"7 without keys, not completed", of(T::OtherEventFinished), none, F},
      {"8 as 1", of(T::AdjacentButton), none, H},
      {"9 none completed",
       with(T::OtherEventNotFinished, [](EventCondition& c) { c.unfinishedGroups = {{"map1_script_1_1_9_complete"}}; }),
       none, H},
      {"9 one completed",
       with(T::OtherEventNotFinished, [](EventCondition& c) { c.unfinishedGroups = {{"map1_script_1_1_9_complete"}}; }),
       [](FakeWorld& w) { w.ints["map1_script_1_1_9_complete"] = 2; }, F},
      {"9 no groups", of(T::OtherEventNotFinished), none, H},
      {"10 chained", of(T::Chained), [](FakeWorld& w) { w.chained = true; }, H},
      {"10 not chained", of(T::Chained), none, U},
      {"11 set: empty container", with(T::PropGone, [](EventCondition& c) { c.flag = true; }), none, H},
      {"11 set: items left", with(T::PropGone, [](EventCondition& c) { c.flag = true; }),
       [](FakeWorld& w) { w.strings["map2_5_5_decoration_props"] = "3,2,"; }, F},
      {"11 clear: items left", of(T::PropGone), [](FakeWorld& w) { w.strings["map2_5_5_decoration_props"] = "3,2,"; },
       H},
      {"12 turned to the angle", with(T::Rotation, [](EventCondition& c) { c.angle = 90; }),
       [](FakeWorld& w) {
         // 450.5 less a full turn is 90.5, accepted as 90: whole turns and the half degree do not
         // matter.
         w.rotations[{5, 5}] = 450.5f;
       },
       H},
      {"12 negative rotation", with(T::Rotation, [](EventCondition& c) { c.angle = 270; }),
       [](FakeWorld& w) {
         w.rotations[{5, 5}] = -90;
       },
       H},
      {"12 no sprite", with(T::Rotation, [](EventCondition& c) { c.angle = 0; }), none, F},
      {"12 every listed tile",
       with(T::Rotation,
            [](EventCondition& c) {
              c.rotationTiles = {{-1, -1}, {2, 2}}, c.angle = 0;
            }),
       [](FakeWorld& w) {
         // One mismatch is enough to fail: the sprite on (2, 2) stands at 180, not 0.
         w.rotations[{5, 5}] = 0, w.rotations[{2, 2}] = 180;
       },
       F},
      {"13 set and clear as asked",
       with(T::Switch, [](EventCondition& c) { c.switchesSet = {"s1"}, c.switchesUnset = {"s2"}; }),
       [](FakeWorld& w) { w.strings["s1"] = "a"; }, H},
      {"13 a clear switch asked set", with(T::Switch, [](EventCondition& c) { c.switchesSet = {"s1"}; }), none, F},
      {"14 collisions by group index",
       with(T::CanMove,
            [](EventCondition& c) {
              // A group's index is the collision its tiles must have: group 0 wants 0 and group 1
              // wants 1. The tile (-1, -1) stands for the script's own tile, here (5, 5).
              c.tileGroups = {{{-1, -1}}, {{2, 2}}};
            }),
       [](FakeWorld& w) {
         w.collisions[{5, 5}] = 0, w.collisions[{2, 2}] = 1;
       },
       H},
      {"14 wrong value",
       with(T::CanMove,
            [](EventCondition& c) {
              c.tileGroups = {{}, {{2, 2}}};
            }),
       [](FakeWorld& w) {
         w.collisions[{2, 2}] = 0;
       },
       F},
      {"14 off the map",
       with(T::CanMove,
            [](EventCondition& c) {
              c.tileGroups = {{{99, 99}}};
            }),
       none, F},
      {"15 no test", of(T::AdjacentButtonShop), none, U},
      {"16 key is 1", with(T::HasPerson, [](EventCondition& c) { c.keyName = "RW_1_DeDao"; }),
       [](FakeWorld& w) { w.ints["RW_1_DeDao"] = 1; }, H},
      {"16 key is 2", with(T::HasPerson, [](EventCondition& c) { c.keyName = "RW_1_DeDao"; }),
       [](FakeWorld& w) { w.ints["RW_1_DeDao"] = 2; }, F},
      {"17 every sculpture",
       with(T::SculptureRotation,
            [](EventCondition& c) {
              // Each entry is a tile and its angle; the sprite at 360 set below matches the wanted
              // 0.
              c.sculptureAngles = {{-1, -1, 90}, {2, 2, 0}};
            }),
       [](FakeWorld& w) {
         w.rotations[{5, 5}] = 90, w.rotations[{2, 2}] = 360;
       },
       H},
      {"17 empty list", of(T::SculptureRotation), none, F},
      {"18 a low number opens", of(T::DarkDoor), [](FakeWorld& w) { w.darkDoors[{5, 5}] = 49; }, H},
      {"18 a high number stays shut", of(T::DarkDoor), [](FakeWorld& w) { w.darkDoors[{5, 5}] = 50; }, F},
      {"an unknown type", of(static_cast<T>(40)), none, U},
  };
  // Script number 7 and tile (5, 5) form the script's own key; a third tile of (-1, -1) means
  // there is none to prefer.
  const ConditionSubject subject{7, {5, 5}, {-1, -1}};
  for (const Case& c : cases) {
    // A new world for each row, because a test may clear the arrival flag or store a door number.
    FakeWorld world;
    c.arrange(world);
    EXPECT_EQ(testCondition(c.condition, subject, world), c.expected) << c.name;
  }
}

TEST(ScriptConditions, AStepOnHoldsOncePerArrival) {
  FakeWorld world;
  world.lead = {5, 5};
  world.justArrived = true;
  const ConditionSubject subject{7, {5, 5}, {-1, -1}};
  EXPECT_EQ(testCondition(of(T::StepOn), subject, world), H);
  // The first call cleared the arrival, so staying on the tile does not satisfy the condition
  // again.
  EXPECT_EQ(testCondition(of(T::StepOn), subject, world), F);
}

TEST(ScriptConditions, ADarkDoorDrawsOnceAndKeepsItsNumber) {
  FakeWorld world;
  const ConditionSubject subject{7, {5, 5}, {-1, -1}};
  EXPECT_EQ(testCondition(of(T::DarkDoor), subject, world), F);  // draws 61
  EXPECT_EQ(world.darkDoors[std::make_pair(5, 5)], 61);
  // Uses the stored 61; drawing again would give a shut door another chance to open at each test.
  EXPECT_EQ(testCondition(of(T::DarkDoor), subject, world), F);
  EXPECT_EQ(world.draws, 1);
}

TEST(ScriptConditions, APropGoneConditionReadsTheHomeTileBeforeTheFoundAtTile) {
  FakeWorld world;
  world.strings["map2_8_8_decoration_props"] = "3,2,";
  EventCondition gone = with(T::PropGone, [](EventCondition& c) { c.flag = true; });
  // The third tile is set and takes precedence over (5, 5), so its items are found and the
  // container is not empty.
  EXPECT_EQ(testCondition(gone, {7, {5, 5}, {8, 8}}, world), F);
  // With (-1, -1) the lookup uses (5, 5), where nothing is stored.
  EXPECT_EQ(testCondition(gone, {7, {5, 5}, {-1, -1}}, world), H);
}

}  // namespace
