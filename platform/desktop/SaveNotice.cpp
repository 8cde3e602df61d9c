/*
 * Compares the state of the stores after a frame with the last state told, and puts a line on the
 * running scene when the two differ. The told state, its line and its frame are kept together, so
 * a later scene can show what is left of the line. lineFor picks the words from both states,
 * because a recovery can be told only by what came before it.
 */
#include "platform/desktop/SaveNotice.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "platform/desktop/ScreenNote.h"

namespace host {

std::string SaveNotice::lineFor(const engine::StoreTrouble& now, const engine::StoreTrouble& before) {
  using Kind = engine::StoreTrouble::Kind;
  switch (now.kind) {
    case Kind::CannotRead:
      return engine::format(
          "The save %s cannot be read. It is left as it is, and nothing is saved over it until the game starts again.",
          now.where.c_str());
    case Kind::CannotWrite:
      return engine::format("The game cannot save in %s: what you do now is not kept until it can.", now.where.c_str());
    case Kind::None:
      break;
  }
  // Only a write trouble has an end worth telling; going from CannotRead to None gives an empty
  // line.
  return before.kind == Kind::CannotWrite ? "The game saves again." : "";
}

void SaveNotice::afterFrame(uint64_t frame) {
  engine::Director* director = engine::Director::getInstance();
  const float frameSeconds = static_cast<float>(director->getAnimationInterval());
  engine::StoreTrouble now = engine::Store::trouble();
  if (!(now == shown_)) {
    line_ = lineFor(now, shown_);
    // Set after lineFor has compared the two states, or the recovery line could not be chosen.
    shown_ = std::move(now);
    shownAt_ = frame;
    if (!line_.empty()) {
      engine::log(engine::LogLevel::Info, "save notice: %s", line_.c_str());
      showScreenNote(kSaveNote, line_);
    }
    return;
  }
  // A screen that came while the line was up shows the rest of it.
  const float left = kSaveNote.seconds - static_cast<float>(frame - shownAt_) * frameSeconds;
  engine::Scene* scene = director->getRunningScene();
  // With frames of 1/60 s, a line set at frame 100 has 6 - 120/60 = 4 seconds left at frame 220.
  // The search by name keeps a note that is still up from being rebuilt.
  if (!line_.empty() && left > 0 && scene && !scene->getChildByName(kSaveNote.name))
    showScreenNote(kSaveNote, line_, left);
}

}  // namespace host
