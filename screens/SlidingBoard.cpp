/*
 * Runs a sliding-piece puzzle on a grid of text codes, from loading and dragging to the two tests
 * for a solved board. select() and drag() record which piece should go where; step() moves it
 * there bit by bit and writes the grid once it rests with the finger up. A piece's position is an
 * offset from its loaded cells with y upwards, while grid rows count downwards. Until that write
 * the grid shows the piece where the drag began.
 */
#include "screens/SlidingBoard.h"

#include <cmath>
#include <cstdlib>

#include "common/TextSplit.h"

namespace {

const std::string kWall = "x";
constexpr float kMaxStep = 44;

bool inGrid(int column, int row) {
  return column >= 0 && column < SlidingBoard::kColumns && row >= 0 && row < SlidingBoard::kRows;
}

// The piece number of a cell code, -1 for a free cell, a wall or anything unknown.
int pieceOf(const std::string& code) {
  if (code.empty() || code.size() > 2 || (code.size() == 2 && code[0] == '0')) return -1;
  int number = 0;
  for (char digit : code) {
    if (digit < '0' || digit > '9') return -1;
    number = number * 10 + (digit - '0');
  }
  return number < SlidingBoard::kPieces ? number : -1;
}

// Fills one grid from its text; returns how many cells read as walls for want of a sound code.
int fillGrid(const std::string& text, SlidingBoard::Grid& grid,
             std::array<SlidingBoard::PieceCells, SlidingBoard::kPieces>& pieces) {
  std::vector<std::string> codes;
  if (!text.empty()) splitText(text, "@", codes);
  int bad = 0;
  std::array<int, SlidingBoard::kPieces> counts{};
  for (auto& list : pieces) list.fill({});
  // Codes fill the grid row by row. Cells missing from a short text become walls, as do a piece's
  // cells past kMaxPieceCells; both count as bad, while surplus codes are ignored.
  for (int i = 0; i < SlidingBoard::kCells; ++i) {
    std::string code = i < static_cast<int>(codes.size()) ? codes[i] : kWall;
    const int piece = pieceOf(code);
    const bool known = code.empty() || code == kWall || piece >= 0;
    if (i >= static_cast<int>(codes.size()) || !known ||
        (piece >= 0 && counts[piece] >= SlidingBoard::kMaxPieceCells)) {
      ++bad;
      code = kWall;
    } else if (piece >= 0) {
      pieces[piece][counts[piece]++] = {i % SlidingBoard::kColumns, i / SlidingBoard::kColumns};
    }
    grid[i % SlidingBoard::kColumns][i / SlidingBoard::kColumns] = code;
  }
  return bad;
}

float snap(float value) {
  // Rounds to a multiple of 90. Adding 90000, itself a multiple, keeps the sum positive so that
  // truncation also works for negative offsets: -50 gives 89995 / 90, cut to 999, and so -90.
  return std::trunc((value + 90000 + 45) / SlidingBoard::kCellSize) * SlidingBoard::kCellSize - 90000;
}

// Cells moved by a displacement, half a cell rounding away from zero.
int cellsMoved(float distance) {
  const int cells = static_cast<int>(std::trunc((std::fabs(distance) + 45) / SlidingBoard::kCellSize));
  return distance <= 0 ? -cells : cells;
}

float clampStep(float remaining) {
  // Covers about half the remaining way, at most 44: 200 gives 44 and 10 gives 5. Anything above
  // -3 and below 1 gives 0, which follow() takes as rest.
  const float step = std::trunc(remaining / 2 + 0.5f);
  return std::fabs(step) > kMaxStep ? std::copysign(kMaxStep, step) : step;
}

}  // namespace

int SlidingBoard::load(const std::string& start, const std::string& target) {
  const int bad = fillGrid(target, targetCells, targetPieceCells) + fillGrid(start, cells, pieceCells);
  piecePositions.fill({});
  selectedPiece = -1;
  selectedCells.fill({});
  isOver = false;
  isTouching = false;
  return bad;
}

std::string SlidingBoard::code(int piece) {
  return std::to_string(piece);
}

const std::string& SlidingBoard::at(int column, int row) const {
  // Reading the outside as wall lets blocked() stop pieces at the edge without a test of its own.
  return inGrid(column, row) ? cells[column][row] : kWall;
}

SlidingBoard::Point SlidingBoard::toBoardSpace(Point touch, float visibleWidth, Point boardPosition, float boardScale) {
  if (visibleWidth == 960) touch.x -= 120;
  return {(touch.x - boardPosition.x) / boardScale, (touch.y - boardPosition.y) / boardScale};
}

SlidingBoard::Cell SlidingBoard::pick(Point boardPoint) {
  const float column = std::trunc((boardPoint.x + 45 - 46) / kCellSize);
  const float row = std::trunc(((1260 - boardPoint.y) - 200 + 45) / kCellSize);
  if (!(column >= 0 && column < kColumns && row >= 0 && row < kRows)) return {};
  return {static_cast<int>(column), static_cast<int>(row)};
}

SlidingBoard::Point SlidingBoard::cellCentre(Cell cell) {
  return {kCellSize * static_cast<float>(cell.column) + 46, 1060 - kCellSize * static_cast<float>(cell.row)};
}

bool SlidingBoard::select(Point boardPoint) {
  if (selectedPiece != -1 || isOver) return false;
  bumped = false;
  isTouching = true;
  dragSpeed = 0;
  const Cell picked = pick(boardPoint);
  if (picked.column < 0) return false;
  const std::string& pickedCode = cells[picked.column][picked.row];
  const int piece = pieceOf(pickedCode);
  if (piece < 0) return false;
  selectedPiece = piece;
  touchStart = boardPoint;
  dragStart = piecePositions[piece];
  desiredPos = dragStart;
  selectedCells.fill({});
  int filled = 0;
  // Scans in the same row order as fillGrid(), so the first cell found is the piece's first loaded
  // cell, moved. commit() works out the offset from that pair.
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns && filled < kMaxPieceCells; ++column) {
      if (cells[column][row] == pickedCode) selectedCells[filled++] = {column, row};
    }
  }
  return true;
}

void SlidingBoard::drag(Point boardPoint) {
  if (selectedPiece < 0 || selectedPiece >= kFirstFixedPiece) return;
  // Measured from the start of the drag, not from the last touch, so a piece that lags or is held
  // up still heads for the finger's place.
  desiredPos = {dragStart.x + boardPoint.x - touchStart.x, dragStart.y + boardPoint.y - touchStart.y};
  snapUsed = false;
  if (lockedAxes) lockDesiredAxis();
}

void SlidingBoard::lockDesiredAxis() {
  if (selectedPiece <= 9) {
    desiredPos.y = 0;
  } else {
    desiredPos.x = 0;
  }
}

bool SlidingBoard::letGo() {
  isTouching = false;
  if (selectedPiece < 0 || !(desiredPos == dragStart)) return false;
  selectedPiece = -1;
  return true;
}

bool SlidingBoard::blocked(Point position) const {
  const std::string own = code(selectedPiece);
  for (const Cell& cell : pieceCells[selectedPiece]) {
    if (cell.column < 0) break;
    const float fx = kCellSize * cell.column + position.x;
    const float fy = kCellSize * (13 - cell.row) + position.y;
    const int kx = static_cast<int>(std::trunc(fx + 45)) / 90;
    const int ky = static_cast<int>(std::trunc(fy + 45)) / 90;
    for (int column = kx - 1; column <= kx + 1; ++column) {
      for (int row = 12 - ky; row <= 14 - ky; ++row) {
        const std::string& there = at(column, row);
        // The grid still holds the piece at its old cells, so its own code must not block it.
        if (there.empty() || there == own) continue;
        // Cells collide only when closer than one cell on both axes: 89 apart blocks, exactly 90
        // is flush and allowed.
        if (std::fabs(kCellSize * column - fx) < kCellSize && std::fabs(kCellSize * (13 - row) - fy) < kCellSize) {
          return true;
        }
      }
    }
  }
  return false;
}

void SlidingBoard::follow(Frame& frame, bool& atRest) {
  Point& at = piecePositions[selectedPiece];
  const Point first{clampStep(desiredPos.x - at.x), clampStep(desiredPos.y - at.y)};
  // Tries the full step, next the same with an idle axis aligned to the grid, then y alone, then x
  // alone. With x at 80 and a wall that allows 90, a step of (20, 6) fails twice, then passes as
  // (0, 6), and x snaps to 90.
  for (int attempt = 0; attempt < 5; ++attempt) {
    Point step = first;
    if (attempt == 1 && first.x == 0 && !snapUsed) {
      step.x = snap(at.x) - at.x;
      snapUsed = true;
    } else if (attempt == 1 && first.y == 0 && !snapUsed) {
      step.y = snap(at.y) - at.y;
      snapUsed = true;
    } else if (attempt == 2) {
      step.x = 0;
    } else if (attempt >= 3) {
      step.y = 0;
    }
    // A piece pushed straight at a wall can't reach desiredPos, so a zero step has to count as
    // rest for step() to commit it.
    if (step.x == 0 && step.y == 0) atRest = true;
    if (!blocked({at.x + step.x, at.y + step.y})) {
      if (attempt > 0) bumped = true;
      at = {at.x + step.x, at.y + step.y};
      if (step.x != first.x) at.x = snap(at.x);
      if (step.y != first.y) at.y = snap(at.y);
      return;
    }
    ++frame.blockedAttempts;
    if (attempt == 3) {
      at = {snap(at.x), snap(at.y)};
      atRest = true;
    }
  }
}

void SlidingBoard::commit(Frame& frame) {
  const Point at = piecePositions[selectedPiece];
  const int across = cellsMoved(at.x - dragStart.x);
  const int up = cellsMoved(at.y - dragStart.y);
  const std::string own = code(selectedPiece);
  // All old cells are cleared before a new one is written: the two sets can overlap, and a later
  // clear would wipe a fresh cell.
  for (const Cell& cell : selectedCells) {
    if (cell.column >= 0) cells[cell.column][cell.row].clear();
  }
  for (const Cell& cell : selectedCells) {
    if (cell.column >= 0 && inGrid(cell.column + across, cell.row - up))
      cells[cell.column + across][cell.row - up] = own;
  }
  const Cell first = selectedCells[0];
  const Cell loaded = pieceCells[selectedPiece][0];
  frame.committed = true;
  frame.committedPiece = selectedPiece;
  // Counts from the loaded cell: loaded in column 2, picked up in 3 and dragged 80, which rounds
  // to one cell, gives (3 + 1 - 2) * 90 = 180.
  frame.glideTo = {static_cast<float>((first.column + across - loaded.column) * 90),
                   static_cast<float>((loaded.row - first.row + up) * 90)};
  piecePositions[selectedPiece] = frame.glideTo;
  selectedPiece = -1;
}

SlidingBoard::Frame SlidingBoard::step() {
  Frame frame;
  if (selectedPiece < 0) return frame;
  const Point at = piecePositions[selectedPiece];
  if (isTouching) {
    const float moved = std::fabs(at.x - lastPos.x) + std::fabs(at.y - lastPos.y);
    dragSpeed = moved == 0 ? dragSpeed * speedDecay : moved;
    lastPos = at;
  }
  bool atRest = false;
  if (!(desiredPos == at)) follow(frame, atRest);
  // Reads the position again because follow() may have changed it. While the finger is down
  // nothing is committed, even if the piece has caught up.
  if ((atRest || desiredPos == piecePositions[selectedPiece]) && !isTouching) commit(frame);
  return frame;
}

bool SlidingBoard::solvedExactly() const {
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const std::string& now = cells[column][row];
      const std::string& wanted = targetCells[column][row];
      // A wall in either grid matches whatever the other holds, but a free cell against a piece is
      // a mismatch.
      if (now != wanted && now != kWall && wanted != kWall) return false;
    }
  }
  return true;
}

bool SlidingBoard::solvedShifted() const {
  auto isPiece = [](const std::string& code) { return !code.empty() && code != kWall; };
  Cell anchor;
  for (int i = 0; i < kCells && anchor.column < 0; ++i) {
    if (isPiece(targetCells[i % kColumns][i / kColumns])) anchor = {i % kColumns, i / kColumns};
  }
  if (anchor.column < 0) return true;
  const std::string& anchorCode = targetCells[anchor.column][anchor.row];
  Cell found;
  for (int i = 0; i < kCells && found.column < 0; ++i) {
    if (cells[i % kColumns][i / kColumns] == anchorCode) found = {i % kColumns, i / kColumns};
  }
  if (found.column < 0) return false;
  // One shift must fit the whole target: with the anchor in column 1 and its code found in column
  // 3, each target piece cell is looked for 2 columns further right. Board cells outside the
  // shifted target are not examined.
  const int across = found.column - anchor.column;
  const int down = found.row - anchor.row;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const std::string& wanted = targetCells[column][row];
      if (!isPiece(wanted)) continue;
      if (!inGrid(column + across, row + down) || cells[column + across][row + down] != wanted) return false;
    }
  }
  return true;
}

std::string SlidingBoard::dump(const Grid& grid) {
  std::string text;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // Free cells hold an empty code, so a mark keeps their place in the row.
      text += grid[column][row].empty() ? "_" : grid[column][row];
      text += "   ";
    }
    text += "\r\n";
  }
  return text;
}
