#pragma once

#include <cstdint>
#include <cstdlib>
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
  // The list keeps its commands in storage it grows itself and writes each one whole, once.
  static_assert(std::is_trivially_copyable_v<Command> && std::is_trivially_destructible_v<Command>);

  DrawList() = default;
  DrawList(DrawList&& other) noexcept { *this = std::move(other); }
  DrawList& operator=(DrawList&& other) noexcept {
    std::swap(commands_, other.commands_);
    std::swap(size_, other.size_);
    std::swap(capacity_, other.capacity_);
    std::swap(quads_, other.quads_);
    stencilPieces_ = std::move(other.stencilPieces_);
    drawer_ = other.drawer_;
    holding_ = other.holding_;
    holder_ = other.holder_;
    other.clear();
    return *this;
  }
  ~DrawList() { std::free(commands_); }

  void addQuad(const DrawQuad& quad) {
    append(Kind::Quad).quad = quad;
    ++quads_;
  }
  // A new quad command whose quad the caller writes whole, every field, where it lies: nothing is
  // written there first, so a frame of many sprites sets no field twice.
  DrawQuad& appendQuadToWrite() {
    Command& command = *reserveOne();
    command.kind = Kind::Quad;
    command.inverted = false;
    command.alphaThreshold = 1;
    command.stencilFirst = command.stencilCount = 0;
    command.drawer = drawer_;
    command.holder = holder_;
    ++size_;
    ++quads_;
    return command.quad;
  }
  // Quads between a clip's begin and end are drawn only inside (or, inverted, outside) the
  // begin quad's area.
  void beginClip(const DrawQuad& area, bool inverted) { beginClip(std::span(&area, 1), inverted, 1); }
  // The same with a stencil of several pieces (triangles are quads whose last two corners meet).
  // An empty stencil hides everything, or, inverted, nothing.
  void beginClip(const std::vector<DrawQuad>& stencil, bool inverted, float alphaThreshold) {
    beginClip(std::span(stencil), inverted, alphaThreshold);
  }
  void beginClip(std::span<const DrawQuad> stencil, bool inverted, float alphaThreshold);
  void endClip() { append(Kind::ClipEnd); }
  void clear() {
    size_ = 0;
    quads_ = 0;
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
  std::span<const Command> commands() const { return {commands_, size_}; }
  // The quad commands among them, counted as they come: a back end that only counts reads no command.
  size_t quadCount() const { return quads_; }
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
    Command& command = *::new (static_cast<void*>(reserveOne())) Command;
    ++size_;
    command.kind = kind;
    command.drawer = drawer_;
    command.holder = holder_;
    return command;
  }
  // Room for one more command past the last; nothing is written there.
  Command* reserveOne() {
    if (size_ == capacity_) grow();
    return commands_ + size_;
  }
  void grow();

  // Commands live in malloc'd storage: a command, trivially copyable, needs no constructor to
  // exist there, so one written whole is written once.
  Command* commands_ = nullptr;
  size_t size_ = 0;
  size_t capacity_ = 0;
  size_t quads_ = 0;
  // Kept apart from the commands, so that clearing a frame's many quads frees nothing per quad.
  std::vector<DrawQuad> stencilPieces_;
  // Apart, not side by side: each command reads both just after a visit wrote them one by one,
  // and one wide read of two separate writes waits for them to reach the cache.
  const Node* drawer_ = nullptr;
  int holding_ = 0;
  const Node* holder_ = nullptr;
};

}  // namespace engine
