/*
 * Stands in for the home scene in runner tests, turning calls into text lines that a test compares
 * or counts. Besides the lines it keeps the set of figures on the map, because the runner asks
 * about it before acting on a figure, and it writes to the shared HomeState when a popup opens.
 * That write matters to control flow: the open panel holds the runner's counter until the test
 * clears isOpenUI. Tests steer it beforehand through the public fields.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "home/HomeState.h"
#include "home/story/StoryPresenter.h"

namespace story_testing {

// Records what the runner asks the scene to show, one line per call. Figures are on the map
// once placed (unless their model is `unmakeable`); the items-gained popup opens panel 11 and
// grants as the scene's does.
class RecordingStoryPresenter : public StoryPresenter {
 public:
  explicit RecordingStoryPresenter(HomeState& state) : state(state) {}

  bool hasFigure(int figure) const override { return onMap.count(figure) > 0; }
  // A figure listed in `unmakeable` gives false and leaves no line, so hasFigure stays false for
  // it and later rows on that figure find nothing to act on.
  bool placeFigure(const StoryRow& row) override {
    if (unmakeable.count(row.figure)) return false;
    onMap.insert(row.figure);
    record(engine::format("place %d", row.figure));
    return true;
  }
  void loopFigure(int figure, int range, int lastFrame, bool) override {
    record(engine::format("loop %d %d %d", figure, range, lastFrame));
  }
  // Records just the number of steps, so three moves for figure 7 read "moves 7 x3"; what the
  // moves contain can't be checked from the lines.
  void runMoves(int figure, const std::vector<MoveStep>& steps) override {
    record(engine::format("moves %d x%zu", figure, steps.size()));
  }
  void runNodeMoves(const std::string& node, const std::vector<MoveStep>&) override { record("node moves " + node); }
  void stopFigure(int figure) override { record(engine::format("stop %d", figure)); }
  void pauseFigures(const std::vector<int>&, bool, bool paused) override { record(paused ? "pause" : "resume"); }
  void speak(const std::string& key, int figure, int, int, float) override {
    record(engine::format("speech %s by %d", key.c_str(), figure));
  }
  void banner(const std::string& key) override { record("banner " + key); }
  // The two wordings let a test tell a granting popup from one opened again after its items were
  // already given. The panel opens in both cases, so the runner is held either way.
  void openItemsGained(const std::array<JiaoYiDATA, 5>& list, int, bool grant) override {
    record(grant ? "popup" : "popup shown");
    state.panels.isOpenUI = true;
    state.panels.OpenUI_ID = 11;
    if (!grant) return;
    for (const JiaoYiDATA& item : list) {
      // An id of -1 marks an empty slot. The "ShiJian" source is what the story tests look up in
      // the gain totals, as in ShiJian_z_5.
      if (item.id != -1) state.SetWuPins(item.id, static_cast<int>(item.amount), "ShiJian");
    }
  }
  // Leaves no line, so tests that compare the whole list needn't expect it.
  void itemsChanged() override {}
  // A resident's walk puts its figure on the map, as the scene's does.
  void walkResident(int character, int code) override {
    onMap.insert(character);
    record(engine::format("resident %d %d", character, code));
  }
  void openChoice(const std::string& prefix, int items) override {
    record(engine::format("choice %s %d", prefix.c_str(), items));
  }
  void showMenu(bool shown) override { record(shown ? "menu shown" : "menu hidden"); }
  void fadeTradeButton(bool shown) override { record(shown ? "trade in" : "trade out"); }
  void addSparkle(const std::string& node) override { record("sparkle " + node); }
  void removeChildren(const std::string& node) override { record("unparent " + node); }
  void showNode(const std::string& node, int opacity) override {
    record(engine::format("show %s %d", node.c_str(), opacity));
  }
  void revealButton(const std::string& word, bool) override { record("reveal " + word); }
  void showRedDot(const std::string& name, bool) override { record("red dot " + name); }
  void memo(const std::string& key, bool, bool) override { record("memo " + key); }
  bool addAchievement(int id, int amount) override {
    record(engine::format("achievement %d %d", id, amount));
    // The answer comes from the test's `levelReached`, not from the id or amount.
    return levelReached;
  }
  void achievementToast(float) override { record("toast"); }
  // EpisodePlay waits for this line to learn that an episode has ended, so its wording must match
  // the one built there.
  void unscheduleEpisode(int number) override { record(engine::format("unscheduled %d", number)); }

  // The later episodes. A figure stands where `positions` puts it, else at (0, 0).
  bool figurePosition(int figure, engine::Vec2& at) const override {
    // For a figure off the map `at` is left untouched; callers must look at the result first.
    if (!hasFigure(figure)) return false;
    const auto found = positions.find(figure);
    at = found == positions.end() ? engine::Vec2{0, 0} : found->second;
    return true;
  }
  void playFramesOnce(int figure, int first, int last) override {
    record(engine::format("once %d %d %d", figure, first, last));
  }
  void removeFigure(int figure) override {
    // Taking the figure out of the set makes hasFigure false from here on, but its entry in
    // `positions` stays and applies again if it is placed anew.
    onMap.erase(figure);
    record(engine::format("removed %d", figure));
  }
  void blackout(bool shown) override { record(shown ? "blackout" : "blackout lifts"); }
  void caption(const std::string& key) override { record("caption " + key); }
  void showTapButton(const std::string& key) override { record("tap " + key); }
  void startCredits() override { record("credits"); }
  void openEndingPanel() override { record("ending panel"); }
  void removeNote() override { record("note taken"); }
  void showNote() override { record("note shown"); }
  void openCodePanel() override { record("code panel"); }

  // Compares whole lines: count("popup") doesn't include "popup shown".
  int count(const std::string& line) const {
    int n = 0;
    for (const std::string& l : lines) n += l == line ? 1 : 0;
    return n;
  }

  // In call order. Tests clear it between cases when one presenter serves several.
  std::vector<std::string> lines;
  std::set<int> onMap;
  std::set<int> unmakeable;
  std::map<int, engine::Vec2> positions;
  bool levelReached = false;

 private:
  void record(std::string line) { lines.push_back(std::move(line)); }
  // Not owned: the state must outlive the presenter, so fixtures declare the state first.
  HomeState& state;
};

}  // namespace story_testing
