#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/render/ParticleConfig.h"

namespace engine {
class Action;
class ActionTimeline;
class FiniteTimeAction;
class Node;
class ParticleSystem;
}  // namespace engine

// Small steps that the animation tables and the special sequences share.
namespace action_steps {

inline constexpr const char* kLeadFile = "renwudongzuo/zhujuedonghua.csb";
inline constexpr int kLeadActionTag = 66;
inline constexpr int kTorchFlameTag = 10;
inline constexpr const char* kQuakeSound = "yx/donghua/zhendong.mp3";

using PositionType = engine::ParticleConfig::PositionType;

// The platform generator in the two forms the tables draw: rand() mod 100 and rand() / 2^31.
int randomPercent();
float randomFraction();

// A move-by of (0.01, 0) in 0.01 s, for entries whose whole effect happens at once.
engine::FiniteTimeAction* nearNoOp();
// A fade to opacity 255 in 0.1 s.
engine::FiniteTimeAction* quickFadeIn();
// A pause of `seconds`, then `then`.
engine::FiniteTimeAction* delayThen(float seconds, engine::FiniteTimeAction* then);

// The settings of a particle system that a step changes; the others keep the file's values.
struct ParticleLook {
  float scaleValue = 1;
  std::optional<float> scaleXValue, scaleYValue;
  std::optional<bool> autoRemoveValue;
  std::optional<PositionType> positionTypeValue;
  std::optional<engine::BlendFunc> blendValue;

  ParticleLook& scale(float value) { return scaleValue = value, *this; }
  ParticleLook& scaleX(float value) { return scaleXValue = value, *this; }
  ParticleLook& scaleY(float value) { return scaleYValue = value, *this; }
  ParticleLook& autoRemove(bool value) { return autoRemoveValue = value, *this; }
  ParticleLook& positionType(PositionType value) { return positionTypeValue = value, *this; }
  ParticleLook& blend(engine::BlendFunc value) { return blendValue = value, *this; }
};

// Creates a particle system from `file` at `position` with the look, and adds it to `parent`
// (when there is one) with the z order and name.
engine::ParticleSystem* placeParticle(const std::string& file, engine::Vec2 position, const ParticleLook& look,
                                      engine::Node* parent, int zOrder, const std::string& name = {});

// Repeat forever: bounce-out scale to (1, a) in 0.3 s, then scale to (1, b) in 0.3 s.
engine::FiniteTimeAction* soulBounce(float a, float b);

// A cardinal-spline path of `seconds` through the points, with the tension.
engine::FiniteTimeAction* splinePath(float seconds, std::initializer_list<engine::Vec2> points, float tension);

// Six moves of the scene layer that end where the layout puts it.
engine::FiniteTimeAction* quakeMoves(bool ipad);
// Scale to 1.05, 1.02, 1.05 and 1 in 0.04, 0.08, 0.08 and 0.08 s.
engine::FiniteTimeAction* scalePulse();
void playEffect(const std::string& file);
// The quake moves, the quake sound and the scale pulse on the scene layer; `moves` and `pulses`
// repeat the two sequences.
void screenQuake(engine::Node* sceneLayer, bool ipad, unsigned moves = 1, unsigned pulses = 1);

// A fresh timeline of `file`, playing frames first to last.
engine::ActionTimeline* timelineOf(const std::string& file, int first, int last, bool loop);
// A fresh lead timeline tagged for the special sequences.
engine::ActionTimeline* leadTimeline(int first, int last, bool loop);
engine::Node* torchFlameOf(engine::Node* lead);

}  // namespace action_steps

namespace action_steps {

// A named child, or nullptr also when there is no node.
engine::Node* childOf(engine::Node* node, const char* name);
// Forever round a closed cardinal spline through three points drawn within 50 of `centre` (x before
// y), taking a drawn time from `base` to base + 0.99 s.
engine::FiniteTimeAction* soulPath(engine::Vec2 centre, float base);

// The lead back in its idle loop: lit (flame shown) or dark.
void idleRestore(engine::Node* lead);
void hideFlame(engine::Node* lead);
// A sprite of the picture, or nullptr when it cannot be made.
engine::Node* addPicture(engine::Node* parent, const std::string& file, engine::Vec2 position, int zOrder,
                         const std::string& name = {});

inline constexpr engine::BlendFunc kAdditive{770, 1};
inline constexpr engine::BlendFunc kAlpha{770, 771};
inline constexpr engine::BlendFunc kLight{774, 1};

}  // namespace action_steps
