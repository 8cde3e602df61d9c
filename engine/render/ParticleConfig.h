#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/io/Value.h"

namespace engine {

// The emitter settings of a particle property-list file. Angles are degrees; times seconds;
// colours have components 0..1 (variances too).
struct ParticleConfig {
  enum class Mode { Gravity, Radius };
  enum class PositionType { Free, Relative, Grouped };

  int totalParticles = 0;
  float duration = -1;  // negative: emits for ever
  float life = 0, lifeVar = 0;
  float angle = 0, angleVar = 0;
  Vec2 sourcePosition, positionVar;
  float startSize = 0, startSizeVar = 0;
  float endSize = -1, endSizeVar = 0;  // -1: particles keep their start size
  Color4F startColor, startColorVar{0, 0, 0, 0};
  Color4F endColor, endColorVar{0, 0, 0, 0};
  float startSpin = 0, startSpinVar = 0;
  float endSpin = 0, endSpinVar = 0;
  BlendFunc blend = BlendFunc::ALPHA_NON_PREMULTIPLIED;
  PositionType positionType = PositionType::Free;
  // Radius mode turns counter-clockwise on screen with 1, clockwise with -1.
  float yCoordFlipped = 1;

  Mode mode = Mode::Gravity;
  // Gravity mode.
  Vec2 gravity;
  float speed = 0, speedVar = 0;
  float radialAccel = 0, radialAccelVar = 0;
  float tangentialAccel = 0, tangentialAccelVar = 0;
  bool rotationIsDir = false;
  // Radius mode.
  float startRadius = 0, startRadiusVar = 0;
  float endRadius = -1, endRadiusVar = 0;  // -1: particles keep their start radius
  float rotatePerSecond = 0, rotatePerSecondVar = 0;

  std::string textureFileName;
  std::string textureImageData;  // Base64 of a gzip stream of a picture file, when embedded
};

// Upper bound on particles per system, so that a bad file cannot ask for gigabytes.
inline constexpr int kMaxParticlesPerSystem = 20000;

// Reads the settings of a particle dictionary. False (and `why` set) when the dictionary is not a
// particle file: no "maxParticles", or a count out of range.
bool readParticleConfig(const ValueMap& dict, ParticleConfig& config, std::string& why);

// The settings of a particle file by asset name, read once per file and kept, since the same
// effect is made again and again. Null for a missing or malformed file, which is logged once.
const ParticleConfig* particleConfigForFile(const std::string& name);
// Forgets the files read so far.
void clearParticleConfigs();

}  // namespace engine
