/*
 * Checks that the demo pack holds the pictures, particle files, layouts and timelines that the map
 * scene asks for by name. The set-up points the shared search paths at the pack, and the tests
 * then resolve names through them, either directly or by way of the particle, sprite frame and
 * layout loaders. Some names are listed by hand, some are built from a number or a kind, and the
 * cell and decoration pictures are read from the demo level itself. Timelines are checked for
 * length as well, because an animation that is too short would lack frames the game plays.
 */
#include <gtest/gtest.h>

#include <set>

#include "common/MyClass.h"
#include "engine/base/Log.h"
#include "engine/io/SearchPaths.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteFrameCache.h"
#include "map/DecorationAnimationSets.h"
#include "map/MapLevel.h"
#include "scripts/StoryKeys.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestPaths.h"

namespace {

// The pictures and particle files the map scene asks for by name are in the demo pack.
class MapPicturesTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
  }
  // The frame cache and the search paths are shared by the whole process. Dropping both keeps
  // frames loaded by one test from satisfying a lookup in another, and keeps later tests from
  // searching this pack.
  void TearDown() override {
    EngineTest::TearDown();
    engine::SpriteFrameCache::destroyInstance();
    engine::SearchPaths::instance().reset();
  }
};

TEST_F(MapPicturesTest, EveryNamedPictureIsThere) {
  const char* const pictures[] = {
      "shadow_bg.png",
      "huoba.png",
      "huoba2.png",
      "kou1.png",
      "yixiangsu_bantouming.png",
      "du_img/ipad.png",
      "map/information/information_top_bg_bg.png",
      "map/information/top_bg.png",
      "map/information/top_btn_shop.png",
      "map/information/top_btn_honor.png",
      "map/information/top_btn_sound_1.png",
      "map/information/name_bg.png",
      "map/information/blood_black_ps.png",
      "map/information/blood_red_ps.png",
      "map/information/blood_bg1.png",
      "map/information/blood_bg2.png",
      "map/information/virtual_key_top.png",
      "map/information/virtual_key_bottom.png",
      "map/information/virtual_key_left.png",
      "map/information/virtual_key_right.png",
      "map/information/information_bottom_bg.png",
      "map/information/backpack_button.png",
      "map/information/map_button.png",
      "map/information/bwl_button.png",
      "map/information/eat_button.png",
      "map/information/sq_bg.png",
      "map/information/sqd.png",
      "map/information/hunger_ps.png",
      "map/information/infomation_ps.png",
      "map/information/information_info_1.png",
      "map/information/information_info_2.png",
      "map/information/information_info_3.png",
      "battle/people_img/people_btn.png",
      "battle/people_img/people_img_null.png",
  };
  // An expectation, not an assertion, so one run names each missing picture instead of stopping at
  // the first.
  for (const char* picture : pictures) EXPECT_TRUE(engine::SearchPaths::instance().exists(picture)) << picture;
  // The pictures end at 14: the fog rules number a cell with all four quarters lit 15, and no
  // picture is looked for under that number.
  for (int n = 0; n <= 14; ++n) {
    const std::string fog = "map/fog/fog_" + std::to_string(n) + ".png";
    EXPECT_TRUE(engine::SearchPaths::instance().exists(fog)) << fog;
  }
  for (int mask = 0; mask < 16; ++mask) {
    // The number is padded to two digits after "a00", so mask 7 asks for a0007.png and mask 12 for
    // a0012.png.
    const std::string crack = engine::format("donghua/qiangkuai/a00%02d.png", mask);
    EXPECT_TRUE(engine::SearchPaths::instance().exists(crack)) << crack;
  }
}

TEST_F(MapPicturesTest, ParticleFilesEmit) {
  for (const char* file :
       {"huolizi.plist", "donghua/shaoshiti/hun.plist", "qzr/baihun/white_hun.plist", "qzr/baihun/Incident33_104.plist",
        "qzr/baihun/red_hun.plist", "donghua/xiaohai/0_gui6.plist", "lvwu.plist"}) {
    engine::ParticleSystem* system = engine::ParticleSystem::create(file);
    // A count above zero shows that the file was read into a system with room for particles, which
    // the mere presence of the file would not.
    EXPECT_GT(system->getTotalParticles(), 0) << file;
  }
}

// The demo's animated decoration has the frames its kind loops.
TEST_F(MapPicturesTest, BrazierLoopsItsKindsFrames) {
  engine::Node* brazier = engine::LayoutLoader::getInstance().createNode("donghua/061.csb");
  EXPECT_NE(brazier->getChildByName("flame"), nullptr);
  // The node tree and its timeline are loaded by separate calls from the same file, so both are
  // checked.
  engine::ActionTimeline* timeline = engine::LayoutLoader::getInstance().createTimeline("donghua/061.csb");
  // A lower bound: a longer timeline still holds the frames up to 130.
  EXPECT_GE(timeline->getDuration(), 130);
}

// Every cell picture of the demo level is a frame of the map's sheet, and every decoration
// picture a file.
TEST_F(MapPicturesTest, DemoLevelPicturesAreInTheSheet) {
  engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
  // The sheet has to be loaded before the lookups below, which find frames by name in the cache
  // and not on disk.
  frames->addSpriteFramesWithFile("map/map1.plist");
  const MapLevel level = loadMapLevel("map1");
  // An empty level would let the loops below pass without checking anything, so the test stops
  // here.
  ASSERT_FALSE(level.mapTiles.empty());
  // Many cells may share a picture; the set looks each name up, and reports it, once.
  std::set<std::string> pictures;
  for (const auto& row : level.mapTiles) {
    for (const MapTile& tile : row) {
      // A cell may have no picture, and an empty name would fail the lookup.
      if (!tile.picture.empty()) pictures.insert(tile.picture);
    }
  }
  EXPECT_FALSE(pictures.empty());
  for (const std::string& picture : pictures) EXPECT_NE(frames->getSpriteFrameByName(picture), nullptr) << picture;
  // Decoration pictures are separate files, so they are sought on the search paths and not in the
  // sheet. Going through pointers avoids copying the two lists.
  for (const auto* list : {&level.decorations, &level.decorations2}) {
    for (const Decoration& d : *list) {
      if (!d.picture.empty()) {
        EXPECT_TRUE(engine::SearchPaths::instance().exists(d.picture)) << d.picture;
      }
    }
  }
}

// The script events' own pictures and layouts, with the frames and buttons the events use.
TEST_F(MapPicturesTest, EventPicturesAndLayoutsAreThere) {
  for (const char* kind : {"boshu", "guijia", "lingpai", "shu", "yuanpan", "zhujian", "zitiao"}) {
    // The kind completes the file name: "shu" asks for special_tips_bg_shu.jpg.
    const std::string picture = engine::format("map/event/special_tips_bg/special_tips_bg_%s.jpg", kind);
    EXPECT_TRUE(engine::SearchPaths::instance().exists(picture)) << picture;
  }
  EXPECT_TRUE(engine::SearchPaths::instance().exists("glow.png"));
  EXPECT_TRUE(engine::SearchPaths::instance().exists("map/smallmap/a_small_map_transfer_button.png"));
  engine::LayoutLoader& loader = engine::LayoutLoader::getInstance();
  struct Timeline {
    const char* file;
    int lastFrame;  // the last frame the game plays of it
  };
  for (const Timeline& t : {Timeline{"donghua/beiwanglu.csb", 135}, Timeline{"donghua/laoshuyidong.csb", 45}}) {
    EXPECT_FALSE(loader.createNode(t.file)->getChildren().empty()) << t.file;
    // The timeline may run on past the last frame played, but may not end before it.
    EXPECT_GE(loader.createTimeline(t.file)->getDuration(), t.lastFrame) << t.file;
  }
  // Registered before the offering layouts are loaded, because their root nodes must come out as
  // MyClass for the cast below to succeed.
  loader.registerReader("MyClassReader", [] { return MyClassReader::getInstance(); });
  for (int n = 1; n <= 4; ++n) {
    const std::string file = engine::format("res/gc/cj%d.csb", n);
    auto* offering = dynamic_cast<MyClass*>(loader.createNode(file));
    // Asserted because the next line uses the pointer; a failure ends the test at that file.
    ASSERT_NE(offering, nullptr) << file;
    EXPECT_NE(offering->getChildByName("close"), nullptr) << file;
  }
}

// The second map's story figures: the soldier, or the companion, whose file is named after him.
TEST_F(MapPicturesTest, TheSecondMapsStoryFiguresHoldEveryFrameTheyPlay) {
  engine::LayoutLoader& loader = engine::LayoutLoader::getInstance();
  // The path is built from the story's own constant, so renaming the companion there makes this
  // test look for the matching file.
  const std::string companion = engine::format("res/renwudongzuo/%s.csb", StoryKeys::kMap2Companion);
  struct Figure {
    std::string file;
    int lastFrame;  // the end of its walk away
  };
  for (const Figure& f : {Figure{kSoldierFigureFile, 9850}, Figure{companion, 10280}}) {
    engine::Node* node = loader.createNode(f.file);
    ASSERT_NE(node, nullptr) << f.file;
    EXPECT_FALSE(node->getChildren().empty()) << f.file;
    // The walk away is the last part played, so a timeline reaching its end, frame 9850 for the
    // soldier and 10280 for the companion, also covers the frames before it.
    EXPECT_GE(loader.createTimeline(f.file)->getDuration(), f.lastFrame) << f.file;
  }
}

}  // namespace
