#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backends/Backend.h"
#include "engine/backends/sdl/SdlBlend.h"
#include "engine/backends/sdl/SdlContext.h"
#include "engine/backends/sdl/SdlFillStrips.h"
#include "engine/backends/sdl/SdlPicturesAhead.h"
#include "engine/backends/sdl/SdlText.h"
#include "engine/render/CoverIndex.h"

struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Window;

namespace engine {

// Draws into an SDL window (or, offscreen, into memory). Each frame is drawn into a canvas
// texture of the window's size and then shown, so the last frame can always be read back for a
// screenshot. The design area keeps its aspect ratio inside the window (black bars outside).
//
// A clip's contents are drawn onto a copy of the frame under it, which is then laid back through
// masks made from the stencil's pieces (their shapes, and a picture's alpha against the threshold;
// inverted or not), with blend modes that every renderer has, the software one included. Nested
// clips stack such copies. Work is kept to the box round the stencil where the clip allows it.
//
// The software renderer spends its time per pixel, so a frame skips the parts of quads that cannot
// change a pixel: off the frame, under an opaque quad drawn later outside any clip, or over clear
// texels only; and it copies what is opaque rather than blending it. The pictures stay the same.
class SdlBackend : public Backend {
 public:
  using Options = SdlContext::Options;

  // Null, with a log line, when no window or renderer can be made.
  static std::unique_ptr<SdlBackend> create(const Options& options);
  ~SdlBackend() override;

  Size frameSize() const override;
  // Mouse as touch, Escape or Backspace as the back key, typed text, window close. A resize
  // updates the director's view before the events that follow it are mapped.
  void pollInput(const View& view, std::vector<InputEvent>& out) override;
  void drawFrame(const DrawList& list, Color4B clearColor, const View& view) override;
  TextureData loadImage(const std::string& path) override;
  void decodeAhead(std::span<const std::string> paths) override { ahead_.decodeAhead(paths); }
  void forgetDecodedAhead() override { ahead_.forget(); }
  // Returns once the pictures asked for ahead are decoded (a benchmark's untimed wait).
  void waitForDecodesAhead() { ahead_.waitUntilIdle(); }
  TextureData createTexture(int width, int height, std::span<const uint8_t> rgba) override;
  TextureData renderText(const TextStyle& style, std::string_view text) override;
  Size textSize(const TextStyle& style, std::string_view text) override;
  bool saveScreenshot(const std::string& path) override;
  // Quads of the last frame that named a picture and did not draw it: one without pixels of this
  // back end, or one SDL refused to draw.
  size_t picturesNotDrawn() const { return picturesNotDrawn_; }

  SDL_Window* window() const { return ctx_->window(); }

 private:
  struct ClipRect {
    int x, y, w, h;
    bool empty() const { return w <= 0 || h <= 0; }
  };
  // Canvas-sized textures for one depth of nested clips.
  struct ClipLayer {
    SDL_Texture* content = nullptr;  // the frame under the clip, with the clip's contents drawn over it
    SDL_Texture* inside = nullptr;   // white where the stencil lets drawing through, black elsewhere
    SDL_Texture* outside = nullptr;  // the reverse
  };
  // How one quad of the frame is drawn.
  struct QuadPlan {
    SdlBlend blend;
    SdlImage* image = nullptr;
    SDL_Texture* texture = nullptr;   // null: a plain colour
    bool overlay = false;             // blended so that alpha 0 leaves the frame as it was
    bool copiesOpaqueTexels = false;  // over opaque texels, the same as a copy
    bool opaque = false;              // sets every pixel it covers without reading the frame
    bool upright = false;             // image is a turned copy of the source, drawn whole
    bool squared = false;             // the quad is turned by quarters: drawn upright on its rectangle
    bool offFrame = false;            // touches no pixel of the frame: its picture is left as it is
    PixelBox core;                    // with the shortcuts, where its opaque core covers the frame
  };
  // How a box of a triangle's pixels is drawn.
  enum class Paint { Skip, Copy, Blend };
  struct Run {
    PixelBox box;
    Paint paint;
  };
  // A quad drawn as a rectangle copy (or fill): the window pixels it sets and the texels it reads.
  struct RectDraw {
    SDL_Rect pixels{};
    SDL_Rect texels{};
    bool scaled = false;
  };
  struct OpenClip {
    const DrawList::Command* command;
    std::span<const DrawQuad> stencil;
    ClipRect area;         // where the clip can change the frame; nothing is drawn when empty
    bool layered = false;  // false when its layer could not be made: clipped to the area alone
  };

  SdlBackend(std::shared_ptr<SdlContext> ctx, bool shortcuts);
  bool ensureCanvas();
  bool ensureLayer(size_t depth);
  void destroyLayers();
  // `window`: the quad's corners in window pixels.
  QuadPlan plan(const DrawQuad& quad, const Vec2 (&window)[4], bool onFrame) const;
  // Plans every quad of the list and, with the shortcuts, finds the covers.
  void planFrame(const DrawList& list, const View& view);
  // The pixels a blended picture drawn as a rectangle copy paints over all the same: those of its
  // opaque core. None for a quad of another kind, or a small one.
  static std::optional<PixelBox> opaqueCoreOf(const DrawQuad& quad, const QuadPlan& p, const Vec2 (&window)[4]);
  void drawQuad(size_t order, const DrawQuad& quad, const View& view);
  static std::optional<RectDraw> rectDrawOf(const DrawQuad& quad, const SDL_Vertex (&corners)[4], float texW,
                                            float texH);
  void drawRect(size_t order, const QuadPlan& p, const RectDraw& d, Color4B color);
  // Counts a draw SDL refused (a texture of another renderer, say).
  void checkDrawn(int sdlResult);
  void drawTriangle(size_t order, const QuadPlan& p, const SDL_Vertex (&v)[3], float texW, float texH,
                    const PixelBox& area);
  void beginClip(const DrawList::Command& command, std::span<const DrawQuad> stencil, const View& view);
  // The pixels a clip lets through when its stencil is one upright rectangle.
  static std::optional<ClipRect> uprightBox(const DrawList::Command& command, std::span<const DrawQuad> stencil,
                                            const View& view);
  void endClip(const View& view);
  void drawStencil(SDL_Texture* mask, const OpenClip& clip, bool piecesWhite, const View& view);
  static ClipRect windowBox(std::span<const DrawQuad> pieces, const View& view);
  static ClipRect intersect(const ClipRect& a, const ClipRect& b);
  SDL_Texture* currentTarget() const;
  const ClipRect& currentArea() const;
  void setTarget(SDL_Texture* target, const ClipRect& area);

  std::shared_ptr<SdlContext> ctx_;
  SdlPicturesAhead ahead_;  // after the context: stopped before it goes
  SdlFontCache fonts_;
  SdlTextLayouts textLayouts_;  // after the fonts, whose fonts they name
  SdlFillStrips fillStrips_;    // after the context: its textures go before the renderer
  SDL_Texture* canvas_ = nullptr;
  int canvasW_ = 0, canvasH_ = 0;
  bool hasFrame_ = false;
  bool mouseDown_ = false;
  ClipRect viewport_{};
  std::vector<OpenClip> clips_;
  std::vector<ClipLayer> layers_;  // by depth, kept from frame to frame
  bool shortcuts_ = true;
  std::vector<QuadPlan> plans_;  // by command
  CoverIndex covers_;
  std::vector<Run> runs_;               // scratch for one triangle
  std::vector<uint32_t> blendScratch_;  // the target's pixels under a scaled blend
  // Fills runs_ with `touched` cut in tiles, each tile as `paintOf` gives it, the neighbours of one
  // paint along a row joined.
  template <typename PaintOf>
  void planTileRuns(const PixelBox& touched, PaintOf paintOf);
  size_t picturesNotDrawn_ = 0;
  uint64_t frames_ = 0;  // drawn so far
};

}  // namespace engine
