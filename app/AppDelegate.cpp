/*
 * Brings the game up and follows the platform's pauses. nativeInit makes the delegate and resets
 * the surface attributes; the later launch call sets up the director, the asset folders and the
 * scene router and then runs the title, while the background and foreground calls just stop and
 * restart the animation.
 */
#include "app/AppDelegate.h"

#include "app/SceneFactories.h"
#include "common/SceneRouter.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/io/SearchPaths.h"

namespace {

AppDelegate* instance = nullptr;

// Built on first use, so the attributes can be read even when no delegate exists.
AppDelegate::SurfaceAttributes& attributes() {
  static AppDelegate::SurfaceAttributes a;
  return a;
}

}  // namespace

AppDelegate::AppDelegate() {
  instance = this;
}

AppDelegate::~AppDelegate() {
  // A newer delegate may have taken the pointer over, so it is cleared only by its present holder.
  if (instance == this) instance = nullptr;
}

AppDelegate* AppDelegate::getInstance() {
  return instance;
}

const AppDelegate::SurfaceAttributes& AppDelegate::surfaceAttributes() {
  return attributes();
}

void AppDelegate::initGLContextAttrs() {
  attributes() = SurfaceAttributes{};
}

bool AppDelegate::applicationDidFinishLaunching() {
  // The director always holds its view; the host has sized it to the drawable already.
  engine::Director* director = engine::Director::getInstance();
  director->setClearColor({26, 19, 17, 255});
  director->getView().setDesignResolutionSize(720, 1280, engine::View::Policy::ShowAll);
  director->setDisplayStats(false);
  director->setAnimationInterval(1.0 / 30.0);
  engine::SearchPaths& paths = engine::SearchPaths::instance();
  for (const char* folder : {"rootres", "res", "rmbshop", "SQtxt", "fonts"}) paths.addSearchPath(folder);
  // The router needs its factories before it is asked for the title on the next line.
  registerGameScenes();
  director->runWithScene(SceneRouter::createScene(SceneRouter::Destination::Title));
  return true;
}

void AppDelegate::applicationDidEnterBackground() {
  engine::Director::getInstance()->stopAnimation();
}

void AppDelegate::applicationWillEnterForeground() {
  engine::Director::getInstance()->startAnimation();
}

void nativeInit(void*, void*) {
  engine::logTagged(engine::LogLevel::Debug, "main", "nativeInit");
  AppDelegate* app = new AppDelegate();  // lives until the process ends
  app->initGLContextAttrs();
}
