// The pictures of one cell of a piece: its face, a fixed piece's nails and the border.
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "screens/hrd.h"

namespace {

// One quarter of a cell: its offset, the two neighbours beside it and the diagonal one, and the
// picture numbers of the edge when only the first or only the second side is of the piece, of
// the outer corner when neither is, of the inner corner when both are but the diagonal is not.
struct Quarter {
  engine::Vec2 offset;
  int firstColumn, firstRow, secondColumn, secondRow;
  int onlyFirst, onlySecond, corner;
};
constexpr Quarter kQuarters[] = {
    {{-22.5f, 22.5f}, 0, -1, -1, 0, 4, 1, 1},
    {{22.5f, 22.5f}, 0, -1, 1, 0, 2, 1, 2},
    {{22.5f, -22.5f}, 1, 0, 0, 1, 3, 2, 3},
    {{-22.5f, -22.5f}, -1, 0, 0, 1, 3, 4, 4},
};

// A nail at each corner where both sides border other pieces: top-left, top-right, bottom-right,
// bottom-left.
struct Nail {
  engine::Vec2 offset;
  int firstColumn, firstRow, secondColumn, secondRow;
};
constexpr Nail kNails[] = {
    {{-25, 25}, -1, 0, 0, -1},
    {{25, 25}, 0, -1, 1, 0},
    {{25, -25}, 1, 0, 0, 1},
    {{-25, -25}, 0, 1, -1, 0},
};

}  // namespace

void hrd::addCellPictures(int piece, int index, Cell cell) {
  const Point board = cellCentre(cell);
  const engine::Vec2 centre(board.x, board.y);
  const std::string own = code(piece);
  auto ours = [&](int dc, int dr) { return at(cell.column + dc, cell.row + dr) == own; };
  auto add = [&](engine::Sprite* picture, engine::Vec2 offset) {
    if (!picture) return;
    picture->setPosition(centre + offset);
    pieceInnerNodes[piece]->addChild(picture);
  };

  engine::Sprite* face = nullptr;
  if (mode == 0 || (piece >= 30 && piece < kFirstFixedPiece)) {
    const Cell target = targetPieceCells[piece][index];
    face = engine::Sprite::createWithSpriteFrameName(engine::format("%d_%d.png", target.column - 1, target.row - 1));
  } else if (piece < 30) {
    face = engine::Sprite::createWithSpriteFrameName(engine::format("%d_%d_yun.png", cell.column - 1, cell.row - 1));
    if (face && mode == 2) face->setColor(piece < 10 ? engine::Color3B{255, 100, 100} : engine::Color3B{100, 100, 255});
  } else {
    face = engine::Sprite::createWithSpriteFrameName(engine::format("%d_%d_budong.png", cell.column - 1, cell.row - 1));
  }
  add(face, {0, 0});

  if (piece >= kFirstFixedPiece) {
    for (const Nail& nail : kNails) {
      if (!ours(nail.firstColumn, nail.firstRow) && !ours(nail.secondColumn, nail.secondRow)) {
        add(engine::Sprite::create("hrd/ding.png"), nail.offset);
      }
    }
  }

  const char* suffix = (mode == 0 || (mode == 1 && piece >= 30)) ? "z" : "";
  for (const Quarter& quarter : kQuarters) {
    const bool first = ours(quarter.firstColumn, quarter.firstRow);
    const bool second = ours(quarter.secondColumn, quarter.secondRow);
    const bool diagonal = ours(quarter.firstColumn + quarter.secondColumn, quarter.firstRow + quarter.secondRow);
    std::string picture;
    if (first && !second) {
      picture = engine::format("hrd/y_b%s_%d.png", suffix, quarter.onlyFirst);
    } else if (second && !first) {
      picture = engine::format("hrd/y_b%s_%d.png", suffix, quarter.onlySecond);
    } else if (!first && !second) {
      picture = engine::format("hrd/y_j%s_%d.png", suffix, quarter.corner);
    } else if (!diagonal) {
      picture = engine::format("hrd/y_d%s_%d.png", suffix, quarter.corner);
    }
    if (!picture.empty()) add(engine::Sprite::create(picture), quarter.offset);
  }
}
