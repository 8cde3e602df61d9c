#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "model/EventCondition.h"
#include "model/People.h"
#include "model/ScriptWalks.h"

// What the trigger conditions read of the map and its stores. The map implements it; tests fill a
// small fake.
class ConditionWorld {
 public:
  virtual ~ConditionWorld() = default;

  virtual std::string mapName() const = 0;
  virtual engine::Vec2 leadTile() const = 0;
  virtual bool isNextStepChained() const = 0;
  // The lead's arrival on a tile, which one step-on condition consumes.
  virtual bool isJustArrived() const = 0;
  virtual void clearJustArrived() = 0;

  virtual int carriedCount(int itemId) const = 0;
  virtual bool hasMember(PeopleName name) const = 0;
  // The script keys listed on a tile; empty off the map.
  virtual std::vector<std::string> scriptKeysOf(engine::Vec2 tile) const = 0;
  // Nothing off the map.
  virtual std::optional<int> collisionOf(engine::Vec2 tile) const = 0;
  // The rotation of the decoration sprite standing on a tile, nothing when none stands there.
  virtual std::optional<float> decorationRotationOf(engine::Vec2 tile) const = 0;

  // A completion key is read from the store its text before the first "_" names.
  virtual int completionCount(const std::string& completionKey) = 0;
  virtual std::string containerProps(engine::Vec2 tile) = 0;
  virtual std::string switchValue(const std::string& key) = 0;
  virtual int defaultInt(const std::string& key) = 0;
  virtual int darkDoorNumber(engine::Vec2 tile) = 0;
  virtual void setDarkDoorNumber(engine::Vec2 tile, int number) = 0;
  virtual float randomNumber(unsigned from, unsigned to) = 0;
};

// The script under test, as the tests see it.
struct ConditionSubject {
  int scriptId = 0;
  engine::Vec2 foundAt;  // the tile whose list held the script
  engine::Vec2 home;     // the header's tile; (-1, -1) leaves it to the found-at tile
};

// One condition's effect on its group, by the condition's type.
ConditionOutcome testCondition(const EventCondition& condition, const ConditionSubject& subject, ConditionWorld& world);

// The completion key "<map>_script_<x>_<y>_<id>_complete".
std::string completionKeyOf(const std::string& mapName, const std::string& scriptKey);
