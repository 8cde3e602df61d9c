/*
 * Loads sprite sheets from the fixtures and checks which frames the cache then holds, what a
 * missing name or sheet does, and how frames survive removing and loading again. The cache is one
 * shared instance, reached through getInstance, so each test fills it before looking names up. The
 * last tests go below the cache and feed the text parsers and the sheet reader directly, with no
 * files involved.
 */
#include <gtest/gtest.h>

#include "engine/io/PropertyList.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/SpriteSheet.h"
#include "tests/engine/render/RenderTest.h"

namespace {

using engine::Rect;
using engine::Size;
using engine::SpriteFrame;
using engine::SpriteFrameCache;
using engine::Vec2;

class SpriteFrameCacheTest : public testing_support::RenderTest {};

// The rect has the picture's upright size even when the sheet stores it turned. For a trimmed
// picture originalSize is larger than the rect, and offset says how far the trimmed centre lies
// from the full one.
struct FrameCase {
  const char* name;
  Rect rect;
  bool rotated;
  Vec2 offset;
  Size originalSize;
};

TEST_F(SpriteFrameCacheTest, ReadsBothKeyFormsOfTheSheetLayout) {
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
  cache->addSpriteFramesWithFile("sheet.plist");
  cache->addSpriteFramesWithFile("sub/sheet3.plist");
  const FrameCase cases[] = {
      {"walk_1.png", {0, 0, 32, 32}, false, {0, 0}, {32, 32}},
      {"walk_2.png", {32, 0, 30, 28}, false, {1, -2}, {32, 32}},
      {"walk_3.png", {64, 0, 40, 20}, true, {0, 0}, {40, 20}},
      {"icon_a.png", {100, 40, 20, 10}, true, {-3, 5}, {26, 24}},
      {"icon_b.png", {0, 40, 16, 16}, false, {0, 0}, {16, 16}},
  };
  for (const FrameCase& c : cases) {
    SCOPED_TRACE(c.name);
    SpriteFrame* frame = cache->getSpriteFrameByName(c.name);
    // Stops the test here, since the checks below would read through a null frame.
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getRect(), c.rect);
    EXPECT_EQ(frame->isRotated(), c.rotated);
    EXPECT_EQ(frame->getOffset(), c.offset);
    EXPECT_EQ(frame->getOriginalSize(), c.originalSize);
    // Both sheets name "sheet.png": one beside it, one (sub/) only at the root.
    ASSERT_NE(frame->getTexture(), nullptr);
    EXPECT_FALSE(frame->getTexture()->isPlaceholder());
    EXPECT_EQ(frame->getTexture()->getContentSize(), Size(128, 64));
  }
  // The frame is 40 x 20 upright but stored turned, so the region it covers in the texture has its
  // sides swapped: 20 x 40.
  EXPECT_EQ(cache->getSpriteFrameByName("walk_3.png")->getTextureRegion(), Rect(64, 0, 20, 40));
  // Five good frames come from the two sheets; the malformed entry is counted in the log and not
  // added.
  EXPECT_EQ(cache->getSpriteFrameCount(), 5u);
  EXPECT_EQ(linesMentioning("1 malformed"), 1u);
}

TEST_F(SpriteFrameCacheTest, MissingFrameIsNullAndLoggedOnce) {
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
  cache->addSpriteFramesWithFile("sheet.plist");
  EXPECT_EQ(cache->getSpriteFrameByName("walk_9.png"), nullptr);
  // The repeated lookup must return null again without a second log line.
  EXPECT_EQ(cache->getSpriteFrameByName("walk_9.png"), nullptr);
  EXPECT_EQ(linesMentioning("walk_9.png"), 1u);
}

TEST_F(SpriteFrameCacheTest, MissingSheetAddsNothingAndLoadsNoTexture) {
  SpriteFrameCache::getInstance()->addSpriteFramesWithFile("map/.plist", "map/.png");
  EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameCount(), 0u);
  // The texture's name was given outright, yet it must not be loaded when the sheet itself is not
  // found.
  EXPECT_EQ(engine::TextureCache::getInstance()->getTextureCount(), 0u);
}

TEST_F(SpriteFrameCacheTest, ExistingNamesKeepTheirFrameAndRemovedOnesComeBackOnTheGivenTexture) {
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
  cache->addSpriteFramesWithFile("sheet.plist");
  SpriteFrame* kept = cache->getSpriteFrameByName("walk_1.png");
  // With one of its frames gone the sheet no longer counts as loaded, so adding it again reads it
  // instead of returning early.
  cache->removeSpriteFrameByName("walk_2.png");
  EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded("sheet.plist"));

  cache->addSpriteFramesWithFile("sheet.plist", "button.png");
  // The same object is expected, not an equal one, as sprites may still point to it. Only the
  // removed name is made anew, on the texture given this time.
  EXPECT_EQ(cache->getSpriteFrameByName("walk_1.png"), kept);
  EXPECT_EQ(cache->getSpriteFrameByName("walk_2.png")->getTexture()->getName(), "button.png");
  EXPECT_TRUE(cache->isSpriteFramesWithFileLoaded("sheet.plist"));

  // Removal goes by the names in the sheet, so the frame that now lies on button.png goes too.
  cache->removeSpriteFramesFromFile("sheet.plist");
  EXPECT_EQ(cache->getSpriteFrameCount(), 0u);
  cache->addSpriteFramesWithFile("sub/sheet3.plist");
  cache->removeSpriteFrames();
  EXPECT_FALSE(cache->hasSpriteFrame("icon_a.png"));
}

TEST(SpriteSheetTest, BraceTextsParseAndRejectShortForms) {
  Rect rect;
  EXPECT_TRUE(engine::parseSheetRect("{{1.5,2},{3, 4}}", rect));
  EXPECT_EQ(rect, Rect(1.5f, 2, 3, 4));
  // A rect needs all four numbers; with one missing, the text is refused and not filled up with a
  // zero.
  EXPECT_FALSE(engine::parseSheetRect("{{1,2},{3}}", rect));
  EXPECT_FALSE(engine::parseSheetRect("", rect));
  Vec2 point;
  EXPECT_TRUE(engine::parseSheetPoint("{-3,5}", point));
  EXPECT_EQ(point, Vec2(-3, 5));
  EXPECT_FALSE(engine::parseSheetPoint("{x,5}", point));
}

TEST(SpriteSheetTest, EntriesWithBadShapesAreSkipped) {
  engine::ValueMap root = engine::readPropertyList(R"(<plist><dict>
    <key>frames</key><dict>
      <key>ok.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string></dict>
      <key>neg.png</key><dict><key>frame</key><string>{{0,0},{-4,4}}</string></dict>
      <key>text.png</key><string>not a dictionary</string>
      <key>offset.png</key><dict><key>frame</key><string>{{0,0},{4,4}}</string><key>offset</key><string>{1}</string></dict>
    </dict></dict></plist>)");
  // Only ok.png survives. The others have a negative width, a string where a dictionary belongs,
  // and an offset with one number, which drops the whole entry although its frame is good.
  engine::SpriteSheet sheet = engine::parseSpriteSheet(root, "inline");
  ASSERT_EQ(sheet.frames.size(), 1u);
  EXPECT_EQ(sheet.frames[0].name, "ok.png");
  // No original size is given, so it falls back to the frame's own 4 x 4.
  EXPECT_EQ(sheet.frames[0].originalSize, Size(4, 4));
  EXPECT_TRUE(sheet.textureFileName.empty());
}

}  // namespace
