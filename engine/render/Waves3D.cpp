#include "engine/render/Waves3D.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/NodeGrid.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
// The largest grid a file or caller can ask for; far beyond what shows.
constexpr int kMaxCells = 512;

}  // namespace

Waves3D* Waves3D::create(float duration, const Size& gridSize, unsigned waves, float amplitude) {
  return createAutoreleased<Waves3D>(duration, gridSize, waves, amplitude);
}

bool Waves3D::init(float duration, const Size& gridSize, unsigned waves, float amplitude) {
  columns_ = std::clamp(static_cast<int>(gridSize.width), 1, kMaxCells);
  rows_ = std::clamp(static_cast<int>(gridSize.height), 1, kMaxCells);
  waves_ = waves;
  amplitude_ = amplitude;
  return initWithDuration(duration);
}

Waves3D* Waves3D::clone() const {
  Waves3D* copy = create(duration_, Size(static_cast<float>(columns_), static_cast<float>(rows_)), waves_, amplitude_);
  copy->setAmplitudeRate(amplitudeRate_);
  return copy;
}

void Waves3D::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  update(0);
}

void Waves3D::stop() {
  if (auto* grid = dynamic_cast<NodeGrid*>(target_)) grid->resetGrid();
  ActionInterval::stop();
}

void Waves3D::update(float t) {
  auto* grid = dynamic_cast<NodeGrid*>(target_);
  if (!grid) return;
  const Rect& area = grid->getGridArea();
  Vec2 centre(area.getMidX(), area.getMidY());
  // The eye stands where a 60-degree view just takes in the area's height.
  float eye = area.size.height / 2 / std::tan(kPi / 6);
  std::vector<Vec2> offsets;
  offsets.reserve(static_cast<size_t>((columns_ + 1) * (rows_ + 1)));
  for (int j = 0; j <= rows_; ++j) {
    for (int i = 0; i <= columns_; ++i) {
      Vec2 p(area.getMinX() + area.size.width * i / columns_, area.getMinY() + area.size.height * j / rows_);
      float z = std::sin(kPi * t * 2 * static_cast<float>(waves_) + (p.x + p.y) * 0.01f) * amplitude_ * amplitudeRate_;
      // A vertex nearer the eye looks farther from the centre.
      float seen = eye / std::max(eye - z, 1.0f);
      offsets.push_back((p - centre) * (seen - 1));
    }
  }
  grid->setGrid(columns_, rows_, std::move(offsets));
}

}  // namespace engine
