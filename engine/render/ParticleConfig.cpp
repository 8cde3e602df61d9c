/*
 * Reads particle files from property lists into ParticleConfig and keeps the results by resolved
 * path. particleConfigForFile finds the path, returns a stored entry if there is one, and
 * otherwise parses the file and hands the dictionary to readParticleConfig, which checks the
 * particle count and then fills the fields from two key tables and some separate reads. The stored
 * configs are shared by their callers and owned by the map, so the pointers handed out last only
 * until clearParticleConfigs.
 */
#include "engine/render/ParticleConfig.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/io/PropertyList.h"
#include "engine/io/SearchPaths.h"

namespace engine {

namespace {

// Pairs a key in the file with the member it fills, so one loop can read all the plain numbers.
struct FloatField {
  const char* key;
  float ParticleConfig::*member;
};

// A new float setting needs only a line here, and a key absent from the file keeps the member's
// default. The names differ in places: maxRadius fills the start radius and minRadius the end
// radius.
constexpr FloatField kFloatFields[] = {
    {"duration", &ParticleConfig::duration},
    {"particleLifespan", &ParticleConfig::life},
    {"particleLifespanVariance", &ParticleConfig::lifeVar},
    {"angle", &ParticleConfig::angle},
    {"angleVariance", &ParticleConfig::angleVar},
    {"startParticleSize", &ParticleConfig::startSize},
    {"startParticleSizeVariance", &ParticleConfig::startSizeVar},
    {"finishParticleSize", &ParticleConfig::endSize},
    {"finishParticleSizeVariance", &ParticleConfig::endSizeVar},
    {"rotationStart", &ParticleConfig::startSpin},
    {"rotationStartVariance", &ParticleConfig::startSpinVar},
    {"rotationEnd", &ParticleConfig::endSpin},
    {"rotationEndVariance", &ParticleConfig::endSpinVar},
    {"speed", &ParticleConfig::speed},
    {"speedVariance", &ParticleConfig::speedVar},
    {"radialAcceleration", &ParticleConfig::radialAccel},
    {"radialAccelVariance", &ParticleConfig::radialAccelVar},
    {"tangentialAcceleration", &ParticleConfig::tangentialAccel},
    {"tangentialAccelVariance", &ParticleConfig::tangentialAccelVar},
    {"maxRadius", &ParticleConfig::startRadius},
    {"maxRadiusVariance", &ParticleConfig::startRadiusVar},
    {"minRadius", &ParticleConfig::endRadius},
    {"minRadiusVariance", &ParticleConfig::endRadiusVar},
    {"rotatePerSecond", &ParticleConfig::rotatePerSecond},
    {"rotatePerSecondVariance", &ParticleConfig::rotatePerSecondVar},
    {"yCoordFlipped", &ParticleConfig::yCoordFlipped},
};

// One entry covers four keys, made by adding Red, Green, Blue and Alpha to the prefix: startColor
// reads startColorRed and so on.
struct ColorField {
  const char* prefix;
  Color4F ParticleConfig::*member;
};

constexpr ColorField kColorFields[] = {
    {"startColor", &ParticleConfig::startColor},
    {"startColorVariance", &ParticleConfig::startColorVar},
    {"finishColor", &ParticleConfig::endColor},
    {"finishColorVariance", &ParticleConfig::endColorVar},
};

// Text that is not a number, or a number that is not finite, keeps the default.
float readFloat(const ValueMap& dict, const std::string& key, float def) {
  const Value* value = dict.find(key);
  if (!value) return def;
  float v = value->asFloat(def);
  // An infinity or NaN let through here would spread into whatever is computed from the field.
  return std::isfinite(v) ? v : def;
}

// The suffix is a small letter: gravity reads gravityx and gravityy. Each half falls back on its
// own.
Vec2 readPair(const ValueMap& dict, const std::string& key, Vec2 def) {
  return {readFloat(dict, key + "x", def.x), readFloat(dict, key + "y", def.y)};
}

// By resolved path; a null entry remembers a malformed file.
std::unordered_map<std::string, std::unique_ptr<ParticleConfig>>& configsByPath() {
  // Holding the configs by pointer keeps their addresses fixed while the map grows, which the
  // callers' pointers rely on.
  static std::unordered_map<std::string, std::unique_ptr<ParticleConfig>> configs;
  return configs;
}

}  // namespace

const ParticleConfig* particleConfigForFile(const std::string& name) {
  std::string path = SearchPaths::instance().fullPathFor(name);
  // A name that is not found is not stored, so it is searched for again on the next call; only the
  // log line is limited to once.
  if (path.empty()) {
    logOnce(LogLevel::Warning, "particle:" + name, "particle: \"%s\" not found", name.c_str());
    return nullptr;
  }
  auto& configs = configsByPath();
  // This may return null for a file that failed before, without parsing it or logging it a second
  // time.
  if (auto it = configs.find(path); it != configs.end()) return it->second.get();
  // An empty dictionary means the reader has already named the file in the log.
  ValueMap dict = readPropertyListFile(name);
  auto config = std::make_unique<ParticleConfig>();
  std::string why;
  if (dict.empty()) {
    config.reset();
  } else if (!readParticleConfig(dict, *config, why)) {
    log(LogLevel::Warning, "particle: \"%s\" is not a particle file (%s)", name.c_str(), why.c_str());
    config.reset();
  }
  // Failures are stored as well, as a null config.
  return configs.emplace(path, std::move(config)).first->second.get();
}

// Destroys the configs, so no pointer from particleConfigForFile may be used after this.
void clearParticleConfigs() {
  configsByPath().clear();
}

// On failure the config is left untouched and why holds the reason; on success why is not written.
bool readParticleConfig(const ValueMap& dict, ParticleConfig& config, std::string& why) {
  const Value* count = dict.find("maxParticles");
  if (!count) {
    why = "no \"maxParticles\"";
    return false;
  }
  float total = count->asFloat(-1);
  // Written as a negated range so that NaN, which fails both comparisons, is refused too. The
  // fallback of -1 makes a count that is not a number fail as well.
  if (!(total >= 0 && total <= kMaxParticlesPerSystem)) {
    why = "\"maxParticles\" out of range";
    return false;
  }
  // Starting from a fresh config matters because the loops below pass each member's present value
  // as its default; old contents would otherwise show through where keys are missing. The count is
  // cut to a whole number, so 12.7 becomes 12.
  config = ParticleConfig{};
  config.totalParticles = static_cast<int>(total);
  for (const FloatField& field : kFloatFields) config.*field.member = readFloat(dict, field.key, config.*field.member);
  for (const ColorField& field : kColorFields) {
    Color4F& c = config.*field.member;
    std::string prefix = field.prefix;
    c = {readFloat(dict, prefix + "Red", c.r), readFloat(dict, prefix + "Green", c.g),
         readFloat(dict, prefix + "Blue", c.b), readFloat(dict, prefix + "Alpha", c.a)};
  }
  config.sourcePosition = readPair(dict, "sourcePosition", {});
  config.positionVar = readPair(dict, "sourcePositionVariance", {});
  config.gravity = readPair(dict, "gravity", {});
  // A negative lifetime or variance in the file becomes 0.
  config.life = std::max(0.0f, config.life);
  config.lifeVar = std::max(0.0f, config.lifeVar);
  config.rotationIsDir = dict.at("rotationIsDir").asBool();
  // Only 1 selects the radius mode; other values give gravity.
  config.mode = dict.at("emitterType").asInt() == 1 ? ParticleConfig::Mode::Radius : ParticleConfig::Mode::Gravity;
  switch (dict.at("positionType").asInt()) {
    case 1:
      config.positionType = ParticleConfig::PositionType::Relative;
      break;
    case 2:
      config.positionType = ParticleConfig::PositionType::Grouped;
      break;
    default:
      config.positionType = ParticleConfig::PositionType::Free;
      break;
  }
  // The present blend factors serve as fallbacks, so a file may set just one of the two.
  config.blend = {static_cast<uint32_t>(dict.at("blendFuncSource").asInt(static_cast<int>(config.blend.src))),
                  static_cast<uint32_t>(dict.at("blendFuncDestination").asInt(static_cast<int>(config.blend.dst)))};
  // Both texture entries are handed on as text; nothing is loaded or decoded here.
  config.textureFileName = dict.at("textureFileName").asString();
  config.textureImageData = dict.at("textureImageData").asString();
  return true;
}

}  // namespace engine
