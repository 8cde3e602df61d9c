#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlBackend.h"
#include "engine/core/View.h"
#include "engine/render/DrawList.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::AffineTransform;
using engine::BlendFunc;
using engine::Color4B;
using engine::DrawList;
using engine::DrawQuad;
using engine::Rect;
using engine::Size;
using engine::TextureData;
using engine::Vec2;

using Fill = std::function<void(int x, int y, Uint8* rgba)>;

// A map frame's kinds of drawing: floor and pictures under cells of darkness with a lit hole, a
// picture over the whole frame with a clear middle, turned and scaled quads, quads off the frame or
// of alpha 0, a fan of triangles with a shared corner, a clip, and buttons over a panel; then a
// home panel's dim and plain fills over half of it.
class SdlShortcutsTest : public ::testing::Test {
 protected:
  struct Pictures {
    TextureData tile, fog, vignette, button, panel, sheet, glass, dot, framed, framedNearest;
  };

  void SetUp() override {
    write("tile.png", 66, 66,
          [](int x, int y, Uint8* p) { p[0] = x * 3, p[1] = y * 3, p[2] = (x ^ y) * 4, p[3] = 255; });
    write("fog.png", 66, 66, [](int x, int y, Uint8* p) {
      p[0] = 20, p[1] = 30, p[2] = 40, p[3] = x < 33 ? 0 : static_cast<Uint8>((x - 33) * 7 + y % 5);
    });
    write("vignette.png", 1080, 1280, [](int x, int y, Uint8* p) {
      const int edge = std::min(std::min(x, 1079 - x), std::min(y, 1279 - y));
      p[0] = 10, p[1] = 5, p[2] = 0, p[3] = edge >= 120 ? 0 : static_cast<Uint8>(200 - edge);
    });
    write("button.png", 130, 130, [](int x, int y, Uint8* p) {
      const bool corner = std::hypot(std::max(0, std::abs(x - 65) - 55), std::max(0, std::abs(y - 65) - 55)) > 8;
      p[0] = 200 - x, p[1] = 150, p[2] = y, p[3] = corner ? 0 : 255;
    });
    write("panel.png", 720, 340, [](int x, int y, Uint8* p) { p[0] = 60, p[1] = x % 50, p[2] = y % 70, p[3] = 245; });
    write("sheet.png", 64, 32, [](int x, int y, Uint8* p) { p[0] = x * 4, p[1] = 255 - y * 8, p[2] = 90, p[3] = 255; });
    // Odd sides, every alpha from 0 to 255 among its texels.
    write("glass.png", 37, 23, [](int x, int y, Uint8* p) {
      p[0] = x * 6, p[1] = 250 - y * 9, p[2] = (x * y) % 256, p[3] = static_cast<Uint8>((x * 7 + y * 37) % 256);
    });
    write("dot.png", 1, 1, [](int, int, Uint8* p) { p[0] = 250, p[1] = 120, p[2] = 30, p[3] = 190; });
    // A panel's picture: opaque within a translucent rim five texels wide and clear round corners.
    write("framed.png", 200, 120, [](int x, int y, Uint8* p) {
      const int edge = std::min(std::min(x, 199 - x), std::min(y, 119 - y));
      const bool corner = std::hypot(std::max(0, std::abs(x - 100) - 88), std::max(0, std::abs(y - 60) - 48)) > 12;
      p[0] = 40 + x % 60, p[1] = 30 + y % 40, p[2] = 25, p[3] = corner ? 0 : edge < 5 ? 100 + edge * 20 : 255;
    });
  }

  void write(const char* name, int w, int h, const Fill& fill) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) fill(x, y, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4);
    IMG_SavePNG(s, (dir / name).c_str());
    SDL_FreeSurface(s);
  }

  static DrawQuad quad(const AffineTransform& t, Rect r, Color4B color, const TextureData* texture = nullptr,
                       BlendFunc blend = BlendFunc::ALPHA_PREMULTIPLIED) {
    DrawQuad q;
    DrawList::transformRect(t, r, q.corners);
    q.color = color;
    q.texture = texture;
    q.blend = blend;
    return q;
  }

  static DrawList mapFrame(const Pictures& p) {
    DrawList list;
    const AffineTransform none = AffineTransform::identity();
    const float shift = 0.5f;  // cells sit on half points, as the map's do
    for (int row = 0; row < 21; ++row)
      for (int column = -1; column < 12; ++column) {
        const float x = column * 66.0f - 3, y = row * 66.0f - 80 + shift;
        list.addQuad(quad(none, {x + 1, y + 1, 64, 64}, {219, 252, 148, 255}));
        if ((row + column) % 3 == 0) list.addQuad(quad(none, {x, y, 66, 66}, {255, 255, 255, 255}, &p.tile));
        if ((row * column) % 4 == 1) list.addQuad(quad(none, {x, y, 66, 66}, {255, 255, 255, 85}, &p.fog));
        if (row % 5 == 2 && column % 4 == 0)
          list.addQuad(quad(none, {x, y, 66, 66}, {255, 180, 90, 200}, &p.tile, BlendFunc::ADDITIVE));
        if (row == 7 && column == 7) list.addQuad(quad(none, {x, y, 66, 66}, {255, 255, 255, 0}, &p.tile));
      }
    // Pictures reaching a pixel or two past the darkness into the light.
    struct Poke {
      int column, row;
      Vec2 by;
    };
    for (Poke poke : {Poke{3, 7, {0, 1.5f}}, Poke{4, 7, {0, 0.75f}}, Poke{1, 9, {1.25f, 0}}, Poke{7, 12, {-2, 0}},
                      Poke{5, 13, {0.5f, -1.75f}}})
      list.addQuad(quad(none, {poke.column * 66.0f - 3 + poke.by.x, poke.row * 66.0f - 80 + shift + poke.by.y, 66, 66},
                        {255, 255, 255, 255}, &p.sheet));
    list.addQuad(quad(none, {7 * 66 - 3.5f, 9 * 66 - 80.5f, 68, 68}, {255, 255, 255, 255}, &p.tile));
    // Turned and scaled across the edge of the light.
    AffineTransform turned{
        std::cos(0.5f) * 1.3f, std::sin(0.5f) * 1.3f, -std::sin(0.5f) * 1.3f, std::cos(0.5f) * 1.3f, 250, 500};
    list.addQuad(quad(turned, {-33, -33, 66, 66}, {255, 255, 255, 255}, &p.tile));
    list.addQuad(quad(turned, {40, -33, 66, 66}, {255, 255, 255, 160}, &p.fog));
    DrawQuad rotatedSource = quad(none, {420, 600, 32, 64}, {255, 255, 255, 255}, &p.sheet);
    rotatedSource.source = {0, 0, 64, 32};
    rotatedSource.sourceRotated = true;
    list.addQuad(rotatedSource);
    list.addQuad(quad(none, {-500, 300, 200, 200}, {255, 0, 0, 255}));  // off the frame
    list.addQuad(quad(none, {300, 300, 0, 50}, {255, 0, 0, 255}));      // no width
    list.addQuad(quad(AffineTransform{0.6666f, 0, 0, 1, 0, 0}, {0, 0, 1080, 1280}, {255, 255, 255, 255}, &p.vignette));
    // A clip round part of the light, with a picture that darkness covers in part afterwards.
    list.beginClip(quad(none, {200, 560, 260, 200}, {}), false);
    list.addQuad(quad(none, {150, 520, 300, 300}, {255, 255, 255, 255}, &p.button));
    list.endClip();
    // Darkness everywhere but five by five cells round the middle and a strip at the left edge; one
    // row only half dark.
    for (int row = 0; row < 21; ++row)
      for (int column = -1; column < 12; ++column) {
        if ((row >= 8 && row <= 12 && column >= 2 && column <= 6) || (row >= 14 && row <= 15 && column <= 1)) continue;
        const Color4B dark(0, 0, 0, row == 16 ? 180 : 255);
        list.addQuad(quad(none, {column * 66.0f - 3, row * 66.0f - 80 + shift, 66, 66}, dark));
      }
    // The warm fan: each triangle a quad whose first and third corners meet at the eye.
    const Vec2 eye{350, 661};
    for (int k = 0; k < 24; ++k) {
      const float a0 = k * 0.2618f, a1 = (k + 1) * 0.2618f;
      DrawQuad wedge;
      wedge.corners[0] = wedge.corners[2] = eye;
      wedge.corners[1] = eye + Vec2(std::cos(a0), std::sin(a0)) * 230;
      wedge.corners[3] = eye + Vec2(std::cos(a1), std::sin(a1)) * 230;
      wedge.color = {255, 200, 120, 40};
      list.addQuad(wedge);
    }
    list.addQuad(quad(none, {0, 0, 720, 340}, {255, 255, 255, 255}, &p.panel));
    for (int i = 0; i < 4; ++i)
      list.addQuad(quad(none, {6.5f + i * 180, 1.5f, 130, 130}, {255, 255, 255, 255}, &p.button));
    list.addQuad(quad(none, {20, 150, 130, 130}, {100, 200, 100, 255}, &p.button));
    list.addQuad(quad(none, {400, 160, 200, 100}, {90, 90, 200, 128}, nullptr, BlendFunc::DISABLE));
    // A panel over the lower half: a dim over the whole frame, then two opaque fills, the second
    // inside the first, and a translucent one over both.
    list.addQuad(quad(none, {0, 0, 720, 1280}, {0, 0, 0, 170}));
    list.addQuad(quad(none, {10.5f, 0, 700, 640.25f}, {52, 40, 32, 255}));
    list.addQuad(quad(none, {16, 6.75f, 688, 628}, {60, 46, 36, 255}));
    list.addQuad(quad(none, {100, 100, 300, 200}, {200, 180, 90, 120}));
    return list;
  }

  static void addTiles(DrawList& list, const Pictures& p) {
    for (int row = 0; row < 20; ++row)
      for (int column = 0; column < 11; ++column)
        list.addQuad(
            quad(AffineTransform::identity(), {column * 66.0f, row * 66.0f, 66, 66}, {255, 255, 255, 255}, &p.tile));
  }

  // The colours and alphas pictures are blended through: none, alpha alone, colour alone, both, and
  // the edges of the range.
  static constexpr Color4B kMods[] = {{255, 255, 255, 255}, {255, 255, 255, 128}, {200, 100, 50, 255},
                                      {0, 255, 128, 77},    {255, 255, 255, 2},   {90, 200, 255, 254},
                                      {255, 255, 255, 0}};

  // Pictures scaled and blended with a colour and alpha: up and down, by odd factors, to and from
  // one pixel, crossing each edge of a clip box and of the frame.
  static DrawList scaledFrame(const Pictures& p) {
    DrawList list;
    const AffineTransform none = AffineTransform::identity();
    addTiles(list, p);
    struct Case {
      const TextureData* picture;
      Size size;
    };
    const Case cases[] = {{&p.glass, {100, 61}}, {&p.glass, {20, 13}}, {&p.glass, {37, 50}},   {&p.glass, {121.5f, 9}},
                          {&p.dot, {45, 33}},    {&p.glass, {1, 1}},   {&p.button, {97, 203}}, {&p.panel, {333, 157}},
                          {&p.sheet, {63, 33}},  {&p.tile, {131, 67}}};
    int k = 0;
    for (const Case& c : cases)
      for (const Color4B& color : kMods) {
        const float x = 5.25f + (k % 5) * 140, y = 1000 - (k / 5) * 72.5f;
        list.addQuad(
            quad(none, {x, y, c.size.width, c.size.height}, color, c.picture, BlendFunc::ALPHA_NON_PREMULTIPLIED));
        ++k;
      }
    // A clip box with a picture over each of its edges and corners, and pictures over the frame's.
    list.beginClip(quad(none, {200.5f, 300, 300, 250.25f}, {}), false);
    for (Vec2 at : {Vec2{150, 400}, Vec2{450, 400}, Vec2{300, 260}, Vec2{300, 520}, Vec2{160, 270}, Vec2{470, 510}})
      list.addQuad(
          quad(none, {at.x, at.y, 90, 70}, {230, 230, 255, 180}, &p.glass, BlendFunc::ALPHA_NON_PREMULTIPLIED));
    list.endClip();
    for (Vec2 at : {Vec2{-40, 600}, Vec2{680, 600}, Vec2{300, -30}, Vec2{300, 1250}})
      list.addQuad(
          quad(none, {at.x, at.y, 90, 70}, {255, 255, 255, 200}, &p.glass, BlendFunc::ALPHA_NON_PREMULTIPLIED));
    return list;
  }

  // Pictures blended texel for texel with a colour and alpha: at whole and part pixels, over each
  // edge of a clip box and of the frame.
  static DrawList modulatedFrame(const Pictures& p) {
    DrawList list;
    const AffineTransform none = AffineTransform::identity();
    addTiles(list, p);
    list.addQuad(quad(none, {0, 0, 720, 340}, {200, 100, 50, 200}, &p.panel));
    const TextureData* pictures[] = {&p.glass, &p.button, &p.tile, &p.dot, &p.framed, &p.panel};
    int k = 0;
    for (const TextureData* picture : pictures)
      for (const Color4B& color : kMods) {
        const float x = 3.5f + static_cast<float>(k % 6) * 118, y = 1100 - static_cast<float>(k / 6) * 110.5f;
        list.addQuad(quad(none, {x, y, picture->pixelSize.width, picture->pixelSize.height}, color, picture));
        ++k;
      }
    list.beginClip(quad(none, {200.5f, 300, 300, 250.25f}, {}), false);
    for (Vec2 at : {Vec2{150, 400}, Vec2{450, 400}, Vec2{300, 260}, Vec2{300, 520}, Vec2{160, 270}, Vec2{470, 510}})
      list.addQuad(quad(none, {at.x, at.y, 130, 130}, {230, 230, 255, 180}, &p.button));
    list.endClip();
    for (Vec2 at : {Vec2{-40, 600}, Vec2{680, 600}, Vec2{300, -30}, Vec2{300, 1250}})
      list.addQuad(quad(none, {at.x, at.y, 37, 23}, {255, 200, 255, 200}, &p.glass));
    return list;
  }

  // Panels whose pictures are opaque within a translucent rim, blended over a busy frame that they
  // hide but for their rims: texel for texel and scaled up and down, sampled by nearest texel and
  // linearly, at part pixels, in a colour, and in a clip, where they hide nothing.
  static DrawList coveredFrame(const Pictures& p) {
    DrawList list;
    const AffineTransform none = AffineTransform::identity();
    addTiles(list, p);
    for (int i = 0; i < 12; ++i)
      list.addQuad(quad(none, {i * 61.5f, 40 + i * 97.25f, 66, 66}, {255, 255, 255, 200}, &p.fog));
    list.addQuad(quad(AffineTransform{0.6666f, 0, 0, 1, 0, 0}, {0, 0, 1080, 1280}, {255, 255, 255, 255}, &p.vignette));
    list.addQuad(quad(none, {0, 0, 720, 1280}, {0, 0, 0, 160}));
    struct Case {
      Rect at;
      Color4B color;
    };
    const Case cases[] = {{{10.5f, 1100.25f, 200, 120}, {255, 255, 255, 255}},
                          {{230, 1150, 431.5f, 77}, {180, 200, 255, 255}},
                          {{20, 780.75f, 150.5f, 300}, {255, 255, 255, 255}},
                          {{200.25f, 820, 90, 61}, {255, 255, 255, 255}},
                          {{320, 700, 64, 64}, {255, 255, 255, 255}},
                          {{420, 760, 280.5f, 330.25f}, {255, 255, 255, 128}},
                          {{15.25f, 20.75f, 690.5f, 600.5f}, {255, 255, 255, 255}},
                          // Its rim forty pixels wide, over the frame's edges.
                          {{-600, 100, 1600, 960}, {255, 255, 255, 255}},
                          // Over the design area's edge, inside a wider window.
                          {{-50, 300, 400, 250}, {255, 255, 255, 255}}};
    for (const Case& c : cases)
      for (const TextureData* picture : {&p.framed, &p.framedNearest}) {
        list.addQuad(quad(none, c.at, c.color, picture));
        list.addQuad(quad(none, {c.at.origin.x + 30, c.at.origin.y + 20, 66, 66}, {255, 255, 255, 255}, &p.button));
      }
    list.beginClip(quad(none, {100, 100, 400, 300}, {}), false);
    list.addQuad(quad(none, {90, 110, 300, 200}, {255, 255, 255, 255}, &p.framed));
    list.endClip();
    list.addQuad(quad(none, {200, 600, 250, 260}, {255, 255, 255, 255}, &p.framedNearest));
    return list;
  }

  // The frame drawn into a window of this size, as pixels; empty without SDL's offscreen driver.
  std::vector<Uint8> drawn(engine::Size window, bool shortcuts, DrawList (*frame)(const Pictures&) = &mapFrame) {
    engine::SdlBackend::Options options;
    options.offscreen = true;
    options.windowSize = window;
    options.shortcuts = shortcuts;
    std::unique_ptr<engine::SdlBackend> backend = engine::SdlBackend::create(options);
    if (!backend) return {};
    engine::View view;
    view.setFrameSize(backend->frameSize());
    view.setDesignResolutionSize(720, 1280, engine::View::Policy::ShowAll);
    Pictures p;
    for (auto [texture, name] : {std::pair{&p.tile, "tile.png"},
                                 {&p.fog, "fog.png"},
                                 {&p.vignette, "vignette.png"},
                                 {&p.button, "button.png"},
                                 {&p.panel, "panel.png"},
                                 {&p.sheet, "sheet.png"},
                                 {&p.glass, "glass.png"},
                                 {&p.dot, "dot.png"},
                                 {&p.framed, "framed.png"}})
      *texture = backend->loadImage((dir / name).string());
    // Loaded apart: a picture once drawn by nearest texel stays so.
    p.framedNearest = backend->loadImage((dir / "framed.png").string());
    p.framedNearest.nearestSampling = true;
    const DrawList list = frame(p);
    backend->drawFrame(list, {40, 40, 40, 255}, view);
    const std::string path = (dir / "frame.png").string();
    if (!backend->saveScreenshot(path)) return {};
    SDL_Surface* shot = IMG_Load(path.c_str());
    std::vector<Uint8> pixels(static_cast<const Uint8*>(shot->pixels),
                              static_cast<const Uint8*>(shot->pixels) + shot->pitch * shot->h);
    SDL_FreeSurface(shot);
    return pixels;
  }

  testing_support::TempFolder dir;
};

TEST_F(SdlShortcutsTest, LeavingOutWhatCannotShowChangesNoPixel) {
  for (engine::Size window : {engine::Size{720, 1280}, engine::Size{540, 960}, engine::Size{500, 700}}) {
    SCOPED_TRACE(testing::Message() << window.width << " x " << window.height);
    const std::vector<Uint8> full = drawn(window, false);
    if (full.empty()) GTEST_SKIP() << "SDL's offscreen video driver is unavailable";
    const std::vector<Uint8> shortened = drawn(window, true);
    ASSERT_EQ(shortened.size(), full.size());
    size_t differing = 0;
    for (size_t i = 0; i < full.size(); ++i) differing += full[i] != shortened[i];
    EXPECT_EQ(differing, 0u);
  }
}

}  // namespace

TEST_F(SdlShortcutsTest, ScaledBlendsGiveSdlsOwnBytes) {
  for (engine::Size window : {engine::Size{720, 1280}, engine::Size{540, 960}, engine::Size{500, 700}}) {
    SCOPED_TRACE(testing::Message() << window.width << " x " << window.height);
    const std::vector<Uint8> sdls = drawn(window, false, &scaledFrame);
    if (sdls.empty()) GTEST_SKIP() << "SDL's offscreen video driver is unavailable";
    const std::vector<Uint8> own = drawn(window, true, &scaledFrame);
    ASSERT_EQ(own.size(), sdls.size());
    size_t differing = 0;
    for (size_t i = 0; i < sdls.size(); ++i) differing += sdls[i] != own[i];
    EXPECT_EQ(differing, 0u);
  }
}

TEST_F(SdlShortcutsTest, EachShortcutsFrameGivesSdlsOwnBytes) {
  const std::pair<const char*, DrawList (*)(const Pictures&)> frames[] = {{"modulated", &modulatedFrame},
                                                                          {"covered", &coveredFrame}};
  for (auto [name, frame] : frames)
    for (engine::Size window : {engine::Size{720, 1280}, engine::Size{540, 960}, engine::Size{500, 700}}) {
      SCOPED_TRACE(testing::Message() << name << ", " << window.width << " x " << window.height);
      const std::vector<Uint8> sdls = drawn(window, false, frame);
      if (sdls.empty()) GTEST_SKIP() << "SDL's offscreen video driver is unavailable";
      const std::vector<Uint8> own = drawn(window, true, frame);
      ASSERT_EQ(own.size(), sdls.size());
      size_t differing = 0;
      for (size_t i = 0; i < sdls.size(); ++i) differing += sdls[i] != own[i];
      EXPECT_EQ(differing, 0u);
    }
}
