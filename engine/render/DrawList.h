#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class Node;

// Pixels a back end has loaded or rendered (a picture, a line of text). The engine knows only
// its size; the handle belongs to the back end that made it.
struct TextureData {
  Size pixelSize;
  std::shared_ptr<void> handle;
  bool nearestSampling = false;  // scaled, each pixel stays a sharp block
};

// One textured (or plain coloured) quad in design space: corners bottom-left, bottom-right,
// top-left, top-right, already transformed.
struct DrawQuad {
  const TextureData* texture = nullptr;  // null: a plain coloured quad
  Rect source;                           // in texture pixels, top-left origin, as it lies in the texture
  // The source holds the picture turned 90 degrees clockwise (so its width is the picture's
  // height): the corners bottom-left, bottom-right, top-left, top-right take the source's
  // top-left, bottom-left, top-right, bottom-right.
  bool sourceRotated = false;
  Vec2 corners[4];
  Color4B color;
  BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED;
};

// What one frame draws, in order. Nodes append to it while the director visits the scene.
class DrawList {
 public:
  enum class Kind : uint8_t { Quad, ClipBegin, ClipEnd };
  struct Command {
    // Written out, not defaulted: a defaulted one would have emplace_back() zero the whole
    // command before the caller fills it in, once per sprite per frame.
    Command() {}  // NOLINT(modernize-use-equals-default)

    Kind kind = Kind::Quad;
    bool inverted = false;
    // For a clip: a textured piece of the stencil counts only where its picture's alpha is above
    // this (at 1 or above, a piece counts whole, whatever its pixels).
    float alphaThreshold = 1;
    // For a clip: the stencil's rectangle (corners); for a stencil of several pieces, the rectangle
    // that bounds them, so that a back end that clips to rectangles comes close.
    DrawQuad quad;
    // For a clip: where its pieces lie in the list's store of stencil pieces (see stencil()).
    uint32_t stencilFirst = 0;
    uint32_t stencilCount = 0;
    // The node that drew it, and the node of the scene tree it belongs to: a widget draws its
    // pictures and texts with nodes of its own, outside the tree. For tools that ask what a frame
    // shows; the back ends ignore them.
    const Node* drawer = nullptr;
    const Node* holder = nullptr;
  };
  static_assert(std::is_trivially_destructible_v<Command>);

  void addQuad(const DrawQuad& quad) { appendQuad() = quad; }
  // A new quad command for the caller to fill in where it lies: a frame of many sprites makes no
  // copy of each quad on the way into the list.
  DrawQuad& appendQuad() { return append(Kind::Quad).quad; }
  // Quads between a clip's begin and end are drawn only inside (or, inverted, outside) the
  // begin quad's area.
  void beginClip(const DrawQuad& area, bool inverted) { beginClip(std::span(&area, 1), inverted, 1); }
  // The same with a stencil of several pieces (triangles are quads whose last two corners meet).
  // An empty stencil hides everything, or, inverted, nothing.
  void beginClip(const std::vector<DrawQuad>& stencil, bool inverted, float alphaThreshold) {
    beginClip(std::span(stencil), inverted, alphaThreshold);
  }
  void beginClip(std::span<const DrawQuad> stencil, bool inverted, float alphaThreshold);
  void endClip() { commands_.emplace_back().kind = Kind::ClipEnd; }
  void clear() {
    commands_.clear();
    stencilPieces_.clear();
    drawer_ = holder_ = nullptr;
    holding_ = 0;
  }
  // The node whose commands come next; while a widget holds, its own drawing nodes count as its.
  void setDrawer(const Node* node) {
    drawer_ = node;
    if (holding_ == 0) holder_ = node;
  }
  void holdDrawer() { ++holding_; }
  void releaseDrawer() { --holding_; }
  const std::vector<Command>& commands() const { return commands_; }
  // A clip's stencil: every piece (the command's quad is the first; none for an empty stencil).
  // The area is their union.
  std::span<const DrawQuad> stencil(const Command& clip) const {
    return std::span(stencilPieces_).subspan(clip.stencilFirst, clip.stencilCount);
  }

  // Corners of the rectangle (x, y, w, h) in a node's space, in design space: all four at once,
  // one to a lane, each lane summing as AffineTransform::apply does, so they are the same to the bit.
  static void transformRect(const AffineTransform& t, const Rect& r, Vec2 (&corners)[4]) {
    transformRect(t, r, false, false, corners);
  }
  // The same, mirrored: a mirrored side's corners come in the other order (left and right swapped
  // for x, bottom and top for y), each still the same to the bit.
  static void transformRect(const AffineTransform& t, const Rect& r, bool mirrorX, bool mirrorY, Vec2 (&corners)[4]) {
    using Lanes = float __attribute__((vector_size(16)));
    float x0 = r.getMinX(), x1 = r.getMaxX(), y0 = r.getMinY(), y1 = r.getMaxY();
    if (mirrorX) std::swap(x0, x1);
    if (mirrorY) std::swap(y0, y1);
    const Lanes xs{x0, x1, x0, x1}, ys{y0, y0, y1, y1};
    const Lanes px = xs * t.a + ys * t.c + t.tx;
    const Lanes py = xs * t.b + ys * t.d + t.ty;
    const Lanes low = __builtin_shufflevector(px, py, 0, 4, 1, 5);
    const Lanes high = __builtin_shufflevector(px, py, 2, 6, 3, 7);
    std::memcpy(static_cast<void*>(&corners[0]), &low, sizeof low);
    std::memcpy(static_cast<void*>(&corners[2]), &high, sizeof high);
  }

 private:
  Command& append(Kind kind) {
    Command& command = commands_.emplace_back();
    command.kind = kind;
    command.drawer = drawer_;
    command.holder = holder_;
    return command;
  }

  std::vector<Command> commands_;
  // Kept apart from the commands, so that clearing a frame's many quads frees nothing per quad.
  std::vector<DrawQuad> stencilPieces_;
  // Apart, not side by side: each command reads both just after a visit wrote them one by one,
  // and one wide read of two separate writes waits for them to reach the cache.
  const Node* drawer_ = nullptr;
  int holding_ = 0;
  const Node* holder_ = nullptr;
};

}  // namespace engine
