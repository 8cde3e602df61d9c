// The screen check on small made-up screens: a bust with its name drawn in, a frame laid over it
// and the name written again at its foot.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/actions/IntervalActions.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "tests/platform/ScreenSight.h"
#include "tests/support/EngineTest.h"

namespace {

using screen_sight::Pixels;

// Headless metrics; each text's handle is what the check reads of a rendered text.
class TextBackend : public engine::HeadlessBackend {
 public:
  engine::TextureData renderText(const engine::TextStyle& style, std::string_view text) override {
    engine::TextureData data = HeadlessBackend::renderText(style, text);
    auto seen = std::make_shared<Pixels>();
    seen->text = true;
    seen->ink = data.pixelSize;
    data.handle = seen;
    return data;
  }
};

constexpr int kWidth = 10, kHeight = 14;
constexpr float kScale = 10;  // each texel 10 points wide
// The bust's name stands on its top three rows but one.
const engine::Rect kNameBox{1, 1, 8, 3};
const engine::Color4B kCoat{60, 110, 190, 255};

// A picture of every texel `colour` but the rows above `headTo`, which are `head`.
engine::Texture* picture(const std::string& name, engine::Color4B colour, int headTo, engine::Color4B head,
                         std::vector<screen_sight::DrawnWords> words = {}) {
  std::vector<uint8_t> rgba;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const engine::Color4B c = y < headTo ? head : colour;
      rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
    }
  auto seen = std::make_shared<Pixels>();
  seen->alpha = screen_sight::AlphaMap(kWidth, kHeight, rgba.data() + 3, 4, kWidth * 4);
  seen->colours = screen_sight::TexelColours(kWidth, kHeight, rgba.data(), kWidth * 4);
  seen->words = std::move(words);
  return engine::Texture::create({{kWidth, kHeight}, seen}, name);
}

class ScreenSightTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    director->setBackend(std::make_unique<TextBackend>());
  }

  engine::Sprite* place(engine::Texture* texture) {
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition({100, 100});
    sprite->setScale(kScale);
    scene->addChild(sprite);
    return sprite;
  }

  // The bust with its name drawn in light on dark, then the frame (if any), then the name written
  // across the bust's foot.
  std::vector<std::string> findingsWith(engine::Texture* frame) {
    place(picture("bust.png", kCoat, 5, {14, 10, 8, 255},
                  {{"Lan Ye", kNameBox, {250, 240, 215, 255}, {14, 10, 8, 255}}}));
    if (frame) place(frame);
    engine::Label* name = engine::Label::createWithTTF("Lan Ye", "fonts/arial.ttf", 20);
    name->setPosition({150, 110});
    scene->addChild(name);
    runFrames(1);
    std::vector<screen_sight::TextContrast> contrasts;
    std::vector<std::string> seen;
    for (const screen_sight::Finding& f :
         screen_sight::lookAt(director->getLastDrawList(), *scene, {}, {720, 1280}, {0, 0, 0, 255}, &contrasts))
      if (f.rule == screen_sight::kNameTwice) seen.push_back("twice: " + f.first);
    for (const screen_sight::TextContrast& c : contrasts)
      if (c.text.find("drawn in") != std::string::npos) seen.push_back("drawn: " + c.text);
    return seen;
  }
};

TEST_F(ScreenSightTest, ANameDrawnInABustCountsUnlessAnOpaqueFrameCoversIt) {
  struct Case {
    const char* what;
    int headTo;
    uint8_t headAlpha;
    bool seen;
  };
  const Case cases[] = {
      {"no frame", 0, 0, true},
      {"a solid head over the name's rows", 5, 255, false},
      {"a solid head over the name's rows and no more", 4, 255, false},
      {"a solid head that leaves the name's last row", 3, 255, true},
      {"a head the bust shows through", 5, 235, true},
  };
  for (const Case& c : cases) {
    SetUp();
    engine::Texture* frame =
        c.headTo == 0 ? nullptr : picture("frame.png", {0, 0, 0, 0}, c.headTo, {150, 150, 150, c.headAlpha});
    const std::vector<std::string> seen = findingsWith(frame);
    const auto has = [&](const char* kind) {
      return std::any_of(seen.begin(), seen.end(), [&](const std::string& s) { return s.starts_with(kind); });
    };
    // Both the name twice and the drawn name's own contrast go with whether a player sees it.
    EXPECT_EQ(has("twice: \"Lan Ye\""), c.seen) << c.what;
    EXPECT_EQ(has("drawn: \"Lan Ye\" drawn in picture bust.png"), c.seen) << c.what;
    TearDown();
  }
}

// A level-up's glowing copy of a bust grows and darkens in under a second, and stays, additive and
// black, showing nothing: its drawn name is not judged while it passes, nor once it has died; the
// same bust standing still is.
TEST_F(ScreenSightTest, ANameDrawnInAPictureThatPassesInABurstIsNotJudged) {
  enum Kind { kStanding, kBursting, kDied };
  for (const Kind kind : {kStanding, kBursting, kDied}) {
    SetUp();
    engine::Sprite* bust = place(picture("bust.png", kCoat, 5, {14, 10, 8, 255},
                                         {{"Lan Ye", kNameBox, {250, 240, 215, 255}, {40, 30, 25, 255}}}));
    const bool bursts = kind != kStanding;
    if (kind == kBursting) bust->runAction(engine::ScaleTo::create(0.8f, 1.2f * kScale));
    if (kind == kDied) {
      bust->setBlendFunc(engine::BlendFunc::ADDITIVE);
      bust->setColor({0, 0, 0});
    }
    runFrames(1);
    std::vector<screen_sight::TextContrast> contrasts;
    screen_sight::lookAt(director->getLastDrawList(), *scene, {}, {720, 1280}, {0, 0, 0, 255}, &contrasts);
    const bool judged = std::any_of(contrasts.begin(), contrasts.end(),
                                    [](const auto& t) { return t.text.starts_with("\"Lan Ye\" drawn in"); });
    EXPECT_EQ(judged, !bursts) << kind;
    TearDown();
  }
}

// A white name on a dark foot: readable as it stands, and still counted readable when its whole
// button is greyed, as a member already picked is; a grey of its own on the same foot is not.
TEST_F(ScreenSightTest, WordsGreyedWithTheirButtonAreJudgedAsTheyShowInPlay) {
  struct Case {
    const char* what;
    engine::Color3B button, name;
    bool readable;
  };
  const Case cases[] = {
      {"in play", {255, 255, 255}, {255, 255, 255}, true},
      {"greyed with its button", {100, 100, 100}, {255, 255, 255}, true},
      {"a grey of its own", {255, 255, 255}, {100, 100, 100}, false},
  };
  for (const Case& c : cases) {
    SetUp();
    engine::Button* button = engine::Button::create();
    button->setCascadeColorEnabled(true);
    button->setColor(c.button);
    scene->addChild(button);
    engine::Sprite* foot = engine::Sprite::createWithTexture(picture("foot.png", {24, 18, 14, 255}, 0, {}));
    foot->setAnchorPoint({0, 0});
    foot->setScale(kScale);
    button->addChild(foot);
    engine::Label* name = engine::Label::createWithTTF("Lan Ye", "fonts/arial.ttf", 20);
    name->setTextColor({c.name.r, c.name.g, c.name.b, 255});
    name->setPosition({50, 20});
    button->addChild(name);
    runFrames(1);
    std::vector<screen_sight::TextContrast> contrasts;
    screen_sight::lookAt(director->getLastDrawList(), *scene, {}, {720, 1280}, {0, 0, 0, 255}, &contrasts);
    const auto named = std::find_if(contrasts.begin(), contrasts.end(),
                                    [](const auto& t) { return t.text.starts_with("\"Lan Ye\""); });
    ASSERT_NE(named, contrasts.end()) << c.what;
    EXPECT_EQ(named->ratio >= screen_sight::kReadableContrast, c.readable) << c.what << ": " << named->ratio;
    TearDown();
  }
}

// A tab not chosen shows its white title faded over its dark ground: as it shows, it reads dim,
// but it is judged at full strength, where it reads; a grey of its own, faded or not, does not.
TEST_F(ScreenSightTest, AFadedTextIsJudgedAsItReadsAtFullStrength) {
  struct Case {
    const char* what;
    uint8_t opacity;
    engine::Color3B name;
    bool readable;
  };
  const Case cases[] = {
      {"white, at full", 255, {255, 255, 255}, true},
      {"white, faded", 100, {255, 255, 255}, true},
      {"a grey of its own, faded", 100, {90, 90, 90}, false},
      {"a grey of its own, at full", 255, {90, 90, 90}, false},
  };
  for (const Case& c : cases) {
    SetUp();
    place(picture("ground.png", {24, 18, 14, 255}, 0, {}));
    engine::Label* name = engine::Label::createWithTTF("Tools", "fonts/arial.ttf", 20);
    name->setTextColor({c.name.r, c.name.g, c.name.b, 255});
    name->setOpacity(c.opacity);
    name->setPosition({150, 150});
    scene->addChild(name);
    runFrames(1);
    std::vector<screen_sight::TextContrast> contrasts;
    screen_sight::lookAt(director->getLastDrawList(), *scene, {}, {720, 1280}, {0, 0, 0, 255}, &contrasts);
    const auto named =
        std::find_if(contrasts.begin(), contrasts.end(), [](const auto& t) { return t.text.starts_with("\"Tools\""); });
    ASSERT_NE(named, contrasts.end()) << c.what;
    EXPECT_EQ(named->judged() >= screen_sight::kReadableContrast, c.readable) << c.what << ": " << named->judged();
    if (c.opacity < 255) {
      EXPECT_LT(named->ratio, screen_sight::kReadableContrast) << c.what;
    }
    TearDown();
  }
}

}  // namespace
