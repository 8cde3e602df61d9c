#pragma once

#include <array>
#include <string>
#include <vector>

#include "home/HomeRecords.h"
#include "home/story/StoryRow.h"

// What the story runner shows on the home map: the scene implements it with nodes, tests with a
// recording fake. Figures are named as the rows name them (roster ids, story figures).
class StoryPresenter {
 public:
  virtual ~StoryPresenter() = default;
  // True while the figure stands on the map.
  virtual bool hasFigure(int figure) const = 0;
  // Puts the figure on the map (made when missing; anew removes the old one first) looping the
  // frames of `row`; false when its model cannot be made.
  virtual bool placeFigure(const StoryRow& row) = 0;
  virtual void loopFigure(int figure, int range, int lastFrame, bool restart) = 0;
  virtual void runMoves(int figure, const std::vector<MoveStep>& steps) = 0;
  virtual void runNodeMoves(const std::string& node, const std::vector<MoveStep>& steps) = 0;
  virtual void stopFigure(int figure) = 0;
  virtual void pauseFigures(const std::vector<int>& figures, bool overlay, bool paused) = 0;
  virtual void speak(const std::string& key, int figure, int index, int mode, float seconds) = 0;
  virtual void banner(const std::string& key) = 0;
  // The items-gained popup; `grant` false shows what an earlier run of the episode already gave.
  virtual void openItemsGained(const std::array<JiaoYiDATA, 5>& list, int titleKind, bool grant) = 0;
  // Item counts changed: what shows them catches up.
  virtual void itemsChanged() = 0;
  virtual void walkResident(int character, int code) = 0;
  virtual void openChoice(const std::string& prefix, int items) = 0;
  virtual void showMenu(bool shown) = 0;
  virtual void fadeTradeButton(bool shown) = 0;
  virtual void addSparkle(const std::string& node) = 0;
  virtual void removeChildren(const std::string& node) = 0;
  virtual void showNode(const std::string& node, int opacity) = 0;
  virtual void revealButton(const std::string& word, bool sparkle) = 0;
  virtual void showRedDot(const std::string& name, bool blinking) = 0;
  virtual void memo(const std::string& key, bool done, bool create) = 0;
  // True when the achievement reached a new level.
  virtual bool addAchievement(int id, int amount) = 0;
  virtual void achievementToast(float delay) = 0;
  // The episode's step function stops being called.
  virtual void unscheduleEpisode(int number) = 0;

  // The later episodes.
  // Where the figure stands; false when it is not on the map.
  virtual bool figurePosition(int figure, engine::Vec2& at) const = 0;
  virtual void playFramesOnce(int figure, int first, int last) = 0;
  virtual void removeFigure(int figure) = 0;
  // The dark cover over the home map fades in or out.
  virtual void blackout(bool shown) = 0;
  virtual void caption(const std::string& key) = 0;
  // The full-screen button whose tap ends the wait (StoryRunner::tapToGoOn), with its caption.
  virtual void showTapButton(const std::string& key) = 0;
  // The end credits; they clear the open-panel flag when they end.
  virtual void startCredits() = 0;
  virtual void openEndingPanel() = 0;
  virtual void removeNote() = 0;
  // The paper note full screen; its tap goes on from step 998.
  virtual void showNote() = 0;
  virtual void openCodePanel() = 0;
};
