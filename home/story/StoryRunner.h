#pragma once

#include <set>
#include <string>

#include "home/story/StoryRow.h"

class HomeState;
class StoryPresenter;

// The episode table: the episode of a number, or null when none has that number.
const StoryEpisode* storyEpisode(int number);

// "Over_JQ" as stored: finished episodes, each as ",n,"; anything else reads as empty.
std::string finishedEpisodes(const std::string& stored);

// The home story's rules: it runs the step tables on the home state, one tick per 0.1 s, and
// starts what is shown through the presenter.
class StoryRunner {
 public:
  StoryRunner(HomeState& state, StoryPresenter& presenter);

  // The members a start sets; the caller schedules the ticks.
  void start(int number, int firstStep);
  // One tick of episode `number` (of `episode`), whose rows run at the counter's value.
  void tick(int number);
  void tick(const StoryEpisode& episode);
  // A choice of the choice box: a visitor waiting on it goes on (choice 0) or turns away.
  void answerChoice(int choice);
  // The choice box serves the tomb descent: its panel is open and no episode is pending.
  bool choiceServesDescent() const;

  // The later episodes (StoryRunner_late.cpp). The full-screen tap of the cook's farewell ends
  // its wait; while episode 11 runs she also leaves the roster and true asks the scene to say so.
  bool tapToGoOn();

  // The key of our own that holds the grant and cost rows an episode run has already taken, so
  // that an episode played again after an interruption gives and takes them once.
  static constexpr const char* kTakenKey = "JuQing_once";

 private:
  HomeState& state;
  StoryPresenter& presenter;

  void run(const StoryEpisode& episode, int index, const StoryRow& row);
  bool holds(const RowCondition& condition) const;
  bool figureReady(const StoryRow& row);
  bool taken(int number, int index) const;
  void markTaken(int number, int index);
  void setMember(StoryMember member, int value);
  void end(const StoryEpisode& episode, const StoryRow& row);
  // The later episodes' rows and the steps a row is reached on (StoryRunner_late.cpp).
  bool reached(const StoryRow& row) const;
  void runLate(const StoryEpisode& episode, int index, const StoryRow& row);
};
