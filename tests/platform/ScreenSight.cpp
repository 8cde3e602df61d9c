#include "tests/platform/ScreenSight.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/render/CoverIndex.h"
#include "engine/render/DrawList.h"
#include "engine/render/Label.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"

namespace screen_sight {

AlphaMap::AlphaMap(int width, int height, const uint8_t* alpha, size_t texelStep, size_t rowStep)
    : width_(width), height_(height) {
  const size_t stride = static_cast<size_t>(width) + 1;
  clear_.assign(stride * static_cast<size_t>(height + 1), 0);
  opaque_ = clear_;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const uint8_t a = alpha[static_cast<size_t>(y) * rowStep + static_cast<size_t>(x) * texelStep];
      const size_t at = static_cast<size_t>(y + 1) * stride + static_cast<size_t>(x + 1);
      const size_t up = at - stride, left = at - 1, corner = up - 1;
      clear_[at] = clear_[up] + clear_[left] - clear_[corner] + (a == 0);
      opaque_[at] = opaque_[up] + opaque_[left] - opaque_[corner] + (a == 255);
    }
}

AlphaMap::Span AlphaMap::span(const engine::Rect& texels) const {
  auto clamp = [](float v, int hi) { return std::clamp(static_cast<int>(v), 0, hi); };
  return {clamp(std::floor(texels.getMinX()), width_), clamp(std::floor(texels.getMinY()), height_),
          clamp(std::ceil(texels.getMaxX()), width_), clamp(std::ceil(texels.getMaxY()), height_)};
}

long AlphaMap::area(const engine::Rect& texels) const {
  const Span s = span(texels);
  return static_cast<long>(s.right - s.left) * (s.bottom - s.top);
}

long AlphaMap::count(const std::vector<int>& sums, const engine::Rect& texels) const {
  if (sums.empty()) return -1;
  const Span s = span(texels);
  const size_t stride = static_cast<size_t>(width_) + 1;
  auto at = [&](int x, int y) {
    return static_cast<long>(sums[static_cast<size_t>(y) * stride + static_cast<size_t>(x)]);
  };
  return at(s.right, s.bottom) - at(s.left, s.bottom) - at(s.right, s.top) + at(s.left, s.top);
}

std::string pathOf(const engine::Node* node) {
  std::vector<std::string> names;
  for (; node; node = node->getParent())
    if (!node->getName().empty()) names.push_back(node->getName());
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) path += "/" + *it;
  return path.empty() ? "/" : path;
}

namespace {

using engine::Rect;

constexpr float kSlack = 2;  // rendered boxes carry a point or two of padding
// A picture that covers the whole screen at less than full opacity dims what lies below.
constexpr uint8_t kOpaque = 255;

Rect bounds(const engine::Vec2 (&corners)[4]) {
  float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
  for (const engine::Vec2& c : corners) {
    left = std::min(left, c.x);
    right = std::max(right, c.x);
    bottom = std::min(bottom, c.y);
    top = std::max(top, c.y);
  }
  return {left, bottom, right - left, top - bottom};
}

Rect intersection(const Rect& a, const Rect& b) {
  const float left = std::max(a.getMinX(), b.getMinX()), bottom = std::max(a.getMinY(), b.getMinY());
  const float right = std::min(a.getMaxX(), b.getMaxX()), top = std::min(a.getMaxY(), b.getMaxY());
  return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

Rect unite(const Rect& a, const Rect& b) {
  const float left = std::min(a.getMinX(), b.getMinX()), bottom = std::min(a.getMinY(), b.getMinY());
  const float right = std::max(a.getMaxX(), b.getMaxX()), top = std::max(a.getMaxY(), b.getMaxY());
  return {left, bottom, right - left, top - bottom};
}

bool empty(const Rect& r) {
  return r.size.width <= 0 || r.size.height <= 0;
}

// How far two boxes overlap: the smaller of the widths and heights they share.
float overlap(const Rect& a, const Rect& b) {
  const float w = std::min(a.getMaxX(), b.getMaxX()) - std::max(a.getMinX(), b.getMinX());
  const float h = std::min(a.getMaxY(), b.getMaxY()) - std::max(a.getMinY(), b.getMinY());
  return std::min(w, h);
}

// The box without the point or two of padding round a rendered text, or the soft rim of a picture.
Rect inner(const Rect& box, float margin = kSlack) {
  return {box.getMinX() + margin, box.getMinY() + margin, std::max(0.0f, box.size.width - 2 * margin),
          std::max(0.0f, box.size.height - 2 * margin)};
}

bool inside(const Rect& box, const Rect& area) {
  return box.getMinX() >= area.getMinX() - kSlack && box.getMinY() >= area.getMinY() - kSlack &&
         box.getMaxX() <= area.getMaxX() + kSlack && box.getMaxY() <= area.getMaxY() + kSlack;
}

engine::PixelBox pixelBox(const Rect& r) {
  return {r.getMinX(), r.getMinY(), r.getMaxX(), r.getMaxY()};
}

const Pixels* pixelsOf(const engine::DrawQuad& quad) {
  return quad.texture ? static_cast<const Pixels*>(quad.texture->handle.get()) : nullptr;
}

// The texels of the quad's picture that fall under `box` (design points), for a quad along the axes.
Rect texelsUnder(const engine::DrawQuad& quad, const Rect& box) {
  if (quad.sourceRotated) return quad.source;
  const engine::Vec2 bottomLeft = quad.corners[0], bottomRight = quad.corners[1], topLeft = quad.corners[2];
  const float width = bottomRight.x - bottomLeft.x, height = topLeft.y - bottomLeft.y;
  if (std::abs(width) < 0.01f || std::abs(height) < 0.01f) return quad.source;
  auto u = [&](float x) { return quad.source.getMinX() + (x - bottomLeft.x) / width * quad.source.size.width; };
  // Texels count from the top; design points from the bottom.
  auto v = [&](float y) { return quad.source.getMaxY() - (y - bottomLeft.y) / height * quad.source.size.height; };
  const float u0 = u(box.getMinX()), u1 = u(box.getMaxX()), v0 = v(box.getMinY()), v1 = v(box.getMaxY());
  return intersection({std::min(u0, u1), std::min(v0, v1), std::abs(u1 - u0), std::abs(v1 - v0)}, quad.source);
}

// The design box of the texels (inverse of texelsUnder).
Rect boxOfTexels(const engine::DrawQuad& quad, const Rect& texels) {
  const engine::Vec2 bottomLeft = quad.corners[0], bottomRight = quad.corners[1], topLeft = quad.corners[2];
  const float width = bottomRight.x - bottomLeft.x, height = topLeft.y - bottomLeft.y;
  auto x = [&](float u) { return bottomLeft.x + (u - quad.source.getMinX()) / quad.source.size.width * width; };
  auto y = [&](float v) { return bottomLeft.y + (quad.source.getMaxY() - v) / quad.source.size.height * height; };
  const float x0 = x(texels.getMinX()), x1 = x(texels.getMaxX()), y0 = y(texels.getMinY()), y1 = y(texels.getMaxY());
  return {std::min(x0, x1), std::min(y0, y1), std::abs(x1 - x0), std::abs(y1 - y0)};
}

// The part of the quad that hides whatever lies under it: all of it, the opaque middle of a picture
// with soft or rounded edges, or nothing.
std::optional<Rect> opaquePart(const engine::DrawQuad& quad, const Rect& box) {
  if (quad.color.a != kOpaque || quad.blend == engine::BlendFunc::ADDITIVE) return std::nullopt;
  const Pixels* pixels = pixelsOf(quad);
  if (!quad.texture) return box;
  if (!pixels || pixels->text || quad.sourceRotated) return std::nullopt;
  const Rect& s = quad.source;
  for (float margin = 0; margin * 2 < std::min(s.size.width, s.size.height); margin += 8) {
    const Rect middle{s.getMinX() + margin, s.getMinY() + margin, s.size.width - 2 * margin,
                      s.size.height - 2 * margin};
    if (pixels->alpha.opaque(middle)) return boxOfTexels(quad, middle);
    if (margin >= 32) break;
  }
  return std::nullopt;
}

// The part of a picture that draws anything: its box without the clear rows and columns round it.
Rect paintedPart(const engine::DrawQuad& quad, const Rect& box) {
  const Pixels* pixels = pixelsOf(quad);
  if (!pixels || pixels->text || quad.sourceRotated) return box;
  Rect t = texelsUnder(quad, box);
  auto clearStrip = [&](float x, float y, float w, float h) { return pixels->alpha.clear({x, y, w, h}); };
  while (t.size.width > 1 && clearStrip(t.getMinX(), t.getMinY(), 1, t.size.height))
    t = {t.getMinX() + 1, t.getMinY(), t.size.width - 1, t.size.height};
  while (t.size.width > 1 && clearStrip(t.getMaxX() - 1, t.getMinY(), 1, t.size.height)) t.size.width -= 1;
  while (t.size.height > 1 && clearStrip(t.getMinX(), t.getMinY(), t.size.width, 1))
    t = {t.getMinX(), t.getMinY() + 1, t.size.width, t.size.height - 1};
  while (t.size.height > 1 && clearStrip(t.getMinX(), t.getMaxY() - 1, t.size.width, 1)) t.size.height -= 1;
  return boxOfTexels(quad, t);
}

bool drawsNothingUnder(const engine::DrawQuad& quad, const Rect& box) {
  const Pixels* pixels = pixelsOf(quad);
  return pixels && !pixels->text && pixels->alpha.clear(texelsUnder(quad, box));
}

struct Shown {
  const engine::Node* drawer;
  const engine::Node* holder;
  size_t order;  // of its first command
  size_t last;   // of its last command
  Rect box;      // as drawn, before its clip
  Rect clip;     // the area its clips leave (the screen at most)
  const engine::Node* clipper;
  engine::DrawQuad quad;  // a picture's
  const engine::Label* label = nullptr;
  Rect ink = {};   // a text's own letters
  Rect seen = {};  // ink, or a picture's box, cut to the clip
  const engine::Node* panel = nullptr;
  bool hidden = false;
};

std::string describe(const Shown& s) {
  std::ostringstream out;
  auto at = [&](const Rect& r) {
    out << " at (" << std::lround(r.getMinX()) << ", " << std::lround(r.getMinY()) << ")-(" << std::lround(r.getMaxX())
        << ", " << std::lround(r.getMaxY()) << ")";
  };
  if (s.label) {
    std::string text = s.label->getString().substr(0, 40);
    std::replace(text.begin(), text.end(), '\n', ' ');
    out << '"' << text << '"';
    at(s.ink);
  } else {
    auto* sprite = dynamic_cast<const engine::Sprite*>(s.drawer);
    out << "picture " << (sprite && sprite->getTexture() ? sprite->getTexture()->getName() : "(colour)");
    at(s.box);
  }
  out << " in " << pathOf(s.holder);
  return out.str();
}

bool isFigure(const engine::Label& label) {
  const std::string& text = label.getString();
  return label.isBitmapFont() || text.find_first_not_of("+-0123456789 ") == std::string::npos;
}

size_t characterCount(const std::string& text) {
  return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

bool isHighlight(const Shown& s) {
  auto* sprite = dynamic_cast<const engine::Sprite*>(s.drawer);
  if (s.label || !sprite || !sprite->getTexture()) return false;
  const std::string& name = sprite->getTexture()->getName();
  return std::any_of(std::begin(kHighlightPictures), std::end(kHighlightPictures),
                     [&](const char* part) { return name.find(part) != std::string::npos; });
}

// A figure that flies off and fades while it moves: the battle's damage and heal numbers, the
// map's gains.
bool flying(const Shown& t) {
  if (!isFigure(*t.label)) return false;
  int levels = 0;
  for (const engine::Node* n = t.holder; n && levels < 3; n = n->getParent(), ++levels)
    if (n->getNumberOfRunningActions() > 0) return true;
  return t.drawer->getNumberOfRunningActions() > 0;
}

// A screen shaken for a blow stands off its place for a moment, and carries its edges' texts off
// the screen with it.
bool shaken(const Shown& t) {
  for (const engine::Node* n = t.holder->getParent(); n; n = n->getParent()) {
    const bool scaled = std::abs(n->getScaleX() - 1) > 0.001f || std::abs(n->getScaleY() - 1) > 0.001f;
    const engine::Vec2 at = n->getPosition();
    const bool displaced = dynamic_cast<const engine::Layer*>(n) && (std::abs(at.x) > 0.5f || std::abs(at.y) > 0.5f);
    if ((scaled && n->getNumberOfRunningActions() > 0) || displaced) return true;
  }
  return false;
}

bool blank(const std::string& text) {
  return text.find_first_not_of(" \n") == std::string::npos;
}

// The letters' box inside a label's box, placed as the label aligns them.
Rect inkOf(const Shown& t) {
  if (t.label->isBitmapFont()) return t.box;
  const Pixels* pixels = pixelsOf(t.quad);
  const engine::Size content = t.label->getContentSize();
  if (!pixels || !pixels->text || content.width <= 0 || content.height <= 0) return t.box;
  const float sx = t.box.size.width / content.width, sy = t.box.size.height / content.height;
  const float w = std::min(pixels->ink.width * sx, t.box.size.width);
  const float h = std::min(pixels->ink.height * sy, t.box.size.height);
  float x = t.box.getMinX(), y = t.box.getMaxY() - h;
  using H = engine::TextHAlignment;
  using V = engine::TextVAlignment;
  if (t.label->getHorizontalAlignment() == H::Center) x += (t.box.size.width - w) / 2;
  if (t.label->getHorizontalAlignment() == H::Right) x += t.box.size.width - w;
  if (t.label->getVerticalAlignment() == V::Center) y = t.box.getMinY() + (t.box.size.height - h) / 2;
  if (t.label->getVerticalAlignment() == V::Bottom) y = t.box.getMinY();
  return {x, y, w, h};
}

float wrapWidth(const engine::Label& label) {
  return label.getMaxLineWidth() > 0 ? label.getMaxLineWidth() : label.getDimensions().width;
}

// A word wider than its line is cut between two letters. Each text is measured once a run.
std::string widestUnbreakableWord(const engine::Label& label) {
  const float width = wrapWidth(label);
  if (width <= 0 || label.isBitmapFont()) return {};
  static std::set<std::string> measured;
  std::ostringstream key;
  key << label.getFontFile() << '|' << label.getFontSize() << '|' << width << '|' << label.getString();
  if (!measured.insert(key.str()).second) return {};
  std::stringstream words(label.getString());
  for (std::string word; words >> word;) {
    engine::Label* alone = engine::Label::createWithTTF(word, label.getFontFile(), label.getFontSize());
    if (alone->getContentSize().width > width + kSlack) return word;
  }
  return {};
}

class Look {
 public:
  Look(const engine::DrawList& list, const engine::Node& scene, const Panels& panels, engine::Size screen,
       engine::Color4B clear)
      : panels_(panels), screen_{0, 0, screen.width, screen.height}, clear_(rgbOf(clear)) {
    read(list);
    for (Shown& s : shown_) s.panel = panelOf(s.holder);
    hide();
    markShowing();
    emptyButtons(scene);
  }

  std::vector<Finding> findings() {
    std::vector<Shown*> texts;
    for (Shown& s : shown_)
      if (s.label && !s.hidden && !empty(s.seen)) texts.push_back(&s);
    for (size_t i = 0; i < texts.size(); ++i) {
      const Shown& t = *texts[i];
      const bool flies = flying(t);
      if (!flies && !shaken(t) && !inside(t.ink, t.clip))
        add(numberCutByItsCell(t) ? kNumberCut : kTextCut, t, t.clipper);
      if (std::string word = widestUnbreakableWord(*t.label); !word.empty())
        findings_.push_back({kWordBroken, "\"" + word + "\" is wider than the line of " + describe(t), ""});
      for (size_t j = i + 1; j < texts.size(); ++j) compareTexts(t, *texts[j], flies);
      for (const Shown& p : shown_) {
        if (!p.label && p.order > t.last) comparePicture(t, p);
        if (!flies && !p.label && p.last < t.order) compareButton(t, p);
        if (!p.label && p.last < t.order) nameTwice(t, p);
      }
    }
    seeThroughButtons();
    lettersApart(texts);
    highlightsOffTargets();
    return std::move(findings_);
  }

  // Each text's contrast against what lies under it, and each word drawn into a picture's against
  // the picture round it. A figure flying off over the screen, or a picture passing over it in a
  // burst (a level-up's glowing copies of a bust), is read in passing, not judged.
  std::vector<TextContrast> contrasts() const {
    std::vector<TextContrast> out;
    for (const Shown& s : shown_) {
      if (s.hidden || empty(s.seen)) continue;
      const float opacity = s.quad.color.a / 255.0f;
      if (s.label && !flying(s))
        out.push_back({describe(s), textContrast(s, opacity), textContrast(s, 1), opacity, letterColour(s)});
      if (const Pixels* pixels = pixelsOf(s.quad);
          !s.label && pixels && !pixels->text && !passing(s) && !addsNoLight(s.quad))
        for (const DrawnWords& words : pixels->words)
          if (std::optional<float> ratio = drawnContrast(s, words, opacity); ratio && !wordsHidden(s, words))
            out.push_back({"\"" + words.text + "\" drawn in " + describe(s), *ratio, *drawnContrast(s, words, 1),
                           opacity, words.ink});
    }
    return out;
  }

 private:
  void read(const engine::DrawList& list) {
    struct Clip {
      Rect area;
      const engine::Node* clipper;
    };
    std::vector<Clip> clips{{screen_, nullptr}};
    const auto& commands = list.commands();
    for (size_t i = 0; i < commands.size(); ++i) {
      const engine::DrawList::Command& c = commands[i];
      if (c.kind == engine::DrawList::Kind::ClipBegin) {
        // An empty stencil hides all; an inverted one is taken as hiding nothing.
        Rect area = clips.back().area;
        if (!c.inverted) area = list.stencil(c).empty() ? Rect{} : intersection(area, bounds(c.quad.corners));
        clips.push_back({area, c.drawer});
        continue;
      }
      if (c.kind == engine::DrawList::Kind::ClipEnd) {
        if (clips.size() > 1) clips.pop_back();
        continue;
      }
      if (c.quad.color.a == 0 || !c.drawer) continue;
      const Rect box = bounds(c.quad.corners);
      auto* label = dynamic_cast<const engine::Label*>(c.drawer);
      if (label && blank(label->getString())) continue;
      // A bitmap-font text draws a quad a letter: one text.
      if (label && !shown_.empty() && shown_.back().drawer == c.drawer && shown_.back().last + 1 == i) {
        shown_.back().box = unite(shown_.back().box, box);
        shown_.back().last = i;
        continue;
      }
      Shown s{c.drawer,          c.holder ? c.holder : c.drawer, i,      i,    box,
              clips.back().area, clips.back().clipper,           c.quad, label};
      shown_.push_back(s);
    }
    for (Shown& s : shown_) {
      if (s.label) s.ink = inkOf(s);
      s.seen = intersection(s.label ? s.ink : s.box, s.clip);
    }
  }

  // The panel a node lies on: the nearest named panel above it, else the layer of the screen it is
  // in (each child of the screen's outermost layer, or of its unnamed root, lies over the ones drawn
  // before it).
  const engine::Node* panelOf(const engine::Node* node) {
    const engine::Node* start = node;
    const engine::Node* found = nullptr;
    const engine::Node* layer = nullptr;
    const engine::Node* belowThat = nullptr;
    for (const engine::Node* below = nullptr; node; below = node, node = node->getParent()) {
      if (auto known = panelCache_.find(node); known != panelCache_.end() && known->second) {
        found = known->second;
        break;
      }
      const bool named = std::any_of(panels_.namePrefixes.begin(), panels_.namePrefixes.end(),
                                     [&](const std::string& p) { return node->getName().starts_with(p); });
      if (named || (panels_.isPanel && panels_.isPanel(*node))) {
        found = node;
        break;
      }
      if (below && dynamic_cast<const engine::Layer*>(node)) {
        layer = below;
        // A screen may hold all it draws under one unnamed root of its own.
        if (layer->getName().empty() && belowThat) layer = belowThat;
      }
      belowThat = below;
    }
    if (!found) found = layer;
    panelCache_[start] = found;
    return found;
  }

  static bool within(const engine::Node* node, const engine::Node* ancestor) {
    for (; node; node = node->getParent())
      if (node == ancestor) return true;
    return false;
  }

  // Whether `upper`, drawn after `lower`, lies on a panel laid over it.
  bool onPanelOver(const Shown& upper, const Shown& lower) const {
    return upper.panel && upper.panel != lower.panel && !within(lower.holder, upper.panel);
  }

  // Texts and pictures that the pictures drawn after them hide wholly are not seen: under one
  // picture opaque where they are, or under the opaque parts of several.
  void hide() {
    for (const Shown& s : shown_)
      if (!s.label) {
        pictures_.push_back(&s);
        if (std::optional<Rect> part = opaquePart(s.quad, intersection(s.box, s.clip)))
          if (!empty(*part)) covers_.add(s.order, pixelBox(intersection(*part, s.clip)));
      }
    for (Shown& s : shown_)
      if (!empty(s.seen)) s.hidden = hiddenAfter(s.last, inner(s.seen, s.label ? kSlack : 2 * kSlack));
  }

  // Whether the pictures drawn after command `last` hide all of `box`.
  bool hiddenAfter(size_t last, const Rect& box) const {
    return covers_.hides(last, pixelBox(box)) || std::any_of(pictures_.begin(), pictures_.end(), [&](const Shown* p) {
             return p->order > last && hidesWholly(*p, box);
           });
  }

  // Words drawn into a picture that a picture drawn later hides, as a frame's solid head hides the
  // name on a bust whose screen writes the name itself.
  bool wordsHidden(const Shown& p, const DrawnWords& words) const {
    if (p.quad.sourceRotated) return false;
    const Rect box = intersection(boxOfTexels(p.quad, words.box), p.seen);
    return empty(box) || hiddenAfter(p.last, box);
  }

  static bool hidesWholly(const Shown& p, const Rect& box) {
    if (p.quad.color.a != kOpaque || p.quad.blend == engine::BlendFunc::ADDITIVE || !inside(box, p.seen)) return false;
    if (!p.quad.texture) return true;
    const Pixels* pixels = pixelsOf(p.quad);
    return pixels && !pixels->text && !p.quad.sourceRotated && pixels->alpha.opaque(texelsUnder(p.quad, box));
  }

  // A veil over the whole screen that lets it show through, darker: it covers nothing.
  bool dimmer(const Shown& p) const {
    return !p.label && inside(inner(screen_, 8), p.box) && !hidesWholly(p, inner(screen_, 8));
  }

  // A popup over a dimmed screen leaves what lies beside it showing, dimmer: a text or button that
  // only reaches under the popup's edge is meant to show on.
  bool besidePopupOnDimmedScreen(const Shown& lower, const Shown& popup) const {
    if (inside(lower.seen, popup.seen)) return false;
    return std::any_of(shown_.begin(), shown_.end(),
                       [&](const Shown& d) { return d.order > lower.last && d.order <= popup.order && dimmer(d); });
  }

  // An additive picture tinted black, as a glowing copy left when its glow has died: it shows nothing.
  static bool addsNoLight(const engine::DrawQuad& quad) {
    return quad.blend.dst == 1 && quad.color.r == 0 && quad.color.g == 0 && quad.color.b == 0;
  }

  // An effect passing over the screen while it plays: a slash, a burst, a flying icon, moved by
  // actions of its own or of its holder (not of the screen's root, which runs the screen's timers).
  static bool passing(const Shown& p) {
    // Sparks fly by themselves, with no action to show it.
    if (dynamic_cast<const engine::ParticleSystem*>(p.drawer)) return true;
    const engine::Node* parent = p.holder->getParent();
    for (const engine::Node* n : {p.drawer, p.holder, parent}) {
      if (!n || !n->getParent() || dynamic_cast<const engine::Layer*>(n->getParent())) continue;
      if (n->getNumberOfRunningActions() > 0) return true;
    }
    return false;
  }

  void add(const char* rule, const Shown& a, const engine::Node* clipper) {
    if (!clipper) return findings_.push_back({rule, describe(a), "cut by the screen's edge"});
    const char* where = cutWhereItScrolls(a, *clipper) ? "cut where it scrolls by " : "cut by ";
    findings_.push_back({rule, describe(a), where + pathOf(clipper)});
  }

  // A list cuts the rows it is scrolled past; a text that runs out across the way it scrolls (a
  // column past a vertical list's side) is cut by its layout, not by the scroll.
  static bool cutWhereItScrolls(const Shown& a, const engine::Node& clipper) {
    const auto* list = dynamic_cast<const engine::ScrollView*>(&clipper);
    if (!list) return false;
    const bool outSideways = a.ink.getMinX() < a.clip.getMinX() - kSlack || a.ink.getMaxX() > a.clip.getMaxX() + kSlack;
    const bool outEndways = a.ink.getMinY() < a.clip.getMinY() - kSlack || a.ink.getMaxY() > a.clip.getMaxY() + kSlack;
    using Direction = engine::ScrollView::Direction;
    switch (list->getDirection()) {
      case Direction::Vertical:
        return !outSideways;
      case Direction::Horizontal:
        return !outEndways;
      case Direction::Both:
        return true;
      case Direction::None:
        return false;
    }
    return false;
  }
  void add(const char* rule, const Shown& a, const Shown& b) { findings_.push_back({rule, describe(a), describe(b)}); }

  static bool layered(const Shown& a, const Shown& b) {
    const char* kLayer = "event_special_tips_bg_label_";
    return a.label->getName().starts_with(kLayer) && b.label->getName().starts_with(kLayer);
  }

  // Copies of one text a point or two apart: a shadow, the shrinking copies of a tip line.
  static bool copies(const Shown& a, const Shown& b) {
    return a.label->getString() == b.label->getString() && std::abs(a.ink.getMinX() - b.ink.getMinX()) <= kSlack + 2 &&
           std::abs(a.ink.getMinY() - b.ink.getMinY()) <= kSlack + 2;
  }

  void compareTexts(const Shown& a, const Shown& b, bool aFlies) {
    if (aFlies || flying(b) || layered(a, b) || copies(a, b)) return;
    if (overlap(a.seen, b.seen) > kSlack) {
      add(onPanelOver(b, a) ? kSeeThroughPanel : kTextOverText, a, b);
      return;
    }
    if (a.label->isBitmapFont() || b.label->isBitmapFont()) return;
    // On one line: they share most of their height.
    const float shared = std::min(a.seen.getMaxY(), b.seen.getMaxY()) - std::max(a.seen.getMinY(), b.seen.getMinY());
    if (shared < 0.6f * std::min(a.seen.size.height, b.seen.size.height)) return;
    const float gap = std::max(a.seen.getMinX(), b.seen.getMinX()) - std::min(a.seen.getMaxX(), b.seen.getMaxX());
    const float space = 0.25f * std::min(a.seen.size.height, b.seen.size.height);
    if (gap < space) add(kTextCrowded, a, b);
  }

  void comparePicture(const Shown& t, const Shown& p) {
    if (p.hidden || dimmer(p) || passing(p) || flying(t)) return;
    const Rect over = intersection(inner(t.seen), p.seen);
    if (overlap(t.seen, p.seen) <= kSlack || drawsNothingUnder(p.quad, over)) return;
    if (onPanelOver(p, t) && besidePopupOnDimmedScreen(t, p)) return;
    add(onPanelOver(p, t) ? kSeeThroughPanel : kPictureOverText, t, p);
  }

  static bool isButton(const engine::Node* node) {
    return dynamic_cast<const engine::Button*>(node) || dynamic_cast<const engine::MenuItem*>(node);
  }

  // A count cut by the list it stands in while the cell it counts, the picture it stands on or
  // just over, shows whole: the number overhangs its cell.
  bool numberCutByItsCell(const Shown& t) const {
    if (!t.clipper || t.label->isBitmapFont() || !isFigure(*t.label)) return false;
    const float x = t.ink.getMidX(), height = t.ink.size.height;
    return std::any_of(shown_.begin(), shown_.end(), [&](const Shown& s) {
      return !s.label && s.clipper == t.clipper && !empty(s.seen) && inside(s.box, s.clip) &&
             s.box.size.width * s.box.size.height >= 400 && s.box.getMinX() <= x && x <= s.box.getMaxX() &&
             t.ink.getMinY() <= s.box.getMaxY() + height && t.ink.getMaxY() >= s.box.getMinY();
    });
  }

  // Letters laid one a text, a line of them standing much further apart than their own widths: a
  // layout of fixed cells made for wider characters.
  void lettersApart(const std::vector<Shown*>& texts) {
    std::map<std::pair<const engine::Node*, long>, std::vector<const Shown*>> lines;
    for (const Shown* t : texts)
      if (!isFigure(*t->label) && characterCount(t->label->getString()) == 1)
        lines[{t->holder->getParent(), std::lround(t->box.getMinY())}].push_back(t);
    for (auto& [where, letters] : lines) {
      if (letters.size() < 4) continue;
      std::sort(letters.begin(), letters.end(),
                [](const Shown* a, const Shown* b) { return a->ink.getMinX() < b->ink.getMinX(); });
      // Neighbours of one line of writing, not letters of a grid's cells.
      size_t pairs = 0, apart = 0;
      for (size_t i = 0; i + 1 < letters.size(); ++i) {
        const float advance = letters[i + 1]->ink.getMinX() - letters[i]->ink.getMinX();
        if (advance > 2 * letters[i]->box.size.height) continue;
        ++pairs;
        if (advance > 1.6f * letters[i]->ink.size.width + kSlack) ++apart;
      }
      if (pairs >= 3 && 2 * apart > pairs)
        findings_.push_back({kLettersApart, describe(*letters.front()), "its line's letters stand far apart"});
    }
  }

  // A guide's frame or circle that lies off the screen, or round nothing of the screen below it: a
  // frame holds the middle of a text, a button or a picture that lies within it (give or take a
  // quarter) and is not lost in it; a circle marks a spot of something up to a few times its size.
  void highlightsOffTargets() {
    for (const Shown& h : shown_) {
      if (!isHighlight(h) || h.hidden || empty(h.seen)) continue;
      // A frame's clear margin may reach past the screen; its drawn lines may not.
      if (!inside(paintedPart(h.quad, h.box), screen_)) {
        add(kHighlightOff, h, nullptr);
        continue;
      }
      const bool circle = describe(h).find("quan.png") != std::string::npos;
      const float area = h.box.size.width * h.box.size.height;
      const float grow = circle ? 1.0f : 0.25f;
      const Rect reach{h.box.getMinX() - h.box.size.width * grow, h.box.getMinY() - h.box.size.height * grow,
                       h.box.size.width * (1 + 2 * grow), h.box.size.height * (1 + 2 * grow)};
      const bool framed = std::any_of(shown_.begin(), shown_.end(), [&](const Shown& s) {
        if (&s == &h || s.order > h.order || isHighlight(s) || s.hidden || empty(s.seen) || dimmer(s)) return false;
        const engine::Vec2 middle{s.seen.getMidX(), s.seen.getMidY()};
        const bool held =
            circle ? s.seen.containsPoint({h.box.getMidX(), h.box.getMidY()}) : h.box.containsPoint(middle);
        return held && s.seen.size.width * s.seen.size.height >= 0.05f * area && inside(s.seen, reach);
      });
      if (!framed) findings_.push_back({kHighlightOff, describe(h), "round nothing of the screen below"});
    }
  }

  // A button's words, its title or a text centred on it, that reach past its edges: a player reads
  // them half on the button, half on what lies beside it. A name under an item's cell that only
  // overhangs its lower edge is not one.
  void compareButton(const Shown& t, const Shown& b) {
    if (b.hidden || !isButton(b.holder) || empty(b.seen)) return;
    const engine::Node* parent = t.holder->getParent();
    if (parent != b.holder && parent != b.holder->getParent()) return;
    const bool centred = std::abs(t.seen.getMidX() - b.seen.getMidX()) <= b.seen.size.width / 4 &&
                         std::abs(t.seen.getMidY() - b.seen.getMidY()) <= b.seen.size.height / 4;
    if (centred && !inside(t.seen, b.seen)) add(kTextOffButton, t, b);
  }

  // A button of a screen below a panel that still shows through the panel's pictures.
  void seeThroughButtons() {
    std::unordered_map<const engine::Node*, Shown> buttons;
    for (const Shown& s : shown_) {
      if (s.label || s.hidden || !isButton(s.holder)) continue;
      auto [it, added] = buttons.try_emplace(s.holder, s);
      if (!added) {
        it->second.seen = unite(it->second.seen, s.seen);
        it->second.last = s.last;
      }
    }
    for (const auto& [node, button] : buttons) {
      for (const Shown& p : shown_) {
        if (p.label || p.order <= button.last || p.hidden || dimmer(p) || passing(p) || !onPanelOver(p, button))
          continue;
        const Rect over = intersection(inner(button.seen, 2 * kSlack), p.seen);
        if (overlap(button.seen, p.seen) <= kSlack || drawsNothingUnder(p.quad, over) ||
            besidePopupOnDimmedScreen(button, p))
          continue;
        add(kSeeThroughPanel, button, p);
        break;
      }
    }
  }

  // What the pictures drawn before command `before` show, blended, over the part of them under
  // `box`, on the cleared screen: texts lying under are left out, their letters being thin.
  Rgb backdrop(const Rect& box, size_t before) const {
    Rgb colour = clear_;
    const float area = box.size.width * box.size.height;
    if (area <= 0) return colour;
    for (const Shown& p : shown_) {
      if (p.order >= before) break;
      const Rect under = intersection(p.seen, box);
      if (p.label || empty(under)) continue;
      const Pixels* pixels = pixelsOf(p.quad);
      if (p.quad.texture && (!pixels || pixels->text || !pixels->colours.known())) continue;
      Layer layer = p.quad.texture ? pixels->colours.mean(texelsUnder(p.quad, under)) : Layer{{1, 1, 1}, 1};
      const float share = p.quad.color.a / 255.0f * under.size.width * under.size.height / area;
      const Rgb tint = rgbOf(p.quad.color);
      for (size_t i = 0; i < 3; ++i) layer.colour[i] *= tint[i] * share;
      layer.alpha *= share;
      colour = over(colour, layer, p.quad.blend.dst == 1);
    }
    return colour;
  }

  // A button greyed as a whole, its words with it, shows an entry out of play (a member already
  // picked): no ground lifts words greyed so far to a readable contrast, and they need none.
  static bool greyedWithItsButton(const Shown& t) {
    for (const engine::Node* n = t.holder; n; n = n->getParent())
      if (isButton(n)) {
        const engine::Color3B c = n->getColor();
        return n->isCascadeColorEnabled() && c.r == c.g && c.g == c.b && c.r < 255;
      }
    return false;
  }

  // A text's own colour tinted by its node's, with the alpha of its own colour.
  static engine::Color4B letterColour(const Shown& t) {
    const engine::Color4B own = t.label->getTextStyle().color;
    const auto tinted = [](uint8_t a, uint8_t b) { return static_cast<uint8_t>(a * b / 255); };
    return {tinted(own.r, t.quad.color.r), tinted(own.g, t.quad.color.g), tinted(own.b, t.quad.color.b), own.a};
  }

  // A text's letters, at the given opacity of its nodes, against the backdrop; an outline or a shadow
  // of its own sets them off too.
  // Words greyed with their button are judged as they show when their entry is in play.
  float textContrast(const Shown& t, float opacity) const {
    const Rgb below = backdrop(t.seen, t.order);
    const engine::TextStyle& style = t.label->getTextStyle();
    Rgb ink = greyedWithItsButton(t) ? Rgb{1, 1, 1} : rgbOf(t.quad.color);
    float alpha = opacity;
    if (!t.label->isBitmapFont()) {
      const Rgb own = rgbOf(style.color);
      for (size_t i = 0; i < 3; ++i) ink[i] *= own[i];
      alpha *= style.color.a / 255.0f;
    } else if (const Pixels* pixels = pixelsOf(t.quad); pixels && pixels->colours.known()) {
      // A bitmap font's letters have the colours of their glyphs' pictures.
      const Layer glyph = pixels->colours.mean(t.quad.source);
      for (size_t i = 0; i < 3; ++i) ink[i] *= glyph.alpha > 0 ? glyph.colour[i] / glyph.alpha : 1;
    }
    auto laid = [&](const Rgb& colour, float a) {
      return over(below, {{colour[0] * a, colour[1] * a, colour[2] * a}, a}, false);
    };
    const Rgb letters = laid(ink, alpha);
    float ratio = contrastRatio(letters, below);
    const bool outlined = style.outlineWidth > 0 && style.outlineColor.a > 0;
    for (const auto& [has, edge] :
         {std::pair{outlined, style.outlineColor}, std::pair{style.shadow, style.shadowColor}})
      if (has) ratio = std::max(ratio, contrastRatio(letters, laid(rgbOf(edge), opacity * edge.a / 255.0f)));
    return ratio;
  }

  // Words drawn into a picture against the picture under them, both at the given opacity.
  std::optional<float> drawnContrast(const Shown& p, const DrawnWords& words, float opacity) const {
    if (p.quad.sourceRotated || !inside(words.box, p.quad.source)) return std::nullopt;
    const Rect box = intersection(boxOfTexels(p.quad, words.box), p.seen);
    if (empty(box)) return std::nullopt;
    const Rgb below = backdrop(box, p.order);
    const Rgb tint = rgbOf(p.quad.color);
    auto laid = [&](const engine::Color4B& colour, float a) {
      const Rgb c = rgbOf(colour);
      return over(below, {{c[0] * tint[0] * a, c[1] * tint[1] * a, c[2] * tint[2] * a}, a}, false);
    };
    return contrastRatio(laid(words.ink, opacity), laid(words.under, opacity * words.under.a / 255.0f));
  }

  // A name a picture carries drawn in, written again by a text on it or beside it.
  void nameTwice(const Shown& t, const Shown& p) {
    const Pixels* pixels = pixelsOf(p.quad);
    if (p.hidden || empty(p.seen) || !pixels || pixels->text) return;
    const float reach = p.seen.size.height / 4;
    const Rect near{p.seen.getMinX(), p.seen.getMinY() - reach, p.seen.size.width, p.seen.size.height + 2 * reach};
    if (overlap(t.seen, near) <= 0) return;
    for (const DrawnWords& words : pixels->words)
      if (words.text == t.label->getString() && !wordsHidden(p, words))
        findings_.push_back({kNameTwice, describe(t), describe(p) + ", which has it drawn in"});
  }

  // Which nodes show a picture or a text of their own or of a node under them.
  void markShowing() {
    for (const Shown& s : shown_) {
      if (!s.label && !s.quad.texture) continue;
      for (const engine::Node* n = s.holder; n && showing_.insert(n).second;) n = n->getParent();
    }
  }

  static bool pressable(const engine::Node& node) {
    if (auto* button = dynamic_cast<const engine::Button*>(&node))
      return button->isEnabled() && button->isTouchEnabled();
    if (auto* item = dynamic_cast<const engine::MenuItem*>(&node)) return item->isEnabled();
    return false;
  }

  // A button a player can press on the screen that shows nothing to say what it does.
  void emptyButtons(const engine::Node& node) {
    if (!node.isVisible() || node.getOpacity() == 0) return;
    if (pressable(node) && !showing_.contains(&node)) {
      Shown s{&node, &node, 0, 0, boxOf(node), screen_, nullptr, {}, nullptr};
      if (!empty(intersection(s.box, screen_)) && s.box.size.width * s.box.size.height > 0)
        findings_.push_back({kEmptyButton, describe(s), ""});
    }
    for (const engine::Node* child : node.getChildren()) emptyButtons(*child);
  }

  static Rect boxOf(const engine::Node& node) {
    const engine::Size size = node.getContentSize();
    engine::Vec2 corners[4] = {node.convertToWorldSpace({0, 0}), node.convertToWorldSpace({size.width, 0}),
                               node.convertToWorldSpace({0, size.height}),
                               node.convertToWorldSpace({size.width, size.height})};
    return bounds(corners);
  }

  const Panels& panels_;
  Rect screen_;
  Rgb clear_;
  std::vector<Shown> shown_;
  // The pictures, and the parts of them that hide what lies under them.
  std::vector<const Shown*> pictures_;
  engine::CoverIndex covers_;
  std::unordered_map<const engine::Node*, const engine::Node*> panelCache_;
  std::unordered_set<const engine::Node*> showing_;
  std::vector<Finding> findings_;
};

bool pressableButton(const engine::Node& node) {
  if (auto* button = dynamic_cast<const engine::Button*>(&node)) return button->isEnabled();
  if (auto* item = dynamic_cast<const engine::MenuItem*>(&node)) return item->isEnabled();
  return false;
}

Rect worldBox(const engine::Node& node) {
  const engine::Size size = node.getContentSize();
  engine::Vec2 corners[4] = {node.convertToWorldSpace({0, 0}), node.convertToWorldSpace({size.width, 0}),
                             node.convertToWorldSpace({0, size.height}),
                             node.convertToWorldSpace({size.width, size.height})};
  return bounds(corners);
}

// Buttons the player could see, and the buttons out of sight only because a node above them is
// hidden, by that node.
void visitButtons(const engine::Node& node, const engine::Node* hiddenBy, std::vector<const engine::Node*>& shown,
                  std::map<const engine::Node*, std::vector<const engine::Node*>>& hidden) {
  if (!node.isVisible() && !hiddenBy) {
    if (pressableButton(node)) return;  // hidden itself: a step hid it
    hiddenBy = &node;
  }
  if (pressableButton(node) && node.isVisible()) {
    if (hiddenBy)
      hidden[hiddenBy].push_back(&node);
    else if (node.getOpacity() > 0)
      shown.push_back(&node);
  }
  for (const engine::Node* child : node.getChildren()) visitButtons(*child, hiddenBy, shown, hidden);
}

}  // namespace

std::vector<Finding> MenuWatch::look(const engine::Node& scene) {
  std::vector<const engine::Node*> shown;
  std::map<const engine::Node*, std::vector<const engine::Node*>> hidden;
  visitButtons(scene, nullptr, shown, hidden);
  for (const engine::Node* button : shown) shown_[pathOf(button)] = worldBox(*button);
  std::vector<Finding> findings;
  for (const auto& [holder, buttons] : hidden) {
    // The buttons seen before, with where they stood.
    std::vector<std::pair<std::string, Rect>> seen;
    for (const engine::Node* button : buttons)
      if (auto it = shown_.find(pathOf(button)); it != shown_.end()) seen.emplace_back(it->first, it->second);
    // A row: three or more buttons of one height side by side.
    std::map<long, std::vector<size_t>> rows;
    for (size_t i = 0; i < seen.size(); ++i)
      rows[std::lround(seen[i].second.getMidY() / 8) * 1000 + std::lround(seen[i].second.size.height / 4)].push_back(i);
    for (const auto& [key, row] : rows) {
      if (row.size() < 3 || row.size() == seen.size()) continue;
      std::string names;
      for (size_t i : row) names += (names.empty() ? "" : ", ") + seen[i].first.substr(seen[i].first.rfind('/') + 1);
      findings.push_back({kMenuGone, "the row of " + names + " in " + pathOf(holder),
                          "hidden with " + pathOf(holder) + ", which carries more"});
    }
  }
  return findings;
}

std::vector<Finding> lookAt(const engine::DrawList& list, const engine::Node& scene, const Panels& panels,
                            engine::Size screen, engine::Color4B clear, std::vector<TextContrast>* contrasts) {
  Look look(list, scene, panels, screen, clear);
  if (contrasts) *contrasts = look.contrasts();
  return look.findings();
}

}  // namespace screen_sight
