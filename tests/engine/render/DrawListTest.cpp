#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/DrawList.h"

namespace {

using engine::AffineTransform;
using engine::DrawList;
using engine::Rect;
using engine::Vec2;

AffineTransform turnedAndScaled(float degrees, float scaleX, float scaleY, Vec2 offset) {
  const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
  const float c = std::cos(radians), s = std::sin(radians);
  return {c * scaleX, -s * scaleX, s * scaleY, c * scaleY, offset.x, offset.y};
}

// The quad's corners are bottom-left, bottom-right, top-left, top-right of the rectangle, each
// exactly (to the bit) where the transform puts that point.
TEST(DrawListTest, QuadCornersAreWhereTheTransformPutsEachCorner) {
  const AffineTransform transforms[] = {
      AffineTransform::identity(),
      {1, 0, 0, 1, 100.25f, -40.5f},
      turnedAndScaled(30, 1.5f, 0.75f, {12.3f, 45.6f}),
      turnedAndScaled(-97, -1, 2.2f, {-3.7f, 1000.1f}),
      turnedAndScaled(180, 0.333f, -0.7f, {0.1f, 0.2f}),
      {0.1f, 0.2f, 0.3f, 0.4f, 1e6f, -1e-6f},
  };
  const Rect rects[] = {{0, 0, 64, 64}, {-16.5f, 3.25f, 33.1f, 0.7f}, {1e4f, -2e4f, 0.001f, 123.456f}, {5, 5, 0, 0}};
  for (const AffineTransform& t : transforms)
    for (const Rect& r : rects)
      for (const bool mirrorX : {false, true})
        for (const bool mirrorY : {false, true}) {
          Vec2 corners[4];
          if (!mirrorX && !mirrorY)
            DrawList::transformRect(t, r, corners);
          else
            DrawList::transformRect(t, r, mirrorX, mirrorY, corners);
          // Mirrored, a side's corners trade places.
          const float left = mirrorX ? r.getMaxX() : r.getMinX(), right = mirrorX ? r.getMinX() : r.getMaxX();
          const float bottom = mirrorY ? r.getMaxY() : r.getMinY(), top = mirrorY ? r.getMinY() : r.getMaxY();
          const Vec2 expected[4] = {t.apply({left, bottom}), t.apply({right, bottom}), t.apply({left, top}),
                                    t.apply({right, top})};
          for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(std::bit_cast<uint32_t>(corners[i].x), std::bit_cast<uint32_t>(expected[i].x))
                << "corner " << i << " of " << r.origin.x << ", " << r.origin.y << ", mirrored " << mirrorX << mirrorY;
            EXPECT_EQ(std::bit_cast<uint32_t>(corners[i].y), std::bit_cast<uint32_t>(expected[i].y))
                << "corner " << i << " of " << r.origin.x << ", " << r.origin.y << ", mirrored " << mirrorX << mirrorY;
          }
        }
}

}  // namespace

// A list of many commands, clips among them, as a frame leaves it: the nth quad's texture and
// first corner tell which it was.
void fillFrame(DrawList& list, int quads, const engine::TextureData* texture) {
  for (int i = 0; i < quads; ++i) {
    if (i % 100 == 50) list.beginClip(engine::DrawQuad{}, i % 200 == 50);
    engine::DrawQuad& quad = list.appendQuadToWrite();
    quad.texture = texture;
    quad.source = {1, 2, 3, 4};
    quad.sourceRotated = true;
    DrawList::transformRect(AffineTransform::identity(), {static_cast<float>(i), 0, 1, 1}, quad.corners);
    quad.color = {1, 2, 3, 4};
    quad.blend = engine::BlendFunc::ADDITIVE;
    if (i % 100 == 60) list.endClip();
  }
}

TEST(DrawListTest, CommandsKeepTheirOrderAndFieldsAsTheListGrows) {
  DrawList list;
  const engine::TextureData texture;
  fillFrame(list, 3000, &texture);
  int quad = 0, clips = 0, ends = 0;
  for (const DrawList::Command& command : list.commands()) {
    switch (command.kind) {
      case DrawList::Kind::Quad:
        EXPECT_EQ(command.quad.corners[0].x, static_cast<float>(quad));
        EXPECT_EQ(command.quad.texture, &texture);
        EXPECT_FALSE(command.inverted);
        EXPECT_EQ(command.alphaThreshold, 1);
        EXPECT_EQ(command.stencilCount, 0u);
        ++quad;
        break;
      case DrawList::Kind::ClipBegin:
        EXPECT_EQ(command.inverted, clips % 2 == 0);
        EXPECT_EQ(list.stencil(command).size(), 1u);
        ++clips;
        break;
      case DrawList::Kind::ClipEnd:
        ++ends;
        break;
    }
  }
  EXPECT_EQ(quad, 3000);
  EXPECT_EQ(clips, 30);
  EXPECT_EQ(ends, 30);
}

// The next frame reuses the storage: a command made the ordinary way starts from its defaults,
// whatever the last frame left there.
TEST(DrawListTest, ACommandOfTheNextFrameKeepsNothingOfTheLast) {
  DrawList list;
  const engine::TextureData texture;
  fillFrame(list, 200, &texture);
  list.clear();
  list.addQuad(engine::DrawQuad{});
  list.endClip();
  ASSERT_EQ(list.commands().size(), 2u);
  for (const DrawList::Command& command : list.commands()) {
    EXPECT_EQ(command.quad.texture, nullptr);
    EXPECT_EQ(command.quad.source, Rect());
    EXPECT_FALSE(command.quad.sourceRotated);
    EXPECT_EQ(command.quad.color, engine::Color4B());
    EXPECT_EQ(command.quad.blend, engine::BlendFunc::ALPHA_PREMULTIPLIED);
    EXPECT_FALSE(command.inverted);
    EXPECT_EQ(command.drawer, nullptr);
  }
  EXPECT_EQ(list.commands().back().kind, DrawList::Kind::ClipEnd);
}

TEST(DrawListTest, AMovedListTakesTheCommandsAndLeavesAnEmptyOne) {
  DrawList first;
  const engine::TextureData texture;
  fillFrame(first, 300, &texture);
  const size_t count = first.commands().size();
  DrawList second = std::move(first);
  EXPECT_TRUE(first.commands().empty());  // NOLINT(bugprone-use-after-move): the state a move leaves
  ASSERT_EQ(second.commands().size(), count);
  EXPECT_EQ(second.commands().back().quad.corners[0].x, 299);
  fillFrame(first, 10, &texture);
  second = std::move(first);
  EXPECT_EQ(second.commands().size(), 10u);
}

// The headless back end reads the count instead of the commands: it must be the number of quad
// commands whichever way they were added, clips left out, through a clear and a move.
TEST(DrawListTest, TheQuadCountIsTheNumberOfQuadCommands) {
  auto quadsIn = [](const DrawList& list) {
    size_t quads = 0;
    for (const DrawList::Command& c : list.commands()) quads += c.kind == DrawList::Kind::Quad;
    return quads;
  };
  DrawList list;
  const engine::DrawQuad piece;
  list.addQuad(piece);
  list.beginClip(piece, false);
  list.appendQuadToWrite() = piece;
  list.beginClip(std::vector<engine::DrawQuad>{piece, piece}, true, 1);
  list.addQuad(piece);
  list.endClip();
  list.endClip();
  EXPECT_EQ(list.quadCount(), 3u);
  EXPECT_EQ(list.quadCount(), quadsIn(list));
  DrawList moved = std::move(list);
  EXPECT_EQ(moved.quadCount(), 3u);
  EXPECT_EQ(list.quadCount(), 0u);  // NOLINT(bugprone-use-after-move): the state a move leaves
  moved.clear();
  moved.appendQuadToWrite() = piece;
  EXPECT_EQ(moved.quadCount(), 1u);
  EXPECT_EQ(moved.quadCount(), quadsIn(moved));
}
