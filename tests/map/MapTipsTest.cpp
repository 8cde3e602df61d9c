#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Label.h"
#include "engine/store/Store.h"
#include "map/MapScene.h"
#include "tests/support/MapFixtureTest.h"

namespace {

constexpr const char* kLongLine =
    "It will not give. Someone who knows these locks could open it, or you could break it open with a crowbar.";

class MapTipsTest : public testing_support::MapFixtureTest {
 protected:
  MapScene* open() {
    useDemoAssets();
    engine::Store::select().setString("RW_List", "1_2");
    MapScene* map = openMap();
    map->stringDict.set("tip_long", engine::Value(kLongLine));
    map->stringDict.set("tip_short", engine::Value("A cold draught."));
    return map;
  }

  // Every text of the tip's panel, where it stands once the tip has settled.
  std::vector<engine::Label*> settledLines(MapScene* map, float seconds) {
    runFrames(static_cast<int>(seconds * 30));
    std::vector<engine::Label*> lines;
    if (engine::Node* panel = map->eventNode->getChildByName("special_tips_node"))
      for (engine::Node* child : panel->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child)) lines.push_back(label);
    return lines;
  }

  static void expectOnTheScreen(const engine::Label* label) {
    const engine::Rect box = label->getBoundingBox();
    EXPECT_GE(box.getMinX(), 0) << label->getString();
    EXPECT_LE(box.getMaxX(), 720) << label->getString();
  }
};

TEST_F(MapTipsTest, EveryKindOfTipLineStaysOnTheScreenAndAShortOneKeepsItsSize) {
  struct Case {
    const char* name;
    int value2;  // 1: one copy fading in; 2: three copies shrinking into place
  };
  for (const Case& c : {Case{"fading", 1}, Case{"shrinking", 2}}) {
    SCOPED_TRACE(c.name);
    MapScene* map = open();
    map->showSpecialTips({{"tip_long", 1, c.value2}, {"tip_short", 1, c.value2}}, false);
    const std::vector<engine::Label*> lines = settledLines(map, 2.5f);  // the second line starts at 2 s
    ASSERT_FALSE(lines.empty());
    for (const engine::Label* line : lines) {
      expectOnTheScreen(line);
      if (line->getString() != kLongLine) {
        EXPECT_FLOAT_EQ(line->getScale(), 1);
      }
    }
  }
}

TEST_F(MapTipsTest, AOneLineTipStaysOnTheScreen) {
  MapScene* map = open();
  map->showTipLine(kLongLine);
  const std::vector<engine::Label*> lines = settledLines(map, 2);
  ASSERT_EQ(lines.size(), 1u);
  expectOnTheScreen(lines[0]);
}

// A story rolls its pages one line each: a line too long for the screen shrinks the whole story, so
// that it neither runs off the screen nor reads smaller than the lines around it.
TEST_F(MapTipsTest, AStorysLinesShareOneSizeThatKeepsTheLongestOnTheScreen) {
  MapScene* map = open();
  map->showStory({{"tip_short", 1, 1}, {"tip_long", 1, 1}, {"tip_short", 1, 1}});
  engine::Node* story = map->getChildByName("event_story_bg");
  ASSERT_NE(story, nullptr);
  std::vector<engine::Label*> lines;
  for (engine::Node* holder : story->getChildren())
    for (engine::Node* child : holder->getChildren())
      if (auto* label = dynamic_cast<engine::Label*>(child)) lines.push_back(label);
  ASSERT_EQ(lines.size(), 3u);
  for (const engine::Label* line : lines) {
    expectOnTheScreen(line);
    EXPECT_FLOAT_EQ(line->getScale(), lines[1]->getScale()) << line->getString();
  }
  EXPECT_LT(lines[1]->getScale(), 1);
}

}  // namespace
