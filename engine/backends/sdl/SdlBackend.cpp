#include "engine/backends/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "engine/backends/sdl/OpaqueCore.h"
#include "engine/backends/sdl/QuarterTurn.h"
#include "engine/backends/sdl/SdlImage.h"
#include "engine/backends/sdl/SdlScaledBlend.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"

namespace engine {
namespace {

SDL_Color sdlColor(Color4B c) {
  return {c.r, c.g, c.b, c.a};
}

bool isBackKey(SDL_Keycode key) {
  return key == SDLK_ESCAPE || key == SDLK_BACKSPACE || key == SDLK_AC_BACK;
}

// Texture coordinates of the quad's corners (bottom-left, bottom-right, top-left, top-right). The
// source is the area the pixels fill in the texture; a rotated one holds the picture turned a
// quarter clockwise, so the picture's top-left corner is the area's top-right.
// The texels a quad draws from: its source, or without one the whole texture.
Rect sourceOf(const DrawQuad& quad, float texW, float texH) {
  const Rect& s = quad.source;
  return s.size.width <= 0 || s.size.height <= 0 ? Rect{0, 0, texW, texH} : s;
}

void textureCorners(const DrawQuad& quad, float texW, float texH, SDL_FPoint (&uv)[4]) {
  Rect s = sourceOf(quad, texW, texH);
  float left = s.getMinX() / texW, top = s.getMinY() / texH;
  float right = s.getMaxX() / texW, bottom = s.getMaxY() / texH;
  if (quad.sourceRotated) {
    uv[0] = {left, top};
    uv[1] = {left, bottom};
    uv[2] = {right, top};
    uv[3] = {right, bottom};
  } else {
    uv[0] = {left, bottom};
    uv[1] = {right, bottom};
    uv[2] = {left, top};
    uv[3] = {right, top};
  }
}

// SDL's software renderer finds each pixel's texel with 32-bit sums of the triangle's area (in
// half pixels) times texel positions; a triangle over much of the frame with a texture of a
// thousand texels or more overflows them and reads outside the texture. Such a quad is drawn as
// a grid of smaller quads whose sums stay in range.
int piecesPerSide(const SDL_Vertex (&v)[4], float texW, float texH) {
  double area = std::fabs((v[1].position.x - v[0].position.x) * (v[2].position.y - v[0].position.y) -
                          (v[1].position.y - v[0].position.y) * (v[2].position.x - v[0].position.x));
  // Three terms of area x 4 x texel position each, kept below half the 32-bit range.
  double sum = 12 * area * std::max(texW, texH);
  return std::max(1, static_cast<int>(std::ceil(std::sqrt(sum / (1u << 30)))));
}

SDL_Vertex between(const SDL_Vertex (&v)[4], float s, float t) {
  // Exact at the corners, so that a quad of one piece draws as before and pieces share edges.
  auto mix = [&](float a, float b, float c, float d) {
    return (a * (1 - s) + b * s) * (1 - t) + (c * (1 - s) + d * s) * t;
  };
  return {{mix(v[0].position.x, v[1].position.x, v[2].position.x, v[3].position.x),
           mix(v[0].position.y, v[1].position.y, v[2].position.y, v[3].position.y)},
          v[0].color,
          {mix(v[0].tex_coord.x, v[1].tex_coord.x, v[2].tex_coord.x, v[3].tex_coord.x),
           mix(v[0].tex_coord.y, v[1].tex_coord.y, v[2].tex_coord.y, v[3].tex_coord.y)}};
}

// The quad's corners in window pixels, with its colour and, textured, its texture coordinates.
void windowVertices(const DrawQuad& quad, SDL_Color color, const View& view, const SDL_FPoint (&uv)[4],
                    SDL_Vertex (&out)[4]) {
  for (int i = 0; i < 4; ++i) {
    Vec2 p = view.designToWindow(quad.corners[i]);
    out[i] = {{p.x, p.y}, color, uv[i]};
  }
}

// A quad turned by quarters laid upright on its rectangle (design space, y up), the corners a
// turn's sine and cosine left a hair off its edges put on them.
void squareCorners(Vec2 (&c)[4]) {
  const float left = std::min({c[0].x, c[1].x, c[2].x, c[3].x}), right = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
  const float bottom = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), top = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
  c[0] = {left, bottom};
  c[1] = {right, bottom};
  c[2] = {left, top};
  c[3] = {right, top};
}

bool samePoint(const SDL_Vertex& a, const SDL_Vertex& b) {
  return a.position.x == b.position.x && a.position.y == b.position.y;
}

// Draws one triangle of a piece of a quad.
using TriangleDraw = std::function<void(const SDL_Vertex (&piece)[4], const int (&triangle)[3])>;

// Draws the quad's two triangles with the renderer's (or, textured, the texture's) blend mode, or
// hands each to `draw`.
void renderQuad(SDL_Renderer* r, SDL_Texture* texture, const SDL_Vertex (&corners)[4], float texW, float texH,
                const TriangleDraw* draw) {
  const int n = texture ? piecesPerSide(corners, texW, texH) : 1;
  // One triangle per call: SDL's software renderer turns a pair that forms a rectangle into a
  // rectangle copy, which cannot carry a sheet frame stored turned.
  static constexpr int kTriangles[2][3] = {{0, 1, 2}, {2, 1, 3}};
  for (int row = 0; row < n; ++row)
    for (int column = 0; column < n; ++column) {
      float s0 = static_cast<float>(column) / n, s1 = static_cast<float>(column + 1) / n;
      float t0 = static_cast<float>(row) / n, t1 = static_cast<float>(row + 1) / n;
      SDL_Vertex piece[4] = {between(corners, s0, t0), between(corners, s1, t0), between(corners, s0, t1),
                             between(corners, s1, t1)};
      for (const int(&t)[3] : kTriangles) {
        if (draw)
          (*draw)(piece, t);
        else
          SDL_RenderGeometry(r, texture, piece, 4, t, 3);
      }
    }
}

// Which texels the pixels under a triangle read: its texture coordinates carried on across the plane.
class TexelMap {
 public:
  TexelMap(const SDL_Vertex& a, const SDL_Vertex& b, const SDL_Vertex& c, float texW, float texH)
      : origin_{a.position.x, a.position.y},
        e1_{b.position.x - a.position.x, b.position.y - a.position.y},
        e2_{c.position.x - a.position.x, c.position.y - a.position.y},
        t0_{a.tex_coord.x * texW, a.tex_coord.y * texH},
        t1_{(b.tex_coord.x - a.tex_coord.x) * texW, (b.tex_coord.y - a.tex_coord.y) * texH},
        t2_{(c.tex_coord.x - a.tex_coord.x) * texW, (c.tex_coord.y - a.tex_coord.y) * texH},
        det_(e1_.x * e2_.y - e1_.y * e2_.x) {}

  // The texels round the points of the box; none for a triangle without area.
  Rect texelsUnder(const PixelBox& box) const {
    if (det_ == 0) return {};
    float minU = INFINITY, minV = INFINITY, maxU = -INFINITY, maxV = -INFINITY;
    for (Vec2 p :
         {Vec2{box.left, box.top}, Vec2{box.right, box.top}, Vec2{box.left, box.bottom}, Vec2{box.right, box.bottom}}) {
      const Vec2 d{p.x - origin_.x, p.y - origin_.y};
      const float s = (d.x * e2_.y - d.y * e2_.x) / det_, t = (e1_.x * d.y - e1_.y * d.x) / det_;
      const float u = t0_.x + s * t1_.x + t * t2_.x, v = t0_.y + s * t1_.y + t * t2_.y;
      minU = std::min(minU, u);
      maxU = std::max(maxU, u);
      minV = std::min(minV, v);
      maxV = std::max(maxV, v);
    }
    return {minU, minV, maxU - minU, maxV - minV};
  }

 private:
  Vec2 origin_, e1_, e2_, t0_, t1_, t2_;
  float det_;
};

// Whether the box lies more than a pixel beyond one of the triangle's edges, where no corner moved
// by part of a pixel brings the triangle.
bool wellOutside(const SDL_Vertex (&v)[3], const PixelBox& box) {
  auto cross = [](SDL_FPoint o, SDL_FPoint a, float x, float y) {
    return (a.x - o.x) * (y - o.y) - (a.y - o.y) * (x - o.x);
  };
  const float turn = cross(v[0].position, v[1].position, v[2].position.x, v[2].position.y) > 0 ? 1.0f : -1.0f;
  for (int i = 0; i < 3; ++i) {
    const SDL_FPoint p = v[i].position, q = v[(i + 1) % 3].position;
    const float reach = -std::hypot(q.x - p.x, q.y - p.y);
    bool allBeyond = true;
    for (float x : {box.left, box.right})
      for (float y : {box.top, box.bottom}) allBeyond = allBeyond && turn * cross(p, q, x, y) < reach;
    if (allBeyond) return true;
  }
  return false;
}

// Large triangles are judged in tiles of this many pixels a side.
constexpr float kTile = 32;

bool whole(float v) {
  return v == std::floor(v);
}

// A pixel belongs to a shape when its centre does.
int firstPixelFrom(float edge) {
  return static_cast<int>(std::ceil(edge - 0.5f));
}

}  // namespace

// The quad as a rectangle copy, when it is one: upright on the window, not mirrored, and (with a
// picture) drawing a source of whole texels that is not stored turned. Rectangle copies and fills
// skip the per-pixel work of SDL's triangles.
std::optional<SdlBackend::RectDraw> SdlBackend::rectDrawOf(const DrawQuad& quad, const SDL_Vertex (&c)[4], float texW,
                                                           float texH) {
  const SDL_FPoint bl = c[0].position, br = c[1].position, tl = c[2].position, tr = c[3].position;
  if (!(bl.y == br.y && tl.y == tr.y && bl.x == tl.x && br.x == tr.x && bl.x < br.x && tl.y < bl.y)) return {};
  RectDraw d;
  const int left = firstPixelFrom(bl.x), top = firstPixelFrom(tl.y);
  d.pixels = {left, top, firstPixelFrom(br.x) - left, firstPixelFrom(bl.y) - top};
  if (d.pixels.w <= 0 || d.pixels.h <= 0) return d;
  if (quad.texture) {
    if (quad.sourceRotated) return {};
    const Rect s = sourceOf(quad, texW, texH);
    if (!whole(s.getMinX()) || !whole(s.getMinY()) || !whole(s.size.width) || !whole(s.size.height)) return {};
    d.texels = {static_cast<int>(s.getMinX()), static_cast<int>(s.getMinY()), static_cast<int>(s.size.width),
                static_cast<int>(s.size.height)};
    // Pixel for texel only where the edges fall on the same part of a pixel.
    d.scaled = br.x - bl.x != s.size.width || bl.y - tl.y != s.size.height;
  }
  return d;
}

namespace {}  // namespace

// The pixels round every piece of a stencil, in window pixels.
SdlBackend::ClipRect SdlBackend::windowBox(std::span<const DrawQuad> pieces, const View& view) {
  float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  for (const DrawQuad& piece : pieces)
    for (const Vec2& corner : piece.corners) {
      Vec2 p = view.designToWindow(corner);
      minX = std::min(minX, p.x);
      maxX = std::max(maxX, p.x);
      minY = std::min(minY, p.y);
      maxY = std::max(maxY, p.y);
    }
  int left = static_cast<int>(std::floor(minX)), top = static_cast<int>(std::floor(minY));
  return {left, top, static_cast<int>(std::ceil(maxX)) - left, static_cast<int>(std::ceil(maxY)) - top};
}

SdlBackend::ClipRect SdlBackend::intersect(const ClipRect& a, const ClipRect& b) {
  int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
  int right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
  return {left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

std::unique_ptr<SdlBackend> SdlBackend::create(const Options& options) {
  std::shared_ptr<SdlContext> ctx = SdlContext::create(options);
  if (!ctx) return nullptr;
  return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(ctx), options.shortcuts));
}

SdlBackend::SdlBackend(std::shared_ptr<SdlContext> ctx, bool shortcuts)
    : ctx_(std::move(ctx)), ahead_(ctx_), shortcuts_(shortcuts) {}

SdlBackend::~SdlBackend() {
  destroyLayers();
  if (canvas_) SDL_DestroyTexture(canvas_);
}

Size SdlBackend::frameSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(ctx_->renderer(), &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void SdlBackend::pollInput(const View& view, std::vector<InputEvent>& out) {
  // Mouse positions come in window units; the view works in drawable pixels.
  auto toDesign = [&](int x, int y) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(ctx_->window(), &ww, &wh);
    Size pixels = frameSize();
    return view.windowToDesign({x * pixels.width / std::max(ww, 1), y * pixels.height / std::max(wh, 1)});
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        out.push_back(InputEvent::keyEvent(InputEvent::Type::Quit, KeyCode::None));
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
          Director::getInstance()->getView().setFrameSize(frameSize());
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button != SDL_BUTTON_LEFT) break;
        mouseDown_ = true;
        out.push_back(InputEvent::touch(InputEvent::Type::TouchDown, toDesign(e.button.x, e.button.y)));
        break;
      case SDL_MOUSEMOTION:
        if (mouseDown_) out.push_back(InputEvent::touch(InputEvent::Type::TouchMove, toDesign(e.motion.x, e.motion.y)));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
        mouseDown_ = false;
        out.push_back(InputEvent::touch(InputEvent::Type::TouchUp, toDesign(e.button.x, e.button.y)));
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        if (e.key.repeat || !isBackKey(e.key.keysym.sym)) break;
        out.push_back(InputEvent::keyEvent(e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp,
                                           KeyCode::Back));
        break;
      case SDL_TEXTINPUT: {
        InputEvent text = InputEvent::keyEvent(InputEvent::Type::TextInput, KeyCode::None);
        text.text = e.text.text;
        out.push_back(std::move(text));
        break;
      }
      default:
        break;
    }
  }
}

bool SdlBackend::ensureCanvas() {
  Size size = frameSize();
  int w = std::max(1, static_cast<int>(size.width)), h = std::max(1, static_cast<int>(size.height));
  if (canvas_ && w == canvasW_ && h == canvasH_) return true;
  if (canvas_) SDL_DestroyTexture(canvas_);
  destroyLayers();
  fillStrips_.clear();
  canvas_ = SDL_CreateTexture(ctx_->renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!canvas_) {
    logOnce(LogLevel::Error, "sdl:canvas", "sdl: cannot make the frame canvas (%s)", SDL_GetError());
    return false;
  }
  SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
  canvasW_ = w;
  canvasH_ = h;
  hasFrame_ = false;
  return true;
}

bool SdlBackend::ensureLayer(size_t depth) {
  if (layers_.size() <= depth) layers_.resize(depth + 1);
  ClipLayer& layer = layers_[depth];
  for (SDL_Texture** texture : {&layer.content, &layer.inside, &layer.outside}) {
    if (*texture) continue;
    *texture =
        SDL_CreateTexture(ctx_->renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, canvasW_, canvasH_);
    if (!*texture) {
      logOnce(LogLevel::Error, "sdl:clip", "sdl: cannot make a clip layer (%s), clipping to boxes", SDL_GetError());
      return false;
    }
  }
  return true;
}

void SdlBackend::destroyLayers() {
  for (ClipLayer& layer : layers_)
    for (SDL_Texture* texture : {layer.content, layer.inside, layer.outside})
      if (texture) SDL_DestroyTexture(texture);
  layers_.clear();
}

SDL_Texture* SdlBackend::currentTarget() const {
  for (size_t i = clips_.size(); i-- > 0;)
    if (clips_[i].layered) return layers_[i].content;
  return canvas_;
}

const SdlBackend::ClipRect& SdlBackend::currentArea() const {
  return clips_.empty() ? viewport_ : clips_.back().area;
}

void SdlBackend::setTarget(SDL_Texture* target, const ClipRect& area) {
  // Changing the target drops the clip rectangle, so it is set again every time.
  SDL_SetRenderTarget(ctx_->renderer(), target);
  SDL_Rect rect{area.x, area.y, area.w, area.h};
  SDL_RenderSetClipRect(ctx_->renderer(), &rect);
}

void SdlBackend::drawFrame(const DrawList& list, Color4B clearColor, const View& view) {
  if (!ensureCanvas()) return;
  SDL_Renderer* r = ctx_->renderer();
  SDL_SetRenderTarget(r, canvas_);
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  Rect vp = view.getViewport();
  int x0 = static_cast<int>(std::lround(vp.getMinX())), y0 = static_cast<int>(std::lround(vp.getMinY()));
  viewport_ = {x0, y0, static_cast<int>(std::lround(vp.getMaxX())) - x0,
               static_cast<int>(std::lround(vp.getMaxY())) - y0};
  SDL_Rect area{viewport_.x, viewport_.y, viewport_.w, viewport_.h};
  // The bars; without any, the design area fills the whole canvas.
  if (!(x0 <= 0 && y0 <= 0 && viewport_.x + viewport_.w >= canvasW_ && viewport_.y + viewport_.h >= canvasH_)) {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
  }
  SDL_SetRenderDrawColor(r, clearColor.r, clearColor.g, clearColor.b, 255);
  SDL_RenderFillRect(r, &area);

  // Nothing is drawn outside the design area, as on a phone the viewport ends at the bars.
  clips_.clear();
  setTarget(canvas_, viewport_);
  ++frames_;
  planFrame(list, view);
  const std::span<const DrawList::Command> commands = list.commands();
  for (size_t i = 0; i < commands.size(); ++i) {
    const DrawList::Command& command = commands[i];
    switch (command.kind) {
      case DrawList::Kind::Quad:
        if (!currentArea().empty()) drawQuad(i, command.quad, view);
        break;
      case DrawList::Kind::ClipBegin:
        beginClip(command, list.stencil(command), view);
        break;
      case DrawList::Kind::ClipEnd:
        endClip(view);
        break;
    }
  }
  while (!clips_.empty()) endClip(view);  // a clip left open still shows what it drew

  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderTarget(r, nullptr);
  SDL_RenderCopy(r, canvas_, nullptr, nullptr);
  SDL_RenderPresent(r);
  hasFrame_ = true;
  textLayouts_.clear();
  // About a 720 x 1280 picture's worth a frame: a few milliseconds of copying.
  ahead_.makeTextures(720 * 1280);
}

void SdlBackend::beginClip(const DrawList::Command& command, std::span<const DrawQuad> stencil, const View& view) {
  const ClipRect parent = currentArea();
  SDL_Texture* under = currentTarget();
  ClipRect area = parent;
  // Outside the stencil's box a clip shows nothing, so its work can stay inside the box; an
  // inverted clip shows everything there.
  if (!command.inverted) {
    ClipRect box = stencil.empty() ? ClipRect{parent.x, parent.y, 0, 0} : windowBox(stencil, view);
    area = intersect(parent, box);
  }
  // A stencil of one upright rectangle lets through just the pixels of its box: the renderer's
  // clip rectangle does that without layers.
  const std::optional<ClipRect> box = command.inverted ? std::nullopt : uprightBox(command, stencil, view);
  if (box) area = intersect(parent, *box);
  clips_.push_back({&command, stencil, area});
  if (area.empty()) return;
  OpenClip& clip = clips_.back();
  clip.layered = !box && ensureLayer(clips_.size() - 1);
  if (!clip.layered) {
    setTarget(under, area);
    return;
  }
  SDL_Texture* content = layers_[clips_.size() - 1].content;
  setTarget(content, area);
  SDL_Rect rect{area.x, area.y, area.w, area.h};
  SDL_SetTextureBlendMode(under, SDL_BLENDMODE_NONE);
  SDL_RenderCopy(ctx_->renderer(), under, &rect, &rect);
}

std::optional<SdlBackend::ClipRect> SdlBackend::uprightBox(const DrawList::Command& command,
                                                           std::span<const DrawQuad> stencil, const View& view) {
  if (stencil.size() != 1) return std::nullopt;
  const DrawQuad& piece = stencil[0];
  // A picture's pixels count only at a threshold below 1.
  if (piece.texture && command.alphaThreshold < 1) return std::nullopt;
  SDL_Vertex corners[4];
  windowVertices(piece, {}, view, {}, corners);
  const std::optional<RectDraw> rect = rectDrawOf(DrawQuad{}, corners, 1, 1);
  if (!rect) return std::nullopt;
  return ClipRect{rect->pixels.x, rect->pixels.y, std::max(rect->pixels.w, 0), std::max(rect->pixels.h, 0)};
}

void SdlBackend::endClip(const View& view) {
  if (clips_.empty()) return;
  const OpenClip clip = clips_.back();
  const ClipLayer layer = clip.layered ? layers_[clips_.size() - 1] : ClipLayer{};
  clips_.pop_back();
  if (clip.layered) {
    // frame = contents x shown + frame x (1 - shown), as multiplies and an add.
    drawStencil(layer.inside, clip, true, view);
    drawStencil(layer.outside, clip, false, view);
    SDL_Texture* shown = clip.command->inverted ? layer.outside : layer.inside;
    SDL_Texture* hidden = clip.command->inverted ? layer.inside : layer.outside;
    SDL_Renderer* r = ctx_->renderer();
    SDL_Rect rect{clip.area.x, clip.area.y, clip.area.w, clip.area.h};
    setTarget(layer.content, clip.area);
    SDL_SetTextureBlendMode(shown, SDL_BLENDMODE_MOD);
    SDL_RenderCopy(r, shown, &rect, &rect);
    setTarget(currentTarget(), clip.area);
    SDL_SetTextureBlendMode(hidden, SDL_BLENDMODE_MOD);
    SDL_RenderCopy(r, hidden, &rect, &rect);
    SDL_SetTextureBlendMode(layer.content, SDL_BLENDMODE_ADD);
    SDL_RenderCopy(r, layer.content, &rect, &rect);
  }
  setTarget(currentTarget(), currentArea());
}

void SdlBackend::drawStencil(SDL_Texture* mask, const OpenClip& clip, bool piecesWhite, const View& view) {
  SDL_Renderer* r = ctx_->renderer();
  setTarget(mask, clip.area);
  const Uint8 back = piecesWhite ? 0 : 255, ink = 255 - back;
  SDL_Rect rect{clip.area.x, clip.area.y, clip.area.w, clip.area.h};
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, back, back, back, 255);
  SDL_RenderFillRect(r, &rect);
  const float threshold = clip.command->alphaThreshold;
  for (const DrawQuad& piece : clip.stencil) {
    SdlImage* image = threshold < 1 && piece.texture ? static_cast<SdlImage*>(piece.texture->handle.get()) : nullptr;
    SDL_Texture* alpha = image ? image->alphaStencil(std::max(threshold, 0.0f)) : nullptr;
    const float texW = image ? static_cast<float>(image->width()) : 1;
    const float texH = image ? static_cast<float>(image->height()) : 1;
    SDL_FPoint uv[4] = {};
    if (alpha) textureCorners(piece, texW, texH, uv);
    SDL_Vertex corners[4];
    windowVertices(piece, {ink, ink, ink, 255}, view, uv, corners);
    // A plain piece, or a picture counted whole, stencils its shape.
    if (!alpha) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
    renderQuad(r, alpha, corners, texW, texH, nullptr);
  }
}

SdlBackend::QuadPlan SdlBackend::plan(const DrawQuad& quad, const Vec2 (&window)[4], bool onFrame) const {
  QuadPlan p;
  p.blend = sdlBlendFor(quad.blend, ctx_->customBlendModes());
  if (p.blend.skip) return p;
  p.image = quad.texture ? static_cast<SdlImage*>(quad.texture->handle.get()) : nullptr;
  // A picture waiting off the frame (a popup moved aside) gets no texture or turned copy yet.
  p.offFrame = !onFrame;
  if (p.offFrame) return p;
  const Rect s =
      p.image ? sourceOf(quad, static_cast<float>(p.image->width()), static_cast<float>(p.image->height())) : Rect{};
  if (p.image && whole(s.getMinX()) && whole(s.getMinY()) && whole(s.size.width) && whole(s.size.height)) {
    SDL_Rect region{static_cast<int>(s.getMinX()), static_cast<int>(s.getMinY()), static_cast<int>(s.size.width),
                    static_cast<int>(s.size.height)};
    // A sheet frame stored turned is turned back first; a quad turned by quarters then takes a copy
    // turned as it is, so that both draw as rectangle copies.
    if (quad.sourceRotated) {
      if (SdlImage* upright = p.image->turned(region, 3)) {
        p.image = upright;
        p.upright = true;
        region = {0, 0, upright->width(), upright->height()};
      }
    }
    const std::optional<QuarterTurn> turn = quad.sourceRotated && !p.upright ? std::nullopt : quarterTurnOf(window);
    if (turn && turn->quarters != 0) {
      if (SdlImage* turned = p.image->turned(region, turn->quarters)) {
        p.image = turned;
        p.upright = true;
        p.squared = true;
      }
    }
  }
  if (p.image) {
    p.texture = p.image->texture(p.blend.variant);
    if (!p.texture) {
      p.blend = {};
      p.texture = p.image->texture(TextureVariant::Straight);
    }
  }
  const bool straight = p.blend.variant == TextureVariant::Straight;
  p.overlay = straight && (p.blend.mode == SDL_BLENDMODE_BLEND || p.blend.mode == SDL_BLENDMODE_ADD);
  bool opaqueTexels = true;
  if (p.texture) {
    const float w = static_cast<float>(p.image->width()), h = static_cast<float>(p.image->height());
    opaqueTexels = p.image->opaqueOver(p.upright ? Rect{0, 0, w, h} : sourceOf(quad, w, h));
  }
  p.copiesOpaqueTexels = straight && p.blend.mode == SDL_BLENDMODE_BLEND && quad.color.a == 255;
  p.opaque = p.blend.mode == SDL_BLENDMODE_NONE || (p.copiesOpaqueTexels && opaqueTexels);
  return p;
}

void SdlBackend::planFrame(const DrawList& list, const View& view) {
  const std::span<const DrawList::Command> commands = list.commands();
  plans_.assign(commands.size(), {});
  covers_.clear();
  picturesNotDrawn_ = 0;
  const PixelBox frame{static_cast<float>(viewport_.x), static_cast<float>(viewport_.y),
                       static_cast<float>(viewport_.x + viewport_.w), static_cast<float>(viewport_.y + viewport_.h)};
  int depth = 0;
  for (size_t i = 0; i < commands.size(); ++i) {
    const DrawList::Command& command = commands[i];
    if (command.kind == DrawList::Kind::ClipBegin) ++depth;
    if (command.kind == DrawList::Kind::ClipEnd) depth = std::max(0, depth - 1);
    if (command.kind != DrawList::Kind::Quad) continue;
    Vec2 corners[4];
    for (int k = 0; k < 4; ++k) corners[k] = view.designToWindow(command.quad.corners[k]);
    plans_[i] = plan(command.quad, corners, !pixelsTouched(corners, frame).empty());
    const QuadPlan& p = plans_[i];
    const bool textureMissing = p.image && !p.texture && !p.offFrame;
    if (command.quad.texture && !p.blend.skip && (!p.image || p.image->context() != ctx_.get() || textureMissing))
      ++picturesNotDrawn_;
    // What a clip draws may be laid back only in part, so only quads outside clips cover.
    if (!shortcuts_ || depth > 0 || p.blend.skip || p.offFrame) continue;
    if (p.opaque)
      covers_.add(i, corners);
    else if (const std::optional<PixelBox> core = opaqueCoreOf(command.quad, p, corners))
      covers_.add(i, plans_[i].core = *core);
  }
}

std::optional<PixelBox> SdlBackend::opaqueCoreOf(const DrawQuad& quad, const QuadPlan& p, const Vec2 (&window)[4]) {
  // A smaller cover saves less than the questions it adds.
  constexpr int kLeastCorePixels = 64 * 64;
  if (!p.texture || p.upright || !p.copiesOpaqueTexels) return std::nullopt;
  SDL_Vertex corners[4];
  for (int k = 0; k < 4; ++k) corners[k] = {{window[k].x, window[k].y}, {}, {}};
  const std::optional<RectDraw> rect =
      rectDrawOf(quad, corners, static_cast<float>(p.image->width()), static_cast<float>(p.image->height()));
  if (!rect || rect->pixels.w * rect->pixels.h < kLeastCorePixels) return std::nullopt;
  return opaqueCore(p.image->alpha(), rect->texels, rect->pixels);
}

void SdlBackend::drawQuad(size_t order, const DrawQuad& given, const View& view) {
  const QuadPlan& p = plans_[order];
  DrawQuad turned;
  if (p.upright) {
    turned = given;
    turned.source = {0, 0, static_cast<float>(p.image->width()), static_cast<float>(p.image->height())};
    turned.sourceRotated = false;
    if (p.squared) squareCorners(turned.corners);
  }
  const DrawQuad& quad = p.upright ? turned : given;
  // At 1 of 255 a blend moves no pixel by more than one level (a cover that only takes touches).
  if (p.blend.skip || p.offFrame || (p.image && !p.texture) || (p.overlay && quad.color.a <= 1)) return;
  SDL_Renderer* r = ctx_->renderer();
  float texW = 1, texH = 1;
  SDL_FPoint uv[4] = {};
  if (p.texture) {
    if (quad.texture->nearestSampling) SDL_SetTextureScaleMode(p.texture, SDL_ScaleModeNearest);
    texW = static_cast<float>(p.image->width());
    texH = static_cast<float>(p.image->height());
    textureCorners(quad, texW, texH, uv);
  }
  SDL_Vertex corners[4];
  const Color4B color = sdlVertexColor(quad.color, p.blend.variant);
  windowVertices(quad, sdlColor(color), view, uv, corners);
  if (const std::optional<RectDraw> rect = rectDrawOf(quad, corners, texW, texH)) {
    drawRect(order, p, *rect, color);
    return;
  }
  if (!shortcuts_) {
    if (p.texture)
      SDL_SetTextureBlendMode(p.texture, p.blend.mode);
    else
      SDL_SetRenderDrawBlendMode(r, p.blend.mode);
    renderQuad(r, p.texture, corners, texW, texH, nullptr);
    return;
  }
  const ClipRect& a = currentArea();
  const PixelBox area{static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(a.x + a.w),
                      static_cast<float>(a.y + a.h)};
  const TriangleDraw draw = [&](const SDL_Vertex(&piece)[4], const int(&t)[3]) {
    drawTriangle(order, p, {piece[t[0]], piece[t[1]], piece[t[2]]}, texW, texH, area);
  };
  renderQuad(r, p.texture, corners, texW, texH, &draw);
}

template <typename PaintOf>
void SdlBackend::planTileRuns(const PixelBox& touched, PaintOf paintOf) {
  for (float top = touched.top; top < touched.bottom; top += kTile)
    for (float left = touched.left; left < touched.right; left += kTile) {
      const PixelBox tile{left, top, std::min(left + kTile, touched.right), std::min(top + kTile, touched.bottom)};
      const Paint paint = paintOf(tile);
      if (paint == Paint::Skip) continue;
      if (!runs_.empty() && runs_.back().paint == paint && runs_.back().box.top == top &&
          runs_.back().box.right == left)
        runs_.back().box.right = tile.right;
      else
        runs_.push_back({tile, paint});
    }
}

void SdlBackend::drawRect(size_t order, const QuadPlan& p, const RectDraw& d, Color4B color) {
  const ClipRect& a = currentArea();
  const PixelBox touched{static_cast<float>(std::max(d.pixels.x, a.x)), static_cast<float>(std::max(d.pixels.y, a.y)),
                         static_cast<float>(std::min(d.pixels.x + d.pixels.w, a.x + a.w)),
                         static_cast<float>(std::min(d.pixels.y + d.pixels.h, a.y + a.h))};
  if (touched.empty() || (shortcuts_ && covers_.hides(order, touched))) return;
  // What the pixels come from: a plain colour, the picture's texels, or a copy scaled once.
  SDL_Texture* texture = p.texture;
  const AlphaBlocks* alpha = p.image ? &p.image->alpha() : nullptr;
  SDL_Rect texels = d.texels;
  bool scaled = d.scaled;
  if (texture && p.blend.variant == TextureVariant::Straight && p.image->solidColour()) {
    const Color4B solid = *p.image->solidColour();
    color = {static_cast<uint8_t>(solid.r * color.r / 255), static_cast<uint8_t>(solid.g * color.g / 255),
             static_cast<uint8_t>(solid.b * color.b / 255), color.a};
    texture = nullptr;
  } else if (texture && scaled) {
    if (const SdlImage::ScaledCopy* copy =
            p.image->scaledCopy(p.blend.variant, d.texels, d.pixels.w, d.pixels.h, frames_)) {
      texture = copy->texture;
      alpha = &copy->alpha;
      texels = {0, 0, d.pixels.w, d.pixels.h};
      scaled = false;
    }
  }
  const float texelsPerPixelX = static_cast<float>(texels.w) / static_cast<float>(d.pixels.w);
  const float texelsPerPixelY = static_cast<float>(texels.h) / static_cast<float>(d.pixels.h);
  auto paintOf = [&](const PixelBox& box) {
    if (covers_.hides(order, box)) return Paint::Skip;
    if (!texture) return p.opaque ? Paint::Copy : Paint::Blend;
    const Rect under{static_cast<float>(texels.x) + (box.left - static_cast<float>(d.pixels.x)) * texelsPerPixelX,
                     static_cast<float>(texels.y) + (box.top - static_cast<float>(d.pixels.y)) * texelsPerPixelY,
                     (box.right - box.left) * texelsPerPixelX, (box.bottom - box.top) * texelsPerPixelY};
    // A scaled copy may read a texel either side of those under the box.
    const Rect read =
        scaled ? Rect{under.getMinX() - 1, under.getMinY() - 1, under.size.width + 2, under.size.height + 2} : under;
    if (p.overlay && alpha->clear(read)) return Paint::Skip;
    return p.copiesOpaqueTexels && alpha->opaque(read) ? Paint::Copy : Paint::Blend;
  };
  const bool large = (touched.right - touched.left) * (touched.bottom - touched.top) > kTile * kTile;
  runs_.clear();
  if (!shortcuts_) {
    runs_.push_back({touched, Paint::Blend});
  } else if (!texture && !large) {
    // A small fill costs less than asking which of its tiles show; a large one (a panel's dim or
    // background) leaves out what the panel over it hides.
    runs_.push_back({touched, p.opaque ? Paint::Copy : Paint::Blend});
  } else {
    planTileRuns(touched, paintOf);
  }
  if (runs_.empty()) return;
  auto sdlRect = [](const PixelBox& b) {
    return SDL_Rect{static_cast<int>(b.left), static_cast<int>(b.top), static_cast<int>(b.right - b.left),
                    static_cast<int>(b.bottom - b.top)};
  };
  SDL_Renderer* r = ctx_->renderer();
  // SDL blends a picture without a colour or alpha through passes of its own, but one scaled, or
  // drawn with either, texel by texel.
  const bool modulated = color.r != 255 || color.g != 255 || color.b != 255 || color.a != 255;
  if ((scaled || modulated) && shortcuts_ && ctx_->software() && !p.opaque && p.blend.mode == SDL_BLENDMODE_BLEND &&
      p.blend.variant == TextureVariant::Straight && texture && texture == p.texture) {
    const ClipRect& area = currentArea();
    const int coreLeft = static_cast<int>(std::ceil(p.core.left)), coreTop = static_cast<int>(std::ceil(p.core.top));
    const SDL_Rect core{coreLeft, coreTop, std::max(0, static_cast<int>(std::floor(p.core.right)) - coreLeft),
                        std::max(0, static_cast<int>(std::floor(p.core.bottom)) - coreTop)};
    const SdlImage::StraightTexels picture = p.image->lockStraightTexels();
    const ScaledBlendDraw own{
        texture, picture.texels, picture.pitch, texels, d.pixels, {area.x, area.y, area.w, area.h},
        color,   canvasW_,       canvasH_,      core};
    const bool drawn = renderScaledBlend(r, own, blendScratch_);
    p.image->unlockStraightTexels();
    if (drawn) return;
  }
  if (!texture) {
    const bool stripped = large && p.blend.mode == SDL_BLENDMODE_BLEND;
    SDL_SetRenderDrawColor(r, color.r, color.g, color.b, color.a);
    for (const Run& run : runs_) {
      const SDL_Rect box = sdlRect(run.box);
      if (run.paint == Paint::Blend && stripped && fillStrips_.blend(r, box, color, canvasW_)) continue;
      SDL_SetRenderDrawBlendMode(r, run.paint == Paint::Copy ? SDL_BLENDMODE_NONE : p.blend.mode);
      checkDrawn(SDL_RenderFillRect(r, &box));
    }
    return;
  }
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  if (scaled) {
    // A scaled copy cut into pieces would sample each piece afresh, so it is drawn whole. SDL
    // samples a scaled copy on one path and a scaled blend on another, so the mode follows the
    // whole picture, not what shows of it.
    SDL_SetTextureBlendMode(texture, p.opaque ? SDL_BLENDMODE_NONE : p.blend.mode);
    checkDrawn(SDL_RenderCopy(r, texture, &texels, &d.pixels));
  } else {
    for (const Run& run : runs_) {
      SDL_SetTextureBlendMode(texture, run.paint == Paint::Copy ? SDL_BLENDMODE_NONE : p.blend.mode);
      const SDL_Rect box = sdlRect(run.box);
      const SDL_Rect part{texels.x + box.x - d.pixels.x, texels.y + box.y - d.pixels.y, box.w, box.h};
      checkDrawn(SDL_RenderCopy(r, texture, &part, &box));
    }
  }
  // Triangles take their colour from their corners alone.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
}

void SdlBackend::checkDrawn(int sdlResult) {
  if (sdlResult == 0) return;
  ++picturesNotDrawn_;
  logOnce(LogLevel::Error, "sdl:draw", "sdl: a draw was refused (%s)", SDL_GetError());
}

void SdlBackend::drawTriangle(size_t order, const QuadPlan& p, const SDL_Vertex (&v)[3], float texW, float texH,
                              const PixelBox& area) {
  // Two corners in one point: no pixel is covered.
  if (samePoint(v[0], v[1]) || samePoint(v[1], v[2]) || samePoint(v[0], v[2])) return;
  const Vec2 points[3] = {
      {v[0].position.x, v[0].position.y}, {v[1].position.x, v[1].position.y}, {v[2].position.x, v[2].position.y}};
  const PixelBox touched = pixelsTouched(points, area);
  if (touched.empty() || covers_.hides(order, touched)) return;
  const TexelMap map(v[0], v[1], v[2], texW, texH);
  auto paintOf = [&](const PixelBox& box) {
    if (wellOutside(v, box) || covers_.hides(order, box)) return Paint::Skip;
    if (!p.texture) return p.opaque ? Paint::Copy : Paint::Blend;
    const Rect texels = map.texelsUnder(box);
    if (p.overlay && p.image->clearOver(texels)) return Paint::Skip;
    return p.copiesOpaqueTexels && p.image->opaqueOver(texels) ? Paint::Copy : Paint::Blend;
  };
  // A box of pixels drawn with the clip rectangle set to it gets the very pixels the whole
  // triangle would give there, so the triangle is drawn only over the tiles that need it, each
  // run of tiles copied or blended as its texels allow.
  runs_.clear();
  planTileRuns(touched, paintOf);
  SDL_Renderer* r = ctx_->renderer();
  const bool whole = runs_.size() == 1 && runs_[0].box == touched;
  static constexpr int kOrder[3] = {0, 1, 2};
  for (const Run& run : runs_) {
    // Over opaque texels, or in an opaque colour, blending and copying give the same pixels.
    const SDL_BlendMode mode = run.paint == Paint::Copy ? SDL_BLENDMODE_NONE : p.blend.mode;
    if (p.texture)
      SDL_SetTextureBlendMode(p.texture, mode);
    else
      SDL_SetRenderDrawBlendMode(r, mode);
    if (!whole) {
      SDL_Rect clip{static_cast<int>(run.box.left), static_cast<int>(run.box.top),
                    static_cast<int>(run.box.right - run.box.left), static_cast<int>(run.box.bottom - run.box.top)};
      SDL_RenderSetClipRect(r, &clip);
    }
    checkDrawn(SDL_RenderGeometry(r, p.texture, v, 3, kOrder, 3));
  }
  if (!whole && !runs_.empty()) {
    const ClipRect& a = currentArea();
    SDL_Rect clip{a.x, a.y, a.w, a.h};
    SDL_RenderSetClipRect(r, &clip);
  }
}

TextureData SdlBackend::loadImage(const std::string& path) {
  std::shared_ptr<SdlImage> image = ahead_.take(path);
  if (!image) {
    DecodedPicture picture = decodePictureOrWarn(path);
    if (!picture) return {};
    image = SdlImage::fromPicture(ctx_, std::move(picture), path);
  }
  if (!image) return {};
  Size size{static_cast<float>(image->width()), static_cast<float>(image->height())};
  return {size, std::move(image)};
}

TextureData SdlBackend::createTexture(int width, int height, std::span<const uint8_t> rgba) {
  SDL_Surface* wrapped = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                            width * 4, SDL_PIXELFORMAT_RGBA32);
  SDL_Surface* pixels = wrapped ? SDL_ConvertSurfaceFormat(wrapped, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (wrapped) SDL_FreeSurface(wrapped);
  if (!pixels) {
    log(LogLevel::Warning, "sdl: cannot make a %dx%d texture (%s)", width, height, SDL_GetError());
    return {};
  }
  std::shared_ptr<SdlImage> image = SdlImage::fromPixels(ctx_, pixels);
  if (!image) return {};
  return {{static_cast<float>(width), static_cast<float>(height)}, std::move(image)};
}

TextureData SdlBackend::renderText(const TextStyle& style, std::string_view text) {
  SDL_Surface* pixels = renderTextSurface(fonts_, textLayouts_, style, text);
  if (!pixels) {
    logOnce(LogLevel::Warning, "sdl:text", "sdl: no font opens, text is not drawn");
    return {};
  }
  std::shared_ptr<SdlImage> image = SdlImage::fromPixels(ctx_, pixels);
  if (!image) return {};
  Size size{static_cast<float>(image->width()), static_cast<float>(image->height())};
  return {size, std::move(image)};
}

Size SdlBackend::textSize(const TextStyle& style, std::string_view text) {
  return textSurfaceSize(fonts_, textLayouts_, style, text);
}

bool SdlBackend::saveScreenshot(const std::string& path) {
  if (!hasFrame_) {
    log(LogLevel::Error, "sdl: no frame drawn yet, no screenshot");
    return false;
  }
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, canvasW_, canvasH_, 24, SDL_PIXELFORMAT_RGB24);
  if (!shot) return false;
  SDL_Renderer* r = ctx_->renderer();
  SDL_SetRenderTarget(r, canvas_);
  bool ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGB24, shot->pixels, shot->pitch) == 0;
  SDL_SetRenderTarget(r, nullptr);
  if (ok) ok = IMG_SavePNG(shot, path.c_str()) == 0;
  if (!ok) log(LogLevel::Error, "sdl: cannot write the screenshot \"%s\" (%s)", path.c_str(), SDL_GetError());
  SDL_FreeSurface(shot);
  return ok;
}

}  // namespace engine
