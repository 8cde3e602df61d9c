#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Ref.h"
#include "engine/core/Node.h"

// What the special object sequences keep on the map scene between their steps, and the scene's
// part in them. The map scene is the host; the sequences find it as the lead's grandparent.
class ObjectActionHost {
 public:
  virtual ~ObjectActionHost() = default;

  // The later steps of a sequence, chosen by specialStep; `node` is the lead or the scene.
  void ACCallBack(engine::Node* node);
  // The effect sounds 1 to 9 of the sequences; other numbers play nothing.
  static void Callsounda(int number);

  // The scene layer that runs the quakes and the delayed endings.
  virtual engine::Node* specialLayer() = 0;
  virtual bool specialIpadLayout() const = 0;
  // Sets the state text of the decoration with that index.
  virtual void setDecorationState(int index, const std::string& state) = 0;

  engine::RefPtr<engine::Node> specialTarget;
  engine::RefPtr<engine::Node> specialLead;
  std::int32_t specialVariant = 0;
  std::string specialFile;
  std::int32_t specialOutcome = 0;
  std::int32_t specialMode = 0;
  std::int32_t specialStep = 0;
  std::int32_t pitFlag = 0;

 protected:
  ObjectActionHost() = default;

 private:
  void trapEffect(const char* smokeFile);
  void blastOn(engine::Node* object);
};
