/*
 * Puts sprites into a scene, runs a frame and checks the quads that reach the draw list: their
 * corners, source region, tint, blending and texture. The fixture loads a sprite sheet before each
 * test, so frames can be asked for by name. Most numbers follow from one fixed position given to
 * every placed sprite. Other checks read the sprite itself, for its size and for the frame it
 * shows.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/render/RenderTest.h"

namespace {

using engine::Color4B;
using engine::DrawList;
using engine::DrawQuad;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::Vec2;

class SpriteTest : public testing_support::RenderTest {
 protected:
  // The base fixture must be ready before the sheet is asked for, because the sheet is one of its
  // assets.
  void SetUp() override {
    RenderTest::SetUp();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("sheet.plist");
  }

  // The quads the last frame drew.
  std::vector<DrawQuad> drawnQuads() {
    runFrames(1);
    std::vector<DrawQuad> quads;
    for (const auto& command : director->getLastDrawList().commands())
      if (command.kind == DrawList::Kind::Quad) quads.push_back(command.quad);
    return quads;
  }

  // Returns its argument so that a test can create, place and change a sprite in one expression.
  // The expected corners rest on the position (100, 200).
  Sprite* placed(Sprite* sprite) {
    sprite->setPosition(100, 200);
    scene->addChild(sprite);
    return sprite;
  }
};

// With a flip the first corner no longer lands at the bottom left of the picture. Mirroring shows
// in the corners alone, and the source region stays the same.
struct CornerCase {
  const char* frame;
  bool flipX, flipY;
  Vec2 bottomLeft, topRight;  // where the quad's first and last corners land
  Rect source;
  bool rotated;
};

// For walk_2 the offset (1, -2) moves the centre to (101, 198), and half of 30 x 28 either side
// gives (86, 184) to (116, 212). Flipping in x negates the offset's x, so the centre is at 99 and
// the quad spans 84 to 114. Flipping in y moves the centre to 202, which gives 188 to 216.
TEST_F(SpriteTest, QuadCornersAndSourceFollowTheFrameTrimAndFlip) {
  // Content 32 x 32 centred on (100, 200): the untrimmed picture spans (84, 184) to (116, 216).
  const CornerCase cases[] = {
      {"walk_1.png", false, false, {84, 184}, {116, 216}, {0, 0, 32, 32}, false},
      // Trimmed to 30 x 28, its centre 1 right and 2 down of the untrimmed centre.
      {"walk_2.png", false, false, {86, 184}, {116, 212}, {32, 0, 30, 28}, false},
      // Mirrored: the trimmed area moves to the other side and the corners swap.
      {"walk_2.png", true, false, {114, 184}, {84, 212}, {32, 0, 30, 28}, false},
      {"walk_2.png", false, true, {86, 216}, {116, 188}, {32, 0, 30, 28}, false},
      // Stored turned in the sheet: the quad is upright, the source is the turned region.
      {"walk_3.png", false, false, {80, 190}, {120, 210}, {64, 0, 20, 40}, true},
  };
  for (const CornerCase& c : cases) {
    SCOPED_TRACE(std::string(c.frame) + (c.flipX ? " flipX" : "") + (c.flipY ? " flipY" : ""));
    // Clears the sprite of the case before, or the frame would draw more than one quad.
    scene->removeAllChildren();
    Sprite* sprite = placed(Sprite::createWithSpriteFrameName(c.frame));
    sprite->setFlippedX(c.flipX);
    sprite->setFlippedY(c.flipY);
    std::vector<DrawQuad> quads = drawnQuads();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_EQ(quads[0].corners[0], c.bottomLeft);
    EXPECT_EQ(quads[0].corners[3], c.topRight);
    EXPECT_EQ(quads[0].source, c.source);
    EXPECT_EQ(quads[0].sourceRotated, c.rotated);
    // Compares addresses: the quad points at the texture's own data and does not carry a copy.
    EXPECT_EQ(quads[0].texture, &sprite->getTexture()->getData());
  }
}

TEST_F(SpriteTest, ContentSizeIsTheUntrimmedSizeAndTheAnchorTheCentre) {
  Sprite* trimmed = Sprite::createWithSpriteFrameName("walk_2.png");
  EXPECT_EQ(trimmed->getContentSize(), Size(32, 32));
  EXPECT_EQ(trimmed->getAnchorPoint(), Vec2(0.5f, 0.5f));
  Sprite* file = Sprite::create("button.png");
  EXPECT_EQ(file->getContentSize(), Size(100, 40));
  EXPECT_EQ(file->getTextureRect(), Rect(0, 0, 100, 40));
  Sprite* part = Sprite::create("sheet.png", {10, 5, 20, 30});
  EXPECT_EQ(part->getContentSize(), Size(20, 30));
  // Choosing another part of the texture also resizes the sprite.
  part->setTextureRect({0, 0, 8, 6});
  EXPECT_EQ(part->getContentSize(), Size(8, 6));
}

TEST_F(SpriteTest, ColourOpacityAndBlendReachTheQuad) {
  Sprite* sprite = placed(Sprite::create("button.png"));
  sprite->setColor({255, 128, 0});
  sprite->setOpacity(100);
  // The two blend factors must come through to the quad as given.
  sprite->setBlendFunc({774, 1});
  std::vector<DrawQuad> quads = drawnQuads();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].color, Color4B(255, 128, 0, 100));
  EXPECT_EQ(quads[0].blend, engine::BlendFunc({774, 1}));
  // The picture is 100 x 40 and centred, so its bottom left is 100 - 50 = 50 and 200 - 20 = 180.
  EXPECT_EQ(quads[0].corners[0], Vec2(50, 180));
}

TEST_F(SpriteTest, MissingPicturesAndFramesDrawAsPlainPlaceholderQuads) {
  Sprite* file = placed(Sprite::create("gone.png"));
  // This sprite is never added to the scene, which is why only one quad is expected below.
  Sprite* frame = Sprite::createWithSpriteFrameName("gone_frame.png");
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->getContentSize(), Size(64, 64));
  file->setColor({255, 0, 255});
  std::vector<DrawQuad> quads = drawnQuads();
  ASSERT_EQ(quads.size(), 1u);
  EXPECT_EQ(quads[0].texture, nullptr);
  engine::Color3B fill = engine::Texture::placeholderColorFor("gone.png");
  // The sprite's colour multiplies the placeholder's fill: 255 leaves red and blue as they are,
  // and 0 removes the green.
  EXPECT_EQ(quads[0].color, Color4B(fill.r, 0, fill.b, 255));
  EXPECT_EQ(file->getContentSize(), Size(64, 64));
}

// Three sprites are in the scene, each left out for its own reason: no picture, no opacity, not
// visible.
TEST_F(SpriteTest, EmptyAndTransparentSpritesDrawNothing) {
  placed(Sprite::create());
  placed(Sprite::create("button.png"))->setOpacity(0);
  Sprite* hidden = placed(Sprite::create("button.png"));
  hidden->setVisible(false);
  EXPECT_TRUE(drawnQuads().empty());
}

TEST_F(SpriteTest, SettingAFrameByNameKeepsTheOldOneWhenMissing) {
  Sprite* sprite = Sprite::createWithSpriteFrameName("walk_1.png");
  engine::SpriteFrame* first = sprite->getSpriteFrame();
  sprite->setSpriteFrame("walk_3.png");
  EXPECT_EQ(sprite->getContentSize(), Size(40, 20));
  EXPECT_TRUE(sprite->isTextureRectRotated());
  // An unknown name leaves walk_3 in place, so the size stays 40 x 20 and no placeholder takes
  // over.
  sprite->setSpriteFrame("no_such_frame.png");
  EXPECT_EQ(sprite->getContentSize(), Size(40, 20));
  sprite->setSpriteFrame(first);
  EXPECT_TRUE(sprite->isFrameDisplayed(first));
}

TEST_F(SpriteTest, ATextureSetToNearestSamplingTellsTheBackEndSo) {
  // Four bytes for each of 4 x 4 pixels. Both textures share them, so only the sampling flag tells
  // the two apart.
  const std::vector<uint8_t> pixels(4 * 4 * 4, 255);
  engine::Texture* sharp = engine::TextureCache::getInstance()->addImageFromPixels("sharp mask", 4, 4, pixels);
  sharp->setNearestSampling(true);
  engine::Texture* smooth = engine::TextureCache::getInstance()->addImageFromPixels("smooth mask", 4, 4, pixels);
  placed(Sprite::createWithTexture(sharp))->setScale(8);
  placed(Sprite::createWithTexture(smooth))->setScale(8);
  const std::vector<DrawQuad> quads = drawnQuads();
  // The quads come in the order the sprites were added, so the first one is the sharp texture's.
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_TRUE(quads[0].texture->nearestSampling);
  EXPECT_FALSE(quads[1].texture->nearestSampling);
}

}  // namespace
