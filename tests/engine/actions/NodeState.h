/*
 * Captures the visible properties of a node as a plain value that can be set, compared and
 * printed. A test applies a start state to a node, lets actions run, reads the state back and
 * compares it with the expected one. A failed comparison prints both states in full, so one
 * message shows which property is off.
 */
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <ostream>

#include "engine/core/Node.h"

namespace actions_test {

// What actions change on a node, for comparing a node with an expected state in one go.
struct NodeState {
  // These defaults are also the start state of the action tests, whose expected values are
  // computed from them.
  engine::Vec2 position{100, 200};
  float scaleX = 1, scaleY = 1;
  float rotation = 0;
  uint8_t opacity = 255;
  engine::Color3B color = engine::Color3B::WHITE;
  bool visible = true;

  static NodeState of(const engine::Node* node) {
    // Filled by position, so the order must match the field declarations; swapping two floats
    // would still compile.
    return {node->getPosition(), node->getScaleX(), node->getScaleY(), node->getRotation(),
            node->getOpacity(),  node->getColor(),  node->isVisible()};
  }

  void applyTo(engine::Node* node) const {
    node->setPosition(position);
    node->setScale(scaleX, scaleY);
    node->setRotation(rotation);
    node->setOpacity(opacity);
    node->setColor(color);
    node->setVisible(visible);
  }
};

// The byte-sized values are cast to int, as a stream would print a uint8_t as a character.
inline std::ostream& operator<<(std::ostream& out, const NodeState& s) {
  return out << "pos (" << s.position.x << ", " << s.position.y << ") scale (" << s.scaleX << ", " << s.scaleY
             << ") rot " << s.rotation << " opacity " << int(s.opacity) << " colour (" << int(s.color.r) << ", "
             << int(s.color.g) << ", " << int(s.color.b) << ") " << (s.visible ? "shown" : "hidden");
}

// Floats within `tolerance` (0 asks for exact equality); the rest exactly.
inline ::testing::AssertionResult sameState(const NodeState& actual, const NodeState& expected, float tolerance) {
  // A NaN on either side fails both comparisons, so a broken interpolation cannot pass as equal.
  auto near = [tolerance](float a, float b) { return tolerance == 0 ? a == b : std::abs(a - b) <= tolerance; };
  bool same = near(actual.position.x, expected.position.x) && near(actual.position.y, expected.position.y) &&
              near(actual.scaleX, expected.scaleX) && near(actual.scaleY, expected.scaleY) &&
              near(actual.rotation, expected.rotation) && actual.opacity == expected.opacity &&
              actual.color == expected.color && actual.visible == expected.visible;
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << actual << "\n  expected " << expected;
}

}  // namespace actions_test
