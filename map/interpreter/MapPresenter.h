#pragma once

#include <string>

#include "common/SceneRouter.h"

struct MyEvent;

// What the interpreter's handlers show, and the map's touch input they hold: the scene implements
// it with nodes, tests with a recording fake.
class MapPresenter {
 public:
  virtual ~MapPresenter() = default;
  virtual void pauseSceneTouch() = 0;
  // Gives the map back to the player: touch resumes and the lead's cell is searched again.
  virtual void handMapBack() = 0;
  // A toast is skipped while touch is paused, unless forced.
  virtual void showToast(const std::string& words, bool force, float delay) = 0;
  virtual void teammateSpeak(const MyEvent& speech) = 0;
  virtual void changeScene(SceneRouter::Destination destination) = 0;
  // Starts the scripted battle of the state's battle event: the approach, the flash and the push.
  virtual void monster_animation_2() = 0;
  // Opens the alchemy furnace over the map; the step stays, so the furnace can be opened again.
  virtual void eventDanLu() = 0;
};
