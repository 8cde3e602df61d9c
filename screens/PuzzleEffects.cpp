/*
 * Gives the puzzle layers their animations, board loading, touch conversion and sounds as free
 * functions that keep no state between calls. The sequence builders turn a list of steps into one
 * action that plays them in order, and winPulse is one such list. A touch converts in two ways:
 * designPoint only undoes the wide layout's shift, while boardPoint brings in the board node's
 * place and scale. Sounds end in playEffectFile.
 */
#include "screens/PuzzleEffects.h"

#include <vector>

#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/input/EventListener.h"
#include "engine/io/PropertyList.h"

namespace puzzle_effects {

engine::FiniteTimeAction* moveThrough(std::initializer_list<engine::Vec2> points, float each) {
  std::vector<engine::FiniteTimeAction*> legs;
  for (engine::Vec2 point : points) legs.push_back(engine::MoveTo::create(each, point));
  return engine::Sequence::createWithVector(legs);
}

engine::FiniteTimeAction* scaleThrough(std::initializer_list<std::pair<float, float>> steps) {
  std::vector<engine::FiniteTimeAction*> legs;
  for (auto [scale, seconds] : steps) legs.push_back(engine::ScaleTo::create(seconds, scale));
  return engine::Sequence::createWithVector(legs);
}

engine::FiniteTimeAction* winPulse() {
  // The legs last 0.04 + 3 × 0.08 = 0.28 s in all, and the last one ends at scale 1, so repeated
  // pulses do not leave the node enlarged.
  return scaleThrough({{1.05f, 0.04f}, {1.02f, 0.08f}, {1.05f, 0.08f}, {1.0f, 0.08f}});
}

void loadBoardFile(SlidingBoard& board, const std::string& file, const char* who) {
  engine::Value::Map dictionary = engine::readPropertyListFile(file);
  const int walls = board.load(dictionary.at("a0").asString(), dictionary.at("a1").asString());
  // A file that gave no entries gets its own message, apart from a board that did load but with
  // some cells read as walls.
  if (dictionary.empty()) {
    engine::log(engine::LogLevel::Warning, "%s: no board in %s; every cell is a wall", who, file.c_str());
  } else if (walls > 0) {
    engine::log(engine::LogLevel::Warning, "%s: %d cells of %s read as walls", who, walls, file.c_str());
  }
}

engine::Vec2 designPoint(const engine::Touch* touch) {
  engine::Vec2 point = touch->getLocation();
  // The 960-wide view shows the layout 120 to the right, so a touch at x 480 becomes 360.
  if (engine::Director::getInstance()->getVisibleSize().width == 960) point.x -= 120;
  return point;
}

SlidingBoard::Point boardPoint(const engine::Touch* touch, const engine::Node* boardNode) {
  const engine::Vec2 at = touch->getLocation();
  const engine::Vec2 position = boardNode->getPosition();
  return SlidingBoard::toBoardSpace({at.x, at.y}, engine::Director::getInstance()->getVisibleSize().width,
                                    {position.x, position.y}, boardNode->getScaleX());
}

void playPuzzleSound(int n) {
  // Indexed by the sound number itself, so the nulls at 0 and 5 keep the other files in their
  // places; playNumbered stays silent for them.
  static constexpr const char* kSounds[] = {nullptr,
                                            "yx/huarongdao/yidong.mp3",
                                            "yx/huarongdao/zhendong.mp3",
                                            "yx/huarongdao/chongzhi.mp3",
                                            "yx/huarongdao/jinshu.mp3",
                                            nullptr,
                                            "yx/huarongdao/daowei.mp3",
                                            "yx/pai/paishengli.mp3",
                                            "yx/pai/paishibai.mp3"};
  playNumbered(kSounds, n);
}

void playEffectFile(const char* file) {
  engine::AudioEngine::instance().playEffect(file, false, 1, 0, 1);
}

}  // namespace puzzle_effects
