#pragma once

#include <array>
#include <string>

#include "engine/base/Geometry.h"
#include "screens/MiniGameLayer.h"

class MyClass;

// The card-guessing game: four cards, the first the target, are turned down and shuffled, the
// dealer draws one, and the player claims it (button 1) or lets it pass (2 to 4). A claim on the
// target wins; a claim on another card or a pass on the target loses; a pass on another card
// discards it and the game goes on. The number of draws goes to "du_over".
class pai : public MiniGameLayer {
 public:
  static pai* create();
  bool init() override;
  void update(float dt) override;

  void initpai(float speed);
  void closeCallback(engine::Ref* sender);
  void huanpai();
  void chupai(float dt);
  void anCallBack(engine::Node* root);
  void Callsound(int code);
  static float getARandomNumber(unsigned a, unsigned b);

  std::string csbName;
  MyClass* rootNode = nullptr;
  engine::Node* gpaiNode = nullptr;
  engine::Node* wpaiNode = nullptr;
  engine::Node* centerCard = nullptr;
  std::array<engine::Node*, 5> cards{};  // 1 to 4; card 1 is the target
  float speed = 0;
  int drawCount = 0;
  int stepCount = -1;
  int frameCount = 0;
  int drawnIndex = 0;
  int buttonIndex = 0;
  engine::Vec2 homePos;
  bool canChoose = false;
  bool isWin = false;

 private:
  enum class Outcome { Pending, Win, Loss, Pass };

  void turnDown(int card);
  void runResultStep();
  void showdown();
  void settle();

  Outcome outcome = Outcome::Pending;
};
