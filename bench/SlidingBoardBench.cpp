#include <benchmark/benchmark.h>

#include <string>

#include "bench/FrameBudget.h"
#include "screens/SlidingBoard.h"

namespace {

// The fullest board: a 5 by 5 piece in the middle and every other cell a cell of another piece,
// so a drag into them tries all five follow attempts, each over its 25 cells.
std::string fullestBoard() {
  std::string text;
  for (int row = 0; row < SlidingBoard::kRows; ++row) {
    for (int column = 0; column < SlidingBoard::kColumns; ++column) {
      const bool middle = column >= 2 && column < 7 && row >= 4 && row < 9;
      const int piece = middle ? 0 : 1 + (row * SlidingBoard::kColumns + column) % 49;
      if (row > 0 || column > 0) text += "@";
      text += std::to_string(piece);
    }
  }
  return text;
}

void SlidingBoardDraggingFrame(benchmark::State& state) {
  SlidingBoard board;
  const std::string cells = fullestBoard();
  board.load(cells, cells);
  const SlidingBoard::Point grab{90 * 4 + 46, 1060 - 90 * 6};
  board.select(grab);
  board.drag({grab.x + 61, grab.y + 37});
  int blocked = 0;
  bench::runAgainstFrameBudget(state, [&] {
    blocked += board.step().blockedAttempts;
    benchmark::DoNotOptimize(board.piecePositions[0]);
  });
  state.counters["blocked_attempts"] = benchmark::Counter(blocked / static_cast<double>(state.iterations()));
}
BENCHMARK(SlidingBoardDraggingFrame);

}  // namespace
