/*
 * Feeds the group and uses up items, with the rules kept in state and the display handled here.
 * Each meal or drug method lets state change first, then saves the items and redraws the hunger
 * bar or the portraits, so the drawing has to follow the state call. Item flares take a separate
 * path: both drinkWineCallBack forms end in playItemFlare, which picks particle files and colours
 * from a table by item id.
 */
#include <algorithm>
#include <string_view>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ProgressTimer.h"
#include "map/MapItems.h"
#include "map/MapSave.h"
#include "map/MapScene.h"
#include "model/BuffMath.h"

namespace {

constexpr engine::Vec2 kGrainCounter{600, 155};
constexpr engine::Color3B kFedColour{100, 200, 100};
constexpr engine::Color3B kHungryColour{200, 100, 100};

constexpr const char* kA3 = "qzr_donghua/new_combat/Incident33_3.plist";
constexpr const char* kA18 = "qzr_donghua/new_combat/Incident33_18.plist";
constexpr const char* kB4 = "qzr_donghua/new_combat/Incident33_4.plist";

struct FlareColours {
  // When false, addFlare keeps the colours of the particle file and does not read start and end.
  bool set;
  engine::Color4F start, end;
};

constexpr FlareColours kOwn{false, {}, {}};
constexpr FlareColours kPale{true, {255, 255, 255, 255}, {255, 255, 255, 130}};
constexpr FlareColours kNight{true, {3, 10, 36, 255}, {3, 10, 36, 100}};
constexpr FlareColours kEarth{true, {97, 72, 32, 255}, {97, 72, 32, 130}};

// One row per item id (as text); the second system's colours differ by who asks.
struct FlareRow {
  std::string_view id;
  const char* first;
  FlareColours firstColours;
  FlareColours bySender;
  FlareColours byId;
  // False limits the flare to calls that take the id from the sender's name; a call that passes
  // the id separately then plays nothing.
  bool playsById;
};

// For 50 the second system is kNight by sender but keeps its own colours by id, while 342 plays by
// sender only.
constexpr FlareRow kFlares[] = {
    {"83", kA3, kOwn, kOwn, kOwn, true},      {"26", kA3, kPale, kPale, kPale, true},
    {"49", kA18, kOwn, kOwn, kOwn, true},     {"50", kA18, kOwn, kNight, kOwn, true},
    {"51", kA18, kOwn, kEarth, kOwn, true},   {"342", kA18, kOwn, kEarth, kOwn, false},
    {"343", kA18, kOwn, kEarth, kOwn, false}, {"346", kA18, kOwn, kEarth, kOwn, false},
    {"356", kA18, kOwn, kEarth, kOwn, false}, {"357", kA18, kOwn, kEarth, kOwn, false},
    {"358", kA18, kOwn, kEarth, kOwn, false}, {"359", kA18, kOwn, kEarth, kOwn, false},
    {"360", kA18, kOwn, kEarth, kOwn, false}, {"361", kA18, kOwn, kEarth, kOwn, false},
    {"362", kA18, kOwn, kEarth, kOwn, false}, {"363", kA18, kOwn, kEarth, kOwn, false},
    {"364", kA18, kOwn, kEarth, kOwn, false},
};

void addFlare(engine::Node* sender, const char* file, const FlareColours& colours, bool stretched) {
  engine::ParticleSystem* flare = engine::ParticleSystem::create(file);
  if (!flare) return;
  // Half the sender's size centres the flare on it: 80 by 60 gives (40, 30).
  const engine::Size& size = sender->getContentSize();
  flare->setPosition({size.width / 2, size.height / 2});
  if (stretched) {
    flare->setScaleY(1.35f);
    flare->setScaleX(1.05f);
  }
  if (colours.set) {
    flare->setStartColor(colours.start);
    flare->setEndColor(colours.end);
  }
  flare->setAutoRemoveOnFinish(true);
  sender->addChild(flare, 5000);
}

}  // namespace

void MapScene::drawHungerBar() {
  // Only the display is clamped: a hunger of -3 shows as 0, but -3 is what gets saved.
  hungerBar->setPercentage(static_cast<float>(std::max(state.hunger, 0)));
  hungerLabel->setString(engine::format("%d", std::max(state.hunger, 0)));
  MapSave::setHunger(state.hunger);
}

void MapScene::eatGrain2() {
  // The state has already changed when this returns, and the outcome says which sounds, messages
  // and figures the change calls for.
  const MealOutcome meal = state.eatGrain2();
  if (meal.starvingLifted) stopHungerLabelAction();
  if (meal.noGrain) {
    yinxiao(6);
    showToast(text("liangshizaojiuchiguangle"), false);
  } else {
    // The amount is negated for show, so 2 eaten rises from the counter as -2.
    TqHz(-meal.eaten, kGrainCounter);
    yinxiao(5);
    // A heal's slot picks both the portrait and the entry in state.peoples, so the two must keep
    // the same order.
    for (const MemberHeal& heal : meal.heals)
      eataddblood(portraitPoint(heal.slot), state.peoples[heal.slot].get(), heal.amount);
    if (meal.grainUsedUp) showToast(text("script_1281_text_1"), false);
    updatePropUserDefault();
  }
  drawHungerBar();
  // Well fed takes precedence over the hunger test. Otherwise 29 or less turns the bar red, and 30
  // or more leaves the colour it had.
  if (meal.wellFed) {
    updatePeoplesShowState(true);
    hungerBar->setColor(kFedColour);
  } else if (state.hunger <= 29) {
    hungerBar->setColor(kHungryColour);
  }
  updatePeoplesShowState();
  showMapProp();
}

void MapScene::initFiveDrugBaoShi(int itemId) {
  const MealOutcome meal = state.initFiveDrugBaoShi(itemId);
  updatePropUserDefault();
  drawHungerBar();
  // Here the colour is set either way, with the limit used in eatGrain2: 30 is green and 29 is
  // red.
  hungerBar->setColor(state.hunger > 29 ? kFedColour : kHungryColour);
  if (meal.bloodChanged) updatePeoplesShowState();
  if (meal.starvingLifted) stopHungerLabelAction();
}

void MapScene::initFiveDrugBlood(int itemId) {
  state.initFiveDrugBlood(itemId);
  updatePropUserDefault();
  updatePeoplesShowState();
}

void MapScene::initFiveDrugBuffAll(int itemId) {
  state.initFiveDrugBuffAll(itemId);
  updatePropUserDefault();
  updatePeoplesShowState();
}

int MapScene::sishewuru_buzuyiweiyi(float value) {
  return roundStatAmount(value);
}

void MapScene::runHungerLabelAction() {
  engine::Sprite* warning = engine::Sprite::create("qzr_donghua/new_combat/bsde.png");
  if (!warning) return;
  warning->setPosition({620, 302});
  // The name is the only link to stopHungerLabelAction, so it must be the same in both places.
  rootNode->addChild(warning, 11, "jie_tiao");
  // One pulse takes 0.6 seconds and repeats until the sprite is removed, as the sequence has no
  // end of its own.
  warning->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::FadeTo::create(0.3f, 255), engine::FadeTo::create(0.3f, 50))));
}

void MapScene::stopHungerLabelAction() {
  rootNode->removeChildByName("jie_tiao");
}

void MapScene::drinkWineCallBack(engine::Ref* sender) {
  // The node's name serves as the item id, so the sender has to be named after its item. A null
  // sender, or one that is not a node, plays nothing.
  auto* node = dynamic_cast<engine::Node*>(sender);
  if (node) playItemFlare(node, node->getName(), true);
}

void MapScene::drinkWineCallBack(engine::Ref* sender, const std::string& itemId) {
  if (auto* node = dynamic_cast<engine::Node*>(sender)) playItemFlare(node, itemId, false);
}

void MapScene::playItemFlare(engine::Node* sender, const std::string& itemId, bool bySender) {
  const auto row =
      std::find_if(std::begin(kFlares), std::end(kFlares), [&itemId](const FlareRow& r) { return r.id == itemId; });
  // An id without a row is no error: the item simply has no flare.
  if (row == std::end(kFlares) || (!bySender && !row->playsById)) return;
  addFlare(sender, row->first, row->firstColours, true);
  addFlare(sender, kB4, bySender ? row->bySender : row->byId, false);
}
