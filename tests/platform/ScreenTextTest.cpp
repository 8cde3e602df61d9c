// Plays each recorded replay in this process, undrawn but with every text measured with its real
// font (as SDL renders it), and at each of the replay's shot frames and at its last frame
// checks the texts on screen: each lies inside the screen, no two overlap unless one is meant to
// cover the other, no icon that stands beside a text lies over one, and no wrapped text has a word
// wider than its line (which would break it).
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/backends/sdl/SdlText.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "platform/desktop/Host.h"
#include "screens/SettlementScene.h"
#include "tests/platform/ReplayFolders.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using testing_support::readFlags;
using testing_support::replayNames;

const fs::path kReplays = GRAVELIGHT_REPLAYS;
constexpr float kScreenWidth = 720, kScreenHeight = 1280;
constexpr float kSlack = 2;  // rendered boxes carry a point or two of padding

// The headless back end, but with texts measured as SDL renders them with their fonts.
class FontMeasuringBackend : public engine::HeadlessBackend {
 public:
  engine::TextureData renderText(const engine::TextStyle& style, std::string_view text) override {
    SDL_Surface* pixels = engine::renderTextSurface(*ttf_.fonts, style, text);
    if (!pixels) return HeadlessBackend::renderText(style, text);
    const engine::Size size{static_cast<float>(pixels->w), static_cast<float>(pixels->h)};
    SDL_FreeSurface(pixels);
    return {size, nullptr};
  }

 private:
  // The fonts close before the font library does.
  struct Ttf {
    Ttf() { TTF_Init(); }
    ~Ttf() {
      fonts.reset();
      TTF_Quit();
    }
    std::unique_ptr<engine::SdlFontCache> fonts = std::make_unique<engine::SdlFontCache>();
  } ttf_;
};

struct ShownText {
  const engine::Node* node;  // the label, or the text widget that holds it
  const engine::Label* label;
  engine::Rect box;  // in design points, cut to the scroll view it is in
  std::string path;  // the names of the nodes above it, for the messages and the named pairs
  bool framed;       // shown in a scroll view, which cuts it at its edges as it scrolls
  bool zoomed;       // under a node scaled up for an effect, which may push it past the edges
  size_t cover;      // which covering panel it is on (0: none), below
};

// A number that flies off and fades: the battle's damage and heal figures, the map's gains.
bool flyingFigure(const ShownText& t) {
  const std::string& text = t.label->getString();
  return t.label->isBitmapFont() ||
         (text.find_first_not_of("+-0123456789") == std::string::npos && t.node->getNumberOfRunningActions() > 0);
}

// Screens and panels drawn over the screen below them, each over the ones before it: the loot
// screen (over the map), the member panel, its skill panel, the battle tutorial's callouts, the
// help box (over whichever panel opened it), the options' pages (about, credits, help, the
// message, the account's prompts) over the options, the bag (over the map) with its member-choice
// panel, the map's shop, the memo book and the side games (over the map or the home), the home's
// expedition and descent panels, each over the home and the panel that opened it, and the home
// economy's gain and quantity popups, and the home's message banner. Their texts cover what lies
// below.
constexpr const char* kCoveringPanels[] = {
    "gundong",     "jinengnode",     "combat_yindao_", "help",          "Panel_3",         "Panel_4",
    "Panel_5",     "Panel_7",        "Panel_c",        "backpack_node", "use_node",        "rmb_node",
    "memorandum_", "layer_Hrd_node", "tansuo_xuanren", "tansuo",        "guaji_jiesuan",   "renwu",
    "xiamu_chufa", "xiamu_xuanren",  "xiamu_wupin",    "Panel_huode",   "Panel_xiangqing", "msgbox_banner"};

size_t coveringPanel(const engine::Node& node) {
  if (dynamic_cast<const SettlementScene*>(&node)) return 1;
  for (size_t k = 0; k < std::size(kCoveringPanels); ++k)
    if (node.getName().starts_with(kCoveringPanels[k])) return k + 2;
  return 0;
}

// Texts drawn over one another on purpose: the layers of a layered tip (a white part over its
// coloured whole); copies of one text a point apart (a shadow, the shrinking copies of a tip line);
// flying figures, which pass over whatever they start on; a covering panel's texts over the dimmed
// screen or panel below it.
bool meantToOverlap(const ShownText& a, const ShownText& b) {
  const char* kLayer = "event_special_tips_bg_label_";
  const bool layers = a.label->getName().starts_with(kLayer) && b.label->getName().starts_with(kLayer);
  const bool copies = a.label->getString() == b.label->getString() &&
                      std::abs(a.box.getMinX() - b.box.getMinX()) <= kSlack &&
                      std::abs(a.box.getMinY() - b.box.getMinY()) <= kSlack;
  const bool figures = flyingFigure(a) || flyingFigure(b);
  const bool covered = a.cover != b.cover;
  return layers || copies || figures || covered;
}

engine::Rect worldBox(const engine::Node& node) {
  const engine::Size size = node.getContentSize();
  const engine::Vec2 corners[] = {node.convertToWorldSpace({0, 0}), node.convertToWorldSpace({size.width, 0}),
                                  node.convertToWorldSpace({0, size.height}),
                                  node.convertToWorldSpace({size.width, size.height})};
  float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
  for (const engine::Vec2& c : corners) {
    left = std::min(left, c.x);
    right = std::max(right, c.x);
    bottom = std::min(bottom, c.y);
    top = std::max(top, c.y);
  }
  return {left, bottom, right - left, top - bottom};
}

bool shown(const engine::Label& label) {
  if (!label.isVisibleInTree() || label.getDisplayedOpacity() == 0) return false;
  return label.getString().find_first_not_of(" \n") != std::string::npos;
}

engine::Rect intersection(const engine::Rect& a, const engine::Rect& b) {
  const float left = std::max(a.getMinX(), b.getMinX()), bottom = std::max(a.getMinY(), b.getMinY());
  const float right = std::min(a.getMaxX(), b.getMaxX()), top = std::min(a.getMaxY(), b.getMaxY());
  return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

// Small pictures drawn beside a text, never over one: the buffs' icons (on the member panel, next
// to the buff's name; under the portraits; on the battle's cards), known by their folder; and the
// speech panel's portraits, known by their name, whichever picture the line gives them.
constexpr const char* kIconsBesideTexts[] = {"battle/buff/"};
constexpr const char* kNamedPicturesBesideTexts[] = {"people_img_"};

struct ShownIcon {
  engine::Rect box;
  std::string path;
  size_t cover;
};

bool besideTexts(const engine::Node& node) {
  auto* picture = dynamic_cast<const engine::Sprite*>(&node);
  if (!picture || !picture->getTexture() || picture->getDisplayedOpacity() == 0) return false;
  const std::string& file = picture->getTexture()->getName();
  const bool inFolder = std::any_of(std::begin(kIconsBesideTexts), std::end(kIconsBesideTexts),
                                    [&](const char* folder) { return file.starts_with(folder); });
  const bool named = std::any_of(std::begin(kNamedPicturesBesideTexts), std::end(kNamedPicturesBesideTexts),
                                 [&](const char* prefix) { return node.getName().starts_with(prefix); });
  return inFolder || named;
}

struct Screen {
  std::vector<ShownText> texts;
  std::vector<ShownIcon> icons;
};

struct Surroundings {
  std::string path;
  std::optional<engine::Rect> frame;  // the innermost scroll view's box
  float scale = 1;
  size_t cover = 0;
};

void collect(const engine::Node& node, Surroundings around, Screen& screen) {
  if (!node.isVisible()) return;
  around.path += "/" + node.getName();
  around.cover = std::max(around.cover, coveringPanel(node));
  // A text widget's label is its own child, outside the tree: the widget has its place.
  const engine::Label* label = dynamic_cast<const engine::Label*>(&node);
  if (auto* text = dynamic_cast<const engine::Text*>(&node)) label = text->getVirtualRenderer();
  if (label && shown(*label)) {
    engine::Rect box = worldBox(node);
    if (around.frame) box = intersection(box, *around.frame);
    // Scrolled out of its view, or laid out beside the screen until its page turns: not seen.
    const engine::Rect seen = intersection(box, {0, 0, kScreenWidth, kScreenHeight});
    if (seen.size.width > 0 && seen.size.height > 0)
      screen.texts.push_back(
          {&node, label, box, around.path, around.frame.has_value(), around.scale > 1.001f, around.cover});
  }
  if (besideTexts(node)) {
    engine::Rect box = worldBox(node);
    if (around.frame) box = intersection(box, *around.frame);
    screen.icons.push_back({box, around.path, around.cover});
  }
  if (dynamic_cast<const engine::ScrollView*>(&node)) around.frame = worldBox(node);
  around.scale *= std::max(node.getScaleX(), node.getScaleY());
  for (const engine::Node* child : node.getChildren()) collect(*child, around, screen);
}

float overlap(const engine::Rect& a, const engine::Rect& b) {
  const float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
  const float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
  return std::min(w, h);
}

float wrapWidth(const engine::Label& label) {
  return label.getMaxLineWidth() > 0 ? label.getMaxLineWidth() : label.getDimensions().width;
}

// A word wider than its line is cut between two letters.
std::string widestUnbreakableWord(const engine::Label& label) {
  const float width = wrapWidth(label);
  if (width <= 0 || label.isBitmapFont()) return {};
  std::stringstream words(label.getString());
  for (std::string word; words >> word;) {
    engine::Label* alone = engine::Label::createWithTTF(word, label.getFontFile(), label.getFontSize());
    if (alone->getContentSize().width > width + kSlack) return word;
  }
  return {};
}

std::string describe(const ShownText& t) {
  std::ostringstream out;
  out << '"' << t.label->getString().substr(0, 40) << "\" at (" << t.box.getMinX() << ", " << t.box.getMinY()
      << ") to (" << t.box.getMaxX() << ", " << t.box.getMaxY() << ") in " << t.path;
  return out.str();
}

void checkScreen(uint64_t frame) {
  Screen screen;
  collect(*engine::Director::getInstance()->getRunningScene(), {}, screen);
  const std::vector<ShownText>& texts = screen.texts;
  for (size_t i = 0; i < texts.size(); ++i) {
    const ShownText& t = texts[i];
    const bool inside = t.box.getMinX() >= -kSlack && t.box.getMinY() >= -kSlack &&
                        t.box.getMaxX() <= kScreenWidth + kSlack && t.box.getMaxY() <= kScreenHeight + kSlack;
    EXPECT_TRUE(inside || t.framed || t.zoomed) << "frame " << frame << ": off the screen: " << describe(t);
    const std::string cut = widestUnbreakableWord(*t.label);
    EXPECT_TRUE(cut.empty()) << "frame " << frame << ": \"" << cut << "\" is wider than the line of " << describe(t);
    for (size_t j = i + 1; j < texts.size(); ++j) {
      if (overlap(t.box, texts[j].box) <= kSlack || meantToOverlap(t, texts[j])) continue;
      ADD_FAILURE() << "frame " << frame << ": " << describe(t) << " overlaps " << describe(texts[j]);
    }
    for (const ShownIcon& icon : screen.icons) {
      if (icon.cover != t.cover || flyingFigure(t) || overlap(t.box, icon.box) <= kSlack) continue;
      ADD_FAILURE() << "frame " << frame << ": the icon " << icon.path << " lies over " << describe(t);
    }
  }
}

class ScreenTextTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ScreenTextTest, TextsStayOnTheScreenApartAndWhole) {
  const fs::path replay = kReplays / GetParam();
  testing_support::TempFolder temp;
  const fs::path prefs = temp / "prefs";
  if (fs::is_directory(replay / "start"))
    fs::copy(replay / "start", prefs, fs::copy_options::recursive);
  else
    fs::create_directories(prefs);
  std::vector<std::string> args = {"--headless",
                                   "--save-dir",
                                   prefs.string(),
                                   "--input",
                                   (replay / "input.txt").string(),
                                   "--log",
                                   (temp / "log.txt").string(),
                                   "--debug-log-dir",
                                   temp.path()};
  const std::vector<std::string> flags = readFlags(replay / "flags");
  args.insert(args.end(), flags.begin(), flags.end());
  ::setenv("TZ", "UTC", 1);
  host::ParsedOptions parsed = host::parseHostOptions(args, host::defaultsFromEnvironment());
  ASSERT_TRUE(parsed.ok()) << parsed.error;
  parsed.options.assets = GRAVELIGHT_ASSETS;
  parsed.options.afterShot = checkScreen;
  parsed.options.backend = [] { return std::make_unique<FontMeasuringBackend>(); };
  EXPECT_EQ(host::runHost(parsed.options), 0);
}

INSTANTIATE_TEST_SUITE_P(Recorded, ScreenTextTest, ::testing::ValuesIn(replayNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
