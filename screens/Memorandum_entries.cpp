// The memo book's entries: recording them for story code, and turning them over when shown.
#include "common/TextSplit.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Sprite.h"
#include "engine/store/Store.h"
#include "screens/Memorandum.h"

namespace {

constexpr const char* kDotName = "lvdian";

engine::NamedStore defaults() {
  return engine::Store::named();
}

void addReminderDot(engine::Node* button) {
  auto* dot = engine::Sprite::create("memorandum/memorandum_reminding.png");
  dot->setAnchorPoint(engine::Vec2(0, 1));
  dot->setPosition(0, button->getContentSize().height);
  button->addChild(dot, 0, kDotName);
  dot->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::FadeTo::create(0.5f, 125), engine::FadeTo::create(0.5f, 255))));
}

}  // namespace

std::unique_ptr<Memorandum> Memorandum::createMemorandum() {
  return std::make_unique<Memorandum>();
}

void Memorandum::split(const std::string& text, const std::string& separator, std::vector<std::string>* out) {
  splitText(text, separator, *out);
}

// With no stored value the default "1" means no dot. This is where an entry recorded before the
// button was known gets its dot.
void Memorandum::setRemindingNode(engine::Node* button) {
  remindingNode = button;
  if (button && defaults().getString("bwl_weidu", "1") == "0") addReminderDot(button);
}

void Memorandum::updateBwlState(const std::string& key, const std::vector<std::string>& keys, bool done, bool create) {
  updateBwlState(key, keys, done, create, remindingNode);
}

// The state is rewritten with the current weight, which puts the entry on top. With the counter at
// 7, "0_3_1" becomes "0_7_2" when done, or "0_7_0" when keys are given, and the counter moves to
// 8. An existing entry that is neither done nor given keys stays as it is.
void Memorandum::updateBwlState(const std::string& key, const std::vector<std::string>& keys, bool done, bool create,
                                engine::Node* button) {
  // Comes before the early returns, so the listed keys are set even when the entry itself does not
  // change.
  for (const std::string& listed : keys) defaults().setString(listed, "1");
  const int weight = defaults().getInt("bwl_weight_current", 0);
  const std::string state = defaults().getString(key, "");
  if (state.rfind("1_", 0) == 0) return;
  if (state.empty() && !create) return;
  if (done) {
    defaults().setString(key, engine::format("0_%d_2", weight));
  } else if (!keys.empty() || state.empty()) {
    defaults().setString(key, engine::format("0_%d_0", weight));
  } else {
    return;
  }
  // Raised only after a write, so the next recorded entry weighs more than this one.
  defaults().setInt("bwl_weight_current", weight + 1);
  defaults().setString("bwl_weidu", "0");
  // The map hands its memo button over late; an entry recorded before that is kept without a dot.
  if (!button) return;
  // Removing the old dot first keeps a button from collecting one per recorded entry.
  button->removeChildByName(kDotName, true);
  addReminderDot(button);
}

// With the earlier list's counter at 4, "0_7_2" becomes "1_4_1" and that counter moves to 5.
// "0_7_0" becomes "0_7_1", keeping its weight so that the entry holds its place. Other states are
// left alone, and `parts` itself is not updated.
void Memorandum::updateBwlState(const std::string& key, std::vector<std::string>* parts) {
  if (!parts || parts->size() < 3) return;
  const int before = defaults().getInt("bwl_weight_before", 0);
  const std::string& list = (*parts)[0];
  const std::string& kind = (*parts)[2];
  if (list == "0" && kind == "2") {
    defaults().setString(key, engine::format("1_%d_1", before));
    defaults().setInt("bwl_weight_before", before + 1);
  } else if (list == "0" && kind == "0") {
    defaults().setString(key, "0_" + (*parts)[1] + "_1");
  }
}
