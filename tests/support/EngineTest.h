#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/WidgetFinder.h"

namespace testing_support {

// A fresh director on the headless back end with a running scene, torn down after each test. The
// caches and the sound recording start empty too, so no test sees another test's pictures,
// layouts or sounds.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::Director::destroyInstance();
    resetShared();
    director = engine::Director::getInstance();
    director->setBackend(std::make_unique<engine::HeadlessBackend>());
    scene = engine::Scene::create();
    director->runWithScene(scene);
    runFrames(1);  // the scene enters at the end of the first frame
  }

  void TearDown() override {
    engine::Director::destroyInstance();
    resetShared();
  }

  static void resetShared() {
    engine::SpriteFrameCache::destroyInstance();
    engine::TextureCache::destroyInstance();
    engine::LayoutLoader::getInstance().clearCache();
    engine::AudioEngine::instance().reset();
  }

  void runFrames(int count) {
    for (int i = 0; i < count; ++i) director->mainLoop();
  }

  // Runs frames until `done` holds; returns how many ran (or -1 after `limit`).
  template <typename Predicate>
  int framesUntil(Predicate done, int limit = 1000) {
    for (int i = 1; i <= limit; ++i) {
      director->mainLoop();
      if (done()) return i;
    }
    return -1;
  }

  // A touch down and up at the point, and the two frames that hand it out.
  void tap(engine::Vec2 point) {
    director->injectInput(engine::InputEvent::touch(engine::InputEvent::Type::TouchDown, point));
    director->injectInput(engine::InputEvent::touch(engine::InputEvent::Type::TouchUp, point));
    runFrames(2);
  }
  // A tap on the middle of the widget of that name under `root`.
  void tapButton(engine::Node* root, const char* name) {
    ASSERT_NE(root, nullptr);
    engine::Widget* button = engine::seekWidgetByName(root, name);
    ASSERT_NE(button, nullptr) << name;
    engine::Size size = button->getContentSize();
    tap(button->convertToWorldSpace({size.width / 2, size.height / 2}));
  }
  void pressKey(engine::KeyCode key) {
    director->injectInput(engine::InputEvent::keyEvent(engine::InputEvent::Type::KeyDown, key));
    director->injectInput(engine::InputEvent::keyEvent(engine::InputEvent::Type::KeyUp, key));
    runFrames(2);
  }

  engine::Director* director = nullptr;
  engine::Scene* scene = nullptr;
};

}  // namespace testing_support
