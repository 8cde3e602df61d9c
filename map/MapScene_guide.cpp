/*
 * Shows guides one at a time. ShowUserGuide checks that a guide has a course and is due, marks it
 * and queues it. startWaitingGuide takes the front of the queue, and its closing callback starts
 * the next one until the queue is empty.
 */
#include "map/MapSave.h"
#include "map/MapScene.h"
#include "map/panels/UserGuide.h"

namespace {

// Whether guide `number` is still to be shown, and the key that marks it shown.
struct GuideMark {
  int number;
  const char* key;
  int fallback;
};
constexpr GuideMark kMarks[] = {
    {1, "DIYICIXIAMU", -1}, {2, "DIYICIXIAMU_232", -1}, {3, "DIYICIXIAMU_232_1", -1}, {4, "xiajibaqi", 0}};

bool guideDue(int number) {
  switch (number) {
    case 1:
      return MapSave::guideMark("DIYICIXIAMU", -1) == -1 && MapSave::mapJD() <= 1;
    case 2:
      return MapSave::guideMark("DIYICIXIAMU_232", -1) == -1;
    case 3:
      return MapSave::guideMark("DIYICIXIAMU_232_1", -1) == -1;
    case 4:
      // An unwritten first mark reads as 0 here, not -1, so guide 4 waits until that mark holds a
      // nonzero value.
      return MapSave::guideMark("DIYICIXIAMU", 0) != 0 && MapSave::guideMark("xiajibaqi", 0) != 1;
    default:
      return false;
  }
}

}  // namespace

void MapScene::ShowUserGuide(int step) {
  state.skipNextBattle = true;
  const GuideCourse* course = guideCourse(step);
  if (!course || !guideDue(step)) return;
  if (step == 3) {
    isKeyDown = false;
    isTouchPaused = false;
    isMoving = false;
  }
  for (const GuideMark& mark : kMarks) {
    if (mark.number == step) MapSave::setGuideMark(mark.key);
  }
  waitingGuides.push_back(step);
  if (!userGuide) startWaitingGuide();
}

void MapScene::startWaitingGuide() {
  if (waitingGuides.empty()) return;
  // The course is not null here, because ShowUserGuide queues only steps that have one.
  const GuideCourse* course = guideCourse(waitingGuides.front());
  waitingGuides.pop_front();
  userGuide = UserGuide::start(this, *course, guideCsbName, [this] {
    // Cleared before the next start, as a non-null userGuide means that a guide is still open.
    userGuide = nullptr;
    startWaitingGuide();
  });
}
