/*
 * Drives the picture and text widgets with injected touches, keys and text, then checks what they
 * draw, how large they are and which events they report. The fixture points the shared search
 * paths at a folder of pictures with known sizes, so widths and percentages can be worked out by
 * hand. Drawing is read from the list of the last frame, so a test has to run a frame after a
 * change before it looks at the quads.
 */
#include <string>
#include <vector>

#include "engine/io/SearchPaths.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextField.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestPaths.h"

namespace {

using engine::InputEvent;
using engine::KeyCode;
using engine::Size;
using engine::Vec2;

// Widgets over the pictures of tests/fixtures/layout: button.png and button_pressed.png are
// 100 x 40, bar.png 200 x 20, ball.png 20 x 20.
class PictureWidgetTest : public testing_support::EngineTest {
 protected:
  // The search paths are one shared instance, so they are reset before the root is set, and paths
  // left by an earlier test cannot decide which picture is found.
  void SetUp() override {
    EngineTest::SetUp();
    engine::SearchPaths::instance().reset();
    engine::SearchPaths::instance().setRoot(std::string(GRAVELIGHT_FIXTURES) + "/layout");
  }
  void TearDown() override {
    // Puts the shared paths back before the engine goes down, so later tests don't look in this
    // folder.
    engine::SearchPaths::instance().reset();
    EngineTest::TearDown();
  }

  // One textured quad. The texture pointer serves as an identity to compare, not as something to
  // own.
  struct Drawn {
    const engine::TextureData* texture;
    float width;
  };
  // The textured quads of the last frame, with their drawn widths.
  std::vector<Drawn> drawn() const {
    // Keeps the drawing order, so index 0 is the quad painted first, underneath the others. Quads
    // without a texture are left out, and the width is the distance in x between the first two
    // corners.
    std::vector<Drawn> quads;
    for (const auto& command : director->getLastDrawList().commands())
      if (command.kind == engine::DrawList::Kind::Quad && command.quad.texture)
        quads.push_back({command.quad.texture, command.quad.corners[1].x - command.quad.corners[0].x});
    return quads;
  }
  // Goes through the shared cache, so the address returned can be compared with the one in a drawn
  // quad. A separately loaded copy of the same picture would not match.
  const engine::TextureData* texture(const std::string& name) {
    return &engine::TextureCache::getInstance()->addImage(name)->getData();
  }

  // These three inject the event and run no frame. A test can queue a whole gesture this way, but
  // must run a frame itself before reading what was drawn.
  void down(float x, float y) { director->injectInput(InputEvent::touch(InputEvent::Type::TouchDown, {x, y})); }
  void move(float x, float y) { director->injectInput(InputEvent::touch(InputEvent::Type::TouchMove, {x, y})); }
  void up(float x, float y) { director->injectInput(InputEvent::touch(InputEvent::Type::TouchUp, {x, y})); }
  void tap(float x, float y) {
    down(x, y);
    up(x, y);
    runFrames(1);
  }
};

TEST_F(PictureWidgetTest, ButtonShowsItsPressedPictureWhileHeld) {
  auto* button = engine::Button::create("button.png", "button_pressed.png");
  button->setPosition(200, 200);
  scene->addChild(button);
  EXPECT_EQ(button->getContentSize(), Size(100, 40));
  runFrames(1);
  // Stops the test here if the count is wrong, before index 0 is read from an empty list.
  ASSERT_EQ(drawn().size(), 1u);
  EXPECT_EQ(drawn()[0].texture, texture("button.png"));
  down(200, 200);
  runFrames(1);
  ASSERT_EQ(drawn().size(), 1u);
  EXPECT_EQ(drawn()[0].texture, texture("button_pressed.png"));
  EXPECT_FLOAT_EQ(drawn()[0].width, 100);
  up(200, 200);
  runFrames(1);
  EXPECT_EQ(drawn()[0].texture, texture("button.png"));
}

TEST_F(PictureWidgetTest, ButtonWithoutPressedPictureZoomsWhileHeld) {
  auto* button = engine::Button::create("button.png");
  button->setPosition(200, 200);
  button->setTitleText("OK");
  scene->addChild(button);
  down(200, 200);
  runFrames(1);
  ASSERT_FALSE(drawn().empty());
  // The 100 wide picture grows by a tenth while held and returns to 100 after the release. The
  // first quad is the picture, also with a title set.
  EXPECT_NEAR(drawn()[0].width, 110, 0.01);
  EXPECT_EQ(button->getTitleText(), "OK");
  up(200, 200);
  runFrames(1);
  EXPECT_NEAR(drawn()[0].width, 100, 0.01);
}

TEST_F(PictureWidgetTest, SizeStretchesPictureWidgets) {
  auto* image = engine::ImageView::create("bar.png");
  image->setPosition(100, 100);
  scene->addChild(image);
  EXPECT_EQ(image->getContentSize(), Size(200, 20));
  // From here the size given below replaces the one taken from the picture, so the 200 wide bar is
  // drawn 50 wide.
  image->ignoreContentAdaptWithSize(false);
  image->setContentSize({50, 20});
  runFrames(1);
  ASSERT_EQ(drawn().size(), 1u);
  EXPECT_FLOAT_EQ(drawn()[0].width, 50);
  // A missing picture gives a placeholder, not a crash.
  image->loadTexture("no_such_picture.png");
  runFrames(1);
}

TEST_F(PictureWidgetTest, SliderFollowsTheFingerAndReportsChanges) {
  auto* slider = engine::Slider::create();
  slider->loadBarTexture("bar.png");
  slider->loadProgressBarTexture("bar.png");
  slider->loadSlidBallTextures("ball.png");
  slider->setAnchorPoint({0, 0});
  slider->setPosition(100, 100);  // the bar spans x 100 to 300
  scene->addChild(slider);
  std::vector<int> changes;
  slider->addEventListener([&](engine::Ref*, engine::Slider::EventType type) {
    if (type == engine::Slider::EventType::OnPercentageChanged) changes.push_back(slider->getPercent());
  });
  // Setting the value from code raises no event; the listener hears about changes made by touch.
  slider->setPercent(10);
  EXPECT_TRUE(changes.empty());
  // The percentage is the distance along the 200 wide bar: (150 - 100) / 200 gives 25 and (250 -
  // 100) / 200 gives 75. At 400 it would be 150 and is held at 100, and the release there reports
  // nothing new. One frame at the end is enough, as the queued touches are not merged.
  down(150, 110);
  move(250, 110);
  move(400, 110);  // past the end stays at 100
  up(400, 110);
  runFrames(1);
  EXPECT_EQ(changes, (std::vector<int>{25, 75, 100}));
  slider->setPercent(150);
  EXPECT_EQ(slider->getPercent(), 100);
}

// The touch area takes the thumb's height along the whole bar and reaches half a thumb past both
// ends, so it covers x 90 to 310 and y 92 to 112. That makes 95 and 305 hits, while 85 and the
// height 115 miss. The slider needs no scene here, because the hit test is called directly.
TEST_F(PictureWidgetTest, ThinSliderIsHitAcrossItsThumbHeight) {
  auto* slider = engine::Slider::create();
  slider->loadBarTexture("bar.png");
  slider->ignoreContentAdaptWithSize(false);
  slider->setContentSize({200, 4});
  slider->loadSlidBallTextures("ball.png");  // 20 high
  slider->setAnchorPoint({0, 0});
  slider->setPosition(100, 100);  // the bar is y 100 to 104, the thumb 92 to 112
  struct Case {
    float x, y;
    bool hit;
  } cases[] = {{200, 102, true}, {200, 111, true}, {200, 93, true}, {200, 115, false},
               {95, 102, true},  {85, 102, false}, {305, 102, true}};
  for (const Case& c : cases) EXPECT_EQ(slider->hitTest({c.x, c.y}), c.hit) << c.x << "," << c.y;
}

// The box changes state and reports once per tap, in order. Once disabled, a tap leaves it
// unselected.
TEST_F(PictureWidgetTest, CheckBoxTogglesOnEachTap) {
  auto* box = engine::CheckBox::create("ball.png", "ball.png");
  box->setPosition(50, 50);
  scene->addChild(box);
  std::vector<engine::CheckBox::EventType> events;
  box->addEventListener([&](engine::Ref*, engine::CheckBox::EventType type) { events.push_back(type); });
  tap(50, 50);
  EXPECT_TRUE(box->isSelected());
  tap(50, 50);
  EXPECT_FALSE(box->isSelected());
  EXPECT_EQ(events, (std::vector<engine::CheckBox::EventType>{engine::CheckBox::EventType::Selected,
                                                              engine::CheckBox::EventType::Unselected}));
  box->setEnabled(false);
  tap(50, 50);
  EXPECT_FALSE(box->isSelected());
}

TEST_F(PictureWidgetTest, LoadingBarShowsItsPercentFromEitherSide) {
  auto* bar = engine::LoadingBar::create("bar.png", 40);
  bar->setAnchorPoint({0, 0});
  bar->setPosition(0, 0);
  scene->addChild(bar);
  EXPECT_EQ(bar->getContentSize(), Size(200, 20));
  runFrames(1);
  ASSERT_EQ(drawn().size(), 1u);
  // 40 percent of the 200 wide picture.
  EXPECT_FLOAT_EQ(drawn()[0].width, 80);
  bar->setDirection(engine::LoadingBar::Direction::Right);
  // A negative percentage is held at 0.
  bar->setPercent(-5);
  runFrames(1);
  EXPECT_FLOAT_EQ(bar->getPercent(), 0);
  // An empty bar may either draw no quad or draw one with no width; both count as showing nothing.
  EXPECT_TRUE(drawn().empty() || drawn()[0].width == 0);
  bar->setPercent(100);
  runFrames(1);
  EXPECT_FLOAT_EQ(drawn()[0].width, 200);
}

// The limit of 4 counts characters, not bytes: after "hé" just two letters of "llo" fit. Three
// backspaces then take away two letters and the whole two-byte "é", leaving "h". Password mode
// changes what is shown, three stars for "hab", and not the stored string. Enter detaches the
// field, so the "z" typed afterwards is lost.
TEST_F(PictureWidgetTest, TextFieldTakesKeyboardInputAfterATap) {
  auto* field = engine::TextField::create("name", "", 20);
  field->ignoreContentAdaptWithSize(false);
  field->setContentSize({200, 40});
  field->setPosition(360, 640);
  field->setMaxLength(4);
  scene->addChild(field);
  EXPECT_EQ(field->getDisplayedText(), "name");
  // Sends the whole text as one input event, so several characters can arrive together and the
  // length limit may cut in the middle of them.
  auto type = [&](const std::string& text) {
    InputEvent event{InputEvent::Type::TextInput, {}, KeyCode::None, text};
    director->injectInput(event);
    runFrames(1);
  };
  auto key = [&](KeyCode code) {
    director->injectInput(InputEvent::keyEvent(InputEvent::Type::KeyDown, code));
    runFrames(1);
  };
  type("ignored");  // no keyboard before a tap
  EXPECT_EQ(field->getString(), "");
  tap(360, 640);
  EXPECT_TRUE(field->isAttached());
  type("h\xC3\xA9");  // "hé": two characters, three bytes
  type("llo");
  EXPECT_EQ(field->getString(), "h\xC3\xA9ll");
  key(KeyCode::Backspace);
  key(KeyCode::Backspace);
  key(KeyCode::Backspace);
  EXPECT_EQ(field->getString(), "h");
  field->setPasswordEnabled(true);
  type("ab");
  EXPECT_EQ(field->getDisplayedText(), "***");
  key(KeyCode::Enter);
  EXPECT_FALSE(field->isAttached());
  type("z");
  EXPECT_EQ(field->getString(), "hab");
}

TEST_F(PictureWidgetTest, EditBoxDrawsItsBackgroundUnderTheTextAndSurvivesBeingMoved) {
  auto* box = engine::EditBox::create({300, 50}, "bar.png");
  box->setPosition(360, 640);
  box->setPlaceHolder("code");
  scene->addChild(box);
  runFrames(1);
  auto quads = drawn();
  ASSERT_FALSE(quads.empty());
  // The first quad is the lowest one, so the background must come before anything drawn for the
  // text. It is stretched from the picture's 200 to the box's 300.
  EXPECT_EQ(quads[0].texture, texture("bar.png"));
  EXPECT_FLOAT_EQ(quads[0].width, 300);
  EXPECT_EQ(box->getContentSize(), Size(300, 50));

  // Taken out with clean-up and put back, it still takes the keyboard after a tap.
  box->retain();
  // The reference taken above keeps the box alive while it has no parent; without it the removal
  // could destroy the box before it is added again.
  box->removeFromParent();
  scene->addChild(box);
  // Gives up the extra reference after the scene holds the box again. Released any earlier, it
  // would leave the box without an owner.
  box->release();
  tap(360, 640);
  // Digits and line break arrive in one event: the digits are stored, and the break ends the input
  // without becoming part of the string.
  director->injectInput(InputEvent{InputEvent::Type::TextInput, {}, KeyCode::None, "42\n"});
  runFrames(1);
  EXPECT_EQ(box->getString(), "42");
  EXPECT_FALSE(box->isAttached());  // the line break ended the input
}

TEST_F(PictureWidgetTest, TextSizeFollowsItsString) {
  auto* text = engine::Text::create("abcd", "", 20);
  scene->addChild(text);
  Size four = text->getContentSize();
  text->setString("abcdefgh");
  EXPECT_GT(text->getContentSize().width, four.width);
  // A fixed area overrides the measured size, while the string stays as it was.
  text->setTextAreaSize({300, 100});
  EXPECT_EQ(text->getContentSize(), Size(300, 100));
  EXPECT_EQ(text->getString(), "abcdefgh");
}

TEST_F(PictureWidgetTest, AnAreaWithoutAHeightWrapsAtItsWidthAndGrowsWithItsLines) {
  auto* text = engine::Text::create("one", "", 20);
  scene->addChild(text);
  text->setTextAreaSize({300, 0});
  // Measured while the text has one line, as the yardstick for the three-line height below.
  const float oneLine = text->getContentSize().height;
  EXPECT_EQ(text->getContentSize().width, 300);
  EXPECT_GT(oneLine, 0);
  text->setString("one\ntwo\nthree");
  EXPECT_EQ(text->getContentSize().width, 300);
  // Three lines should be about three times as high. The lower bound of 2.5 leaves room for line
  // spacing that doesn't add up exactly.
  EXPECT_GT(text->getContentSize().height, 2.5f * oneLine);
}

}  // namespace
