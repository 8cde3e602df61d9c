/*
 * Shows short messages that fade in, stay a while and remove themselves. Each message gets its own
 * holder node under the map's root, with two labels animated alike, so several messages can run at
 * once without sharing state.
 */
#include <cstdint>

#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Label.h"
#include "map/MapScene.h"

namespace {

// Above every panel the map opens, the bag and the minimap included.
constexpr int kMessageZ = 100000001;
constexpr const char* kBrushFont = "fonts/hwkt.ttf";
constexpr float kFade = 0.5f;
constexpr float kHold = 1.5f;

struct MessageLook {
  float size;
  engine::Color4B colour;
  bool outlined;
  engine::Vec2 secondShift;
  uint8_t opacity;
};

constexpr MessageLook kShowText{28, {235, 232, 185, 255}, true, {0.5f, 0.5f}, 255};

// Two copies of the text, one over the other, fading in after `delay` and out again.
void showMessage(engine::Node* parent, const std::string& words, const MessageLook& look, float delay) {
  auto* holder = engine::Node::create();
  parent->addChild(holder, kMessageZ);
  // The second copy sits half a unit off the first in x and y, which thickens the strokes.
  for (engine::Vec2 shift : {engine::Vec2(0, 0), look.secondShift}) {
    auto* label = engine::Label::createWithTTF(words, kBrushFont, look.size);
    label->setTextColor(look.colour);
    if (look.outlined) label->enableOutline(look.colour, 1);
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(engine::Vec2(360, 200) + shift);
    // Starts transparent so nothing shows while the delay runs.
    label->setOpacity(0);
    holder->addChild(label);
    label->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                              engine::FadeTo::create(kFade, look.opacity),
                                              engine::DelayTime::create(kHold), engine::FadeTo::create(kFade, 0)));
  }
  // Matches the labels' total time: with no delay, 0.5 in, 1.5 held and 0.5 out end at 2.5
  // seconds. A change to the label sequence must be repeated here, or the text is cut off or the
  // empty holder lingers.
  holder->runAction(
      engine::Sequence::create(engine::DelayTime::create(delay + 2 * kFade + kHold), engine::RemoveSelf::create()));
}

}  // namespace

// The position argument is ignored: callers pass (360, 930), yet the text is placed at (360, 200).
void MapScene::Show_Text(const std::string& words, engine::Vec2, float delay) {
  showMessage(rootNode, words, kShowText, delay);
}
