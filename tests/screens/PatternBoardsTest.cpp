/*
 * Checks the layout of the patterned hrd boards by geometry alone, without any touch. For each
 * level it opens a board, finds the frame and the target picture by texture name, and maps every
 * open cell to the screen. Each such cell must lie within the frame and must not overlap the
 * target.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "screens/MiniGames.h"
#include "tests/support/ScreenFixtureTest.h"

namespace {

// The pack's patterned boards, enlarged on the screen under their target picture.
class PatternBoardsTest : public testing_support::ScreenFixtureTest {
 protected:
  // The box the layer draws the named picture in, on the screen.
  static engine::Rect pictureBox(hrd& game, const std::string& picture) {
    for (engine::Node* child : game.getChildren()) {
      auto* sprite = dynamic_cast<engine::Sprite*>(child);
      if (sprite && sprite->getTexture() && sprite->getTexture()->getName() == picture) return sprite->getBoundingBox();
    }
    ADD_FAILURE() << picture << " is not drawn";
    // The failure is already recorded; the empty box only lets the test run on.
    return {};
  }

  // Where board cell (column, row) stands on the screen.
  static engine::Rect cellBox(hrd& game, int column, int row) {
    const SlidingBoard::Point board = SlidingBoard::cellCentre({column, row});
    const engine::Vec2 centre(board.x, board.y);
    // Cells are 90 wide, so 45 each way reaches the corners. Both corners go through the board
    // node, which brings its enlargement and position into the box.
    const engine::Vec2 low = game.boardNode->convertToWorldSpace(centre - engine::Vec2(45, 45));
    const engine::Vec2 high = game.boardNode->convertToWorldSpace(centre + engine::Vec2(45, 45));
    return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
  }

  static bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    // Shared edges count as inside, so a cell may touch the frame's border.
    return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
           inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
  }
};

TEST_F(PatternBoardsTest, EveryCellAPieceCanReachLiesInsideTheFrameAndClearOfTheTargetPicture) {
  for (int level = 0; level <= 9; ++level) {
    auto* game = hrd::create();
    scene->addChild(game);
    game->inithrd(level, 1);
    const engine::Rect frame = pictureBox(*game, "hrd/hrd_bj_di1.jpg");
    const engine::Rect target = pictureBox(*game, engine::format("hrd/hrdz_%d.jpg", level));
    int open = 0;
    for (int column = 0; column < SlidingBoard::kColumns; ++column) {
      for (int row = 0; row < SlidingBoard::kRows; ++row) {
        // An x marks a cell that no piece can enter, so its place doesn't matter.
        if (game->cells[column][row] == "x") continue;
        ++open;
        const engine::Rect cell = cellBox(*game, column, row);
        EXPECT_TRUE(inside(cell, frame)) << "board " << level << ": cell " << column << "," << row
                                         << " leaves the frame";
        EXPECT_FALSE(cell.intersectsRect(target))
            << "board " << level << ": cell " << column << "," << row << " covers the target picture";
      }
    }
    // Without this count a board with no open cells would pass, as no cell would have been
    // checked.
    EXPECT_GT(open, 0) << "board " << level << " was not loaded";
    game->removeFromParent();
  }
}

}  // namespace
