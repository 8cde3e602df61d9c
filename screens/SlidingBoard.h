#pragma once

#include <array>
#include <string>
#include <vector>

// The board both sliding-block puzzles play on: a 10 by 14 grid of cell codes ("" free, "x" wall,
// "0" to "49" a cell of that piece), the pieces' displacements, and the touch, follow and commit
// rules. It draws nothing; the layers show its pieces at `piecePositions` and glide a committed
// piece to the place `step` reports.
class SlidingBoard {
 public:
  static constexpr int kColumns = 10;
  static constexpr int kRows = 14;
  static constexpr int kCells = kColumns * kRows;
  static constexpr int kPieces = 50;
  static constexpr int kMaxPieceCells = 25;
  static constexpr int kFirstFixedPiece = 40;
  static constexpr float kCellSize = 90;

  struct Point {
    float x = 0;
    float y = 0;
    bool operator==(const Point&) const = default;
  };
  struct Cell {
    int column = -1;
    int row = -1;
    bool operator==(const Cell&) const = default;
  };
  using Grid = std::array<std::array<std::string, kRows>, kColumns>;
  using PieceCells = std::array<Cell, kMaxPieceCells>;  // unused entries hold (-1, -1)

  // What one frame of `step` did.
  struct Frame {
    bool committed = false;
    int committedPiece = -1;
    Point glideTo;            // where the committed piece's container comes to rest
    int blockedAttempts = 0;  // follow attempts 0 to n - 1 were blocked
  };

  // Fills both grids and the piece lists from the start and target texts ("@"-separated cells in
  // reading order). Missing cells, unknown codes and a piece's cells beyond 25 read as walls; the
  // result counts them, so the caller can say so once.
  int load(const std::string& start, const std::string& target);

  // The cell under a board-space point, or (-1, -1).
  static Cell pick(Point boardPoint);
  // The board-space centre at which a cell's pictures are drawn.
  static Point cellCentre(Cell cell);
  // Design point to board space: the 960-point wide layout stands 120 points to the right.
  static Point toBoardSpace(Point touch, float visibleWidth, Point boardPosition, float boardScale);

  // Touch down at a board-space point; true when a piece was selected.
  bool select(Point boardPoint);
  // A finger move to a board-space point (only a movable selected piece follows it).
  void drag(Point boardPoint);
  // Keeps the desired place on the selected piece's axis: 0 to 9 across, the others up and down.
  void lockDesiredAxis();
  // Touch up; true when it ended a selection that had not moved (a tap or a fixed piece).
  bool letGo();
  // One frame: speed tracking, following, and the commit once the piece rests after a release.
  Frame step();

  bool solvedExactly() const;
  bool solvedShifted() const;
  // The grid row by row, each cell as its code (or "_") and three blanks, rows ending in CR LF.
  static std::string dump(const Grid& grid);

  static std::string code(int piece);
  const std::string& at(int column, int row) const;  // "x" outside the grid

  Grid cells;
  Grid targetCells;
  std::array<PieceCells, kPieces> pieceCells{};
  std::array<PieceCells, kPieces> targetPieceCells{};
  std::array<Point, kPieces> piecePositions{};
  int selectedPiece = -1;
  PieceCells selectedCells{};
  Point touchStart;
  Point dragStart;
  Point desiredPos;
  Point lastPos;
  float dragSpeed = 0;
  bool bumped = false;
  bool snapUsed = false;
  bool isTouching = false;
  bool isOver = false;
  // Set by the layer: whether the axes are locked, and how fast a resting drag's speed fades.
  bool lockedAxes = false;
  float speedDecay = 0.5f;

 private:
  bool blocked(Point position) const;
  void follow(Frame& frame, bool& atRest);
  void commit(Frame& frame);
};
