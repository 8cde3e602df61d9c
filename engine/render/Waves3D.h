#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

// Waves through a grid node's grid over the duration: each vertex rises and falls by
// sin(pi * t * 2 * waves + (x + y) / 100) * amplitude, seen in perspective from the screen's
// centre. On other targets it only takes its time. The grid goes flat again when the action ends.
class Waves3D : public ActionInterval {
 public:
  static Waves3D* create(float duration, const Size& gridSize, unsigned waves, float amplitude);
  bool init(float duration, const Size& gridSize, unsigned waves, float amplitude);
  Waves3D* clone() const override;
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

  float getAmplitude() const { return amplitude_; }
  void setAmplitude(float amplitude) { amplitude_ = amplitude; }
  void setAmplitudeRate(float rate) { amplitudeRate_ = rate; }

 private:
  int columns_ = 1, rows_ = 1;
  unsigned waves_ = 0;
  float amplitude_ = 0;
  float amplitudeRate_ = 1;
};

}  // namespace engine
