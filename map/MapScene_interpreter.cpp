#include "map/MapScene.h"

void MapScene::seekScript(engine::Vec2) {
  if (isBlocked) return;
  interpreter.seekScript();
  seekFrontScript();
}

void MapScene::seekFrontScript() {
  // Brings the facing direction's condition button to the front; no button is shown yet.
}

void MapScene::foundScript(const std::vector<Script>& candidates) {
  interpreter.foundScript(candidates);
}

bool MapScene::judgingCondition(const Script& script) {
  return interpreter.judgingCondition(script);
}

void MapScene::executeScript(const Script& script) {
  interpreter.executeScript(script);
}

void MapScene::eventRollBack(const Script& script) {
  interpreter.eventRollBack(script);
}

void MapScene::SingleEventFinsh(bool goOn, int nextStep) {
  interpreter.SingleEventFinsh(goOn, nextStep);
}

void MapScene::handMapBack() {
  resumeSceneTouch();
  seekScript(state.leadPoint);
}

void MapScene::changeScene(SceneRouter::Destination destination) {
  SceneRouter::replaceScene(destination);
}
