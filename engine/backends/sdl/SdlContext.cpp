/*
 * Starts SDL's video, the picture and font libraries, a window and its renderer, in that order,
 * and takes them down in reverse. Each step is noted in the context as soon as it is done, so when
 * a later one fails, dropping the half-built context undoes just what was started. Last, the
 * renderer is asked what it can do.
 */
#include "engine/backends/sdl/SdlContext.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/backends/sdl/SdlLog.h"
#include "engine/base/Log.h"

namespace engine {

std::shared_ptr<SdlContext> SdlContext::create(const Options& options) {
  routeSdlLog();
  std::shared_ptr<SdlContext> ctx(new SdlContext());
  ctx->offscreen_ = options.offscreen;
  if (options.offscreen) {
    // Hints must be set before the video starts and the window is made, as SDL reads them then.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // The window's own memory framebuffer: no GL library is loaded to show it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    log(LogLevel::Error, "sdl: cannot start the video (%s)", SDL_GetError());
    return nullptr;
  }
  ctx->videoInit_ = true;
  // IMG_Init returns the decoders it has, so both bits are checked. A missing one only warns: the
  // window can still open.
  if ((IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & (IMG_INIT_PNG | IMG_INIT_JPG)) != (IMG_INIT_PNG | IMG_INIT_JPG))
    log(LogLevel::Warning, "sdl: picture decoders missing (%s)", IMG_GetError());
  ctx->imageInit_ = true;
  if (TTF_Init() != 0) {
    log(LogLevel::Error, "sdl: cannot start the font renderer (%s)", TTF_GetError());
    return nullptr;
  }
  ctx->ttfInit_ = true;

  Uint32 flags = options.offscreen ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_RESIZABLE | SDL_WINDOW_SHOWN);
  ctx->window_ =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       static_cast<int>(options.windowSize.width), static_cast<int>(options.windowSize.height), flags);
  if (!ctx->window_) {
    log(LogLevel::Error, "sdl: cannot open a window (%s)", SDL_GetError());
    return nullptr;
  }
  if (!options.offscreen) ctx->renderer_ = SDL_CreateRenderer(ctx->window_, -1, SDL_RENDERER_ACCELERATED);
  // Offscreen skips the accelerated try and gets its renderer here; on screen this is the
  // fallback.
  if (!ctx->renderer_) ctx->renderer_ = SDL_CreateRenderer(ctx->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!ctx->renderer_) {
    log(LogLevel::Error, "sdl: cannot make a renderer (%s)", SDL_GetError());
    return nullptr;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(ctx->renderer_, &info) == 0) {
    log(LogLevel::Info, "sdl: %s video, %s renderer", SDL_GetCurrentVideoDriver(), info.name);
    ctx->software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  }

  // Probe once: a renderer that refuses a composed mode on a texture refuses it everywhere.
  SDL_Texture* probe = SDL_CreateTexture(ctx->renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  // Without a probe texture customBlend_ stays false, and only the built-in modes are used.
  if (probe) {
    SDL_BlendMode mode =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_ADD);
    ctx->customBlend_ = SDL_SetTextureBlendMode(probe, mode) == 0;
    SDL_DestroyTexture(probe);
  }
  return ctx;
}

SdlContext::~SdlContext() {
  // The renderer draws to the window, so it goes first, and both go before the video stops.
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (ttfInit_) TTF_Quit();
  if (imageInit_) IMG_Quit();
  if (videoInit_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace engine
