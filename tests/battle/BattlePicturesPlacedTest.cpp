// Where the battle places the pack's pictures, what they draw stands where it should: the
// tutorial's frames round what they point at and on the screen, the "on" knob whole at both of
// its places, the defeat's prompt clear of its title.
#include <gtest/gtest.h>

#ifdef GRAVELIGHT_HAVE_SDL
#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlImage.h"
#include "engine/base/Geometry.h"
#include "tests/support/TestPaths.h"

namespace {

using engine::Rect;
using engine::Vec2;

constexpr float kScreenWidth = 720, kScreenHeight = 1280;

struct Picture {
  int width = 0, height = 0;
  std::optional<Rect> drawn;  // the box of its pixels that are not clear, y up from its bottom
};

Picture readPicture(const std::string& name) {
  SDL_Surface* surface = engine::decodePicture(std::string(GRAVELIGHT_ASSETS) + "/" + name);
  Picture picture;
  if (!surface) return picture;
  picture.width = surface->w;
  picture.height = surface->h;
  constexpr size_t kAlphaByte = SDL_BYTEORDER == SDL_LIL_ENDIAN ? 3 : 0;  // ARGB8888
  SDL_LockSurface(surface);
  int left = surface->w, right = -1, top = surface->h, bottom = -1;
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
    for (int x = 0; x < surface->w; ++x) {
      if (row[x * 4 + kAlphaByte] == 0) continue;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  }
  SDL_UnlockSurface(surface);
  SDL_FreeSurface(surface);
  if (right >= 0) {
    picture.drawn = Rect(static_cast<float>(left), static_cast<float>(picture.height - 1 - bottom),
                         static_cast<float>(right - left + 1), static_cast<float>(bottom - top + 1));
  }
  return picture;
}

// A picture placed on the battle's root: its anchor at `at`, scaled.
struct Placed {
  const char* file;
  Vec2 at;
  Vec2 anchor = {0.5f, 0.5f};
  Vec2 scale = {1, 1};
};

// The screen box of the whole picture, or of what it draws.
std::optional<Rect> onScreen(const Placed& p, bool drawnOnly) {
  const Picture picture = readPicture(p.file);
  if (picture.width == 0 || (drawnOnly && !picture.drawn)) return std::nullopt;
  const Rect inside =
      drawnOnly ? *picture.drawn : Rect(0, 0, static_cast<float>(picture.width), static_cast<float>(picture.height));
  const float left = p.at.x - p.anchor.x * picture.width * p.scale.x;
  const float bottom = p.at.y - p.anchor.y * picture.height * p.scale.y;
  return Rect(left + inside.origin.x * p.scale.x, bottom + inside.origin.y * p.scale.y, inside.size.width * p.scale.x,
              inside.size.height * p.scale.y);
}

Rect around(const std::vector<Rect>& boxes) {
  float left = boxes.front().getMinX(), bottom = boxes.front().getMinY();
  float right = boxes.front().getMaxX(), top = boxes.front().getMaxY();
  for (const Rect& box : boxes) {
    left = std::min(left, box.getMinX()), bottom = std::min(bottom, box.getMinY());
    right = std::max(right, box.getMaxX()), top = std::max(top, box.getMaxY());
  }
  return Rect(left, bottom, right - left, top - bottom);
}

std::string text(const Rect& r) {
  return "(" + std::to_string(r.getMinX()) + ", " + std::to_string(r.getMinY()) + ") to (" +
         std::to_string(r.getMaxX()) + ", " + std::to_string(r.getMaxY()) + ")";
}

bool insideScreen(const Rect& r, float margin) {
  return r.getMinX() >= margin && r.getMinY() >= margin && r.getMaxX() <= kScreenWidth - margin &&
         r.getMaxY() <= kScreenHeight - margin;
}

// Each frame and what it points at: the first card's gauge and power cost, the power row's first
// units, the two switches, and the monster's name row, blood and gauge.
struct FrameCase {
  int frame;
  Vec2 at;
  Vec2 scale;
  std::vector<Placed> targets;
  std::vector<Rect> texts = {};  // boxes of texts it points at too
};
// The pool's count "%d/20" at (95, 395), at its widest.
const Rect kPowerCount(72, 385, 46, 20);

std::vector<Placed> firstUnits(int count) {
  std::vector<Placed> units;
  for (int unit = 0; unit < count; ++unit) units.push_back({"battle/nengliangkuai1.png", {155 + 27.6f * unit, 395}});
  return units;
}

const std::vector<FrameCase>& frameCases() {
  static const std::vector<FrameCase> cases = {
      {0, {80, 288}, {1, 1}, {{"battle/attack_ps.png", {95, 290}}}},
      {1, {640, 500}, {1, 1}, {{"battle/zidonggongji.png", {720, 500}, {1, 0.5f}}}},
      {2, {152, 395}, {1, 1}, firstUnits(1), {kPowerCount}},
      {3, {53, 340}, {1, 1}, {{"battle/nengliangkuai.png", {52, 335}}}},
      {4, {181, 396}, {1, 1}, firstUnits(5), {kPowerCount}},
      {5, {92, 497}, {1.22f, 0.958f}, {{"battle/zidongtiao.png", {0, 500}, {0, 0.5f}}}},
      {8, {515, 1190}, {1, 1}, {{"battle/monster_blood_ps.png", {360, 1190}, {0.5f, 0.5f}, {1, 2}}}},
      {9, {360, 1149}, {1, 1}, {{"battle/monster_blood_ps.png", {360, 1150}}}},
      {10, {360, 1130}, {1, 1}, {{"battle/monster_attack_ps.png", {360, 1130}}}},
  };
  return cases;
}

TEST(BattlePicturesPlacedTest, EachTutorialFrameStandsRoundWhatItPointsAtAndOnTheScreen) {
  constexpr float kMostBeyond = 12;  // what a frame may leave round its target
  for (const FrameCase& c : frameCases()) {
    const std::string file = "qzr_donghua/combat_yindao/kuang-" + std::to_string(c.frame) + ".png";
    const auto frame = onScreen({file.c_str(), c.at, {0.5f, 0.5f}, c.scale}, true);
    ASSERT_TRUE(frame) << file;
    std::vector<Rect> boxes;
    for (const Placed& target : c.targets) {
      const auto box = onScreen(target, false);
      ASSERT_TRUE(box) << target.file;
      boxes.push_back(*box);
    }
    boxes.insert(boxes.end(), c.texts.begin(), c.texts.end());
    // A target that reaches the screen's edge is framed up to the edge.
    Rect target = around(boxes);
    const float left = std::max(target.getMinX(), 1.0f), right = std::min(target.getMaxX(), kScreenWidth - 1);
    target = Rect(left, target.getMinY(), right - left, target.size.height);
    EXPECT_TRUE(insideScreen(*frame, 0)) << file << " draws " << text(*frame);
    EXPECT_TRUE(frame->getMinX() <= target.getMinX() && frame->getMinY() <= target.getMinY() &&
                frame->getMaxX() >= target.getMaxX() && frame->getMaxY() >= target.getMaxY())
        << file << " draws " << text(*frame) << " round " << text(target);
    EXPECT_TRUE(
        target.getMinX() - frame->getMinX() <= kMostBeyond && target.getMinY() - frame->getMinY() <= kMostBeyond &&
        frame->getMaxX() - target.getMaxX() <= kMostBeyond && frame->getMaxY() - target.getMaxY() <= kMostBeyond)
        << file << " draws " << text(*frame) << ", far off " << text(target);
  }
}

// The same knob shows auto-skill on from x -28 on the left and auto-attack on centred at 693 on
// the right: both times it is drawn whole, clear of the screen's edges.
TEST(BattlePicturesPlacedTest, TheOnKnobIsWholeOnTheScreenAtBothItsPlaces) {
  constexpr float kClearOfTheEdge = 8;
  for (const Placed& knob : {Placed{"battle/cancel_automatic.png", {-28, 500}, {0, 0.5f}},
                             Placed{"battle/cancel_automatic.png", {693, 500}}}) {
    const auto drawn = onScreen(knob, true);
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(insideScreen(*drawn, kClearOfTheEdge)) << "at x " << knob.at.x << ": " << text(*drawn);
  }
}

// The defeat's title comes to rest centred at (360, 800); its prompt stands at (463, 726).
TEST(BattlePicturesPlacedTest, TheDefeatPromptStandsClearOfTheTitle) {
  const auto title = onScreen({"qzr_donghua/lost/lost_1.png", {360, 800}}, true);
  const auto prompt = onScreen({"qzr_donghua/lost/continue.png", {463, 726}}, true);
  ASSERT_TRUE(title && prompt);
  EXPECT_FALSE(title->intersectsRect(*prompt)) << text(*title) << " and " << text(*prompt);
}

}  // namespace
#endif
