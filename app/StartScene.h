#pragma once

#include <atomic>
#include <string>

#include "app/StartSceneElements.h"
#include "engine/core/Scene.h"
#include "engine/io/Value.h"

namespace engine {
class Action;
class Label;
class MenuItem;
class Text;
}  // namespace engine
class MyClass;

// The title: repairs a few default-store values, gates the way in (agreement, login, age band)
// and hands over to the loading scene.
class StartScene : public engine::Layer {
 public:
  static engine::Scene* createScene();
  static StartScene* create();
  // The live title layer; a new (not running) title scene is made when there is none.
  static StartScene* getInstance();
  bool init() override;

  std::string Loadtext(const std::string& key) const;
  void ERR_Text(const std::string& text, const engine::Vec2& position, float delay);
  static float getARandomNumber(unsigned a, unsigned b);

  void menuSkillCallback(engine::Ref* sender);
  void StartGame_Animation();
  void Yanjing(float dt);
  void menuOpenxieyiCallback(engine::Ref* sender);
  void menuOpenyinsiCallback(engine::Ref* sender);
  void menuOpenkefuCallback(engine::Ref* sender);
  void menuOpenbaohuCallback(engine::Ref* sender);
  void menuCloseGaozhiCallback(engine::Ref* sender);
  void CallBack_baohu(engine::Node* panel);
  void Tap_login_callback(float dt);

  // The most recent title layer while it lives; null once it is gone.
  static StartScene* START_SCENE;
  // The last login result from the Java side (only logged).
  static std::atomic<int> B_LOGINRESULT;

 protected:
  ~StartScene() override;

 private:
  void repairStore();
  void buildMenu();
  void addPicture(const StartPicture& element);
  engine::Action* animationFor(StartAnimation animation);
  void buildParticles();
  void addParticle(const StartParticle& element);
  void buildTexts();
  // The age band for the logged-in account: the stored one when it was read for this account.
  int ageBandFor(const std::string& openid);

  engine::ValueMap texts;
  engine::MenuItem* startArea = nullptr;
  engine::MenuItem* gaozhi = nullptr;
  engine::Label* lastMessage = nullptr;
  engine::Text* serviceLine = nullptr;
  MyClass* baohuPanel = nullptr;
  int userId = 0;
};

// Native callbacks of the Java side; they may arrive on any thread.
void onLoginCallback(int code);
void onXieYiAgreeCallback(int value);
