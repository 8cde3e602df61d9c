#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "map/interpreter/MapPresenter.h"
#include "model/MyEvent.h"

namespace map_test {

// Records what the interpreter asks the scene to show, one line per call, in order. Timers wait
// in `later` until a test runs them.
class RecordingPresenter : public MapPresenter {
 public:
  void pauseSceneTouch() override {
    paused = true;
    lines.push_back("pause");
  }
  void resumeSceneTouch() override {
    paused = false;
    lines.push_back("resume");
  }
  void handMapBack() override {
    paused = false;
    lines.push_back("hand back");
    if (onHandBack) onHandBack();
  }
  void showToast(const std::string& words, bool force, float) override {
    lines.push_back("toast " + words + (force ? " forced" : ""));
  }
  void teammateSpeak(const MyEvent& speech) override {
    lines.push_back("speak " + (speech.speak.items.empty() ? std::string() : speech.speak.items[0].text));
  }
  void changeScene(SceneRouter::Destination destination) override {
    lines.push_back("scene " + std::to_string(static_cast<int>(destination)));
  }
  std::string text(const std::string& key) const override { return "<" + key + ">"; }

  void clearEventPanels() override { lines.push_back("clear panels"); }
  void showConditionButtons(const std::vector<ConditionButton>& shown) override {
    buttons = shown;
    lines.push_back("buttons " + std::to_string(shown.size()));
  }
  void seekFrontScript() override {}
  std::optional<float> decorationRotation(engine::Vec2 tile) override {
    auto it = rotations.find({static_cast<int>(tile.x), static_cast<int>(tile.y)});
    return it == rotations.end() ? std::nullopt : std::optional<float>(it->second);
  }

  void openSettlement(std::vector<Prop> loot, bool containerMode) override {
    settlementLoot = std::move(loot);
    lines.push_back(containerMode ? "settlement container" : "settlement");
  }
  void removeContainerGlint(engine::Vec2 tile) override {
    lines.push_back(engine::format("glint %d,%d", static_cast<int>(tile.x), static_cast<int>(tile.y)));
  }
  void showGiftPanel(const std::vector<Prop>& gifts, bool goOn) override {
    lines.push_back(engine::format("gifts %zu%s", gifts.size(), goOn ? "" : " stay"));
  }
  void showSpecialItemPanel(const Prop& item, int mode) override {
    lines.push_back(engine::format("special item %d mode %d", item.id, mode));
  }
  void showMapProp() override { lines.push_back("bottom bar"); }
  void TqHz(int number, engine::Vec2) override { lines.push_back("float " + std::to_string(number)); }

  void debugLog(float number) override { logged.push_back(number); }
  void countAchievement(int id, float) override { lines.push_back("achievement " + std::to_string(id)); }
  void writeSnapshotSet(int set) override { lines.push_back("snapshot " + std::to_string(set)); }
  void playSound(int effect) override { lines.push_back("sound " + std::to_string(effect)); }
  void runLater(const std::string& key, float seconds, std::function<void()> callback) override {
    lines.push_back(engine::format("later %s %g", key.c_str(), seconds));
    later[key] = std::move(callback);
  }
  void cancelLater(const std::string& key) override { later.erase(key); }

  // Runs the timer of that key once, as the scheduler would when its time has come.
  void runTimer(const std::string& key) {
    auto it = later.find(key);
    if (it == later.end()) return;
    std::function<void()> callback = std::move(it->second);
    later.erase(it);
    callback();
  }

  std::vector<std::string> lines;
  std::vector<ConditionButton> buttons;
  std::vector<Prop> settlementLoot;
  std::vector<float> logged;
  std::map<std::pair<int, int>, float> rotations;
  std::map<std::string, std::function<void()>> later;
  std::function<void()> onHandBack;  // a test may search again here, as the scene does
  bool paused = false;
};

}  // namespace map_test
