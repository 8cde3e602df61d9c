#include "engine/backends/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/backends/sdl/SdlBlend.h"
#include "engine/backends/sdl/SdlImage.h"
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
void textureCorners(const DrawQuad& quad, float texW, float texH, SDL_FPoint (&uv)[4]) {
  Rect s = quad.source;
  if (s.size.width <= 0 || s.size.height <= 0) s = {0, 0, texW, texH};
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

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::create(const Options& options) {
  std::shared_ptr<SdlContext> ctx = SdlContext::create(options);
  if (!ctx) return nullptr;
  return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(ctx)));
}

SdlBackend::SdlBackend(std::shared_ptr<SdlContext> ctx) : ctx_(std::move(ctx)) {}

SdlBackend::~SdlBackend() {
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
  canvas_ = SDL_CreateTexture(ctx_->renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!canvas_) {
    logOnce(LogLevel::Error, "sdl:canvas", "sdl: cannot make the frame canvas (%s)", SDL_GetError());
    return false;
  }
  canvasW_ = w;
  canvasH_ = h;
  hasFrame_ = false;
  return true;
}

void SdlBackend::applyClip() {
  const ClipRect& c = clips_.empty() ? viewport_ : clips_.back();
  SDL_Rect rect{c.x, c.y, c.w, c.h};
  SDL_RenderSetClipRect(ctx_->renderer(), &rect);
}

void SdlBackend::drawFrame(const DrawList& list, Color4B clearColor, const View& view) {
  if (!ensureCanvas()) return;
  SDL_Renderer* r = ctx_->renderer();
  SDL_SetRenderTarget(r, canvas_);
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);

  Rect vp = view.getViewport();
  int x0 = static_cast<int>(std::lround(vp.getMinX())), y0 = static_cast<int>(std::lround(vp.getMinY()));
  viewport_ = {x0, y0, static_cast<int>(std::lround(vp.getMaxX())) - x0,
               static_cast<int>(std::lround(vp.getMaxY())) - y0};
  SDL_Rect area{viewport_.x, viewport_.y, viewport_.w, viewport_.h};
  SDL_SetRenderDrawColor(r, clearColor.r, clearColor.g, clearColor.b, 255);
  SDL_RenderFillRect(r, &area);

  // Nothing is drawn outside the design area, as on a phone the viewport ends at the bars.
  clips_.clear();
  applyClip();
  for (const DrawList::Command& command : list.commands()) {
    switch (command.kind) {
      case DrawList::Kind::Quad: {
        const ClipRect& c = clips_.empty() ? viewport_ : clips_.back();
        if (c.w > 0 && c.h > 0) drawQuad(command.quad, view);
        break;
      }
      case DrawList::Kind::ClipBegin: {
        ClipRect parent = clips_.empty() ? viewport_ : clips_.back();
        if (command.inverted) {
          clips_.push_back(parent);  // approximated: an inverted clip does not clip
          break;
        }
        float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
        for (const Vec2& corner : command.quad.corners) {
          Vec2 p = view.designToWindow(corner);
          minX = std::min(minX, p.x);
          maxX = std::max(maxX, p.x);
          minY = std::min(minY, p.y);
          maxY = std::max(maxY, p.y);
        }
        int left = std::max(parent.x, static_cast<int>(std::lround(minX)));
        int top = std::max(parent.y, static_cast<int>(std::lround(minY)));
        int right = std::min(parent.x + parent.w, static_cast<int>(std::lround(maxX)));
        int bottom = std::min(parent.y + parent.h, static_cast<int>(std::lround(maxY)));
        clips_.push_back({left, top, std::max(0, right - left), std::max(0, bottom - top)});
        applyClip();
        break;
      }
      case DrawList::Kind::ClipEnd:
        if (!clips_.empty()) clips_.pop_back();
        applyClip();
        break;
    }
  }

  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderTarget(r, nullptr);
  SDL_RenderCopy(r, canvas_, nullptr, nullptr);
  SDL_RenderPresent(r);
  hasFrame_ = true;
}

void SdlBackend::drawQuad(const DrawQuad& quad, const View& view) {
  SdlBlend blend = sdlBlendFor(quad.blend, ctx_->customBlendModes());
  if (blend.skip) return;
  SDL_Texture* texture = nullptr;
  SdlImage* image = quad.texture ? static_cast<SdlImage*>(quad.texture->handle.get()) : nullptr;
  if (image) {
    texture = image->texture(blend.variant);
    if (!texture) {
      blend = {};
      texture = image->texture(TextureVariant::Straight);
    }
    SDL_SetTextureBlendMode(texture, blend.mode);
  } else {
    SDL_SetRenderDrawBlendMode(ctx_->renderer(), blend.mode);
  }

  SDL_FPoint uv[4] = {};
  if (image) textureCorners(quad, static_cast<float>(image->width()), static_cast<float>(image->height()), uv);
  SDL_Color color = sdlColor(sdlVertexColor(quad.color, blend.variant));
  SDL_Vertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    Vec2 p = view.designToWindow(quad.corners[i]);
    vertices[i] = {{p.x, p.y}, color, uv[i]};
  }
  // One triangle per call: SDL's software renderer turns a pair that forms a rectangle into a
  // rectangle copy, which cannot carry a sheet frame stored turned.
  static constexpr int kFirst[3] = {0, 1, 2}, kSecond[3] = {2, 1, 3};
  SDL_RenderGeometry(ctx_->renderer(), texture, vertices, 4, kFirst, 3);
  SDL_RenderGeometry(ctx_->renderer(), texture, vertices, 4, kSecond, 3);
}

TextureData SdlBackend::loadImage(const std::string& path) {
  SDL_Surface* pixels = decodePicture(path);
  if (!pixels) return {};
  std::shared_ptr<SdlImage> image = SdlImage::fromPicture(ctx_, pixels, path);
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
  SDL_Surface* pixels = renderTextSurface(fonts_, style, text);
  if (!pixels) {
    logOnce(LogLevel::Warning, "sdl:text", "sdl: no font opens, text is not drawn");
    return {};
  }
  std::shared_ptr<SdlImage> image = SdlImage::fromPixels(ctx_, pixels);
  if (!image) return {};
  Size size{static_cast<float>(image->width()), static_cast<float>(image->height())};
  return {size, std::move(image)};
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
