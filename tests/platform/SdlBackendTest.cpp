/*
 * Checks the SDL back end through what it puts on the screen: a test builds a draw list, has it
 * drawn offscreen and compares the colours of chosen pixels with worked-out values. The fixture
 * holds the back end, the view that maps design points to window pixels, a temporary folder and
 * the last frame read back. Each drawing goes through a PNG screenshot, so the comparisons see
 * finished frames rather than the renderer's inner state. Other tests cover picture loading and
 * decoding ahead, text sizes and layout, input events, window resizing and the routing of SDL's
 * log.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "engine/backends/sdl/SdlBackend.h"
#include "engine/backends/sdl/SdlLog.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/View.h"
#include "engine/render/DrawList.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::BlendFunc;
using engine::Color4B;
using engine::DrawList;
using engine::DrawQuad;

// A 72 x 128 offscreen frame: one pixel is ten design points.
class SdlBackendTest : public ::testing::Test {
 protected:
  // Makes the back end first because the view takes its frame size from it. 72 x 128 pixels for
  // 720 x 1280 points gives a scale of 0.1 on both axes, so there are no bars. The skip inside
  // SetUp keeps the test body from running without a back end.
  void SetUp() override {
    engine::SdlBackend::Options options;
    options.offscreen = true;
    options.windowSize = {72, 128};
    backend = engine::SdlBackend::create(options);
    if (!backend) GTEST_SKIP() << "SDL's offscreen video driver is unavailable";
    view.setFrameSize(backend->frameSize());
    view.setDesignResolutionSize(720, 1280, engine::View::Policy::ShowAll);
  }
  // Also runs after a skipped SetUp, when both pointers are still null. The back end is closed
  // here, while the temporary folder, a member destroyed with the fixture, still exists.
  void TearDown() override {
    if (shot) SDL_FreeSurface(shot);
    backend.reset();
  }

  // An upright box in design points with (x, y) as its bottom-left corner. It leaves the texture
  // and the source unset: tests that add a texture but no source expect the whole picture to fill
  // the box.
  static DrawQuad quad(float x, float y, float w, float h, Color4B color, BlendFunc blend) {
    DrawQuad q;
    DrawList::transformRect({}, {x, y, w, h}, q.corners);
    q.color = color;
    q.blend = blend;
    return q;
  }

  // Draws the list over the clear colour and reads the frame back through a screenshot.
  void drawAndRead(const DrawList& list, Color4B clear = {100, 150, 200, 255}) {
    // A failed ASSERT here leaves only this helper, not the calling test, so the test's own checks
    // still run after it.
    backend->drawFrame(list, clear, view);
    std::string path = (dir / "frame.png").string();
    ASSERT_TRUE(backend->saveScreenshot(path));
    if (shot) SDL_FreeSurface(shot);
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    // RGBA32 means the bytes lie in memory as red, green, blue, alpha on either byte order,
    // whatever format the PNG was loaded in. The pixel readers index bytes 0 to 2 and depend on
    // that.
    shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
  }

  // The pixel under a design point (origin bottom-left).
  Color4B at(float x, float y) const {
    // The y axis flips on the way: (300, 300) becomes window pixel (30, 98), since (1280 - 300) /
    // 10 = 98. Fractions are cut off, so tests that need one exact pixel aim at its middle, 5
    // points in. The point must lie inside the frame: y = 0 would map to row 128, one past the
    // last.
    engine::Vec2 p = view.designToWindow({x, y});
    int px = static_cast<int>(p.x), py = static_cast<int>(p.y);
    const Uint8* row = static_cast<const Uint8*>(shot->pixels) + py * shot->pitch;
    // Alpha is set to 255 rather than read, so that an exact comparison of two colours depends on
    // red, green and blue alone.
    return {row[px * 4], row[px * 4 + 1], row[px * 4 + 2], 255};
  }

  // Saves a PNG whose pixels come from `fill`, called with y counted from the top row and a
  // pointer to that pixel's four bytes. `fill` is a plain function pointer, so a lambda passed
  // here cannot capture anything. A second call with the same name in one test replaces the file.
  std::string writePicture(const char* name, int w, int h, void (*fill)(int x, int y, Uint8* rgba)) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    // Rows are stepped by the surface's pitch, which SDL may make longer than the width times
    // four.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) fill(x, y, static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4);
    std::string path = (dir / name).string();
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
  }

  std::unique_ptr<engine::SdlBackend> backend;
  engine::View view;
  testing_support::TempFolder dir;
  // The last frame read back, owned by the fixture: drawAndRead replaces it on each call and
  // TearDown frees it.
  SDL_Surface* shot = nullptr;
};

// Compares red, green and blue one by one and leaves alpha out. The default tolerance of 3 leaves
// room for rounding in the renderer's blends; tests pass 0 where a pixel must be untouched and
// more where a lossy or sloping picture is sampled.
void expectNear(Color4B actual, Color4B expected, int tolerance = 3) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
}

// The quad's colour is given unweighted, and the expected values weigh it by its alpha once in
// every case, also for {1, 771}. So the first two cases expect the same: red is 200 * 0.502 + 100
// * 0.498, about 150. With {770, 1} the frame is kept whole and red becomes 100 + 100.4, about
// 200. With {774, 771} the quad's share is first multiplied by the frame: 39.4 + 49.8, about 89.
TEST_F(SdlBackendTest, BlendFunctionsOfPlainQuadsCombineWithTheFrameAsTheirFactorsSay) {
  // Background (100, 150, 200); quad colour (200, 100, 50) at half opacity (128).
  const float a = 128 / 255.0f;
  // Adds a half to round to the nearest value, and caps at 255 because turning a larger float into
  // a uint8_t is undefined.
  auto channel = [](float v) { return static_cast<uint8_t>(std::min(255.0f, v + 0.5f)); };
  struct Case {
    BlendFunc blend;
    float r, g, b;
  } cases[] = {
      {{770, 771}, 200 * a + 100 * (1 - a), 100 * a + 150 * (1 - a), 50 * a + 200 * (1 - a)},
      {{1, 771}, 200 * a + 100 * (1 - a), 100 * a + 150 * (1 - a), 50 * a + 200 * (1 - a)},
      {{770, 1}, 100 + 200 * a, 150 + 100 * a, 200 + 50 * a},
      {{774, 771},
       200 * a * 100 / 255 + 100 * (1 - a),
       100 * a * 150 / 255 + 150 * (1 - a),
       50 * a * 200 / 255 + 200 * (1 - a)},
      {{774, 1}, 100 + 200 * a * 100 / 255, 150 + 100 * a * 150 / 255, 200 + 50 * a * 200 / 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.blend.src << "/" << c.blend.dst);
    DrawList list;
    list.addQuad(quad(100, 100, 400, 400, {200, 100, 50, 128}, c.blend));
    drawAndRead(list);
    expectNear(at(300, 300), {channel(c.r), channel(c.g), channel(c.b), 255});
    // This point lies outside the quad, which spans 100 to 500 on both axes, so it must still show
    // the clear colour.
    expectNear(at(600, 1000), {100, 150, 200, 255});
  }
}

TEST_F(SdlBackendTest, PicturesLoadFromPngAndJpgAndBadFilesGiveAnEmptyHandle) {
  // The surface has 24 bits and no alpha because JPEG stores none. One flat colour keeps the
  // compression error small and makes the place sampled unimportant.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 24, SDL_PIXELFORMAT_RGB24);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 30, 160, 90));
  std::string jpg = (dir / "flat.jpg").string();
  ASSERT_EQ(IMG_SaveJPG(s, jpg.c_str(), 95), 0);
  SDL_FreeSurface(s);
  engine::TextureData texture = backend->loadImage(jpg);
  ASSERT_NE(texture.handle, nullptr);
  EXPECT_EQ(texture.pixelSize, engine::Size(16, 8));
  DrawList list;
  // White at full opacity leaves a picture's own colours unchanged, here and in the other textured
  // quads that use it.
  DrawQuad q = quad(0, 0, 720, 1280, {255, 255, 255, 255}, BlendFunc::ALPHA_PREMULTIPLIED);
  q.texture = &texture;
  list.addQuad(q);
  drawAndRead(list);
  // The wider tolerance of 6 allows for JPEG being lossy even at quality 95.
  expectNear(at(360, 640), {30, 160, 90, 255}, 6);

  // The bytes begin like a PNG but no valid image follows, so the file exists and still fails to
  // decode; the missing file covers the other way to fail. The unnamed stream closes at the end of
  // this statement, so the text is on disk before the load.
  std::ofstream(dir / "broken.png") << "\x89PNG not really";
  EXPECT_EQ(backend->loadImage((dir / "broken.png").string()).handle, nullptr);
  EXPECT_EQ(backend->loadImage((dir / "missing.png").string()).handle, nullptr);
}

// The resize reaches the view through input polling: SDL queues a window event and pollInput
// applies it to the view it is handed. Here that is the Director's view, not the fixture's.
TEST_F(SdlBackendTest, AResizedWindowResizesTheDirectorsView) {
  SDL_SetWindowSize(backend->window(), 144, 128);
  std::vector<engine::InputEvent> events;
  backend->pollInput(engine::Director::getInstance()->getView(), events);
  EXPECT_EQ(engine::Director::getInstance()->getView().getFrameSize(), engine::Size(144, 128));
  // The Director is a process-wide singleton. Dropping it keeps the 144 x 128 frame size from
  // reaching tests that run later in the same process.
  engine::Director::destroyInstance();
}

// The alpha sits in the texels this time and the quad itself is opaque white. The {1, 771} case
// expects the picture's colour to count once by its alpha: red is again about 150, where an
// unweighted 200 would give nearly 300 and be cut to 255.
TEST_F(SdlBackendTest, TexturedQuadsBlendWithThePicturesOwnAlpha) {
  // A picture of (200, 100, 50) at alpha 128 behaves like the plain quad of the same colour.
  std::string path =
      writePicture("half.png", 4, 4, [](int, int, Uint8* p) { p[0] = 200, p[1] = 100, p[2] = 50, p[3] = 128; });
  engine::TextureData texture = backend->loadImage(path);
  ASSERT_NE(texture.handle, nullptr);
  EXPECT_EQ(texture.pixelSize, engine::Size(4, 4));
  const float a = 128 / 255.0f;
  struct Case {
    BlendFunc blend;
    float r, g, b;
  } cases[] = {
      {{1, 771}, 200 * a + 100 * (1 - a), 100 * a + 150 * (1 - a), 50 * a + 200 * (1 - a)},
      {{770, 1}, 100 + 200 * a, 150 + 100 * a, 200 + 50 * a},
      {{774, 771},
       200 * a * 100 / 255 + 100 * (1 - a),
       100 * a * 150 / 255 + 150 * (1 - a),
       50 * a * 200 / 255 + 200 * (1 - a)},
      {{774, 1}, 100 + 200 * a * 100 / 255, 150 + 100 * a * 150 / 255, 200 + 50 * a * 200 / 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.blend.src << "/" << c.blend.dst);
    DrawList list;
    DrawQuad q = quad(100, 100, 400, 400, {255, 255, 255, 255}, c.blend);
    q.texture = &texture;
    // The source box is in texels, so all 4 x 4 of them are spread over 40 x 40 pixels of the
    // frame.
    q.source = {0, 0, 4, 4};
    list.addQuad(q);
    drawAndRead(list);
    expectNear(at(300, 300),
               {static_cast<uint8_t>(std::min(255.0f, c.r + 0.5f)), static_cast<uint8_t>(std::min(255.0f, c.g + 0.5f)),
                static_cast<uint8_t>(std::min(255.0f, c.b + 0.5f)), 255});
  }
}

// Left half red, right half green; top half dark, bottom half bright.
void quadrants(int x, int y, Uint8* p) {
  // Four different colours let a flip or a turn show itself. Texel (0, 0), at the top left, is
  // (128, 0, 0) and texel (3, 3), at the bottom right, is (0, 255, 0). Here y counts down from the
  // top, while design points count up.
  bool right = x >= 2, bottom = y >= 2;
  p[0] = right ? 0 : (bottom ? 255 : 128);
  p[1] = right ? (bottom ? 255 : 128) : 0;
  p[2] = 0;
  p[3] = 255;
}

// A loaded picture keeps its decoded pixels until a frame draws it (a popup waits off the frame):
// whichever way it is first drawn, then drawn again, it shows its own pixels each time.
TEST_F(SdlBackendTest, APictureFirstDrawnLateOrMultipliedShowsItsOwnPixels) {
  const std::string path = writePicture("quadrants.png", 4, 4, quadrants);
  struct Draw {
    float x;  // -2000: off the frame
    BlendFunc blend;
  };
  // Drawn with `over`, an opaque picture replaces the frame. Drawn with `multiply`, each channel
  // becomes picture times frame divided by 255, and nothing of the old frame is added.
  const BlendFunc over{770, 771}, multiply{774, 0};
  struct Case {
    const char* name;
    Draw first, second;
  } cases[] = {
      {"off the frame, then over", {-2000, over}, {100, over}},
      {"multiplied, then over", {100, multiply}, {100, over}},
      {"over, then multiplied", {100, over}, {100, multiply}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case loads the picture anew, so its first draw really is the first one for that
    // texture.
    engine::TextureData texture = backend->loadImage(path);
    ASSERT_NE(texture.handle, nullptr);
    EXPECT_EQ(texture.pixelSize, engine::Size(4, 4));
    for (const Draw& d : {c.first, c.second}) {
      DrawList list;
      DrawQuad q = quad(d.x, 100, 400, 400, {255, 255, 255, 255}, d.blend);
      q.texture = &texture;
      q.source = {0, 0, 4, 4};
      list.addQuad(q);
      drawAndRead(list);
      // The count must be zero even after the quad that lay wholly off the frame: being outside
      // the view does not count as a picture that failed to draw.
      EXPECT_EQ(backend->picturesNotDrawn(), 0u);
      // The quad spans x from -2000 to -1600, so the frame must equal the clear colour exactly;
      // the tolerance is 0.
      if (d.x < 0) {
        expectNear(at(300, 300), {100, 150, 200, 255}, 0);
        continue;
      }
      const bool multiplied = d.blend.src == multiply.src;
      // Works out what a texel should look like over the clear colour (100, 150, 200). Multiplied,
      // bright red 255 becomes 255 * 100 / 255 = 100 and dark green 128 becomes 128 * 150 / 255 =
      // 75.
      auto seen = [&](Color4B picture) -> Color4B {
        if (!multiplied) return picture;
        return {static_cast<uint8_t>(picture.r * 100 / 255), static_cast<uint8_t>(picture.g * 150 / 255),
                static_cast<uint8_t>(picture.b * 200 / 255), 255};
      };
      // The quad spans 100 to 500 with its middle at 300, so these four points fall into its four
      // quadrants. A low y is the bottom of the picture, hence the bright colours at y = 200.
      expectNear(at(200, 200), seen({255, 0, 0, 255}));
      expectNear(at(200, 400), seen({128, 0, 0, 255}));
      expectNear(at(400, 200), seen({0, 255, 0, 255}));
      expectNear(at(400, 400), seen({0, 128, 0, 255}));
    }
  }
}

TEST_F(SdlBackendTest, APictureDecodedAheadIsReadyWithoutItsFileAndOneThatFailsIsToldAsBefore) {
  std::ofstream(dir / "broken.png") << "\x89PNG not really";
  const std::string broken = (dir / "broken.png").string();
  std::vector<std::string> lines;
  // The sink stores copies, because the line it is given is only a view of the text.
  engine::setLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  // Counts the lines that start with the decode error for this path; the comparison with 0 ties
  // the match to the beginning of the line.
  auto told = [&lines](const std::string& path) {
    size_t count = 0;
    for (const std::string& line : lines) count += line.find("sdl: cannot decode \"" + path + "\"") == 0;
    return count;
  };
  struct Case {
    const char* name;
    int framesBetween;  // frames drawn between the ask and the load: each makes textures of what is decoded
    // Whether the results decoded ahead are dropped before the load, which then has to go back to
    // the file.
    bool forgotten;
  } cases[] = {
      {"loaded before any frame", 0, false},
      {"loaded after a frame made its texture", 1, false},
      {"forgotten, then loaded", 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    lines.clear();
    // Written again for each case because every round deletes it further down.
    const std::string path = writePicture("quadrants.png", 4, 4, quadrants);
    const std::string asked[] = {broken, path};
    backend->decodeAhead(asked);
    // Without this wait the file could be deleted while it is still being decoded, and the outcome
    // would depend on timing.
    backend->waitForDecodesAhead();
    for (int i = 0; i < c.framesBetween; ++i) backend->drawFrame(DrawList{}, {0, 0, 0, 255}, view);
    if (c.forgotten) backend->forgetDecodedAhead();
    // What was decoded ahead no longer needs its file.
    std::filesystem::remove(path);
    // The broken file stays on disk, so this load fails in every case. Exactly one error line is
    // expected in total, whether the failure was found ahead or, after forgetting, found afresh at
    // the load.
    EXPECT_EQ(backend->loadImage(broken).handle, nullptr);
    EXPECT_EQ(told(broken), 1u);
    engine::TextureData texture = backend->loadImage(path);
    // With the decoded pixels dropped and the file deleted, the load has nothing left to read: an
    // empty handle and one error line for this path are expected.
    if (c.forgotten) {
      EXPECT_EQ(texture.handle, nullptr);
      EXPECT_EQ(told(path), 1u);
      continue;
    }
    ASSERT_NE(texture.handle, nullptr);
    EXPECT_EQ(texture.pixelSize, engine::Size(4, 4));
    EXPECT_EQ(told(path), 0u);
    DrawList list;
    DrawQuad q = quad(100, 100, 400, 400, {255, 255, 255, 255}, {770, 771});
    q.texture = &texture;
    q.source = {0, 0, 4, 4};
    list.addQuad(q);
    drawAndRead(list);
    EXPECT_EQ(backend->picturesNotDrawn(), 0u);
    expectNear(at(200, 200), {255, 0, 0, 255});
    expectNear(at(400, 400), {0, 128, 0, 255});
  }
  // The sink refers to the local `lines`, so it must not receive anything once the test has
  // returned.
  engine::setLogSink({});
}

// The first half turns the quad's corners with a transform. The second half uses a picture that is
// stored turned and must be set upright by the quad's sourceRotated flag.
TEST_F(SdlBackendTest, QuadCornersCarryRotationAndRotatedSheetSources) {
  std::string path = writePicture("quadrants.png", 4, 4, quadrants);
  engine::TextureData texture = backend->loadImage(path);
  ASSERT_NE(texture.handle, nullptr);

  // Turned a quarter clockwise about its centre: the picture's top-left lands at the top-right.
  engine::AffineTransform turn{0, -1, 1, 0, 0, 0};  // x' = y, y' = -x
  DrawList list;
  DrawQuad q;
  q.texture = &texture;
  q.source = {0, 0, 4, 4};
  // The box is centred on the origin, so the turn happens about its middle, and the loop below
  // then moves it to (360, 640). The top-left corner (-200, 200) turns to (200, 200), the top
  // right.
  DrawList::transformRect(turn, {-200, -200, 400, 400}, q.corners);
  for (engine::Vec2& c : q.corners) c += {360, 640};
  list.addQuad(q);
  drawAndRead(list);
  expectNear(at(360 + 100, 640 + 100), {128, 0, 0, 255});  // top-left quadrant (dark red) now top-right
  expectNear(at(360 - 100, 640 + 100), {255, 0, 0, 255});  // bottom-left (bright red) now top-left
  expectNear(at(360 + 100, 640 - 100), {0, 128, 0, 255});  // top-right (dark green) now bottom-right

  // A 4 x 2 sheet frame stored turned a quarter clockwise (2 x 4 in the texture) comes out upright.
  std::string turned = writePicture("turned.png", 20, 40, [](int x, int y, Uint8* p) {
    // Undoes the stored turn: the sheet's y runs along the upright picture's width, and its x runs
    // up the picture's height. The sheet's top-right texel (19, 0) gives right = false and bottom
    // = false, so it holds the upright top left, dark red.
    bool right = y >= 20, bottom = 19 - x >= 10;
    p[0] = right ? 0 : (bottom ? 255 : 128);
    p[1] = right ? (bottom ? 255 : 128) : 0;
    p[2] = 0;
    p[3] = 255;
  });
  engine::TextureData sheet = backend->loadImage(turned);
  DrawList upright;
  DrawQuad r = quad(160, 540, 400, 200, {255, 255, 255, 255}, BlendFunc::ALPHA_PREMULTIPLIED);
  r.texture = &sheet;
  // The source box keeps the size as stored, 20 x 40, while the quad has the upright shape of 400
  // x 200 points. That is 40 x 20 pixels, one texel to a pixel.
  r.source = {0, 0, 20, 40};
  r.sourceRotated = true;
  upright.addQuad(r);
  drawAndRead(upright);
  expectNear(at(260, 690), {128, 0, 0, 255});
  expectNear(at(260, 590), {255, 0, 0, 255});
  expectNear(at(460, 690), {0, 128, 0, 255});
  expectNear(at(460, 590), {0, 255, 0, 255});
}

// A sheet frame stored turned, drawn upright at one texel a pixel, shows every texel of the
// picture in its place, exactly as the picture stored upright would; drawn again, the same.
TEST_F(SdlBackendTest, ATurnedSheetFrameDrawsEveryTexelInItsUprightPlace) {
  constexpr int kW = 8, kH = 4;  // the picture upright; the sheet holds it as kH x kW
  // The colour encodes the place: red tells the column (at most 7 * 30 = 210) and green the row
  // (at most 3 * 60 = 180). No two texels are alike, so a shift by a single texel fails the exact
  // comparison.
  auto texel = [](int u, int v) { return Color4B{static_cast<Uint8>(u * 30), static_cast<Uint8>(v * 60), 77, 255}; };
  std::string turned = writePicture("turned_exact.png", kH, kW, [](int x, int y, Uint8* p) {
    // The inverse of storing texel (u, v) at x = kH - 1 - v, y = u. Sheet texel (3, 0) therefore
    // holds (0, 0) of the upright picture.
    const int u = y, v = kH - 1 - x;
    p[0] = static_cast<Uint8>(u * 30);
    p[1] = static_cast<Uint8>(v * 60);
    p[2] = 77;
    p[3] = 255;
  });
  engine::TextureData sheet = backend->loadImage(turned);
  for (int round = 0; round < 2; ++round) {
    DrawList list;
    DrawQuad q = quad(100, 300, kW * 10, kH * 10, {255, 255, 255, 255}, BlendFunc::ALPHA_PREMULTIPLIED);
    q.texture = &sheet;
    q.source = {0, 0, kH, kW};
    q.sourceRotated = true;
    list.addQuad(q);
    drawAndRead(list);
    // Samples the middle of each pixel. The quad's top edge is at 340, so row v = 0 is read at
    // 335. Texel (2, 1) is read at (125, 325) and must be exactly (60, 60, 77).
    for (int v = 0; v < kH; ++v)
      for (int u = 0; u < kW; ++u)
        EXPECT_EQ(at(100 + 10 * u + 5, 300 + kH * 10 - 10 * v - 5), texel(u, v)) << u << "," << v << " round " << round;
  }
}

// A picture turned by quarters about its centre, at one texel a pixel, shows each texel where the
// turn puts it (a translucent column blended over the frame) and covers the turned rectangle's
// pixels and no others, with the sine and cosine of a node's turn; drawn again, the same.
TEST_F(SdlBackendTest, APictureTurnedByQuartersShowsEveryTexelInItsTurnedPlace) {
  constexpr int kW = 8, kH = 4;
  auto texel = [](int u, int v) {
    return Color4B{static_cast<Uint8>(u * 30), static_cast<Uint8>(v * 60), 77, static_cast<Uint8>(u == 5 ? 128 : 255)};
  };
  std::string path = writePicture("turn_me.png", kW, kH, [](int u, int v, Uint8* p) {
    p[0] = static_cast<Uint8>(u * 30);
    p[1] = static_cast<Uint8>(v * 60);
    p[2] = 77;
    p[3] = static_cast<Uint8>(u == 5 ? 128 : 255);
  });
  engine::TextureData picture = backend->loadImage(path);
  ASSERT_NE(picture.handle, nullptr);
  const Color4B clear{100, 150, 200, 255};
  // The window pixel (top-left origin, 72 x 128).
  auto pixel = [&](int x, int y) { return at(static_cast<float>(x * 10 + 5), static_cast<float>(1280 - y * 10 - 5)); };
  for (float degrees : {90.0f, 180.0f, 270.0f, -90.0f}) {
    // Adding 4 before the remainder brings the negative turn into range: -90 gives (-1 + 4) % 4 =
    // 3, the same placing as 270.
    const int quarters = (static_cast<int>(degrees) / 90 + 4) % 4;
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians), s = std::sin(radians);
    // The factor 10 makes one texel one pixel. Positive degrees turn clockwise: at 90 this gives
    // x' = 10y and y' = -10x about (360, 640). The sine and cosine are floats, so a quarter turn
    // is not exactly 0 and 1 here, and the corners may miss whole pixels by a hair.
    const engine::AffineTransform turn{10 * c, -10 * s, 10 * s, 10 * c, 360, 640};  // as a node turns
    // An odd number of quarters swaps the width and the height on the screen.
    const int w = quarters % 2 ? kH : kW, h = quarters % 2 ? kW : kH;
    // (360, 640) is pixel (36, 64). Turned by 90 degrees the picture is 4 wide and 8 high, so it
    // begins at pixel (34, 60).
    const int left = 36 - w / 2, top = 64 - h / 2;
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(testing::Message() << degrees << " degrees, round " << round);
      DrawList list;
      DrawQuad q = quad(0, 0, 0, 0, {255, 255, 255, 255}, BlendFunc::ALPHA_PREMULTIPLIED);
      DrawList::transformRect(turn, {-kW / 2.0f, -kH / 2.0f, kW, kH}, q.corners);
      q.texture = &picture;
      q.source = {0, 0, kW, kH};
      list.addQuad(q);
      drawAndRead(list, clear);
      for (int v = 0; v < kH; ++v)
        for (int u = 0; u < kW; ++u) {
          // Gives the pixel, counted from the turned box's top left, that texel (u, v) lands on.
          // After one clockwise quarter the texel (0, 0) lands at (3, 0), the top right.
          const int x = quarters == 0 ? u : quarters == 1 ? kH - 1 - v : quarters == 2 ? kW - 1 - u : v;
          const int y = quarters == 0 ? v : quarters == 1 ? u : quarters == 2 ? kH - 1 - v : kW - 1 - u;
          const Color4B t = texel(u, v);
          // The usual mix by alpha. For the column u = 5, red is 150 at alpha 128 over 100: (150 *
          // 128 + 100 * 127) / 255 = 125. An opaque texel comes out as its own colour, so those
          // can be compared exactly; the mixed ones get a tolerance of 2.
          auto mix = [&](Uint8 a, Uint8 b) { return static_cast<Uint8>((a * t.a + b * (255 - t.a)) / 255); };
          const Color4B expected{mix(t.r, clear.r), mix(t.g, clear.g), mix(t.b, clear.b), 255};
          if (t.a == 255)
            EXPECT_EQ(pixel(left + x, top + y), expected) << u << "," << v;
          else
            expectNear(pixel(left + x, top + y), expected, 2);
        }
      // Walks the ring of pixels just outside the turned box, corners included here and the sides
      // in the next loop. Corners that round the wrong way would colour one of these.
      for (int x = left - 1; x <= left + w; ++x) {
        EXPECT_EQ(pixel(x, top - 1), clear) << x;
        EXPECT_EQ(pixel(x, top + h), clear) << x;
      }
      for (int y = top; y < top + h; ++y) {
        EXPECT_EQ(pixel(left - 1, y), clear) << y;
        EXPECT_EQ(pixel(left + w, y), clear) << y;
      }
    }
  }
}

TEST_F(SdlBackendTest, ClipsKeepDrawingInsideTheirBoxAndInsideTheDesignArea) {
  DrawList list;
  // A clip uses the quad as a shape, so the empty colour and blend do not matter. The last
  // argument is whether the clip is inverted.
  list.beginClip(quad(0, 0, 360, 1280, {}, {}), false);
  list.addQuad(quad(0, 0, 720, 1280, {255, 0, 0, 255}, BlendFunc::DISABLE));
  list.endClip();
  // Reaches across the full width on purpose: its right half, read at (600, 1250), shows only if
  // endClip really lifted the clip.
  list.addQuad(quad(0, 1200, 720, 80, {0, 0, 255, 255}, BlendFunc::DISABLE));
  drawAndRead(list);
  expectNear(at(100, 600), {255, 0, 0, 255});
  expectNear(at(600, 600), {100, 150, 200, 255});
  expectNear(at(600, 1250), {0, 0, 255, 255});  // after the clip ends, drawing is whole again
}

// A square turned 45 degrees about (360, 640), 200 points from the centre to each corner.
DrawQuad diamond() {
  // The corners go bottom, right, left, top, matching the bottom-left, bottom-right, top-left,
  // top-right order of an upright quad. Listing them round the outline instead would describe
  // another shape.
  DrawQuad q;
  q.corners[0] = {360, 440};
  q.corners[1] = {560, 640};
  q.corners[2] = {160, 640};
  q.corners[3] = {360, 840};
  return q;
}

// A circle of radius 300 about (360, 640) as a fan of triangles (quads whose last corners meet).
std::vector<DrawQuad> disc() {
  std::vector<DrawQuad> pieces;
  const int n = 24;
  for (int i = 0; i < n; ++i) {
    // Each slice covers 15 degrees. Its end angle is worked out just as the next slice's start, so
    // neighbouring slices meet on one shared edge.
    float a0 = 2 * 3.14159265f * i / n, a1 = 2 * 3.14159265f * (i + 1) / n;
    DrawQuad q;
    q.corners[0] = {360, 640};
    q.corners[1] = {360 + 300 * std::cos(a0), 640 + 300 * std::sin(a0)};
    // With the last two corners in one place the quad shrinks to a single triangle from the centre
    // to the rim.
    q.corners[2] = q.corners[3] = {360 + 300 * std::cos(a1), 640 + 300 * std::sin(a1)};
    pieces.push_back(q);
  }
  return pieces;
}

// The contents are half transparent so that the test also tells what they blend with: inside the
// clip the expected colour, about (150, 125, 125), still contains the background, which contents
// drawn onto an empty layer and copied over would lack.
TEST_F(SdlBackendTest, ClipsFollowTheStencilsShapeNotItsBox) {
  // Half-transparent red over the background inside the clip: it blends with the frame under it.
  const float a = 128 / 255.0f;
  const Color4B mixed{static_cast<uint8_t>(200 * a + 100 * (1 - a) + 0.5f),
                      static_cast<uint8_t>(100 * a + 150 * (1 - a) + 0.5f),
                      static_cast<uint8_t>(50 * a + 200 * (1 - a) + 0.5f), 255};
  const Color4B background{100, 150, 200, 255};
  // A point and whether the shape itself covers it. Some outside points lie within the shape's
  // bounding box. (510, 790) is 150 + 150 = 300 from the square's centre along the axes, beyond
  // its reach of 200. (610, 890) is about 354 from the disc's centre, beyond 300, whereas (550,
  // 830) is about 269 and inside.
  struct Sample {
    float x, y;
    bool inside;
  };
  struct Case {
    const char* name;
    std::vector<DrawQuad> stencil;
    std::vector<Sample> samples;
  } cases[] = {
      {"turned square",
       {diamond()},
       {{360, 640, true},
        {510, 640, true},
        {360, 450 + 20, true},
        {510, 790, false},
        {210, 490, false},
        {100, 100, false}}},
      {"disc",
       disc(),
       {{360, 640, true},
        {550, 830, true},
        {170, 450, true},
        {610, 890, false},
        {110, 390, false},
        {360, 1000, false}}},
  };
  for (const Case& c : cases) {
    for (bool inverted : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.name << (inverted ? ", inverted" : ""));
      DrawList list;
      // At a threshold of 1 the stencil's alpha plays no part and its whole shape counts.
      list.beginClip(c.stencil, inverted, 1);
      list.addQuad(quad(0, 0, 720, 1280, {200, 100, 50, 128}, {770, 771}));
      list.endClip();
      drawAndRead(list);
      for (const Sample& s : c.samples) {
        SCOPED_TRACE(testing::Message() << s.x << "," << s.y);
        // Inverting swaps the two sides, so the contents are expected where exactly one of
        // `inside` and `inverted` holds.
        expectNear(at(s.x, s.y), s.inside != inverted ? mixed : background);
      }
    }
  }
}

TEST_F(SdlBackendTest, APictureStencilLetsDrawingThroughWhereItsAlphaIsAboveTheThreshold) {
  // Four columns of alpha 200, 200, 50 and 0, each 100 points wide on the screen (a pixel of the
  // picture to a pixel of the frame, so that the software renderer's sampling stays exact).
  std::string path = writePicture("stencil.png", 40, 40, [](int x, int, Uint8* p) {
    static constexpr Uint8 kAlpha[4] = {200, 200, 50, 0};
    p[0] = p[1] = p[2] = 255;
    p[3] = kAlpha[x / 10];
  });
  engine::TextureData picture = backend->loadImage(path);
  ASSERT_NE(picture.handle, nullptr);
  // The alphas 200 and 50 are about 0.78 and 0.20 as shares. A threshold of 0.5 keeps the first
  // two columns and 0.1 keeps three. At 0 the column of alpha 0 stays hidden, since it is not
  // above 0. A threshold of 1 is a case of its own: it turns the alpha check off, and even the
  // empty column shows.
  struct Case {
    float threshold;
    bool inverted;
    bool shown[4];
  } cases[] = {
      {0.5f, false, {true, true, false, false}}, {0.1f, false, {true, true, true, false}},
      {0, false, {true, true, true, false}},     {1, false, {true, true, true, true}},
      {0.5f, true, {false, false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "threshold " << c.threshold << (c.inverted ? ", inverted" : ""));
    DrawQuad stencil = quad(100, 100, 400, 400, {255, 255, 255, 255}, BlendFunc::ALPHA_PREMULTIPLIED);
    stencil.texture = &picture;
    stencil.source = {0, 0, 40, 40};
    DrawList list;
    list.beginClip({stencil}, c.inverted, c.threshold);
    list.addQuad(quad(0, 0, 720, 1280, {255, 0, 0, 255}, BlendFunc::DISABLE));
    list.endClip();
    drawAndRead(list);
    for (int column = 0; column < 4; ++column) {
      SCOPED_TRACE(testing::Message() << "column " << column);
      // The points 150, 250, 350 and 450 are the middles of the four columns.
      expectNear(at(150 + 100 * column, 300), c.shown[column] ? Color4B{255, 0, 0, 255} : Color4B{100, 150, 200, 255});
    }
    // Outside the picture only an inverted clip shows its contents.
    expectNear(at(600, 900), c.inverted ? Color4B{255, 0, 0, 255} : Color4B{100, 150, 200, 255});
  }
}

TEST_F(SdlBackendTest, NestedClipsShowOnlyWhereEveryClipAllows) {
  // Outer: the left half. Inner, inverted: hides the bottom half. What the outer clip draws after
  // the inner one ends is clipped by the outer one alone.
  DrawList list;
  list.beginClip(quad(0, 0, 360, 1280, {}, {}), false);
  // Inverted, this stencil over the lower half leaves only y above 640. Together with the outer
  // clip, red may show just at the top left, which is what the first four samples check.
  list.beginClip(quad(0, 0, 720, 640, {}, {}), true);
  list.addQuad(quad(0, 0, 720, 1280, {255, 0, 0, 255}, BlendFunc::DISABLE));
  list.endClip();
  // Drawn between the two endClip calls, so only the outer clip is left: blue shows at x = 100 and
  // not at x = 600.
  list.addQuad(quad(0, 1100, 720, 100, {0, 0, 255, 255}, BlendFunc::DISABLE));
  list.endClip();
  list.addQuad(quad(0, 0, 720, 100, {0, 255, 0, 255}, BlendFunc::DISABLE));
  drawAndRead(list);
  const Color4B background{100, 150, 200, 255};
  expectNear(at(100, 900), {255, 0, 0, 255});
  expectNear(at(100, 300), background);
  expectNear(at(600, 900), background);
  expectNear(at(600, 300), background);
  expectNear(at(100, 1150), {0, 0, 255, 255});
  expectNear(at(600, 1150), background);
  expectNear(at(600, 50), {0, 255, 0, 255});  // after both clips, drawing is whole again

  // An empty stencil hides everything, and everything nested in it.
  DrawList empty;
  empty.beginClip(std::vector<DrawQuad>{}, false, 1);
  empty.beginClip(quad(0, 0, 720, 1280, {}, {}), true);
  empty.addQuad(quad(0, 0, 720, 1280, {255, 0, 0, 255}, BlendFunc::DISABLE));
  empty.endClip();
  empty.endClip();
  drawAndRead(empty);
  expectNear(at(360, 640), background);
}

TEST_F(SdlBackendTest, TexturesMadeFromPixelsDrawThosePixels) {
  // 8 x 8 pixels: the left half opaque red, the right half green at half alpha.
  std::vector<uint8_t> rgba;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x)
      rgba.insert(rgba.end(), {uint8_t(x < 4 ? 255 : 0), uint8_t(x < 4 ? 0 : 255), 0, uint8_t(x < 4 ? 255 : 128)});
  // The pixels are handed over with their colour not yet multiplied by alpha: the right half is
  // pure green 255 at alpha 128. Over black it must come out as 128, where taking the bytes as
  // already multiplied would leave 255.
  engine::TextureData texture = backend->createTexture(8, 8, rgba);
  ASSERT_NE(texture.handle, nullptr);
  EXPECT_EQ(texture.pixelSize, engine::Size(8, 8));
  DrawList list;
  DrawQuad q = quad(100, 100, 400, 400, {255, 255, 255, 255}, BlendFunc::ALPHA_PREMULTIPLIED);
  q.texture = &texture;
  q.source = {0, 0, 8, 8};
  list.addQuad(q);
  drawAndRead(list, {0, 0, 0, 255});
  expectNear(at(200, 300), {255, 0, 0, 255});
  expectNear(at(400, 300), {0, 128, 0, 255});
  expectNear(at(600, 300), {0, 0, 0, 255});
}

// A frame-filling picture of many texels, like the map's light, drawn on a phone-sized frame: the
// software renderer's texel arithmetic must not run out of range and read outside the picture.
TEST_F(SdlBackendTest, ALargePictureOverTheWholeFrameDrawsItsOwnPixels) {
  // Swaps the fixture's small back end for one of 540 x 960, closing the old one first. The view
  // must then learn the new frame size. It keeps the design size from SetUp, so the scale becomes
  // 0.75 and at() works as before.
  backend.reset();
  engine::SdlBackend::Options options;
  options.offscreen = true;
  options.windowSize = {540, 960};
  backend = engine::SdlBackend::create(options);
  ASSERT_NE(backend, nullptr);
  view.setFrameSize(backend->frameSize());
  // Red on the left, blue on the right, a green bottom row.
  const int w = 1080, h = 1280;
  std::vector<uint8_t> rgba;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      rgba.insert(rgba.end(), {uint8_t(y < h - 8 && x < w / 2 ? 255 : 0), uint8_t(y >= h - 8 ? 255 : 0),
                               uint8_t(y < h - 8 && x >= w / 2 ? 255 : 0), 255});
  engine::TextureData texture = backend->createTexture(w, h, rgba);
  ASSERT_NE(texture.handle, nullptr);
  DrawList list;
  DrawQuad q = quad(0, 0, 720, 1280, {255, 255, 255, 255}, BlendFunc::ALPHA_PREMULTIPLIED);
  q.texture = &texture;
  q.source = {0, 0, static_cast<float>(w), static_cast<float>(h)};
  list.addQuad(q);
  drawAndRead(list, {0, 0, 0, 255});
  // The points keep near the edges and near the middle, where the arithmetic is most strained, and
  // above the green strip. Each is mirrored as 720 - x: 350 is still red and 370 is already blue.
  for (float x : {5.0f, 180.0f, 350.0f})
    for (float y : {30.0f, 640.0f, 1270.0f}) {
      SCOPED_TRACE(testing::Message() << "at " << x << ", " << y);
      expectNear(at(x, y), {255, 0, 0, 255});
      expectNear(at(720 - x, y), {0, 0, 255, 255});
    }
  // One point above the bottom edge falls on the last pixel row: 1279 * 0.75 = 959.25, row 959.
  expectNear(at(5, 1), {0, 255, 0, 255});
  expectNear(at(715, 1), {0, 255, 0, 255});
}

// A large picture drawn at one scale frame after frame comes from a copy scaled once from the
// second frame on: the frames stay the same, pixel for pixel.
TEST_F(SdlBackendTest, APictureDrawnAtOneScaleFrameAfterFrameKeepsItsPixels) {
  backend.reset();
  engine::SdlBackend::Options options;
  options.offscreen = true;
  options.windowSize = {540, 960};
  backend = engine::SdlBackend::create(options);
  ASSERT_NE(backend, nullptr);
  view.setFrameSize(backend->frameSize());
  const int w = 400, h = 600;
  std::vector<uint8_t> rgba;
  // Red rises from left to right and green from top to bottom, and blue carries a faint pattern of
  // 7 x 5 blocks. A copy scaled or placed slightly differently would change some pixels.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      rgba.insert(rgba.end(), {uint8_t(x * 255 / w), uint8_t(y * 255 / h), uint8_t((x / 7 + y / 5) % 2 * 9), 255});
  engine::TextureData texture = backend->createTexture(w, h, rgba);
  ASSERT_NE(texture.handle, nullptr);
  DrawList list;
  // The left edge falls between pixels, at 100.5 * 0.75 = 75.375, and 400 x 600 texels go onto 375
  // x 525 pixels. Both the scaling and the rounding of the position therefore have to agree
  // between frames.
  DrawQuad q = quad(100.5f, 200, 500, 700, {255, 255, 255, 255}, BlendFunc::ALPHA_PREMULTIPLIED);
  q.texture = &texture;
  list.addQuad(q);
  std::vector<std::vector<Uint8>> frames;
  // The first frame is the reference, the second is where the scaled copy comes in, and the third
  // shows that reusing it changes nothing.
  for (int frame = 0; frame < 3; ++frame) {
    drawAndRead(list, {0, 0, 0, 255});
    const auto* pixels = static_cast<const Uint8*>(shot->pixels);
    // Copies the bytes out, because the next drawAndRead frees this surface.
    frames.emplace_back(pixels, pixels + shot->pitch * shot->h);
  }
  EXPECT_EQ(frames[1], frames[0]);
  EXPECT_EQ(frames[2], frames[0]);
  expectNear(at(110, 210), {0, 250, 0, 255}, 10);  // the picture's bottom-left corner
  expectNear(at(590, 890), {250, 0, 0, 255}, 10);  // its top-right corner
}

// A picture whose texels are all one opaque colour draws as a fill of that colour, tinted and at
// the quad's opacity as the picture would be.
TEST_F(SdlBackendTest, APictureOfOneColourDrawsLikeThePicture) {
  std::vector<uint8_t> rgba;
  for (int i = 0; i < 16 * 16; ++i) rgba.insert(rgba.end(), {200, 100, 50, 255});
  engine::TextureData texture = backend->createTexture(16, 16, rgba);
  ASSERT_NE(texture.handle, nullptr);
  DrawList list;
  // Over black, an opacity of 128 halves (200, 100, 50) to about (100, 50, 25). The tint of the
  // second quad multiplies by channel and takes the green away: (200, 0, 50).
  DrawQuad half = quad(0, 0, 360, 640, {255, 255, 255, 128}, BlendFunc::ALPHA_PREMULTIPLIED);
  half.texture = &texture;
  list.addQuad(half);
  DrawQuad tinted = quad(360, 0, 360, 640, {255, 0, 255, 255}, BlendFunc::ALPHA_PREMULTIPLIED);
  tinted.texture = &texture;
  list.addQuad(tinted);
  drawAndRead(list, {0, 0, 0, 255});
  expectNear(at(180, 320), {100, 50, 25, 255});
  expectNear(at(540, 320), {200, 0, 50, 255});
  expectNear(at(360, 960), {0, 0, 0, 255});
}

// A large dim (a panel's) blends with the frame under it as a fill of its colour would, within
// the rounding of SDL's blends: more colours than are kept at once, one of them again after the
// others, over a box whose height is no whole number of rows, at the frame's full width.
TEST_F(SdlBackendTest, LargeDimsBlendWithTheFrameAsTheirColourSays) {
  // One texel to a pixel, each channel sloping across the frame, so that a dim laid a pixel off or
  // blended with the wrong row shows. The values stay within a byte: the highest is 127 * 2 = 254
  // and the lowest blue 255 - 71 - 127 = 57.
  std::vector<uint8_t> rgba;
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 72; ++x) rgba.insert(rgba.end(), {uint8_t(x * 3), uint8_t(y * 2), uint8_t(255 - x - y), 255});
  engine::TextureData ground = backend->createTexture(72, 128, rgba);
  ASSERT_NE(ground.handle, nullptr);
  struct Case {
    Color4B dim;
    float x, y, w, h;
  } cases[] = {
      {{0, 0, 0, 150}, 0, 0, 720, 1280},         {{0, 0, 0, 128}, 0, 110, 720, 1070},
      {{255, 255, 255, 200}, 100, 30, 520, 900}, {{30, 140, 250, 77}, 0, 0, 720, 1280},
      {{200, 10, 90, 255}, 0, 0, 720, 650},      {{0, 0, 0, 150}, 60, 60, 600, 1200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dim " << int(c.dim.r) << "," << int(c.dim.g) << "," << int(c.dim.b) << " at "
                                    << int(c.dim.a));
    DrawList list;
    DrawQuad under = quad(0, 0, 720, 1280, {255, 255, 255, 255}, BlendFunc::ALPHA_PREMULTIPLIED);
    under.texture = &ground;
    list.addQuad(under);
    list.addQuad(quad(c.x, c.y, c.w, c.h, c.dim, BlendFunc::ALPHA_NON_PREMULTIPLIED));
    drawAndRead(list);
    int wrong = 0;
    for (int px = 0; px < 72; ++px)
      for (int py = 0; py < 128; ++py) {
        // Middles of pixels end in 5 while the boxes' edges lie on tens, so no sample falls on an
        // edge and the strict comparisons below are unambiguous.
        const float x = px * 10 + 5.0f, y = 1280 - (py * 10 + 5.0f);
        const bool inside = x > c.x && x < c.x + c.w && y > c.y && y < c.y + c.h;
        const uint8_t was[3] = {uint8_t(px * 3), uint8_t(py * 2), uint8_t(255 - px - py)};
        const uint8_t dim[3] = {c.dim.r, c.dim.g, c.dim.b};
        const Color4B got = at(x, y);
        const uint8_t seen[3] = {got.r, got.g, got.b};
        for (int k = 0; k < 3; ++k) {
          // Moves from the old value towards the dim's by its opacity. A ground value of 200 under
          // black at 150 becomes 200 - 200 * 0.588, about 82.
          const float expected = inside ? was[k] + (dim[k] - was[k]) * (c.dim.a / 255.0f) : was[k];
          // Counts the misses instead of expecting each value, so a broken blend gives one failure
          // per dim rather than one for each of 27648 channels.
          wrong += std::fabs(seen[k] - expected) > 2;
        }
      }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(SdlBackendTest, AWiderWindowShowsTheWholeDesignBetweenBars) {
  engine::View wide;
  // ShowAll takes the smaller of 144 / 720 = 0.2 and 128 / 1280 = 0.1, so the design is 72 pixels
  // wide and centred, with a bar of 36 pixels on each side.
  wide.setFrameSize({144, 128});
  wide.setDesignResolutionSize(720, 1280, engine::View::Policy::ShowAll);
  view = wide;
  SDL_SetWindowSize(backend->window(), 144, 128);
  // Without the real window at the new size the view and the frame would disagree, so the test is
  // skipped rather than judged.
  if (backend->frameSize() != engine::Size(144, 128)) GTEST_SKIP() << "the offscreen window did not resize";
  DrawList list;
  // Reaches far past the design area on all sides, so the bars would turn red if drawing were not
  // held inside it. They must be black, not the clear colour of (100, 150, 200).
  list.addQuad(quad(-1000, -1000, 3000, 3000, {255, 0, 0, 255}, BlendFunc::DISABLE));
  drawAndRead(list);
  ASSERT_EQ(shot->w, 144);
  auto pixel = [&](int x, int y) {
    const Uint8* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
    return Color4B{p[0], p[1], p[2], 255};
  };
  expectNear(pixel(10, 64), {0, 0, 0, 255});  // bar: nothing drawn outside the design area
  expectNear(pixel(72, 64), {255, 0, 0, 255});
  expectNear(pixel(133, 64), {0, 0, 0, 255});
}

TEST_F(SdlBackendTest, TextHasTheSizeOfItsLinesAndHonoursFixedDimensions) {
  engine::TextStyle style;
  style.fontSize = 24;
  engine::TextureData one = backend->renderText(style, "Gravelight");
  engine::TextureData two = backend->renderText(style, "Gravelight\nGravelight");
  ASSERT_NE(one.handle, nullptr);
  EXPECT_GT(one.pixelSize.width, 60);
  EXPECT_EQ(two.pixelSize.width, one.pixelSize.width);
  EXPECT_EQ(two.pixelSize.height, 2 * one.pixelSize.height);

  // One and a half words' width holds the first word but not both, so the text must wrap into the
  // same two lines as the explicit line break above.
  style.maxLineWidth = one.pixelSize.width * 1.5f;
  engine::TextureData wrapped = backend->renderText(style, "Gravelight Gravelight");
  EXPECT_EQ(wrapped.pixelSize, two.pixelSize);  // breaks at the space
  style.maxLineWidth = one.pixelSize.width * 0.6f;
  engine::TextureData broken = backend->renderText(style, "Gravelight");
  EXPECT_LE(broken.pixelSize.width, style.maxLineWidth);  // no space: breaks between letters
  EXPECT_EQ(broken.pixelSize.height, two.pixelSize.height);
  // Zero lifts the limit, so that the outline check below measures a single line again.
  style.maxLineWidth = 0;

  style.outlineWidth = 2;
  engine::TextureData outlined = backend->renderText(style, "Gravelight");
  // An outline of 2 adds that much above and below the line, 4 in all.
  EXPECT_EQ(outlined.pixelSize.height, one.pixelSize.height + 4);

  // Fixed dimensions set the picture's size exactly, whatever the text in it and its outline would
  // take.
  style.dimensions = {300, 100};
  engine::TextureData fixed = backend->renderText(style, "Gravelight Gravelight Gravelight");
  EXPECT_EQ(fixed.pixelSize, engine::Size(300, 100));

  style.fontFile = "/nonexistent/font.ttf";  // falls back to the default font
  EXPECT_NE(backend->renderText(style, "x").handle, nullptr);
}

TEST_F(SdlBackendTest, TextSizeIsTheSizeOfTheRenderedText) {
  // Each case is one way of laying text out: plain, with an empty line, wrapped at spaces, wrapped
  // without spaces, with outline and shadow, in a fixed box, and empty.
  struct Case {
    const char* text;
    float maxLineWidth;
    int outline;
    bool shadow;
    engine::Size dimensions;
    engine::TextStyle::VAlign vAlign;
  };
  const Case cases[] = {
      {"Gravelight", 0, 0, false, {}, engine::TextStyle::VAlign::Top},
      {"Gravelight\n\nGravelight Gravelight", 0, 0, false, {}, engine::TextStyle::VAlign::Top},
      {"Gravelight Gravelight Gravelight", 120, 0, false, {}, engine::TextStyle::VAlign::Top},
      {"\xe5\xa2\x93\xe7\x81\xaf\xe5\xa2\x93\xe7\x81\xaf", 40, 2, false, {}, engine::TextStyle::VAlign::Top},
      {"Gravelight", 0, 3, true, {}, engine::TextStyle::VAlign::Top},
      {"Gravelight Gravelight", 0, 1, true, {150, 90}, engine::TextStyle::VAlign::Center},
      {"", 0, 0, false, {}, engine::TextStyle::VAlign::Bottom},
  };
  for (const Case& c : cases) {
    engine::TextStyle style;
    style.fontSize = 22;
    style.maxLineWidth = c.maxLineWidth;
    style.outlineWidth = c.outline;
    style.shadow = c.shadow;
    style.shadowOffset = {3, -2};
    style.dimensions = c.dimensions;
    style.vAlign = c.vAlign;
    // Measuring and rendering are separate calls. If they disagreed, a text laid out by its
    // measured size would be stretched or cut when its picture is drawn.
    EXPECT_EQ(backend->textSize(style, c.text), backend->renderText(style, c.text).pixelSize) << c.text;
  }
}

// One text in styles that lay it out differently, all measured before any is drawn (as the labels
// of a panel opening are): each keeps the size it has when it is the only one.
TEST_F(SdlBackendTest, ATextMeasuredInManyStylesAtOnceKeepsEachStylesLayout) {
  const char* text = "Gravelight Gravelight Gravelight";
  // Style 0 stays at the defaults, and each of the others changes what its line below sets, the
  // last one both the font file and the line width.
  std::vector<engine::TextStyle> styles(7);
  styles[1].fontSize = 30;
  styles[2].maxLineWidth = 120;
  styles[3].outlineWidth = 2;
  styles[4].shadow = true;
  styles[5].dimensions = {150, 90};
  styles[6].fontFile = engine::SdlFontCache::defaultFontFile();
  styles[6].maxLineWidth = 200;
  std::vector<engine::Size> alone;
  for (const engine::TextStyle& style : styles) {
    alone.push_back(backend->textSize(style, text));
    drawAndRead(DrawList());  // a frame between: nothing laid out before is kept
  }
  // Measures all styles with no frame in between, so their layouts of the same text are held
  // together; rendering must then pick the one belonging to its own style.
  for (const engine::TextStyle& style : styles) backend->textSize(style, text);
  for (size_t i = 0; i < styles.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(backend->renderText(styles[i], text).pixelSize, alone[i]);
  }
  // Makes sure the styles really differ in size. If they did not, a mix-up between their layouts
  // would pass unnoticed.
  EXPECT_NE(alone[0], alone[1]);
  EXPECT_NE(alone[0], alone[2]);
  EXPECT_NE(alone[2], alone[6]);
}

TEST_F(SdlBackendTest, TextEdgesBlendTowardsTheirOwnColourWithoutDarkFringes) {
  engine::TextStyle style;
  // At a tenth of the size on the frame, letters of 400 are still about 40 pixels high, large
  // enough to have both solid insides and soft edges.
  style.fontSize = 400;
  style.color = {255, 0, 0, 255};
  engine::TextureData text = backend->renderText(style, "IO");
  ASSERT_NE(text.handle, nullptr);
  DrawList list;
  DrawQuad q =
      quad(0, 0, text.pixelSize.width, text.pixelSize.height, {255, 255, 255, 255}, BlendFunc::ALPHA_PREMULTIPLIED);
  q.texture = &text;
  list.addQuad(q);
  drawAndRead(list, {255, 255, 255, 255});
  int solid = 0, partial = 0;
  for (int y = 0; y < shot->h; ++y)
    for (int x = 0; x < shot->w; ++x) {
      const Uint8* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
      // Over white, red text at any coverage keeps full red and equal green and blue.
      ASSERT_GE(p[0], 250) << x << "," << y;
      // Red at coverage k over white gives 255 for red and 255 * (1 - k) for both others. Edge
      // texels mixed with black would pull red down as well.
      ASSERT_NEAR(p[1], p[2], 2) << x << "," << y;
      if (p[1] < 30)
        ++solid;
      else if (p[1] < 230)
        ++partial;
    }
  EXPECT_GT(solid, 0);
  EXPECT_GT(partial, 0);

  style.outlineWidth = 20;
  style.outlineColor = {0, 0, 255, 255};
  engine::TextureData outlined = backend->renderText(style, "IO");
  DrawList second;
  // Only the texture changes: the quad keeps the box of the first text, so the outlined picture is
  // fitted into it. That does no harm, as the check is just that pixels of the outline's blue
  // exist.
  q.texture = &outlined;
  second.addQuad(q);
  drawAndRead(second, {255, 255, 255, 255});
  int blue = 0;
  for (int y = 0; y < shot->h; ++y)
    for (int x = 0; x < shot->w; ++x) {
      const Uint8* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
      if (p[0] < 30 && p[1] < 30 && p[2] > 225) ++blue;
    }
  EXPECT_GT(blue, 0);
}

TEST_F(SdlBackendTest, TextSitsWhereItsAlignmentPutsItInsideFixedDimensions) {
  using H = engine::TextStyle::HAlign;
  using V = engine::TextStyle::VAlign;
  struct Case {
    H h;
    V v;
    float x, y;  // where the ink's centre lies, as a share of the box (y from the top)
  } cases[] = {
      {H::Left, V::Top, 0.1f, 0.1f},
      {H::Center, V::Center, 0.5f, 0.5f},
      {H::Right, V::Bottom, 0.9f, 0.9f},
  };
  for (const Case& c : cases) {
    engine::TextStyle style;
    style.fontSize = 160;
    style.color = {0, 0, 0, 255};
    style.hAlign = c.h;
    style.vAlign = c.v;
    // The box is the whole frame, so a position in the frame is directly a share of the box.
    style.dimensions = {720, 1280};
    engine::TextureData text = backend->renderText(style, "o");
    DrawList list;
    DrawQuad q = quad(0, 0, 720, 1280, {255, 255, 255, 255}, BlendFunc::ALPHA_PREMULTIPLIED);
    q.texture = &text;
    list.addQuad(q);
    drawAndRead(list, {255, 255, 255, 255});
    // Sums for the average position of the dark pixels, those with red below 128 on white. Rows of
    // the surface count from the top, as the expected y does.
    double sx = 0, sy = 0, n = 0;
    for (int y = 0; y < shot->h; ++y)
      for (int x = 0; x < shot->w; ++x)
        if (static_cast<const Uint8*>(shot->pixels)[y * shot->pitch + x * 4] < 128) sx += x, sy += y, ++n;
    // Stops before the divisions below if no ink was found.
    ASSERT_GT(n, 0);
    EXPECT_NEAR(sx / n / shot->w, c.x, 0.1) << static_cast<int>(c.h);
    EXPECT_NEAR(sy / n / shot->h, c.y, 0.1) << static_cast<int>(c.v);
  }
}

// Puts events straight into SDL's queue and polls once. Window pixel (36, 32) must arrive as the
// design point (360, 960), since 1280 - 320 = 960.
TEST_F(SdlBackendTest, MouseAndKeysBecomeTouchesAndTheBackKeyInDesignPoints) {
  auto push = [](SDL_Event e) { SDL_PushEvent(&e); };
  SDL_Event e{};
  e.type = SDL_MOUSEBUTTONDOWN;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 36;
  e.button.y = 32;
  push(e);
  e.type = SDL_MOUSEMOTION;
  e.motion.x = 54;
  e.motion.y = 96;
  push(e);
  // SDL_Event is a union, so it is cleared before another kind of event is filled in; otherwise
  // leftover motion fields would be read as button fields.
  e = {};
  e.type = SDL_MOUSEBUTTONUP;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = 54;
  e.button.y = 96;
  push(e);
  e = {};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_ESCAPE;
  push(e);
  e.type = SDL_KEYUP;
  e.key.keysym.sym = SDLK_BACKSPACE;
  push(e);
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = SDLK_a;  // not the back key
  push(e);
  e = {};
  e.type = SDL_TEXTINPUT;
  std::snprintf(e.text.text, sizeof e.text.text, "%s", "ok");
  push(e);

  std::vector<engine::InputEvent> events;
  backend->pollInput(view, events);
  using Type = engine::InputEvent::Type;
  // Seven events went in and six come out: the letter key yields nothing, while Escape and
  // Backspace both become Back. It is an ASSERT because the lines below index the vector.
  ASSERT_EQ(events.size(), 6u);
  EXPECT_EQ(events[0].type, Type::TouchDown);
  EXPECT_EQ(events[0].point, engine::Vec2(360, 960));
  EXPECT_EQ(events[1].type, Type::TouchMove);
  EXPECT_EQ(events[1].point, engine::Vec2(540, 320));
  EXPECT_EQ(events[2].type, Type::TouchUp);
  EXPECT_EQ(events[3].type, Type::KeyDown);
  EXPECT_EQ(events[3].key, engine::KeyCode::Back);
  EXPECT_EQ(events[4].type, Type::KeyUp);
  EXPECT_EQ(events[4].key, engine::KeyCode::Back);
  EXPECT_EQ(events[5].type, Type::TextInput);
  EXPECT_EQ(events[5].text, "ok");
}

// SDL's own messages come out as the engine's lines, at their level and without a second line end.
TEST(SdlLog, SdlMessagesGoThroughTheEngineLog) {
  // SDL's log output is global to the process, so the function in place is kept here and put back
  // at the end, or later tests would go on logging through the engine.
  SDL_LogOutputFunction kept = nullptr;
  void* keptData = nullptr;
  SDL_LogGetOutputFunction(&kept, &keptData);
  std::vector<std::pair<engine::LogLevel, std::string>> lines;
  engine::setLogSink([&](engine::LogLevel level, std::string_view line) { lines.emplace_back(level, line); });
  engine::routeSdlLog();
  // A critical message is expected as the engine's Error, with the line end it carries removed.
  SDL_LogCritical(SDL_LOG_CATEGORY_AUDIO, "You are using the disk driver!\n");
  SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "a warning");
  engine::setLogSink({});
  SDL_LogSetOutputFunction(kept, keptData);
  EXPECT_EQ(lines, (std::vector<std::pair<engine::LogLevel, std::string>>{
                       {engine::LogLevel::Error, "You are using the disk driver!"},
                       {engine::LogLevel::Warning, "a warning"}}));
}

}  // namespace
