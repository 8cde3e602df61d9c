#pragma once

#include <initializer_list>
#include <string>
#include <utility>

#include "engine/base/Geometry.h"
#include "screens/SlidingBoard.h"

namespace engine {
class FiniteTimeAction;
class Node;
class Touch;
}  // namespace engine

// What the sliding-block layers and the card game share: their shakes and pulses, the board file
// and the touch point in board space.
namespace puzzle_effects {

// Moves through the points, `each` seconds a leg.
engine::FiniteTimeAction* moveThrough(std::initializer_list<engine::Vec2> points, float each = 0.04f);
// Scales through (scale, seconds) steps.
engine::FiniteTimeAction* scaleThrough(std::initializer_list<std::pair<float, float>> steps);
// The win pulse: 1.05, 1.02, 1.05 and back to 1.
engine::FiniteTimeAction* winPulse();

// Reads "a0" and "a1" of a board file into the board; a file that is missing or holds unsound
// cells gives one log line under `who`.
void loadBoardFile(SlidingBoard& board, const std::string& file, const char* who);
// The touch in the board node's space.
SlidingBoard::Point boardPoint(const engine::Touch* touch, const engine::Node* boardNode);
// The touch in design points, the wide layout's shift undone.
engine::Vec2 designPoint(const engine::Touch* touch);

// The sliding-block puzzles' sound n (1 to 8 but 5), played once.
void playPuzzleSound(int n);
// Plays `files[n]` once, when n indexes a named file.
template <size_t N>
void playNumbered(const char* const (&files)[N], int n);
void playEffectFile(const char* file);

}  // namespace puzzle_effects

template <size_t N>
void puzzle_effects::playNumbered(const char* const (&files)[N], int n) {
  if (n >= 0 && n < static_cast<int>(N) && files[n]) playEffectFile(files[n]);
}
