#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/render/ParticleConfig.h"
#include "engine/render/Texture.h"

namespace engine {

// An emitter of textured particles, set up from a particle property-list file. It emits
// totalParticles / life particles a second for its duration (for ever when the duration is
// negative); each particle lives life ± lifeVar seconds. Chance comes from the engine's random
// functions, so a seeded run emits the same particles. With auto-remove on, the system takes itself
// off its parent once it has stopped emitting and its last particle has died.
class ParticleSystem : public Node {
 public:
  using PositionType = ParticleConfig::PositionType;
  using Mode = ParticleConfig::Mode;
  static constexpr float kDurationInfinity = -1;
  static constexpr float kStartSizeEqualToEndSize = -1;
  static constexpr float kStartRadiusEqualToEndRadius = -1;

  // A missing or malformed file logs once and gives an empty system: it emits nothing and counts as
  // finished.
  static ParticleSystem* create(const std::string& plistFile);
  static ParticleSystem* createWithTotalParticles(int total);
  bool init() override;
  bool initWithFile(const std::string& plistFile);
  bool initWithConfig(const ParticleConfig& config, const std::string& textureFolder);

  // Emission.
  void stopSystem();
  void resetSystem();
  bool isActive() const { return active_; }
  bool isFull() const { return static_cast<int>(particles_.size()) >= config_.totalParticles; }
  int getParticleCount() const { return static_cast<int>(particles_.size()); }
  void setAutoRemoveOnFinish(bool remove) { autoRemoveOnFinish_ = remove; }
  bool isAutoRemoveOnFinish() const { return autoRemoveOnFinish_; }
  float getElapsed() const { return elapsed_; }

  // Settings. They apply to particles emitted from then on.
  void setDuration(float seconds) { config_.duration = seconds; }
  float getDuration() const { return config_.duration; }
  void setTotalParticles(int total);
  int getTotalParticles() const { return config_.totalParticles; }
  void setEmissionRate(float perSecond) { emissionRate_ = std::max(0.0f, perSecond); }
  float getEmissionRate() const { return emissionRate_; }
  void setLife(float seconds) { config_.life = std::max(0.0f, seconds); }
  float getLife() const { return config_.life; }
  void setLifeVar(float seconds) { config_.lifeVar = std::max(0.0f, seconds); }
  float getLifeVar() const { return config_.lifeVar; }
  // Components as given: values above 1 count as 1 when a particle is emitted.
  void setStartColor(const Color4F& color) { config_.startColor = color; }
  const Color4F& getStartColor() const { return config_.startColor; }
  void setStartColorVar(const Color4F& color) { config_.startColorVar = color; }
  void setEndColor(const Color4F& color) { config_.endColor = color; }
  const Color4F& getEndColor() const { return config_.endColor; }
  void setEndColorVar(const Color4F& color) { config_.endColorVar = color; }
  void setStartSize(float size) { config_.startSize = size; }
  float getStartSize() const { return config_.startSize; }
  void setStartSizeVar(float size) { config_.startSizeVar = size; }
  void setEndSize(float size) { config_.endSize = size; }
  float getEndSize() const { return config_.endSize; }
  void setEndSizeVar(float size) { config_.endSizeVar = size; }
  void setStartSpin(float degrees) { config_.startSpin = degrees; }
  void setEndSpin(float degrees) { config_.endSpin = degrees; }
  void setAngle(float degrees) { config_.angle = degrees; }
  float getAngle() const { return config_.angle; }
  void setAngleVar(float degrees) { config_.angleVar = degrees; }
  void setSpeed(float speed) { config_.speed = speed; }
  float getSpeed() const { return config_.speed; }
  void setSpeedVar(float speed) { config_.speedVar = speed; }
  void setGravity(const Vec2& gravity) { config_.gravity = gravity; }
  const Vec2& getGravity() const { return config_.gravity; }
  void setRadialAccel(float accel) { config_.radialAccel = accel; }
  void setTangentialAccel(float accel) { config_.tangentialAccel = accel; }
  void setStartRadius(float radius) { config_.startRadius = radius; }
  float getStartRadius() const { return config_.startRadius; }
  void setEndRadius(float radius) { config_.endRadius = radius; }
  float getEndRadius() const { return config_.endRadius; }
  void setRotatePerSecond(float degrees) { config_.rotatePerSecond = degrees; }
  void setSourcePosition(const Vec2& position) { config_.sourcePosition = position; }
  const Vec2& getSourcePosition() const { return config_.sourcePosition; }
  void setPosVar(const Vec2& variance) { config_.positionVar = variance; }
  const Vec2& getPosVar() const { return config_.positionVar; }
  void setEmitterMode(Mode mode) { config_.mode = mode; }
  Mode getEmitterMode() const { return config_.mode; }
  // Free: particles stay where they were emitted in the world. Relative: they stay put in the
  // parent's space (they follow the parent, not the emitter). Grouped: they move with the emitter.
  void setPositionType(PositionType type) { config_.positionType = type; }
  PositionType getPositionType() const { return config_.positionType; }
  void setTexture(Texture* texture) { texture_ = texture; }
  Texture* getTexture() const { return texture_.get(); }
  const ParticleConfig& getConfig() const { return config_; }

  // One particle as it stands, in the system's own space (see positionOf).
  struct Particle {
    Vec2 pos, startPos;
    Color4F color, deltaColor;
    float size = 0, deltaSize = 0;
    float rotation = 0, deltaRotation = 0;
    float timeToLive = 0;
    // Gravity mode.
    Vec2 dir;
    float radialAccel = 0, tangentialAccel = 0;
    // Radius mode.
    float angle = 0, degreesPerSecond = 0, radius = 0, deltaRadius = 0;
  };
  const std::vector<Particle>& getParticles() const { return particles_; }
  // Where a particle is drawn, in the system's own space.
  Vec2 positionOf(const Particle& particle) const;

  void onEnter() override;
  void update(float dt) override;
  void draw(DrawList& list, const VisitState& state) override;

 private:
  void addParticle();
  // Where the emitter stands for the position type: the world origin of the node (free) or its
  // position in the parent (relative).
  Vec2 emitterPoint() const;
  // From the space particles are born in (see emitterPoint) to the system's own.
  AffineTransform emitterToNode() const;
  Vec2 positionOf(const Particle& particle, const AffineTransform& toNode) const;
  void advance(Particle& p, float dt) const;
  void loadTexture(const std::string& folder);

  ParticleConfig config_;
  float emissionRate_ = 0;
  double emitCounter_ = 0;
  float elapsed_ = 0;
  bool active_ = true;
  bool autoRemoveOnFinish_ = false;
  std::vector<Particle> particles_;
  RefPtr<Texture> texture_;
};

}  // namespace engine
