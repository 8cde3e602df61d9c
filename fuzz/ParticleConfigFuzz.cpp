// Particle settings: any property list must give settings or a refusal, and accepted settings keep
// the particle count within its bound.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/io/PropertyList.h"
#include "engine/render/ParticleConfig.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::ValueMap dict = engine::readPropertyList(fuzz::quietText(data, size));
  engine::ParticleConfig config;
  std::string why;
  if (!engine::readParticleConfig(dict, config, why)) return 0;
  if (config.totalParticles < 0 || config.totalParticles > engine::kMaxParticlesPerSystem) __builtin_trap();
  if (config.life < 0 || config.lifeVar < 0) __builtin_trap();
  return 0;
}
