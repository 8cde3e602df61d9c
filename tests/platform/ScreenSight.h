#pragma once

// What a player sees of one drawn frame, read from the frame's draw list: each text and picture
// in the box it shows in (after its parents' transforms, its clip and its opacity), and the faults
// a player would see in them.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "tests/platform/ScreenColours.h"

namespace engine {
class DrawList;
class Node;
}  // namespace engine

namespace screen_sight {

// A picture's alpha, texel by texel: whether every texel of a box is clear, or opaque.
class AlphaMap {
 public:
  AlphaMap() = default;
  // `alpha` points at texel (0, 0)'s alpha byte; the next texel's is `texelStep` bytes on, the
  // next row's `rowStep` bytes on.
  AlphaMap(int width, int height, const uint8_t* alpha, size_t texelStep, size_t rowStep);
  // For a box of texels (top-left origin), cut to the picture.
  bool clear(const engine::Rect& texels) const { return count(clear_, texels) == area(texels); }
  bool opaque(const engine::Rect& texels) const { return count(opaque_, texels) == area(texels); }

 private:
  struct Span {
    int left, top, right, bottom;
  };
  Span span(const engine::Rect& texels) const;
  long area(const engine::Rect& texels) const;
  long count(const std::vector<int>& sums, const engine::Rect& texels) const;

  int width_ = 0, height_ = 0;
  // Sums over the texels above and to the left, one row and column more than the picture.
  std::vector<int> clear_, opaque_;
};

// What the check knows of a picture's pixels or of a rendered text, behind a TextureData handle
// made by the check's own back end.
struct Pixels {
  bool text = false;
  AlphaMap alpha;                 // a picture's
  TexelColours colours;           // a picture's
  std::vector<DrawnWords> words;  // drawn into a picture
  engine::Size ink;               // a text's own size, inside a label's box that may be larger
};

// Nodes whose subtree is a panel laid over the screen below it (by name, or the node itself).
struct Panels {
  std::vector<std::string> namePrefixes;
  bool (*isPanel)(const engine::Node&) = nullptr;
};

struct Finding {
  std::string rule;
  std::string first, second;  // what a player sees, with where to find it in the tree
};

// The rules, by the names the findings carry.
inline constexpr const char* kTextOverText = "text over text";
inline constexpr const char* kPictureOverText = "picture over text";
inline constexpr const char* kTextCut = "text cut";
inline constexpr const char* kTextCrowded = "text crowded";
inline constexpr const char* kSeeThroughPanel = "see-through panel";
inline constexpr const char* kEmptyButton = "button with nothing on it";
inline constexpr const char* kWordBroken = "word broken";
inline constexpr const char* kTextOffButton = "text off its button";
inline constexpr const char* kLettersApart = "letters set apart";
inline constexpr const char* kHighlightOff = "highlight off its target";
inline constexpr const char* kNumberCut = "number cut by its cell";
inline constexpr const char* kMessageLost = "message never shown";
inline constexpr const char* kMenuGone = "menu gone with another node";
inline constexpr const char* kTextDim = "text too dim against what lies under it";
inline constexpr const char* kNameTwice = "name drawn twice on one picture";

// The least contrast at which a text reads: 4.5:1, the web's common rule for body text. Its 3:1
// for large text is too kind here: a text's backdrop is taken as the mean of what lies under it,
// which a dark picture showing through a pale veil pulls darker than the letters' own surround.
inline constexpr float kReadableContrast = 4.5f;

// How one text on the screen stands against what lies under it.
struct TextContrast {
  std::string text;  // what a player sees, with where to find it in the tree
  float ratio;
  float ratioAtFullStrength;  // as it would read with its nodes at full opacity, on the same ground
  float opacity;              // the text's own, or its picture's
  engine::Color4B ink;        // the letters' colour as the game gives it, before any fading

  // A text the game shows only faded (a tab not chosen, a slot with nothing left) or that is seen
  // only while it fades is judged as it reads at full strength: the fading is the game's own
  // meaning, while its colour on that ground is the pack's.
  float judged() const { return opacity >= 254.5f / 255.0f ? ratio : ratioAtFullStrength; }
};

// The pictures that a guide lays round what it points at.
inline constexpr const char* kHighlightPictures[] = {"combat_yindao/kuang-", "combat_yindao/quan.png",
                                                     "combat_yindao/renwukuang.png"};

// Rows of buttons that go out of sight because a node that carries more than them was hidden: the
// step hid something else, and the menu went with it. Looks at the screen from frame to frame.
class MenuWatch {
 public:
  std::vector<Finding> look(const engine::Node& scene);

 private:
  // Where each button seen so far stood, by its place in the tree.
  std::map<std::string, engine::Rect> shown_;
};

// A node's place in the tree, by the names of it and its parents.
std::string pathOf(const engine::Node* node);

// The faults of the frame `list` drew from the scene `scene`, on a screen of `screen` points
// cleared to `clear`; with `contrasts`, how each text stood against what lay under it.
std::vector<Finding> lookAt(const engine::DrawList& list, const engine::Node& scene, const Panels& panels,
                            engine::Size screen, engine::Color4B clear = {0, 0, 0, 255},
                            std::vector<TextContrast>* contrasts = nullptr);

}  // namespace screen_sight
