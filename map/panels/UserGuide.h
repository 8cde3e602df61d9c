#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Node.h"

// One guide's pages as frame ranges of the guide layout's timeline, and whether the player may
// turn them early with the continue button.
struct GuideCourse {
  int number;
  float firstDelay;  // from the request to the first page
  struct Page {
    int first, last;
  };
  std::vector<Page> pages;
  bool hasContinue;
};
const GuideCourse* guideCourse(int number);

// A running guide over the map: the blocker, the page and the continue button are children of
// the scene layer under the layout's names ("pingbidianji", "yindao", "tiaoguo"); the guide's
// timers run on this node alone, so a tap that cancels them leaves the scene's own actions be.
class UserGuide : public engine::Node {
 public:
  static constexpr float kPageSeconds = 4.5f;
  static constexpr float kContinueSeconds = 1.5f;

  // `closed` runs once the guide has taken its nodes away.
  static UserGuide* start(engine::Node* layer, const GuideCourse& course, std::string layoutFile,
                          std::function<void()> closed);
  void continueTapped();
  // 0 until the continue button is first enabled, then the page shown (1 to 4).
  int page() const { return page_; }
  const GuideCourse& course() const { return course_; }

 private:
  UserGuide(const GuideCourse& course) : course_(course) {}
  void showFirstPage();
  void showPage(int number);
  void enableContinue(int page);
  void afterDelay(float seconds, std::function<void()> then);
  void close();

  const GuideCourse& course_;
  engine::Node* layer_ = nullptr;  // not retained: the guide is its child
  std::string layoutFile_;
  std::function<void()> closed_;
  int page_ = 0;
};
