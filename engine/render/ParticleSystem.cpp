/*
 * Emits particles, moves them and turns them into quads. Initialisation copies the file's settings
 * into config_, derives the emission rate, loads the texture and resets the state. Each update
 * then emits what is due, checks the duration, and ages, moves and compacts particles_, which draw
 * reads without changing. Chance enters only at birth, in addParticle, so advance just applies
 * rates fixed there. A particle keeps its birth point apart from its later movement, and the
 * position type decides how that point maps back into the node's space.
 */
#include "engine/render/ParticleSystem.h"

#include <cmath>
#include <filesystem>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/io/Base64.h"
#include "engine/io/Files.h"
#include "engine/io/Gzip.h"
#include "engine/io/SearchPaths.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/DrawList.h"
#include "engine/render/ParticleLayoutReader.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;
// Emission comparisons forgive float rounding, so that 30 a second at 30 frames a second is one a frame.
constexpr double kEmitEpsilon = 1e-6;

float radians(float degrees) {
  return degrees * kPi / 180.0f;
}

float clamp01(float v) {
  return std::clamp(v, 0.0f, 1.0f);
}

// Each channel gets its own roll, and the braces fix the order r, g, b, a, which a seeded run
// depends on. Base 0.9 with variance 0.3 and a roll of 1 gives 1.2, kept as 1.
Color4F varied(const Color4F& base, const Color4F& var) {
  return {clamp01(base.r + var.r * randomMinus1To1()), clamp01(base.g + var.g * randomMinus1To1()),
          clamp01(base.b + var.b * randomMinus1To1()), clamp01(base.a + var.a * randomMinus1To1())};
}

// Keeps the slash, so a file name can be appended directly: "fx/fire.plist" gives "fx/", a bare
// name gives an empty string.
std::string folderOf(const std::string& name) {
  size_t slash = name.find_last_of('/');
  return slash == std::string::npos ? std::string() : name.substr(0, slash + 1);
}

// An embedded picture goes through a file of its own, because pictures reach the back end by path.
// The name is a hash of the data, so the same picture is written once.
std::string fileForEmbeddedPicture(const std::string& base64) {
  std::optional<std::string> packed = base64Decode(base64);
  if (!packed || packed->empty()) return {};
  // A gzip stream opens with the bytes 1f 8b; data without them is taken as the picture itself.
  bool gzipped = packed->size() > 2 && static_cast<unsigned char>((*packed)[0]) == 0x1f &&
                 static_cast<unsigned char>((*packed)[1]) == 0x8b;
  std::optional<std::string> bytes = gzipped ? gzipDecompress(*packed) : packed;
  if (!bytes || bytes->empty()) return {};
  uint64_t hash = 1469598103934665603ull;
  for (unsigned char c : *bytes) hash = (hash ^ c) * 1099511628211ull;
  std::error_code error;
  std::filesystem::path folder = std::filesystem::temp_directory_path(error) / "gravelight-particle-pictures";
  if (error || !Files::makeFolders(folder.string())) return {};
  std::string path = (folder / format("%016llx.png", static_cast<unsigned long long>(hash))).string();
  if (!Files::exists(path) && !Files::writeAtomic(path, *bytes)) return {};
  return path;
}

// Wherever particle systems are linked in, layout files can hold them.
const bool kLayoutReaderRegistered = [] {
  // Runs during static initialisation, when globals of other source files may not be constructed
  // yet, so registration must not depend on them.
  registerParticleLayoutReader(LayoutLoader::getInstance());
  return true;
}();

}  // namespace

// initWithFile returns true even without a config, so a missing file yields an inactive, empty
// system and not null.
ParticleSystem* ParticleSystem::create(const std::string& plistFile) {
  auto* system = new ParticleSystem();
  if (system->initWithFile(plistFile)) return static_cast<ParticleSystem*>(system->autorelease());
  system->release();
  return nullptr;
}

// The emission rate stays 0 here, so nothing is emitted until the caller sets one with
// setEmissionRate.
ParticleSystem* ParticleSystem::createWithTotalParticles(int total) {
  ParticleSystem* system = createAutoreleased<ParticleSystem>();
  system->setTotalParticles(total);
  return system;
}

bool ParticleSystem::init() {
  setAnchorPoint({0.5f, 0.5f});
  return true;
}

bool ParticleSystem::initWithFile(const std::string& plistFile) {
  init();
  if (const ParticleConfig* config = particleConfigForFile(plistFile))
    return initWithConfig(*config, folderOf(plistFile));
  // Nothing to emit: the system counts as finished from the start.
  active_ = false;
  return true;
}

bool ParticleSystem::initWithConfig(const ParticleConfig& config, const std::string& textureFolder) {
  // A copy, because the file's config is kept and shared between systems, while this one is
  // changed below and by the setters.
  config_ = config;
  config_.totalParticles = std::clamp(config_.totalParticles, 0, kMaxParticlesPerSystem);
  // 100 particles living 4 seconds give 25 a second; a life of 0 gives no emission. Later calls to
  // setLife or setTotalParticles do not work the rate out again.
  emissionRate_ = config_.life > 0 ? config_.totalParticles / config_.life : 0;
  // The file's source position places the emitter; particles start around its origin.
  setPosition(config_.sourcePosition);
  // addParticle adds this to each birth position, so leaving it set would count the offset twice.
  config_.sourcePosition = {};
  setBlendFunc(config_.blend);
  particles_.reserve(static_cast<size_t>(config_.totalParticles));
  loadTexture(textureFolder);
  resetSystem();
  return true;
}

// Looks beside the particle file first, then along the search paths, then at the embedded picture.
// The placeholder comes last, so a picture on disk wins over embedded data.
void ParticleSystem::loadTexture(const std::string& folder) {
  const std::string& name = config_.textureFileName;
  TextureCache* cache = TextureCache::getInstance();
  SearchPaths& paths = SearchPaths::instance();
  if (!name.empty() && !folder.empty() && paths.exists(folder + name)) {
    texture_ = cache->addImage(folder + name);
  } else if (!name.empty() && paths.exists(name)) {
    texture_ = cache->addImage(name);
  } else if (!config_.textureImageData.empty()) {
    std::string path = fileForEmbeddedPicture(config_.textureImageData);
    texture_ = cache->addImage(path.empty() ? name : path);
  } else if (!name.empty()) {
    texture_ = cache->addImage(name);  // a placeholder, logged once by the cache
  }
  // The embedded data is not needed once the picture is loaded.
  config_.textureImageData.clear();
}

// Particles stand in order of emission, so shrinking drops the newest ones.
void ParticleSystem::setTotalParticles(int total) {
  config_.totalParticles = std::clamp(total, 0, kMaxParticlesPerSystem);
  if (static_cast<int>(particles_.size()) > config_.totalParticles)
    particles_.resize(static_cast<size_t>(config_.totalParticles));
}

// Ends emission only: update goes on ageing and moving the live particles until they run out.
void ParticleSystem::stopSystem() {
  active_ = false;
  emitCounter_ = 0;
}

void ParticleSystem::resetSystem() {
  active_ = true;
  elapsed_ = 0;
  emitCounter_ = 0;
  particles_.clear();
}

void ParticleSystem::onEnter() {
  Node::onEnter();
  scheduleUpdate();
}

Vec2 ParticleSystem::emitterPoint() const {
  switch (config_.positionType) {
    case PositionType::Free:
      return convertToWorldSpace({0, 0});
    case PositionType::Relative:
      return getPosition();
    case PositionType::Grouped:
      break;
  }
  return {};
}

// Uses the node's transform of this moment, which is what leaves free particles behind. One born
// at world x 100 maps to -10 once an unrotated, unscaled emitter has moved to 110, so it still
// shows at 100.
AffineTransform ParticleSystem::emitterToNode() const {
  switch (config_.positionType) {
    case PositionType::Free:
      return getWorldToNodeTransform();
    case PositionType::Relative:
      return getNodeToParentTransform().inverse();
    case PositionType::Grouped:
      break;
  }
  return {};
}

Vec2 ParticleSystem::positionOf(const Particle& p) const {
  return positionOf(p, emitterToNode());
}

Vec2 ParticleSystem::positionOf(const Particle& p, const AffineTransform& toNode) const {
  if (config_.positionType == PositionType::Grouped) return p.pos;
  // Only the birth point is mapped; the movement stays in the node's axes, so turning or scaling
  // the node also turns or scales the paths of live particles.
  return toNode.apply(p.startPos) + p.pos;
}

void ParticleSystem::addParticle() {
  Particle p;
  p.timeToLive = std::max(0.0f, config_.life + config_.lifeVar * randomMinus1To1());
  // Keeps the divisions below finite when the life comes out as 0; such a particle is dropped in
  // the same update.
  float live = std::max(p.timeToLive, 1e-6f);
  p.pos = {config_.sourcePosition.x + config_.positionVar.x * randomMinus1To1(),
           config_.sourcePosition.y + config_.positionVar.y * randomMinus1To1()};

  p.color = varied(config_.startColor, config_.startColorVar);
  Color4F end = varied(config_.endColor, config_.endColorVar);
  // Rates are per second over the whole life: a channel going from 0.2 to 0.8 in 2 seconds changes
  // by 0.3 a second.
  p.deltaColor = {(end.r - p.color.r) / live, (end.g - p.color.g) / live, (end.b - p.color.b) / live,
                  (end.a - p.color.a) / live};

  p.size = std::max(0.0f, config_.startSize + config_.startSizeVar * randomMinus1To1());
  // The marker is compared before any variance is added; when it matches, deltaSize stays 0.
  if (config_.endSize != kStartSizeEqualToEndSize) {
    float endSize = std::max(0.0f, config_.endSize + config_.endSizeVar * randomMinus1To1());
    p.deltaSize = (endSize - p.size) / live;
  }

  p.rotation = config_.startSpin + config_.startSpinVar * randomMinus1To1();
  float endSpin = config_.endSpin + config_.endSpinVar * randomMinus1To1();
  p.deltaRotation = (endSpin - p.rotation) / live;

  p.startPos = emitterPoint();
  float a = radians(config_.angle + config_.angleVar * randomMinus1To1());
  if (config_.mode == Mode::Gravity) {
    float speed = config_.speed + config_.speedVar * randomMinus1To1();
    p.dir = Vec2(std::cos(a), std::sin(a)) * speed;
    p.radialAccel = config_.radialAccel + config_.radialAccelVar * randomMinus1To1();
    p.tangentialAccel = config_.tangentialAccel + config_.tangentialAccelVar * randomMinus1To1();
    // Negated because atan2 counts counter-clockwise and spin clockwise: heading straight up gives
    // -90. This is set at birth only and does not follow a path that gravity bends.
    if (config_.rotationIsDir) p.rotation = -std::atan2(p.dir.y, p.dir.x) * 180.0f / kPi;
  } else {
    p.radius = config_.startRadius + config_.startRadiusVar * randomMinus1To1();
    if (config_.endRadius != kStartRadiusEqualToEndRadius) {
      float endRadius = config_.endRadius + config_.endRadiusVar * randomMinus1To1();
      p.deltaRadius = (endRadius - p.radius) / live;
    }
    p.angle = a;
    // Stored in radians per second, whatever the field's name says, since advance adds it to an
    // angle in radians.
    p.degreesPerSecond = radians(config_.rotatePerSecond + config_.rotatePerSecondVar * randomMinus1To1());
  }
  particles_.push_back(p);
}

void ParticleSystem::advance(Particle& p, float dt) const {
  if (config_.mode == Mode::Gravity) {
    Vec2 radial;
    float length = p.pos.length();
    // A particle exactly at the origin has no outward direction, and dividing by its length would
    // spoil its position.
    if (length > 0) radial = p.pos / length;
    // The outward direction turned a quarter counter-clockwise: (1, 0) gives (0, 1).
    Vec2 tangential(-radial.y, radial.x);
    Vec2 accel = radial * p.radialAccel + tangential * p.tangentialAccel + config_.gravity;
    // Velocity changes before position, so gravity already shows in the first step: from rest, -10
    // over 0.1 seconds gives velocity -1 and a move of -0.1.
    p.dir += accel * dt;
    p.pos += p.dir * dt;
  } else {
    p.angle += p.degreesPerSecond * dt;
    p.radius += p.deltaRadius * dt;
    // Rebuilt from angle and radius each step, replacing the position chosen at birth. The minus
    // signs put angle 0 on the left: radius 50 gives (-50, 0).
    p.pos = {-std::cos(p.angle) * p.radius, -std::sin(p.angle) * p.radius * config_.yCoordFlipped};
  }
  p.color = {p.color.r + p.deltaColor.r * dt, p.color.g + p.deltaColor.g * dt, p.color.b + p.deltaColor.b * dt,
             p.color.a + p.deltaColor.a * dt};
  p.size = std::max(0.0f, p.size + p.deltaSize * dt);
  p.rotation += p.deltaRotation * dt;
}

// Emission comes before the duration check, so the last active frame still emits, and before
// ageing, so new particles already live through this dt.
void ParticleSystem::update(float dt) {
  if (active_ && emissionRate_ > 0) {
    double interval = 1.0 / emissionRate_;
    // A full system does not save up emissions for later.
    if (!isFull()) emitCounter_ += dt;
    // The remainder carries over to the next frame: at 25 a second the interval is 0.04, so a dt
    // of 0.1 emits two and leaves 0.02.
    while (!isFull() && emitCounter_ + kEmitEpsilon >= interval) {
      addParticle();
      emitCounter_ -= interval;
    }
  }
  if (active_) {
    elapsed_ += dt;
    if (config_.duration >= 0 && elapsed_ + Action::kTimeEpsilon >= config_.duration) stopSystem();
  }

  // Compacts in place: kept never passes the particle being read, so nothing unread is overwritten
  // and the order holds. With the second of three dead, the third moves to index 1.
  size_t kept = 0;
  for (Particle& p : particles_) {
    p.timeToLive -= dt;
    if (p.timeToLive <= Action::kTimeEpsilon) continue;
    advance(p, dt);
    particles_[kept++] = p;
  }
  particles_.resize(kept);

  // A system without a config starts inactive and empty, so with auto-remove on it leaves its
  // parent at its first update.
  if (!active_ && particles_.empty() && autoRemoveOnFinish_ && getParent()) {
    unscheduleUpdate();
    // May drop the last reference to this system, so no member may be touched afterwards.
    removeFromParent();
  }
}

void ParticleSystem::draw(DrawList& list, const VisitState& state) {
  if (particles_.empty() || state.opacity == 0) return;
  // With no real picture, particles are drawn as plain coloured squares.
  const bool textured = texture_ && !texture_->isPlaceholder();
  // Taken once per draw, since it is the same for all particles and may need an inverse.
  const AffineTransform toNode = emitterToNode();
  for (const Particle& p : particles_) {
    if (p.size <= 0) continue;
    Vec2 centre = positionOf(p, toNode);
    float half = p.size / 2;
    // Spin is clockwise, as node rotation is.
    float r = radians(p.rotation), c = std::cos(r), s = std::sin(r);
    const Vec2 offsets[4] = {{-half, -half}, {half, -half}, {-half, half}, {half, half}};
    DrawQuad quad;
    for (int k = 0; k < 4; ++k) {
      Vec2 o = offsets[k];
      quad.corners[k] = state.transform.apply(centre + Vec2(o.x * c + o.y * s, -o.x * s + o.y * c));
    }
    if (textured) {
      quad.texture = &texture_->getData();
      quad.source = Rect({0, 0}, texture_->getContentSize());
    }
    // Colours are clamped here because advance lets them drift past 0..1, and converting an
    // out-of-range float to a byte is undefined. Fractions are cut: 0.5 of 255 gives 127.
    auto channel = [](float v, uint8_t by) { return static_cast<uint8_t>(clamp01(v) * by); };
    quad.color = {channel(p.color.r, state.color.r), channel(p.color.g, state.color.g),
                  channel(p.color.b, state.color.b), channel(p.color.a, state.opacity)};
    quad.blend = getBlendFunc();
    list.addQuad(quad);
  }
}

}  // namespace engine
