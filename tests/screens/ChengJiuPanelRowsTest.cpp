// The rows of the achievements panel over the game's own table, longer than the view: those the
// view shows are there as it is drawn, however it has scrolled, and every row is there once the
// panel has had time to grow into place.
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/MyClass.h"
#include "engine/base/Ref.h"
#include "engine/render/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/WidgetFinder.h"
#include "screens/ChengJiu.h"
#include "tests/screens/ChengJiuPanelScene.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::ScrollView;
using engine::Vec2;

// A panel grows into place in 0.4 s.
constexpr int kFramesToStand = 12;

Rect worldBox(const Node& node, const Rect& local) {
  const Vec2 low = node.convertToWorldSpace(local.origin);
  const Vec2 high = node.convertToWorldSpace({local.getMaxX(), local.getMaxY()});
  return {low, {high.x - low.x, high.y - low.y}};
}

class ChengJiuPanelRowsTest : public testing_support::ChengJiuPanelScene {
 protected:
  void SetUp() override {
    ChengJiuPanelScene::SetUp();
    engine::SearchPaths& paths = engine::SearchPaths::instance();
    paths.reset();
    paths.setRoot(GRAVELIGHT_ASSETS);
    paths.addSearchPath("res");
    cj = ChengJiu::create();
    ASSERT_TRUE(cj);
    rows = cj->layoutPanel().rows;
  }
  void TearDown() override {
    cj = nullptr;
    ChengJiuPanelScene::TearDown();
  }

  void open() {
    cj->OpenChengJiu(scene);
    ASSERT_NE(cj->panelRoot, nullptr);
    scroll = dynamic_cast<ScrollView*>(engine::seekWidgetByName(cj->panelRoot, "ScrollView_1"));
    ASSERT_NE(scroll, nullptr);
    inner = engine::seekNodeByName(scroll, "Panel_1_9");
    ASSERT_NE(inner, nullptr);
  }

  // The rows whose picture the view shows some of, found in the world's space.
  std::vector<const ChengJiuRow*> rowsInView() const {
    const Node* first = cj->rowNodes[rows.front().record];
    const engine::Size picture = first ? first->getContentSize() : engine::Size();
    const Rect view = worldBox(*scroll, {{0, 0}, scroll->getContentSize()});
    std::vector<const ChengJiuRow*> shown;
    for (const ChengJiuRow& row : rows)
      if (worldBox(*inner, {row.position, picture}).intersectsRect(view)) shown.push_back(&row);
    return shown;
  }

  // Moves the view down until the first row below it shows `points` of its picture.
  void bringRowEdgeIntoView(float points) {
    const Rect view = worldBox(*scroll, {{0, 0}, scroll->getContentSize()});
    const engine::Size picture = cj->rowNodes[rows.front().record]->getContentSize();
    for (const ChengJiuRow& row : rows) {
      const Rect box = worldBox(*inner, {row.position, picture});
      if (box.getMaxY() >= view.getMinY()) continue;
      scroll->setInnerContainerPosition(scroll->getInnerContainerPosition() +
                                        Vec2(0, view.getMinY() - box.getMaxY() + points));
      return;
    }
    FAIL() << "no row below the view";
  }

  void expectMade(const ChengJiuRow& row) {
    SCOPED_TRACE(row.name);
    const Node* node = cj->rowNodes[row.record];
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getParent(), inner);
    EXPECT_EQ(node->getPosition(), row.position);
    EXPECT_EQ(node->getOpacity(), row.opacity);
    for (auto [name, text] : {std::pair{"name", &row.name}, std::pair{"description", &row.description},
                              std::pair{"progress", &row.progressText}}) {
      const auto* label = node->getChildByName<engine::Label>(name);
      ASSERT_NE(label, nullptr) << name;
      EXPECT_EQ(label->getString(), *text);
    }
  }

  engine::RefPtr<ChengJiu> cj;
  std::vector<ChengJiuRow> rows;
  ScrollView* scroll = nullptr;
  Node* inner = nullptr;
};

TEST_F(ChengJiuPanelRowsTest, TheRowsInViewAreThereAtOnceAndEveryRowBeforeThePanelStands) {
  open();
  ASSERT_GT(rows.size(), 20u) << "the table must be longer than the view";
  const std::vector<const ChengJiuRow*> shown = rowsInView();
  ASSERT_GE(shown.size(), 7u);
  ASSERT_LT(shown.size(), rows.size());
  for (const ChengJiuRow* row : shown) expectMade(*row);

  runFrames(kFramesToStand);
  for (const ChengJiuRow& row : rows) expectMade(row);
  EXPECT_EQ(inner->getChildrenCount(), rows.size()) << "each row made once";
}

// However the view moves before the next frame draws it, what it then shows is made.
TEST_F(ChengJiuPanelRowsTest, TheRowsAViewScrollsToAreThereBeforeTheyAreDrawn) {
  const std::pair<const char*, std::function<void()>> kMoves[] = {
      {"to the bottom", [this] { scroll->jumpToBottom(); }},
      {"to the middle", [this] { scroll->jumpToPercentVertical(55); }},
      {"a glide on", [this] { scroll->scrollToPercentVertical(80, 0.2f, true); }},
      {"a row's edge a point in", [this] { bringRowEdgeIntoView(1); }},
  };
  for (const auto& [move, scrollBy] : kMoves) {
    SCOPED_TRACE(move);
    open();
    for (int frame = 0; frame < 4; ++frame) {
      if (frame == 0) scrollBy();
      for (const ChengJiuRow* row : rowsInView()) expectMade(*row);
      runFrames(1);
    }
    cj->panelRoot->removeFromParent();
    cj->panelRoot = nullptr;
  }
}

// The home lets a closed panel shrink away before it takes it out of the tree.
class LingeringOwner : public Node {
 public:
  static LingeringOwner* create() { return engine::createAutoreleased<LingeringOwner>(); }
  // Counts the rows the panel holds as it closes.
  void closed(Node*) { rowsAtClose = rowsPanel->getChildrenCount(); }
  Node* rowsPanel = nullptr;
  size_t rowsAtClose = 0;
};

TEST_F(ChengJiuPanelRowsTest, APanelClosedAtOnceMakesNoMoreRows) {
  engine::RefPtr<LingeringOwner> owner = LingeringOwner::create();
  open();
  cj->setCallBackFunc(owner.get(), engine::callfuncNSelector(&LingeringOwner::closed));
  engine::RefPtr<Node> closing = inner;
  owner->rowsPanel = inner;
  runFrames(1);  // the close button takes touches from the next frame
  tapButton(cj->panelRoot, "X");
  ASSERT_EQ(cj->panelRoot, nullptr);
  ASSERT_LT(owner->rowsAtClose, rows.size());
  runFrames(kFramesToStand);
  for (Node* row : cj->rowNodes) EXPECT_EQ(row, nullptr);
  EXPECT_EQ(closing->getChildrenCount(), owner->rowsAtClose) << "rows made into the closing panel";

  // Opened again, it is whole again.
  open();
  runFrames(kFramesToStand);
  for (const ChengJiuRow& row : rows) expectMade(row);
}

}  // namespace
