#pragma once

#include <string>
#include <vector>

#include "map/interpreter/MapPresenter.h"
#include "model/MyEvent.h"

namespace map_test {

// Records what the interpreter asks the scene to show, one line per call, in order.
class RecordingPresenter : public MapPresenter {
 public:
  void pauseSceneTouch() override { lines.push_back("pause"); }
  void handMapBack() override { lines.push_back("hand back"); }
  void showToast(const std::string& words, bool force, float) override {
    lines.push_back("toast " + words + (force ? " forced" : ""));
  }
  void teammateSpeak(const MyEvent& speech) override {
    lines.push_back("speak " + (speech.speak.items.empty() ? std::string() : speech.speak.items[0].text));
  }
  void changeScene(SceneRouter::Destination destination) override {
    lines.push_back("scene " + std::to_string(static_cast<int>(destination)));
  }
  void monster_animation_2() override { lines.push_back("battle"); }
  void eventDanLu() override { lines.push_back("furnace"); }

  std::vector<std::string> lines;
};

}  // namespace map_test
