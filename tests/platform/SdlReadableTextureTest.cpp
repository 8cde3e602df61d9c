/*
 * Draws two textures of the same surface, one made by SDL and one by engine::readableTextureOf,
 * and expects equal pixels. For each case the test compares format, blend mode and locked texels,
 * then passes both textures through drawn(), which repaints the shared target and returns its
 * contents. The order matters: drawn() leaves its own blend mode and mods on the texture, so the
 * properties must be read before it.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/backends/sdl/SdlImage.h"

namespace {

// A texture made readable draws every pixel as SDL's own texture of the same surface: through each
// blend mode, colour and alpha, texel for texel and scaled both ways, sampled by nearest texel and
// linearly, over a busy target.
class SdlReadableTextureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before the video subsystem starts, since SDL picks its driver then.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // The window's own memory framebuffer, as the game's offscreen context has it: no GL library loaded.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "SDL's offscreen video driver is unavailable";
    window_ = SDL_CreateWindow("", 0, 0, kSide, kSide, SDL_WINDOW_HIDDEN);
    renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer_) GTEST_SKIP() << "no software renderer";
    target_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kSide, kSide);
    ASSERT_NE(target_, nullptr);
  }
  // Runs after a skipped SetUp too, so each handle may be null. The texture goes before its
  // renderer, which would otherwise destroy it along with itself, and the renderer before its
  // window.
  void TearDown() override {
    if (target_) SDL_DestroyTexture(target_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Every alpha from 0 to 255 among its texels, or opaque; odd sides.
  static SDL_Surface* picture(bool opaque) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 37, 23, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        // At the last texel, x 36 and y 22, a picture that is not opaque gets alpha (252 + 814) %
        // 256 = 42, red 216, green 250 - 198 = 52 and blue 792 % 256 = 24. Each channel stays
        // within 0 to 255, so the shifts below never spill into a neighbour.
        const uint32_t a = opaque ? 255 : static_cast<uint32_t>((x * 7 + y * 37) % 256);
        const uint32_t r = static_cast<uint32_t>(x * 6), g = static_cast<uint32_t>(250 - y * 9),
                       b = static_cast<uint32_t>((x * y) % 256);
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] =
            a << 24 | r << 16 | g << 8 | b;
      }
    return s;
  }

  // The texture drawn in each way into the busy target, as the target's bytes.
  std::vector<uint32_t> drawn(SDL_Texture* texture) {
    SDL_SetRenderTarget(renderer_, target_);
    for (int y = 0; y < kSide; y += 8)
      for (int x = 0; x < kSide; x += 8) {
        // The casts wrap past 255: the cell at x 264, y 8 gets red 8, green 8, blue 0 and alpha
        // 16. The draw blend mode stays at SDL's default of none, so the cells replace whatever
        // the previous call left.
        SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(x), static_cast<Uint8>(y), static_cast<Uint8>(x ^ y),
                               static_cast<Uint8>(x + y));
        const SDL_Rect cell{x, y, 8, 8};
        SDL_RenderFillRect(renderer_, &cell);
      }
    // First as made: the texture's own blend and mods.
    SDL_Rect at{1, 1, 37, 23};
    SDL_RenderCopy(renderer_, texture, nullptr, &at);
    const SDL_BlendMode modes[] = {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD, SDL_BLENDMODE_MOD,
                                   SDL_BLENDMODE_MUL};
    const SDL_Color mods[] = {{255, 255, 255, 255}, {255, 255, 255, 128}, {200, 100, 50, 255}, {0, 255, 128, 77}};
    const SDL_Point sizes[] = {{37, 23}, {100, 61}, {20, 13}, {1, 1}};
    int k = 0;
    for (SDL_ScaleMode sampling : {SDL_ScaleModeNearest, SDL_ScaleModeLinear}) {
      SDL_SetTextureScaleMode(texture, sampling);
      for (SDL_BlendMode mode : modes)
        for (const SDL_Color& mod : mods)
          for (const SDL_Point& size : sizes) {
            SDL_SetTextureBlendMode(texture, mode);
            SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
            SDL_SetTextureAlphaMod(texture, mod.a);
            // k spreads the 160 draws over the target, where many overlap and blend onto earlier
            // results. With k = 6, x is 3 + 318 % 300 = 21, y is 30 + 174 = 204, and the size is
            // the third, 20 by 13.
            at = {3 + (k * 53) % (kSide - 100), 30 + (k * 29) % (kSide - 100), size.x, size.y};
            SDL_RenderCopy(renderer_, texture, nullptr, &at);
            ++k;
          }
    }
    std::vector<uint32_t> pixels(static_cast<size_t>(kSide) * kSide);
    // Reads from target_, which is still the render target here, not from the window.
    SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kSide * 4);
    return pixels;
  }

  static constexpr int kSide = 400;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* target_ = nullptr;
};

TEST_F(SdlReadableTextureTest, DrawsAsSdlsOwnTextureOfTheSurface) {
  struct Case {
    const char* name;
    bool opaque;
    SDL_BlendMode blend;  // the surface's own
    Uint8 alpha;
  };
  const Case cases[] = {{"every alpha", false, SDL_BLENDMODE_BLEND, 255},
                        {"opaque", true, SDL_BLENDMODE_BLEND, 255},
                        {"added, faded and coloured", false, SDL_BLENDMODE_ADD, 90},
                        {"copied", true, SDL_BLENDMODE_NONE, 255}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_Surface* surface = picture(c.opaque);
    // Set before either texture is made, as SDL carries a surface's blend mode and mods over to
    // the texture it creates from it.
    SDL_SetSurfaceBlendMode(surface, c.blend);
    SDL_SetSurfaceAlphaMod(surface, c.alpha);
    if (!c.opaque) SDL_SetSurfaceColorMod(surface, 250, 200, 180);
    SDL_Texture* sdls = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_Texture* readable = engine::readableTextureOf(renderer_, surface);
    ASSERT_NE(sdls, nullptr);
    ASSERT_NE(readable, nullptr);
    Uint32 sdlsFormat = 0, readableFormat = 0;
    int access = 0;
    SDL_QueryTexture(sdls, &sdlsFormat, nullptr, nullptr, nullptr);
    SDL_QueryTexture(readable, &readableFormat, &access, nullptr, nullptr);
    EXPECT_EQ(readableFormat, sdlsFormat);
    EXPECT_EQ(access, SDL_TEXTUREACCESS_STREAMING);
    SDL_BlendMode sdlsBlend{}, readableBlend{};
    SDL_GetTextureBlendMode(sdls, &sdlsBlend);
    SDL_GetTextureBlendMode(readable, &readableBlend);
    EXPECT_EQ(readableBlend, sdlsBlend);
    // Its texels under a lock are the surface's.
    void* texels = nullptr;
    int pitch = 0;
    // Only a streaming texture can be locked. The texels are compared with the surface's raw
    // pixels, so its colour and alpha mods must not be worked into them.
    ASSERT_EQ(SDL_LockTexture(readable, nullptr, &texels, &pitch), 0);
    for (int y = 0; y < surface->h; ++y)
      EXPECT_EQ(std::memcmp(static_cast<const uint8_t*>(texels) + y * pitch,
                            static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch,
                            static_cast<size_t>(surface->w) * 4),
                0)
          << "row " << y;
    SDL_UnlockTexture(readable);
    const std::vector<uint32_t> expected = drawn(sdls);
    const std::vector<uint32_t> got = drawn(readable);
    size_t differing = 0;
    // Counted, so a mismatch gives one failure with a number rather than up to 160000 of them.
    for (size_t i = 0; i < expected.size(); ++i) differing += expected[i] != got[i];
    EXPECT_EQ(differing, 0u);
    SDL_DestroyTexture(sdls);
    SDL_DestroyTexture(readable);
    SDL_FreeSurface(surface);
  }
}

}  // namespace
