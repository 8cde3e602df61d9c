// Plays each recorded replay in this process, undrawn but with every text measured with its real
// font (as SDL renders it) and every picture's transparency known, and looks at the screen as a
// player would: on every 30th frame, on the frame that settles after a panel opens or a new line
// of speech appears, on each of the replay's shot frames and on its last frame. What a frame
// shows is read from its draw list (tests/platform/ScreenSight.h); each fault found is one line,
// and the faults that are meant are the exemptions below, each with its reason.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/SentMessage.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/backends/sdl/SdlImage.h"
#include "engine/backends/sdl/SdlText.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/Label.h"
#include "platform/desktop/Host.h"
#include "screens/SettlementScene.h"
#include "tests/platform/ReplayFolders.h"
#include "tests/platform/ScreenSight.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestPaths.h"

namespace {

namespace fs = std::filesystem;
using screen_sight::Finding;
using screen_sight::Pixels;
using testing_support::readFlags;
using testing_support::replayNames;

const fs::path kReplays = GRAVELIGHT_REPLAYS;
constexpr engine::Size kScreen{720, 1280};
constexpr uint64_t kEvery = 30;
// A panel grows into place in 0.4 s: it is looked at once it stands.
constexpr uint64_t kSettle = 15;
// A message sent in the run's last three seconds may not have shown yet.
constexpr uint64_t kMessageTime = 90;

// The headless back end, but with texts measured as SDL renders them with their fonts and
// pictures decoded for their transparency; each drawn frame is handed on.
class SeeingBackend : public engine::HeadlessBackend {
 public:
  explicit SeeingBackend(std::function<void(const engine::DrawList&, engine::Color4B)> onFrame)
      : onFrame_(std::move(onFrame)) {}

  engine::TextureData renderText(const engine::TextStyle& style, std::string_view text) override {
    SDL_Surface* pixels = engine::renderTextSurface(*ttf_.fonts, style, text);
    if (!pixels) return HeadlessBackend::renderText(style, text);
    const engine::Size size{static_cast<float>(pixels->w), static_cast<float>(pixels->h)};
    SDL_FreeSurface(pixels);
    auto seen = std::make_shared<Pixels>();
    seen->text = true;
    seen->ink = size;
    // In a fixed box, the letters take only part of it.
    if (style.dimensions.width > 0 || style.dimensions.height > 0) {
      engine::TextStyle loose = style;
      loose.dimensions = {};
      if (style.dimensions.width > 0) loose.maxLineWidth = style.dimensions.width;
      if (SDL_Surface* letters = engine::renderTextSurface(*ttf_.fonts, loose, text)) {
        seen->ink = {static_cast<float>(letters->w), static_cast<float>(letters->h)};
        SDL_FreeSurface(letters);
      }
    }
    return {size, seen};
  }

  engine::Size textSize(const engine::TextStyle& style, std::string_view text) override {
    const engine::Size size = engine::textSurfaceSize(*ttf_.fonts, style, text);
    return size == engine::Size() ? HeadlessBackend::textSize(style, text) : size;
  }

  engine::TextureData loadImage(const std::string& path) override {
    SDL_Surface* surface = engine::decodePicture(path);
    if (!surface) return {};
    auto seen = std::make_shared<Pixels>();
    SDL_LockSurface(surface);
    constexpr size_t kAlphaByte = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 3 : 0;  // ARGB8888
    seen->alpha =
        screen_sight::AlphaMap(surface->w, surface->h, static_cast<const uint8_t*>(surface->pixels) + kAlphaByte, 4,
                               static_cast<size_t>(surface->pitch));
    SDL_UnlockSurface(surface);
    if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0)) {
      seen->colours = screen_sight::TexelColours(rgba->w, rgba->h, static_cast<const uint8_t*>(rgba->pixels),
                                                 static_cast<size_t>(rgba->pitch));
      SDL_FreeSurface(rgba);
    }
    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    seen->words = screen_sight::wordsDrawnIn(bytes);
    const engine::Size size{static_cast<float>(surface->w), static_cast<float>(surface->h)};
    SDL_FreeSurface(surface);
    return {size, seen};
  }

  engine::TextureData createTexture(int width, int height, std::span<const uint8_t> rgba) override {
    auto seen = std::make_shared<Pixels>();
    seen->alpha = screen_sight::AlphaMap(width, height, rgba.data() + 3, 4, static_cast<size_t>(width) * 4);
    seen->colours = screen_sight::TexelColours(width, height, rgba.data(), static_cast<size_t>(width) * 4);
    return {{static_cast<float>(width), static_cast<float>(height)}, seen};
  }

  void drawFrame(const engine::DrawList& list, engine::Color4B clear, const engine::View& view) override {
    HeadlessBackend::drawFrame(list, clear, view);
    onFrame_(list, clear);
  }

 private:
  std::function<void(const engine::DrawList&, engine::Color4B)> onFrame_;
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

// Screens and panels drawn over the screen below them: the loot screen (over the map), the member
// panel, its skill panel, the battle tutorial's callouts, the help box, the options' pages, the
// bag with its member-choice panel, the map's shop, the memo book and the side games, the home's
// expedition and descent panels, the home economy's gain and quantity popups and its message
// banner; and the settlement screen over the home.
const screen_sight::Panels kPanels{
    {"gundong",     "jinengnode",     "combat_yindao_", "help",          "Panel_3",         "Panel_4",
     "Panel_5",     "Panel_7",        "Panel_c",        "backpack_node", "use_node",        "rmb_node",
     "memorandum_", "layer_Hrd_node", "tansuo_xuanren", "tansuo",        "guaji_jiesuan",   "renwu",
     "xiamu_chufa", "xiamu_xuanren",  "xiamu_wupin",    "Panel_huode",   "Panel_xiangqing", "msgbox_banner"},
    [](const engine::Node& node) { return dynamic_cast<const SettlementScene*>(&node) != nullptr; }};

// Faults a player is meant to see: a rule (empty: any), what the two nodes' descriptions hold
// (either order; empty matches all, a closing "$" matches the end), and why.
struct Exemption {
  const char* rule;
  const char* first;
  const char* second;
  const char* reason;
};

const Exemption kExemptions[] = {
    // Drawn so on purpose.
    // Inks the game gives these texts, which no ground lifts to a readable contrast.
    {screen_sight::kTextDim, "in /$", "ink (255, 200, 200, 120)",
     "a battle card's blood number is the game's half-clear pink, at best 3.7:1 on any ground"},
    {screen_sight::kTextDim, "in /$", "ink (179, 34, 34, 255)",
     "a boss's name in the battle is the game's deep red, outlined in black, 3.2:1 at best"},
    {screen_sight::kTextDim, "in /$", "ink (138, 21, 173, 255)",
     "a talent's word floating over the battle is the game's purple, 2.8:1 at best"},
    {screen_sight::kTextDim, "in /HelloWorld/tansuo/Panel_board/", "",
     "a site not yet open greys its name, its words and its button, as the game marks a closed site"},
    {screen_sight::kTextDim, "\"Done\" at (", "",
     "a market deal already made greys its button's word, as the game marks a deal done"},
    {screen_sight::kSeeThroughPanel, "", "map/event/special_tips_bg/",
     "an event's picture fades in to opacity 210 over the map, which shows dimly through it"},
    {screen_sight::kSeeThroughPanel, "", "event_story_bg",
     "a story rolls its lines over a half-clear shade, through which the screen shows dimly"},
    {screen_sight::kSeeThroughPanel, "", "msgbox_banner", "a message banner floats its line over whatever is open"},
    {screen_sight::kTextCrowded, "bwl_char_", "bwl_char_",
     "the memo's tip writes its line a letter at a time, each letter a text of its own"},
    {screen_sight::kTextCrowded, "", "\"/", "a count and its limit are two texts that read as one, \"15/170\""},
    {screen_sight::kSeeThroughPanel, "", "xiamuyindao/finger.png", "the guide's finger lies over what it points at"},
    {screen_sight::kSeeThroughPanel, "", "combat_yindao",
     "the battle tutorial's callouts lie over the cards they name"},
    // Not the money, the diamonds and the options' gear: those stay in sight whoever speaks.
    {screen_sight::kSeeThroughPanel, "in /HelloWorld/MainScene/an_Node/", "du_img/shuohua_",
     "a speech bubble stands over the home's buttons near its speaker"},
    {screen_sight::kSeeThroughPanel, "in /HelloWorld/MainScene/Button_bwl", "du_img/shuohua_",
     "a speech bubble stands over the memo book's button near its speaker"},
    {screen_sight::kSeeThroughPanel, "in /HelloWorld/MainScene/Button_jiaoyi", "du_img/shuohua_",
     "a speech bubble stands over the trade post near its speaker"},
    {screen_sight::kSeeThroughPanel, "in /HelloWorld/MainScene/an_Node/Button_", "in /HelloWorld$",
     "a speech bubble's words stand over the home's buttons near its speaker as the bubble fades"},
    {screen_sight::kSeeThroughPanel, "in /HelloWorld/MainScene/Node_top/", "du_img/shuohua_",
     "a speech bubble stands over the home's top menu near its speaker"},
    {screen_sight::kSeeThroughPanel, "in /HelloWorld/MainScene/Node_top/Button_", "in /HelloWorld$",
     "a speech bubble's words stand over the home's top menu near its speaker"},
    {screen_sight::kTextCrowded, "in /HelloWorld/MainScene/Node_top/Button_", "in /HelloWorld$",
     "a speech bubble's words pass close by the home's top menu near its speaker"},
    {screen_sight::kEmptyButton, "heibeijingtu", "",
     "the battle tutorial's dark cover takes a tap anywhere to go on; its words are on the callout"},
    {screen_sight::kTextCut, "", "cut where it scrolls by ",
     "a list scrolled part way cuts its edge rows, as any list does"},
    {screen_sight::kTextCut, "Next foe (", "", "the next foe's banner flies in from the left edge"},
    {screen_sight::kSeeThroughPanel, "Next foe (", "Next foe (",
     "the next foe's banner takes the last one's place as it fades"},
    {screen_sight::kTextOverText, "special_tips_node", "special_tips_node",
     "a tip's line shrinks into its own copies as it fades"},
    {screen_sight::kTextCut, "event_story_bg", "", "a story's lines roll up past the top edge as it ends"},
    {screen_sight::kSeeThroughPanel, "", "du_img/ipad.png",
     "the puzzle's frame slides in over the market as the puzzle opens"},
    {screen_sight::kSeeThroughPanel, "jishi/", "in /HelloWorld$",
     "the market's floating messages rise from (360, 800) across its hire cards and popup, outlined to read"},
    {screen_sight::kTextCrowded, "jishi/ScrollView_2/kuang1/Bt", "in /HelloWorld$",
     "the market's floating messages rise from (360, 800) beside a hire card's price, outlined to read"},
    {screen_sight::kTextCrowded, "event_story_bg", "in /HelloWorld/MainScene/",
     "a story rolls its lines over a half-clear shade, past the home's titles that show dimly through it"},
    {screen_sight::kSeeThroughPanel, "roll_toast", "Deed: ",
     "the loot screen's refusals rise from (360, 900), where the map's deed banner stands, and may overlap it"},
    {screen_sight::kSeeThroughPanel, "people_node_", "in /$",
     "a buff's or a skill's word rises from its member's card, over the card's texts, and fades in a second"},
    {screen_sight::kTextCrowded, "people_node_", "in /$",
     "a buff's or a skill's word rises from its member's card, over the card's texts, and fades in a second"},
    {screen_sight::kSeeThroughPanel, "in /$", "people_attack_ps_",
     "a buff's or a skill's word rises from its member's card under the card's action gauge"},
    {screen_sight::kSeeThroughPanel, "in /$", "battle/nei.png",
     "a buff's or a skill's word rises from its member's card under the auto-cast frame round the card"},
    {screen_sight::kSeeThroughPanel, "in /HelloWorld/MainScene/Node_text", "du_img/home/home_huode.png",
     "a gain word rising over the yard goes on under a panel opened over it; only its dark edge stands a point or "
     "two past the panel's rim, by the screen's edge"},
    {screen_sight::kSeeThroughPanel, "in /HelloWorld/MainScene/Node_text", "/jiaoyi_xuanren/xuanren_bg$",
     "a gain word rising over the yard goes on under the stationing popup; only the popup's clear rounded corner "
     "lies over the word's box, where its letters draw nothing"},
    {screen_sight::kSeeThroughPanel, "", "battle/ying.png",
     "an achievement's coin flies from its notice over the bar to the money in a fifth of a second"},
    {screen_sight::kTextOverText, "in /HelloWorld/MainScene/Node_text$", "in /HelloWorld/MainScene/Node_text$",
     "two carriers that reach the warehouse a frame or two apart raise their gain words together: the words' wait "
     "drains by up to 40/30 s a frame"},
    {screen_sight::kSeeThroughPanel, "in /HelloWorld/tansuo/Panel_board/", "\"The party sets out for the site.\"",
     "a party's set-off line rises from the screen's middle across the site list it leaves open, as the market's "
     "floating messages cross its cards"},
    {screen_sight::kMessageLost, " is on the way.\"", "",
     "a worker's set-off line gives way to the panel that opens at once, whose own words it would cross"},
    {screen_sight::kMessageLost, "\"No special effect.\"", "",
     "open: a traded site map's own words float up and the deal's \"Deal done.\" takes their place in the same "
     "frame, as one floating message gives way to the next"},
    {screen_sight::kMenuGone, "in /HelloWorld/cangku/xiangqing3", "",
     "the warehouse's details go as a whole when their item goes, their three buttons with them"},
};

bool matches(const Finding& f, const Exemption& e) {
  // A part ending in "$" ends the description: "in /$" is a node at the screen's own root.
  auto has = [](const std::string& text, std::string_view part) {
    if (part.ends_with('$')) return text.ends_with(part.substr(0, part.size() - 1));
    return text.find(part) != std::string::npos;
  };
  return (*e.rule == '\0' || f.rule == e.rule) &&
         ((has(f.first, e.first) && has(f.second, e.second)) || (has(f.first, e.second) && has(f.second, e.first)));
}

// Which exemptions this run has used, by their reasons.
std::set<std::string>& usedExemptions() {
  static std::set<std::string> used;
  return used;
}

bool exempt(const Finding& f) {
  for (const Exemption& e : kExemptions)
    if (matches(f, e)) {
      usedExemptions().insert(e.reason);
      return true;
    }
  return false;
}

// Each replay's run leaves the exemptions it used beside the test program; once every replay has
// left its list from this very program, the exemptions that none used are reported, so that a
// mended fault's exemption is dropped.
std::string unusedExemptions(const std::string& replay) {
  const fs::path self = fs::read_symlink("/proc/self/exe");
  const fs::path folder = self.parent_path() / "screen-text-exemptions";
  fs::create_directories(folder);
  const std::string build = std::to_string(fs::last_write_time(self).time_since_epoch().count());
  {
    std::ofstream out(folder / (replay + ".tmp"));
    out << build << "\n";
    for (const std::string& reason : usedExemptions()) out << reason << "\n";
  }
  fs::rename(folder / (replay + ".tmp"), folder / replay);
  std::set<std::string> used;
  for (const std::string& name : replayNames()) {
    std::ifstream in(folder / name);
    std::string line;
    if (!std::getline(in, line) || line != build) return {};
    while (std::getline(in, line)) used.insert(line);
  }
  std::string unused;
  for (const Exemption& e : kExemptions)
    if (!used.contains(e.reason)) unused += std::string("no replay shows \"") + e.reason + "\" any more\n";
  return unused;
}

// Each fault once, at the first frame it is seen, however long it stays.
// A finding's node without its box (" at (x, y)-(x, y)"), so that one fault seen on many frames,
// its node a little moved, is told once.
std::string withoutBoxes(std::string text) {
  const auto point = [&](size_t& i) {
    if (i >= text.size() || text[i] != '(') return false;
    ++i;
    for (int coordinate = 0; coordinate < 2; ++coordinate) {
      if (i < text.size() && text[i] == '-') ++i;
      const size_t digits = i;
      while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) ++i;
      if (i == digits) return false;
      if (coordinate == 0 && text.compare(i, 2, ", ") != 0) return false;
      if (coordinate == 0) i += 2;
    }
    return i < text.size() && text[i++] == ')';
  };
  const std::string kAt = " at ";
  for (size_t at = text.find(kAt); at != std::string::npos; at = text.find(kAt, at + 1)) {
    size_t i = at + kAt.size();
    if (!point(i) || i >= text.size() || text[i++] != '-' || !point(i)) continue;
    text.erase(at, i - at);
  }
  return text;
}

class Watch {
 public:
  void onFrame(const engine::DrawList& list, engine::Color4B clear) {
    last_ = &list;
    clear_ = clear;
    const uint64_t frame = engine::Director::getInstance()->getTotalFrames();
    lastFrame_ = frame;
    if (!sent_.empty()) seeMessages(list);
    if (pending_ == 0 && textsAppeared(list)) pending_ = frame + kSettle;
    if (frame % kEvery == 0 || frame == pending_) look(frame);
    if (frame >= pending_) pending_ = 0;
  }

  void look(uint64_t frame) {
    if (!last_ || frame == lastLooked_) return;
    lastLooked_ = frame;
    const engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return;
    std::vector<screen_sight::TextContrast> contrasts;
    for (const Finding& f : screen_sight::lookAt(*last_, *scene, kPanels, kScreen, clear_, &contrasts)) note(frame, f);
    for (const Finding& f : menus_.look(*scene)) note(frame, f);
    for (screen_sight::TextContrast& c : contrasts) {
      auto [it, added] = standing_.try_emplace(withoutBoxes(c.text), Standing{frame, c});
      const screen_sight::TextContrast& kept = it->second.contrast;
      if (c.opacity > kept.opacity || (c.opacity == kept.opacity && c.ratio >= kept.ratio))
        it->second = {frame, std::move(c)};
    }
  }

  // A message the game sends waits to be seen on the screen.
  void sent(std::string words) {
    const uint64_t frame = engine::Director::getInstance() ? engine::Director::getInstance()->getTotalFrames() : 0;
    sent_.push_back({std::move(words), frame});
  }

  // Texts that did not stand out from what lay under them; messages still unseen at the end, but
  // for those sent in its last seconds.
  void finish() {
    for (const auto& [key, s] : standing_)
      if (s.contrast.judged() < screen_sight::kReadableContrast) {
        std::ostringstream ratio;
        ratio << std::fixed;
        ratio.precision(2);
        const engine::Color4B& ink = s.contrast.ink;
        ratio << s.contrast.judged() << ":1 against what lies under it, ink (" << int(ink.r) << ", " << int(ink.g)
              << ", " << int(ink.b) << ", " << int(ink.a) << ")";
        note(s.frame, {screen_sight::kTextDim, s.contrast.text, ratio.str()});
      }
    for (const Message& m : sent_)
      if (m.frame + kMessageTime < lastFrame_)
        note(m.frame, {screen_sight::kMessageLost, "\"" + m.words.substr(0, 40) + "\" sent", "never on the screen"});
    sent_.clear();
  }

  void note(uint64_t frame, const Finding& f) {
    if (exempt(f)) return;
    const std::string key = f.rule + "|" + withoutBoxes(f.first) + "|" + withoutBoxes(f.second);
    auto [it, added] = seen_.try_emplace(key, Seen{frame, 0, f});
    ++it->second.frames;
  }

  std::string report(const std::string& replay) const {
    std::vector<const Seen*> order;
    for (const auto& [key, s] : seen_) order.push_back(&s);
    std::sort(order.begin(), order.end(), [](const Seen* a, const Seen* b) { return a->frame < b->frame; });
    std::ostringstream out;
    for (const Seen* s : order) {
      out << replay << " frame " << s->frame << " (" << s->frames << " looks): " << s->finding.rule << ": "
          << s->finding.first;
      if (!s->finding.second.empty()) out << " | " << s->finding.second;
      out << "\n";
    }
    return out.str();
  }

 private:
  // Whether a text shows that did not show in the frame before: a panel or a line of speech.
  bool textsAppeared(const engine::DrawList& list) {
    std::vector<size_t> texts;
    for (const engine::DrawList::Command& c : list.commands())
      if (auto* label = dynamic_cast<const engine::Label*>(c.drawer))
        texts.push_back(std::hash<const void*>()(label) ^ std::hash<std::string>()(label->getString()));
    std::sort(texts.begin(), texts.end());
    texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
    const bool appeared = !std::includes(previous_.begin(), previous_.end(), texts.begin(), texts.end());
    previous_ = std::move(texts);
    return appeared;
  }

  // Each message sent that a drawn text shows is seen.
  void seeMessages(const engine::DrawList& list) {
    for (const engine::DrawList::Command& c : list.commands()) {
      auto* label = dynamic_cast<const engine::Label*>(c.drawer);
      if (!label || c.quad.color.a == 0) continue;
      std::erase_if(sent_, [&](const Message& m) { return label->getString() == m.words; });
    }
  }

  struct Seen {
    uint64_t frame;
    int frames;
    Finding finding;
  };
  struct Message {
    std::string words;
    uint64_t frame;
  };
  // A text is judged as it stands: at the look where it showed at its fullest, not while it fades
  // in or out, nor while a panel under it is still coming or going; of the looks at its fullest,
  // at the one where it read best, as a player reads a text while it stands still.
  struct Standing {
    uint64_t frame;
    screen_sight::TextContrast contrast;
  };
  std::map<std::string, Standing> standing_;
  engine::Color4B clear_{0, 0, 0, 255};
  screen_sight::MenuWatch menus_;
  std::vector<Message> sent_;
  uint64_t lastFrame_ = 0;
  const engine::DrawList* last_ = nullptr;
  uint64_t lastLooked_ = 0, pending_ = 0;
  std::vector<size_t> previous_;
  std::map<std::string, Seen> seen_;
};

class ScreenTextTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ScreenTextTest, APlayerSeesEveryTextWholeAndApart) {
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
  Watch watch;
  const std::string_view sentPrefix = kSentMessagePrefix;
  engine::setLogSink([&](engine::LogLevel, std::string_view line) {
    if (const size_t at = line.find(sentPrefix); at != std::string_view::npos)
      watch.sent(std::string(line.substr(at + sentPrefix.size())));
  });
  parsed.options.assets = GRAVELIGHT_ASSETS;
  parsed.options.afterShot = [&](uint64_t frame) { watch.look(frame); };
  parsed.options.backend = [&] {
    return std::make_unique<SeeingBackend>(
        [&](const engine::DrawList& list, engine::Color4B clear) { watch.onFrame(list, clear); });
  };
  EXPECT_EQ(host::runHost(parsed.options), 0);
  engine::setLogSink({});
  watch.finish();
  const std::string report = watch.report(GetParam());
  EXPECT_TRUE(report.empty()) << report;
  const std::string unused = unusedExemptions(GetParam());
  EXPECT_TRUE(unused.empty()) << unused;
}

INSTANTIATE_TEST_SUITE_P(Recorded, ScreenTextTest, ::testing::ValuesIn(replayNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
