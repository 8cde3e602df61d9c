/*
 * Drives text labels through a back end without a screen and checks their measured size, the style
 * they hand over, how often they render and the quads they leave in the draw list. The fixture
 * gives the director a back end that remembers the last style it was passed, so a test can change
 * a label, run frames and then read that style or the quads. Loaded bitmap fonts outlive a single
 * label, so the fixture clears them around each test. The closing tests need no scene: they call
 * the font parser and the UTF-8 decoder directly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/io/Files.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/DrawList.h"
#include "engine/render/FontFile.h"
#include "engine/render/Label.h"
#include "tests/engine/render/RenderTest.h"
#include "tests/support/TestPaths.h"

namespace {

using engine::Color4B;
using engine::DrawList;
using engine::DrawQuad;
using engine::Label;
using engine::Rect;
using engine::Size;
using engine::TextHAlignment;
using engine::TextStyle;
using engine::TextVAlignment;
using engine::Vec2;

// Headless metrics, and the style of the last text measured or rendered.
class RecordingBackend : public engine::HeadlessBackend {
 public:
  // Measuring and rendering write the same field, so last holds the style of whichever call came
  // latest, and a test must read it before anything else is measured or drawn.
  engine::TextureData renderText(const TextStyle& style, std::string_view text) override {
    last = style;
    return HeadlessBackend::renderText(style, text);
  }
  Size textSize(const TextStyle& style, std::string_view text) override {
    last = style;
    return HeadlessBackend::textSize(style, text);
  }
  TextStyle last;
};

class LabelTest : public testing_support::RenderTest {
 protected:
  // The raw pointer is taken before the move, because owned is null once the director has the back
  // end. The base fixture goes first, since the director used here comes from it.
  void SetUp() override {
    RenderTest::SetUp();
    auto owned = std::make_unique<RecordingBackend>();
    backend = owned.get();
    director->setBackend(std::move(owned));
    engine::BitmapFont::clearLoaded();
  }
  // Undoes SetUp in reverse, dropping the loaded fonts before the base fixture is torn down.
  void TearDown() override {
    engine::BitmapFont::clearLoaded();
    RenderTest::TearDown();
  }

  // Runs one frame first, so changes made since the last frame are in the list. The quads are
  // copied out and other kinds of command are left behind.
  std::vector<DrawQuad> drawnQuads() {
    runFrames(1);
    std::vector<DrawQuad> quads;
    for (const auto& command : director->getLastDrawList().commands())
      if (command.kind == DrawList::Kind::Quad) quads.push_back(command.quad);
    return quads;
  }

  // Owned by the director, so it is valid only while the director keeps this back end.
  RecordingBackend* backend = nullptr;
};

// A zero maxLineWidth sets no limit, and a zero side in dimensions leaves that side to the text.
struct SizeCase {
  const char* text;
  float maxLineWidth;
  Size dimensions;
  Size expected;
};

// Eight characters are 80 wide. A limit of 40 fits four on a line, giving two lines and 40 x 50. A
// box 60 wide fits six and leaves two for a second line, so the height becomes 50 while the width
// stays at the box's 60. A full box of 100 x 60 is reported as it is, though the text fills only
// 80 x 25.
TEST_F(LabelTest, ContentSizeIsTheRenderedSizeWithWrappingAndFixedBoxes) {
  // Headless metrics at size 20: 10 points a character, 25 a line.
  const SizeCase cases[] = {
      {"Hello", 0, {}, {50, 25}},
      {"ab\ncde", 0, {}, {30, 50}},
      {"abcdefgh", 40, {}, {40, 50}},
      {"abcdefgh", 0, {100, 60}, {100, 60}},
      // A width alone wraps the text and keeps its own height.
      {"abcdefgh", 0, {60, 0}, {60, 50}},
      {"", 0, {}, {0, 0}},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.text);
    Label* label = Label::createWithTTF(c.text, "any.ttf", 20, c.dimensions);
    // The limit comes after creation and the label never joins the scene, so the size has to
    // follow a later change without any drawing.
    label->setMaxLineWidth(c.maxLineWidth);
    EXPECT_EQ(label->getContentSize(), c.expected);
  }
}

TEST_F(LabelTest, StyleReachesTheBackEnd) {
  Label* label = Label::createWithTTF("tip", "any.ttf", 32, {200, 80}, TextHAlignment::Center, TextVAlignment::Bottom);
  label->setTextColor({28, 17, 10, 220});
  label->enableOutline({0, 0, 0, 255}, 2);
  label->enableShadow();
  label->setMaxLineWidth(320);
  scene->addChild(label);
  // The label must be in the scene and a frame must run before its text is rendered.
  runFrames(1);
  const TextStyle& s = backend->last;
  EXPECT_EQ(s.fontSize, 32);
  EXPECT_EQ(s.color, Color4B(28, 17, 10, 220));
  EXPECT_EQ(s.outlineColor, Color4B(0, 0, 0, 255));
  EXPECT_EQ(s.outlineWidth, 2);
  EXPECT_TRUE(s.shadow);
  EXPECT_EQ(s.hAlign, TextHAlignment::Center);
  EXPECT_EQ(s.vAlign, TextVAlignment::Bottom);
  EXPECT_EQ(s.maxLineWidth, 320);
  EXPECT_EQ(s.dimensions, Size(200, 80));

  // No frame runs from here on, so the back end must have received the new style by the time each
  // call returns. Leaving out the width gives an outline of 1.
  label->enableOutline({0, 0, 0, 255});
  EXPECT_EQ(backend->last.outlineWidth, 1);
  // One call takes away both the outline and the shadow.
  label->disableEffect();
  EXPECT_EQ(backend->last.outlineWidth, 0);
  EXPECT_FALSE(backend->last.shadow);
}

TEST_F(LabelTest, RendersOnlyWhenTextOrStyleChanges) {
  Label* label = Label::createWithTTF("12", "any.ttf", 20);
  scene->addChild(label);
  // Five frames cost one render, as an unchanged label reuses its picture.
  runFrames(5);
  const int afterCreate = label->getRenderCount();
  EXPECT_EQ(afterCreate, 1);
  // Setting the text it already has must not mark the label as changed.
  label->setString("12");
  runFrames(1);
  EXPECT_EQ(label->getRenderCount(), afterCreate);
  // The size is known at once; the pixels wait for the next draw, made once for both changes.
  label->setString("345");
  EXPECT_EQ(label->getContentSize(), Size(30, 25));
  label->setTextColor({255, 0, 0, 255});
  EXPECT_EQ(label->getRenderCount(), afterCreate);
  // The first of these frames renders the new text and colour together, and the other two add
  // nothing to the count.
  runFrames(3);
  EXPECT_EQ(label->getRenderCount(), afterCreate + 1);
  EXPECT_EQ(backend->last.color, Color4B(255, 0, 0, 255));
}

// A label with opacity 0 is in the scene but skipped when drawing, so its pixels are never made.
// Its size still comes from measuring: six characters of 10 give 60 x 25.
TEST_F(LabelTest, TextNeverDrawnIsNeverRendered) {
  Label* shown = Label::createWithTTF("shown", "any.ttf", 20);
  Label* hidden = Label::createWithTTF("hidden", "any.ttf", 20);
  hidden->setOpacity(0);
  scene->addChild(shown);
  scene->addChild(hidden);
  runFrames(2);
  EXPECT_EQ(shown->getRenderCount(), 1);
  EXPECT_EQ(hidden->getRenderCount(), 0);
  EXPECT_EQ(hidden->getContentSize(), Size(60, 25));
  // Once it can be seen, the very next frame makes the render that was put off.
  hidden->setOpacity(255);
  runFrames(1);
  EXPECT_EQ(hidden->getRenderCount(), 1);
}

TEST_F(LabelTest, DrawsOneQuadOfTheTextCentredOnItsPosition) {
  Label* label = Label::createWithTTF("abcd", "any.ttf", 20);
  label->setPosition(100, 100);
  label->setOpacity(128);
  scene->addChild(label);
  std::vector<DrawQuad> quads = drawnQuads();
  ASSERT_EQ(quads.size(), 1u);
  // Four characters make 40 x 25. Half of that either side of (100, 100) puts the bottom left at
  // 100 - 20 = 80 and 100 - 12.5 = 87.5, and the top right at 120 and 112.5.
  EXPECT_EQ(quads[0].corners[0], Vec2(80, 87.5f));
  EXPECT_EQ(quads[0].corners[3], Vec2(120, 112.5f));
  EXPECT_EQ(quads[0].source, Rect(0, 0, 40, 25));
  EXPECT_EQ(quads[0].color.a, 128);
}

TEST_F(LabelTest, MissingFontFallsBackToDejaVuLoggedOnce) {
  Label* first = Label::createWithTTF("a", "fonts/missing.ttf", 20);
  // The second label asks for the same missing file and must not add a second log line.
  Label::createWithTTF("b", "fonts/missing.ttf", 20);
  EXPECT_EQ(linesMentioning("fonts/missing.ttf"), 1u);
  // The expected name depends on whether the fallback font can be found where the tests run, so
  // the test holds with or without it.
  std::string expected = engine::Files::exists(engine::kFallbackFontFile) ? engine::kFallbackFontFile : "";
  EXPECT_EQ(first->getFontFile(), expected);
  Label* found = Label::createWithTTF("c", "fonts/digits.fnt", 20);  // any existing file resolves
  EXPECT_EQ(found->getFontFile(), GRAVELIGHT_FIXTURES "/render/fonts/digits.fnt");
  // A system font's name is not reported as a missing font file.
  Label::createWithSystemFont("d", "Arial", 18);
  EXPECT_EQ(linesMentioning("Arial"), 0u);
}

TEST_F(LabelTest, BitmapFontGlyphsFollowOffsetsAdvancesAndKerning) {
  Label* label = Label::createWithBMFont("fonts/digits.fnt", "12");
  ASSERT_TRUE(label->isBitmapFont());
  // '1' advances 10, the pair "12" kerns by -2, '2' advances 11.
  EXPECT_EQ(label->getContentSize(), Size(19, 20));
  // With the anchor at the bottom left and the position left alone, the corners below read as
  // distances from the label's own corner.
  label->setAnchorPoint({0, 0});
  scene->addChild(label);
  std::vector<DrawQuad> quads = drawnQuads();
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].corners[0], Vec2(1, 2));  // yoffset 2 below the line top at 20, 16 high
  EXPECT_EQ(quads[0].source, Rect(0, 0, 8, 16));
  // The pen stands at 10 - 2 = 8 after the first advance and the kerning, and the quad starts
  // right there.
  EXPECT_EQ(quads[1].corners[0], Vec2(8, 2));
  EXPECT_EQ(quads[1].source, Rect(10, 0, 9, 16));
  ASSERT_NE(quads[0].texture, nullptr);
  EXPECT_EQ(quads[0].texture->pixelSize, Size(64, 32));
}

TEST_F(LabelTest, BitmapFontLinesAlignWithinTheWidestAndUnknownGlyphsAreSkipped) {
  Label* label = Label::createWithBMFont("fonts/digits.fnt", "1\n+x", TextHAlignment::Right);
  // Two lines of 20 make 40. The widest is "1" at 10, because "+" is 9 and the "x" without a glyph
  // adds no width.
  EXPECT_EQ(label->getContentSize(), Size(10, 40));
  label->setAnchorPoint({0, 0});
  scene->addChild(label);
  std::vector<DrawQuad> quads = drawnQuads();
  ASSERT_EQ(quads.size(), 2u);
  // The first line is the upper one, so its glyph sits 20 higher than on a single line: 20 + 2 =
  // 22.
  EXPECT_EQ(quads[0].corners[0], Vec2(1, 22));
  // "+" is 9 wide on a 10 wide label, right-aligned: pen at 1, xoffset 1; 6 below the second line's top.
  EXPECT_EQ(quads[1].corners[0], Vec2(2, 6));
  // Two more of the same unknown character add nothing to the log; U+0078 is 'x'.
  label->setString("xx");
  EXPECT_EQ(linesMentioning("no glyph U+0078"), 1u);
}

TEST_F(LabelTest, MissingBitmapFontGivesAPlainLabelLoggedOnce) {
  Label* label = Label::createWithBMFont("fonts/none.fnt", "123");
  Label::createWithBMFont("fonts/none.fnt", "4");
  // A missing font still gives a usable label that keeps its text, so callers need not check for
  // null.
  ASSERT_NE(label, nullptr);
  EXPECT_FALSE(label->isBitmapFont());
  EXPECT_EQ(label->getString(), "123");
  EXPECT_EQ(linesMentioning("fonts/none.fnt"), 1u);
}

TEST(BitmapFontTest, RejectsFilesWithoutCommonLinePagesOrGlyphs) {
  // In order: no common line, no page, a single glyph refused for its negative width so that none
  // is left, and a line height that is not a number.
  const char* broken[] = {
      "page id=0 file=\"a.png\"\nchar id=49 x=0 y=0 width=1 height=1\n",
      "common lineHeight=10\nchar id=49 x=0 y=0 width=1 height=1\n",
      "common lineHeight=10\npage id=0 file=\"a.png\"\nchar id=49 x=0 y=0 width=-1 height=1\n",
      "common lineHeight=abc\npage id=0 file=\"a.png\"\nchar id=49 x=0 y=0 width=1 height=1\n",
  };
  for (const char* text : broken) EXPECT_EQ(engine::BitmapFont::parse(text, "", "inline"), nullptr) << text;
  // The accepted text also covers Windows line ends, a space inside a quoted name and a character
  // code beyond one byte. The folder passed in is put in front of the page's name.
  auto font = engine::BitmapFont::parse(
      "common lineHeight=10 base=8\r\npage id=0 file=\"a b.png\"\r\nchar id=20013 x=1 y=2 width=3 height=4\r\n", "f/",
      "inline");
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->pages[0], "f/a b.png");
  ASSERT_NE(font->glyph(20013), nullptr);
  EXPECT_EQ(font->glyph(20013)->rect, Rect(1, 2, 3, 4));
}

TEST(BitmapFontTest, DecodesUtf8AndKeepsStrayBytes) {
  // The three bytes carry 4, 0x38 and 0x2D, which join as 0x4000 + 0xE00 + 0x2D = 0x4E2D.
  EXPECT_EQ(engine::decodeUtf8("a\xe4\xb8\xad"), (std::vector<uint32_t>{'a', 0x4E2D}));
  // The third byte is missing, so the two that are there come back as their own values instead of
  // being dropped.
  EXPECT_EQ(engine::decodeUtf8("\xe4\xb8"), (std::vector<uint32_t>{0xE4, 0xB8}));
}

}  // namespace
