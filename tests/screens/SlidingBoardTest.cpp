/*
 * Checks SlidingBoard without any drawing: how it reads a board text, maps touches to cells, moves
 * a piece after the finger, and decides that a puzzle is solved. A test writes its board as
 * readable rows, loads it, and then plays the part of the game by calling select, drag, letGo and
 * step. The piece moves in step(), and the cells change when a released piece commits, so the
 * helpers run frames before a test looks. Piece positions are offsets from where the piece was
 * loaded, with y pointing up while rows count down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "screens/SlidingBoard.h"

namespace {

using Point = SlidingBoard::Point;
using Cell = SlidingBoard::Cell;

// A board text from rows of ten blank-separated codes ("." a free cell); rows not given are walls.
std::string boardText(const std::vector<std::string>& rows) {
  std::string text;
  for (int row = 0; row < SlidingBoard::kRows; ++row) {
    // A given row needs ten codes. Reading past the last one leaves code as it was, so a shorter
    // row would repeat its last code to the end.
    std::istringstream codes(row < static_cast<int>(rows.size()) ? rows[row] : "x x x x x x x x x x");
    std::string code;
    for (int column = 0; column < SlidingBoard::kColumns; ++column) {
      codes >> code;
      if (row > 0 || column > 0) text += "@";
      // A free cell is an empty string between two separators, and no separator follows the last
      // cell.
      text += code == "." ? "" : code;
    }
  }
  return text;
}

// Where a touch lands on the picture of cell (c, r), in board space.
Point centreOf(int column, int row) {
  // Cells are 90 points apart, and row 0 is the top one. Cell (1, 2), for example, is touched at
  // (136, 880).
  return {90.0f * column + 46, 1060.0f - 90 * row};
}

struct BoardTest : ::testing::Test {
  // Without a target the start board serves as its own. The expected 0 means that no cell had to
  // be turned into a wall, which guards against a mistyped test board.
  void load(const std::vector<std::string>& start, const std::vector<std::string>& target = {}) {
    ASSERT_EQ(board.load(boardText(start), boardText(target.empty() ? start : target)), 0);
  }
  // Selects the piece on (c, r), drags it by (dx, dy) and runs frames until it stops moving.
  void dragBy(int column, int row, Point by, bool letGo) {
    ASSERT_TRUE(board.select(centreOf(column, row)));
    const Point from = centreOf(column, row);
    board.drag({from.x + by.x, from.y + by.y});
    if (letGo) board.letGo();
    settle();
  }
  // Stops on the frame that ends the selection, so last holds the frame with the commit. With no
  // piece selected no frame runs, and last keeps its former value.
  void settle() {
    for (int frame = 0; frame < 60 && board.selectedPiece >= 0; ++frame) last = board.step();
  }
  Point at(int piece) const { return board.piecePositions[piece]; }

  SlidingBoard board;
  SlidingBoard::Frame last;
};

// Cells are indexed by column first, then row. A piece lists its cells row by row from the left,
// unused entries equal Cell{}, and places outside the grid read as walls.
TEST_F(BoardTest, LoadsCellsAndPiecesInReadingOrder) {
  load({". 3 3 x . . . . . .", ". 3 . . . . . . . 49"});
  EXPECT_EQ(board.cells[1][0], "3");
  EXPECT_EQ(board.cells[3][0], "x");
  EXPECT_EQ(board.cells[0][0], "");
  EXPECT_EQ(board.at(-1, 0), "x");
  EXPECT_EQ(board.at(0, 14), "x");
  EXPECT_EQ(board.pieceCells[3][0], (Cell{1, 0}));
  EXPECT_EQ(board.pieceCells[3][1], (Cell{2, 0}));
  EXPECT_EQ(board.pieceCells[3][2], (Cell{1, 1}));
  EXPECT_EQ(board.pieceCells[3][3], (Cell{}));
  EXPECT_EQ(board.pieceCells[49][0], (Cell{9, 1}));
}

TEST(SlidingBoardLoad, ReadsUnsoundCellsAsWalls) {
  struct Case {
    const char* what;
    std::string start;
    int walls;          // cells read as walls for want of a sound code
    const char* first;  // what the first cell reads
  };
  const std::string sound = boardText({"6 7 . . . . . . . ."});
  const std::string many = boardText({"5 5 5 5 5 5 5 5 5 5", "5 5 5 5 5 5 5 5 5 5", "5 5 5 5 5 5 5 5 5 5"});
  // Replaces the first code and keeps the rest of the sound board, so a single cell is at fault.
  auto firstCell = [&](const std::string& code) { return code + sound.substr(sound.find('@')); };
  // The count covers replaced cells only, not walls written as x. The short text holds 6, 7 and,
  // after its last separator, one free cell, which leaves 140 - 3 = 137 cells to become walls.
  const Case cases[] = {
      {"a sound board", sound, 0, "6"},
      {"no file", "", 140, "x"},
      {"a short board", "6@7@", 137, "6"},
      {"piece 50", firstCell("50"), 1, "x"},
      {"a leading zero", firstCell("06"), 1, "x"},
      {"a sign", firstCell("-1"), 1, "x"},
      {"a letter", firstCell("a"), 1, "x"},
  };
  for (const Case& c : cases) {
    SlidingBoard board;
    EXPECT_EQ(board.load(c.start, sound), c.walls) << c.what;
    EXPECT_EQ(board.cells[0][0], c.first) << c.what;
    EXPECT_EQ(board.cells[1][0], c.walls == 140 ? "x" : "7") << c.what;
    EXPECT_EQ(board.cells[0][13], "x") << c.what;
    EXPECT_EQ(board.pieceCells[6][0], (c.first == std::string("6") ? Cell{0, 0} : Cell{})) << c.what;
  }
  SlidingBoard board;
  EXPECT_EQ(board.load(many, sound), 5) << "a piece of 30 cells keeps its first 25";
  // The 25th cell in reading order is index 24: row 2, column 4. The five cells after it turn into
  // walls, which is the count that load returns.
  EXPECT_EQ(board.pieceCells[5][24], (Cell{4, 2}));
  EXPECT_EQ(board.cells[4][2], "5");
  EXPECT_EQ(board.cells[5][2], "x");
}

TEST(SlidingBoardPick, TakesHalfOpenCellsAndTruncatesTowardZero) {
  struct Case {
    Point point;
    Cell cell;
  };
  // The cases fit a column of (x - 1) / 90 and a row of (1105 - y) / 90, both cut toward zero. An
  // x of -88 gives -0.99 and still column 0, while -89.5 gives -1.006 and no cell. A y of -155
  // gives row 14, which is past the last one.
  const Case cases[] = {
      {centreOf(0, 0), {0, 0}},
      {centreOf(9, 13), {9, 13}},
      {{91, 1060}, {1, 0}},  // exactly between columns 0 and 1:
                             // the right one
      {{90.9f, 1060}, {0, 0}},
      {{46, 1015}, {0, 1}},   // exactly between rows 0 and 1: the lower one
      {{-88, 1060}, {0, 0}},  // column 0 reaches 90 points past its left edge
      {{-89.5f, 1060}, {}},
      {{46, 1194}, {0, 0}},  // and row 0 past its upper edge
      {{46, 1196}, {}},
      {{901, 1060}, {}},
      {{46, -155}, {}},
      {{46, -154}, {0, 13}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SlidingBoard::pick(c.point), c.cell) << c.point.x << ", " << c.point.y;
  }
}

// A piece's pictures stand where a touch picks their own cell.
TEST(SlidingBoardPick, EveryCellsCentrePicksThatCell) {
  for (int column = 0; column < SlidingBoard::kColumns; ++column) {
    for (int row = 0; row < SlidingBoard::kRows; ++row) {
      EXPECT_EQ(SlidingBoard::pick(SlidingBoard::cellCentre({column, row})), (Cell{column, row}))
          << column << ", " << row;
    }
  }
}

TEST(SlidingBoardPick, BoardSpaceUndoesTheWideLayoutAndTheBoardsPlace) {
  EXPECT_EQ(SlidingBoard::toBoardSpace({300, 400}, 720, {0, 12}, 1), (Point{300, 388}));
  // A layout 960 wide has 240 points more than 720, half of them on the left, so 420 becomes 300
  // before the board's own place is taken off.
  EXPECT_EQ(SlidingBoard::toBoardSpace({420, 400}, 960, {0, 12}, 1), (Point{300, 388}));
  // The board's place is subtracted before the scale is divided out: (111 + 5) / 1.16 = 100 and
  // (260 + 320) / 1.16 = 500.
  const Point scaled = SlidingBoard::toBoardSpace({111, 260}, 720, {-5, -320}, 1.16f);
  EXPECT_FLOAT_EQ(scaled.x, 100);
  EXPECT_FLOAT_EQ(scaled.y, 500);
}

TEST_F(BoardTest, StepsAreHalfTheRemainderRoundedAndAtMost44) {
  load({". . . . 0 . . . . ."});
  ASSERT_TRUE(board.select(centreOf(4, 0)));
  board.drag({centreOf(4, 0).x + 5, 1060});
  std::vector<float> xs;
  // The comma operator runs the step first and then reads the position it led to.
  for (int frame = 0; frame < 4; ++frame) xs.push_back((board.step(), at(0).x));
  // Half the remainder plus 0.5 is cut toward zero: 5 left gives a step of 3, 2 left gives 1, 1
  // left gives 1.
  EXPECT_EQ(xs, (std::vector<float>{3, 4, 5, 5}));
  load({". . . . 0 . . . . ."});
  ASSERT_TRUE(board.select(centreOf(4, 0)));
  board.drag({centreOf(4, 0).x - 5, 1060});
  xs.clear();
  for (int frame = 0; frame < 4; ++frame) xs.push_back((board.step(), at(0).x));
  // The same rule backwards: -5 gives -2, then -3 gives -1. The last -2 gives -0.5, cut to 0, so
  // the piece rests 2 points short.
  EXPECT_EQ(xs, (std::vector<float>{-2, -3, -3, -3}));  // -2 left over gives a step of 0
  board.drag({centreOf(4, 0).x + 300, 1060});
  board.step();
  // 303 points are left, and half of that is far above the cap, so the step is 44.
  EXPECT_EQ(at(0).x, -3 + 44);
  EXPECT_EQ(board.selectedPiece, 0) << "no commit while the finger is down";
}

TEST_F(BoardTest, TracksTheDragSpeedAndLetsItFadeAtRest) {
  load({". . . . 0 . . . . ."});
  board.speedDecay = 0.5f;
  ASSERT_TRUE(board.select(centreOf(4, 0)));
  board.drag({centreOf(4, 0).x + 20, 1060});
  board.step();  // the speed is measured before the frame's move
  board.step();
  EXPECT_EQ(board.dragSpeed, 10);
  // Moving 10, 5, 3, 1 and 1, the piece reaches the finger on the fifth step. By the end of this
  // loop it stands still, so the next step only halves the speed.
  for (int frame = 0; frame < 6; ++frame) board.step();
  const float resting = board.dragSpeed;
  board.step();
  EXPECT_FLOAT_EQ(board.dragSpeed, resting / 2);
}

TEST_F(BoardTest, ReleasedPieceCommitsToTheNearestCell) {
  struct Case {
    Point by;
    Cell firstCell;  // where the piece's first cell ends
    Point glide;
  };
  // A piece commits to the next cell from 45 points on. A drag of -47 rests at -45 and goes over,
  // while -46 rests at -44 and falls back; -137 rests at -135, which is one and a half cells and
  // becomes two.
  const Case cases[] = {
      {{44, 0}, {4, 1}, {0, 0}},
      {{45, 0}, {5, 1}, {90, 0}},
      // Downwards and leftwards a piece stops 2 points short of the finger.
      {{-47, 0}, {3, 1}, {-90, 0}},
      {{-46, 0}, {4, 1}, {0, 0}},
      {{0, 45}, {4, 0}, {0, 90}},  // upwards is a row less
      {{0, -137}, {4, 3}, {0, -180}},
  };
  for (const Case& c : cases) {
    load({". . . . . . . . . .", ". . . . 0 0 . . . .", ". . . . . . . . . .", ". . . . . . . . . .",
          ". . . . . . . . . ."});
    dragBy(4, 1, c.by, false);
    // Released only after the piece has come to rest, so the commit is judged from the resting
    // place and not from somewhere along the way.
    board.letGo();
    settle();
    EXPECT_TRUE(last.committed);
    EXPECT_EQ(last.glideTo, c.glide) << c.by.x << ", " << c.by.y;
    EXPECT_EQ(board.cells[c.firstCell.column][c.firstCell.row], "0");
    EXPECT_EQ(board.cells[c.firstCell.column + 1][c.firstCell.row], "0");
    EXPECT_EQ(board.selectedPiece, -1);
  }
}

TEST_F(BoardTest, PieceDraggedIntoAWallStopsAgainstItOnTheGrid) {
  load({". 0 . x . . . . . ."});
  // The finger goes 150 points right, but the wall in column 3 leaves room for one cell, so the
  // piece ends at 90.
  dragBy(1, 0, {150, 0}, true);
  EXPECT_EQ(at(0), (Point{90, 0}));
  EXPECT_TRUE(board.bumped);
  EXPECT_EQ(board.cells[1][0], "");
  EXPECT_EQ(board.cells[2][0], "0");
  EXPECT_EQ(board.cells[3][0], "x");
}

TEST_F(BoardTest, TouchingEdgesDoNotBlockButAnyOverlapDoes) {
  // Piece 1 runs in column 1 between a wall on its left and piece 2 on its right.
  load({"x . 2 . . . . . . .", "x . 2 . . . . . . .", "x 1 2 . . . . . . ."});
  dragBy(1, 2, {0, 180}, true);
  EXPECT_EQ(at(1), (Point{0, 180}));
  EXPECT_EQ(board.cells[1][0], "1");
  // The drag adds to the place the piece already has. A step to the right would overlap piece 2,
  // so the offset stays at 180 up.
  dragBy(1, 0, {30, 0}, true);
  EXPECT_EQ(at(1), (Point{0, 180}));
  EXPECT_EQ(board.cells[1][0], "1");
}

TEST_F(BoardTest, APieceOffTheGridSlidesIntoAOneCellCorridor) {
  load({"x . x . . . . . . .", "x . x . . . . . . .", ". 0 . . . . . . . ."});
  ASSERT_TRUE(board.select(centreOf(1, 2)));
  board.drag({centreOf(1, 2).x + 10, centreOf(1, 2).y});
  // The finger is still down, so this brings the piece to rest 10 points off the grid without a
  // commit.
  settle();
  for (int frame = 0; frame < 10; ++frame) board.step();
  ASSERT_EQ(at(0), (Point{10, 0}));
  board.drag({centreOf(1, 2).x + 10, centreOf(1, 2).y + 180});
  for (int frame = 0; frame < 20; ++frame) board.step();
  // At x 10 the piece would overlap the wall to the right of the corridor; it gets in only by
  // going back to x 0 while it moves up.
  EXPECT_EQ(at(0), (Point{0, 180}));
  board.letGo();
  settle();
  EXPECT_EQ(board.cells[1][0], "0");
}

TEST_F(BoardTest, LockedAxesKeepRowsAndColumns) {
  load({". . . . . . . . . .", ". 0 . . . . . . . .", ". . . 10 . . . . . .", ". . . . . . . . . ."});
  board.lockedAxes = true;
  // Piece 0 keeps its row and piece 10 its column, although both drags are diagonal.
  dragBy(1, 1, {95, 95}, true);
  EXPECT_EQ(at(0), (Point{90, 0}));
  EXPECT_EQ(board.cells[2][1], "0");
  dragBy(3, 2, {95, -95}, true);
  EXPECT_EQ(at(10), (Point{0, -90}));
  EXPECT_EQ(board.cells[3][3], "10");
}

TEST_F(BoardTest, TapsAndFixedPiecesEndTheSelectionWithoutACommit) {
  load({". 0 . 41 . . . . . ."});
  ASSERT_TRUE(board.select(centreOf(1, 0)));
  // Letting go returns true when it ends the selection at once, as there is no movement left to
  // commit.
  EXPECT_TRUE(board.letGo());
  EXPECT_EQ(board.selectedPiece, -1);
  EXPECT_FALSE(board.step().committed);

  ASSERT_TRUE(board.select(centreOf(3, 0)));
  EXPECT_EQ(board.selectedPiece, 41);
  // Piece 41 can be selected but does not follow the finger, so letting go ends the selection here
  // too.
  board.drag({centreOf(3, 0).x + 200, 1060});
  EXPECT_TRUE(board.letGo());
  EXPECT_EQ(at(41), (Point{}));

  EXPECT_FALSE(board.select(centreOf(0, 0))) << "a free cell";
  EXPECT_FALSE(board.select(centreOf(0, 5))) << "a wall";
  board.isOver = true;
  EXPECT_FALSE(board.select(centreOf(1, 0)));
}

TEST_F(BoardTest, ASecondTouchWhileAPieceFollowsSelectsNothing) {
  load({". 0 . . 1 . . . . ."});
  dragBy(1, 0, {90, 0}, false);
  // No frame runs after the release, so piece 0 still awaits its commit and keeps the selection.
  board.letGo();
  EXPECT_FALSE(board.select(centreOf(4, 0)));
  EXPECT_EQ(board.selectedPiece, 0);
}

TEST(SlidingBoardSolved, ExactTestIgnoresWallsButNotFreeCells) {
  struct Case {
    const char* what;
    std::vector<std::string> start, target;
    bool solved;
  };
  // A cell is left out of the comparison if either board has a wall there. The second case differs
  // only in columns 1 and 3, each a wall on one side, and so counts as solved.
  const Case cases[] = {
      {"equal", {"0 . 1 x . . . . . ."}, {"0 . 1 x . . . . . ."}, true},
      {"a wall on either board", {"0 x 1 . . . . . . ."}, {"0 . 1 x . . . . . ."}, true},
      {"a piece where the target is free", {"0 1 . . . . . . . ."}, {"0 . 1 . . . . . . ."}, false},
      {"swapped pieces", {"1 0 . . . . . . . ."}, {"0 1 . . . . . . . ."}, false},
  };
  for (const Case& c : cases) {
    SlidingBoard board;
    board.load(boardText(c.start), boardText(c.target));
    EXPECT_EQ(board.solvedExactly(), c.solved) << c.what;
  }
}

TEST(SlidingBoardSolved, ShiftedTestFindsThePatternAnywhere) {
  struct Case {
    const char* what;
    std::vector<std::string> start, target;
    bool solved;
  };
  // The target's pieces need only keep their places relative to each other. In the second case 30
  // and 31 are found one row down and five columns right; with 30 in the last column, 31 would
  // need column 10, which does not exist.
  const Case cases[] = {
      {"in place", {"30 31 . . . . . . . ."}, {"30 31 . . . . . . . ."}, true},
      {"shifted, other pieces around",
       {". . . . . . . . . .", "5 5 . . . 30 31 7 . ."},
       {"30 31 . . . . . . . ."},
       true},
      {"apart", {". 30 . 31 . . . . . ."}, {"30 31 . . . . . . . ."}, false},
      {"the anchor missing", {". . 31 . . . . . . ."}, {"30 31 . . . . . . . ."}, false},
      {"the pattern would leave the grid", {". . . . . . . . . 30"}, {"30 31 . . . . . . . ."}, false},
      {"a target without pieces", {"30 . . . . . . . . ."}, {". . . . . . . . . ."}, true},
  };
  for (const Case& c : cases) {
    SlidingBoard board;
    board.load(boardText(c.start), boardText(c.target));
    EXPECT_EQ(board.solvedShifted(), c.solved) << c.what;
  }
}

TEST(SlidingBoardDump, WritesRowsOfCodesWithBlanks) {
  SlidingBoard board;
  board.load(boardText({"0 . x . . . . . . 12"}), "");
  const std::string dump = SlidingBoard::dump(board.cells);
  EXPECT_EQ(dump.substr(0, dump.find('\n') + 1), "0   _   x   _   _   _   _   _   _   12   \r\n");
  // Ten codes of one character with three blanks each, plus the line end, make 42 characters for
  // the last row.
  EXPECT_EQ(dump.substr(dump.size() - 42), "x   x   x   x   x   x   x   x   x   x   \r\n");
}

}  // namespace
