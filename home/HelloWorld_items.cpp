#include "common/UploadUserdata.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "home/HelloWorld.h"
#include "home/HomeSave.h"

namespace {

constexpr engine::Vec2 kGainPlaces[4] = {{100, 300}, {150, 540}, {180, 760}, {600, 700}};

}  // namespace

void HelloWorld::SetWuPins(int id, int64_t amount, const std::string& tag) {
  if (state.SetWuPins(id, amount, tag)) ZhiZao_LvDian();
}

void HelloWorld::SetWuPinNJ(int id, int durability) {
  state.SetWuPinNJ(id, durability);
}

void HelloWorld::SetShWuPins(int id, int64_t amount) {
  state.SetShWuPins(id, amount);
}

void HelloWorld::TongJi(const std::string& key, int amount) {
  HomeSave::game().addTongJi(key, amount);
}

void HelloWorld::CangKuText(const std::string& text, int value, float delay, int place, const engine::Color3B& colour) {
  if (state.story.JQ_run && state.story.JuQing_ID >= 1) return;
  const engine::Vec2 at = place >= 0 && place <= 3 ? kGainPlaces[place] : engine::Vec2{0, 0};
  if (place == 0) {
    delay = state.panels.CangKuText_delay;
    state.panels.CangKuText_delay += 1;
  }
  std::string shown = text;
  if (value >= 1) {
    shown += engine::format(" +%d", value);
  } else if (value != 0) {
    shown += engine::format(" %d", value);
  }
  engine::Node* holder = homeNode("Node_text");
  if (!holder) return;
  engine::Text* label = engine::Text::create(shown, UploadUserdata::getInstance()->getFontname(), 24);
  label->setColor(colour);
  // White on the yard's grass and paths reads only with a dark edge.
  label->enableOutline(engine::Color4B{0, 0, 0, 255}, 2);
  label->setOpacity(0);
  label->setPosition(at);
  holder->addChild(label, 99);
  label->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::MoveBy::create(3, {0, 150}),
                                            engine::RemoveSelf::create()));
  label->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeIn::create(0.1f),
                                            engine::FadeOut::create(3)));
}
