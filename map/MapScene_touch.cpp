#include "engine/input/EventListener.h"
#include "engine/ui/Menu.h"
#include "map/MapScene.h"

void MapScene::pauseSceneTouch() {
  isTouchPaused = true;
  if (touchListener) touchListener->setEnabled(false);
  // The back key still opens the exit dialog over a panel the player opened, but not over a step.
  if (keyListener) keyListener->setEnabled(state.panelHolds.any());
  for (engine::Menu* menu : {bottomMenu, topMenu}) {
    if (menu) menu->setEnabled(false);
  }
}

void MapScene::resumeSceneTouch() {
  // An open panel that holds touch keeps it until it closes itself.
  if (state.panelHolds.any()) return;
  isTouchPaused = false;
  if (touchListener) touchListener->setEnabled(true);
  if (keyListener) keyListener->setEnabled(true);
  for (engine::Menu* menu : {bottomMenu, topMenu}) {
    if (menu) menu->setEnabled(true);
  }
  showHeldToasts();
}

void MapScene::holdTouchFor(PausingPanel panel) {
  state.panelHolds.open(panel);
  pauseSceneTouch();
}

void MapScene::releaseTouchFor(PausingPanel panel) {
  state.panelHolds.close(panel);
  resumeSceneTouch();
}
