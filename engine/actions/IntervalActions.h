#pragma once

#include <cstdint>

#include "engine/actions/Action.h"
#include "engine/actions/PointArray.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// Moves the target along a path of offsets from where it stood when the action started.
// By-forms stack: when several act on one node at once, their offsets add up. To-forms land
// exactly on their end point on the last step.
class PathMove : public ActionInterval {
 public:
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  // The offset from the start position at t.
  virtual Vec2 pathAt(float t) const = 0;

  // To-forms set these: they do not stack, and their last step puts the node on `end_`.
  bool isAbsolute_ = false;
  Vec2 end_;

  Vec2 start_;
  Vec2 previous_;
};

class MoveBy : public PathMove {
 public:
  static MoveBy* create(float duration, const Vec2& delta);
  bool init(float duration, const Vec2& delta);
  MoveBy* clone() const override;
  MoveBy* reverse() const override;

 protected:
  Vec2 pathAt(float t) const override { return delta_ * t; }
  Vec2 delta_;
};

class MoveTo : public PathMove {
 public:
  static MoveTo* create(float duration, const Vec2& position);
  bool init(float duration, const Vec2& position);
  MoveTo* clone() const override;

 protected:
  Vec2 pathAt(float t) const override;
};

// Hops along a straight line: `jumps` arcs of the given height.
class JumpBy : public PathMove {
 public:
  static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
  bool init(float duration, const Vec2& delta, float height, int jumps);
  JumpBy* clone() const override;
  JumpBy* reverse() const override;

 protected:
  Vec2 pathAt(float t) const override;
  Vec2 delta_;
  float height_ = 0;
  int jumps_ = 1;
};

class JumpTo : public JumpBy {
 public:
  static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
  bool init(float duration, const Vec2& position, float height, int jumps);
  JumpTo* clone() const override;
  JumpTo* reverse() const override { return nullptr; }
  void startWithTarget(Node* target) override;
};

struct BezierConfig {
  Vec2 endPosition;
  Vec2 controlPoint1;
  Vec2 controlPoint2;
};

// A cubic Bezier path; BezierBy's points are offsets from the start, BezierTo's are positions.
class BezierBy : public PathMove {
 public:
  static BezierBy* create(float duration, const BezierConfig& config);
  bool init(float duration, const BezierConfig& config);
  BezierBy* clone() const override;
  BezierBy* reverse() const override;

 protected:
  Vec2 pathAt(float t) const override;
  BezierConfig config_;
};

class BezierTo : public BezierBy {
 public:
  static BezierTo* create(float duration, const BezierConfig& config);
  bool init(float duration, const BezierConfig& config);
  BezierTo* clone() const override;
  BezierTo* reverse() const override { return nullptr; }

 protected:
  Vec2 pathAt(float t) const override;
};

// A cardinal-spline walk through a list of points, each segment taking an equal share of the
// duration. CardinalSplineTo's points are positions (the walk starts at the first one);
// CardinalSplineBy's are offsets from where the node stood when the action started.
class CardinalSplineTo : public PathMove {
 public:
  static CardinalSplineTo* create(float duration, PointArray* points, float tension);
  bool init(float duration, PointArray* points, float tension);
  CardinalSplineTo* clone() const override;
  CardinalSplineTo* reverse() const override;
  void startWithTarget(Node* target) override;

 protected:
  Vec2 pathAt(float t) const override;
  RefPtr<PointArray> points_;
  float tension_ = 0;
};

class CardinalSplineBy : public CardinalSplineTo {
 public:
  static CardinalSplineBy* create(float duration, PointArray* points, float tension);
  bool init(float duration, PointArray* points, float tension);
  CardinalSplineBy* clone() const override;
  CardinalSplineBy* reverse() const override;

 protected:
  Vec2 pathAt(float t) const override;
};

class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale);
  static ScaleTo* create(float duration, float scaleX, float scaleY);
  bool init(float duration, float scaleX, float scaleY);
  ScaleTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  Vec2 end_;
  Vec2 start_;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
 public:
  static ScaleBy* create(float duration, float scale);
  static ScaleBy* create(float duration, float scaleX, float scaleY);
  bool init(float duration, float scaleX, float scaleY);
  ScaleBy* clone() const override;
  // Null when a factor is 0.
  ScaleBy* reverse() const override;
  void startWithTarget(Node* target) override;

 private:
  Vec2 factor_;
};

// Turns the short way to the angle (degrees, clockwise): a node at 0 turned to 270 ends at -90.
// The start is first brought within one turn; a difference beyond half a turn is shortened by
// one turn only, so a turn to 1500 still spins.
class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float duration, float degrees);
  bool init(float duration, float degrees);
  RotateTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  float destination_ = 0;
  float start_ = 0;
  float difference_ = 0;
};

// Adds to the rotation; stacks with other rotations made at the same time.
class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float degrees);
  bool init(float duration, float degrees);
  RotateBy* clone() const override;
  RotateBy* reverse() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  float angle_ = 0;
  float start_ = 0;
  float previous_ = 0;
};

class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, uint8_t opacity);
  bool init(float duration, uint8_t opacity);
  FadeTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  uint8_t end_ = 255;
  uint8_t start_ = 255;
};

class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);
  bool init(float duration) { return FadeTo::init(duration, 255); }
  FadeIn* clone() const override;
  FadeTo* reverse() const override;
};

class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);
  bool init(float duration) { return FadeTo::init(duration, 0); }
  FadeOut* clone() const override;
  FadeTo* reverse() const override;
};

class TintTo : public ActionInterval {
 public:
  static TintTo* create(float duration, uint8_t red, uint8_t green, uint8_t blue);
  static TintTo* create(float duration, const Color3B& color);
  bool init(float duration, const Color3B& color);
  TintTo* clone() const override;
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  Color3B end_;
  Color3B start_;
};

// Adds to each colour channel (the result is kept within 0..255).
class TintBy : public TintTo {
 public:
  static TintBy* create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
  bool init(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue);
  TintBy* clone() const override;
  TintBy* reverse() const override;
  void startWithTarget(Node* target) override;

 private:
  int16_t delta_[3] = {0, 0, 0};
};

// Hides and shows the node `times` times over the duration; afterwards (or when stopped) the
// node has the visibility it had at the start.
class Blink : public ActionInterval {
 public:
  static Blink* create(float duration, int times);
  bool init(float duration, int times);
  Blink* clone() const override;
  Blink* reverse() const override { return clone(); }
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;

 private:
  int times_ = 1;
  bool originalVisible_ = true;
};

}  // namespace engine
