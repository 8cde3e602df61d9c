/*
 * Runs the levelling of an artefact, from feeding items to the animated result. Taps put up to
 * three kinds of item into feedSlots through juling_fang, juling_na takes them back, and both end
 * in Edit_tiao, which previews the new level and the outcome shares. Until startLevelling runs,
 * feeding changes shownCounts and not the stored counts. startLevelling then spends the items,
 * rolls the final gain, stores level and exp, and sets the anim fields that update plays out frame
 * by frame. The setters at the end write whole lists to the store, and ChengJiuMsgbox shows
 * achievement notices and pays their rewards.
 */
#include <algorithm>

#include "catalog/ShenQiTable.h"
#include "common/MyClass.h"
#include "common/UploadUserdata.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Label.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/store/Store.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "screens/ChengJiu.h"
#include "screens/WuPin.h"

namespace {

// The three slot holders in the panel have tags 500 to 502, and their count labels 10000 to 10002.
constexpr int kHolderTag = 500;
constexpr int kSlotCountTag = 10000;
constexpr int kLevelAchievement = 17;
constexpr int kHomeMoneyItem = 61;
// The bar grows by this share of its full length in a frame, so a whole level takes 40 frames.
constexpr float kBarFrameStep = 0.025f;
const engine::Vec2 kMessageAt(360, 950);

struct Outcome {
  const char* key;
  engine::Color3B colour;
};
// roll.outcome is the index into this table, so the order of the rows must follow the outcomes
// that rollGain returns.
const Outcome kOutcomes[] = {
    {"CangKu_cg0", {255, 255, 255}},
    {"CangKu_cg1", {248, 226, 175}},
    {"CangKu_cg2", {223, 168, 66}},
    {"CangKu_cg3", {164, 103, 3}},
};

engine::Text* slotText(const std::string& words, float size) {
  return engine::Text::create(words, UploadUserdata::getInstance()->getFontname(), size);
}

// Running actions are stopped first, because each change of the fed items calls this again and the
// endless fades would otherwise pile up on one node.
void blink(engine::Node* node, float down, float up, uint8_t low) {
  if (!node) return;
  node->stopAllActions();
  node->runAction(engine::RepeatForever::create(
      engine::Sequence::create(engine::FadeTo::create(down, low), engine::FadeTo::create(up, 255))));
}

}  // namespace

void WuPin::enterLevelling() {
  Callsound(3);
  if (currentArtefactId < 0 || currentArtefactId >= wupin::kSlots) return;
  // An artefact at the top level has nothing to gain, so the tab is not switched and the player
  // gets a message.
  if (wupinList[static_cast<size_t>(currentArtefactId)].level >= kShenQiTopLevel) {
    ERR_Text(Loadtext("CangKu_dj"), kMessageAt, 0);
    initjl();
    return;
  }
  // The flag goes up before the tab opens, because refillGrid and the touch handler choose their
  // levelling branches by it.
  isLevelling = true;
  OpenCangKu(wupin::kLevellingTab);
  if (engine::Node* preview = node("uptiao")) {
    preview->stopAllActions();
    preview->setOpacity(0);
  }
}

// Serves two kinds of tap. An artefact fills the panel, while another item is fed one piece at a
// time, provided that some are left in shownCounts and the pick box is not open.
void WuPin::showLevellingArtefact(int id) {
  engine::Node* panel = node("xiangqing3");
  if (!panel) return;
  panel->setVisible(true);
  const WuPinDATA& item = wupinList[static_cast<size_t>(id)];
  if (item.type != "S") {
    if (shownCounts[static_cast<size_t>(id)] > 0 && !isPickOpen) juling_fang(id, 1);
    return;
  }
  if (engine::Node* holder = engine::seekNodeByName(panel, "Node_t20")) {
    holder->removeAllChildren();
    // juling_animation adds its light to this sprite later. The old sprite has just been removed
    // with the holder's children, so the pointer has to be replaced here.
    artefactPicture = engine::Sprite::create(engine::format("prop/%s.png", item.key.c_str()));
    artefactPicture->setAnchorPoint(engine::Vec2(0, 0));
    holder->addChild(artefactPicture);
    ShenQiDongHua(artefactPicture, item.key);
  }
  setText(panel, "Text_t21", item.name);
  setText(panel, "Text_t22", item.description);
  setText(panel, "Text_t25", engine::format("Lv.%d", item.level));
  animTargetLevel = item.level;
  const int level = std::clamp(item.level, 0, kShenQiTopLevel);
  if (engine::Node* bar = engine::seekNodeByName(panel, "tiao3")) {
    bar->setScaleX(static_cast<float>(item.exp) / static_cast<float>(levelThresholds[static_cast<size_t>(level)]));
  }
  if (engine::Node* preview = engine::seekNodeByName(panel, "uptiao")) preview->setOpacity(0);
}

// Writes the given number into the cell; despite the name nothing is added. The tags 1000 and
// 10000 must stay equal to kCellTag and kCountLabelTag in the grid code.
void WuPin::addCellCountTo(int id, int shown) {
  auto* scroll = node("Scrollcangku");
  engine::Node* grid = scroll ? engine::seekNodeByName(scroll, "Panel_cangku") : nullptr;
  // A cell far from the view may not exist yet, so it is built first. makeCell prints the stored
  // count, which the line below then replaces with the shown one.
  if (GridCell* unmade = gridCellOf(id)) makeCell(*unmade);
  engine::Node* cell = grid ? grid->getChildByTag(1000 + id) : nullptr;
  if (!cell) return;
  if (auto* count = dynamic_cast<engine::Text*>(cell->getChildByTag(10000)))
    count->setString(engine::format("%d", shown));
  // The grid turns cascading off to hide the button alone. Here it is turned on so that the
  // dimming of a used-up item reaches its picture and labels.
  cell->setCascadeOpacityEnabled(true);
  cell->setOpacity(shown == 0 ? 80 : 255);
}

// Moves a quantity of an item from the grid to a feed slot. It does not compare the quantity with
// shownCounts, so the caller must have made sure that enough is left.
void WuPin::juling_fang(int id, int quantity) {
  if (id < 0 || id >= wupin::kSlots || quantity < 1) return;
  engine::Node* panel = node("xiangqing3");
  int taken = -1;
  // A slot that already holds the item is sought in all three before a free one is taken. Slots
  // can be emptied in any order, so with slot 0 free and the item in slot 2 a single pass would
  // split it over two slots.
  for (int k = 0; k < 3 && taken < 0; ++k) {
    if (feedSlots[static_cast<size_t>(k)].itemId == id) taken = k;
  }
  if (taken >= 0) {
    FeedSlot& slot = feedSlots[static_cast<size_t>(taken)];
    slot.quantity += quantity;
    engine::Node* holder = panel ? panel->getChildByTag(kHolderTag + taken) : nullptr;
    if (auto* count = holder ? dynamic_cast<engine::Text*>(holder->getChildByTag(kSlotCountTag + taken)) : nullptr) {
      count->setString(engine::format("%d", slot.quantity));
    }
  } else {
    for (int k = 0; k < 3 && taken < 0; ++k) {
      FeedSlot& slot = feedSlots[static_cast<size_t>(k)];
      if (slot.itemId != -1) continue;
      taken = k;
      slot.quantity += quantity;
      slot.itemId = id;
      engine::Node* holder = panel ? panel->getChildByTag(kHolderTag + k) : nullptr;
      // The slot is already taken at this point, so the item counts as fed even when there is no
      // holder to draw it in.
      if (!holder) continue;
      const WuPinDATA& item = wupinList[static_cast<size_t>(id)];
      auto* picture = engine::Sprite::create(engine::format("prop/%s.png", item.key.c_str()));
      picture->setAnchorPoint(engine::Vec2(0, 0));
      picture->setPosition(5, 0);
      holder->addChild(picture, 10);
      auto* name = slotText(item.name, 18);
      name->setPosition(42, 5);
      holder->addChild(name, 1100);
      auto* count = slotText(engine::format("%d", slot.quantity), 22);
      count->setAnchorPoint(engine::Vec2(0, 0));
      count->setPosition(9, 56);
      count->setTag(kSlotCountTag + k);
      holder->addChild(count, 1100);
    }
  }
  if (taken < 0) return;  // three other kinds are fed already
  int& shown = shownCounts[static_cast<size_t>(id)];
  // Feeding 2 out of 5 leaves 3 on the cell, while the stored count stays at 5 until
  // startLevelling.
  shown -= quantity;
  addCellCountTo(id, shown);
  Edit_tiao();
}

// The reverse of juling_fang: the grid's count rises by what the slot loses. The quantity should
// not exceed what the slot holds, as it is not checked here.
void WuPin::juling_na(int slotIndex, int quantity) {
  if (slotIndex < 0 || slotIndex > 2) return;
  FeedSlot& slot = feedSlots[static_cast<size_t>(slotIndex)];
  if (slot.quantity > 0 && slot.itemId >= 0) {
    int& shown = shownCounts[static_cast<size_t>(slot.itemId)];
    shown += quantity;
    addCellCountTo(slot.itemId, shown);
    slot.quantity -= quantity;
    engine::Node* panel = node("xiangqing3");
    engine::Node* holder = panel ? panel->getChildByTag(kHolderTag + slotIndex) : nullptr;
    if (auto* count =
            holder ? dynamic_cast<engine::Text*>(holder->getChildByTag(kSlotCountTag + slotIndex)) : nullptr) {
      count->setString(engine::format("%d", slot.quantity));
    }
    if (slot.quantity <= 0) {
      // The id is cleared last, since the lines above still need it to find the grid cell. An id
      // of -1 marks the slot as free for juling_fang.
      slot.itemId = -1;
      if (holder) holder->removeAllChildren();
    }
  }
  Edit_tiao();
}

// Recomputes the whole preview from the slots, so it can be called after any change. It works with
// the plain gain before the roll, and nothing is stored.
void WuPin::Edit_tiao() {
  int64_t gain = 0, luck = 0;
  for (const FeedSlot& slot : feedSlots) {
    if (slot.itemId < 0) continue;
    const WuPinDATA& fed = wupinList[static_cast<size_t>(slot.itemId)];
    gain += int64_t{fed.price * slot.quantity};
    luck += int64_t{fed.luck * slot.quantity};
  }
  if (currentArtefactId < 0 || currentArtefactId >= wupin::kSlots) return;
  const WuPinDATA& artefact = wupinList[static_cast<size_t>(currentArtefactId)];
  const wupin::Walk walk = wupin::levelWalk(artefact.level, artefact.exp, gain);
  const int level = std::clamp(artefact.level, 0, kShenQiTopLevel);
  engine::Node* levelText = node("Text_t25");
  engine::Node* bar = node("tiao3");
  if (walk.level > artefact.level) {
    setText(rootNode, "Text_t25", engine::format("Lv.%d", walk.level));
    blink(levelText, 0.5f, 0.5f, 120);
    // Once a level is gained, the old exp no longer fits the bar. It is hidden, and the preview
    // bar alone shows the exp left over in the new level.
    if (bar) bar->setVisible(false);
  } else {
    setText(rootNode, "Text_t25", engine::format("Lv.%d", artefact.level));
    if (levelText) levelText->stopAllActions();
    if (bar) {
      bar->setScaleX(static_cast<float>(artefact.exp) /
                     static_cast<float>(levelThresholds[static_cast<size_t>(level)]));
      bar->setVisible(true);
    }
  }
  if (engine::Node* preview = node("uptiao")) {
    preview->setScaleX(static_cast<float>(walk.exp) /
                       static_cast<float>(levelThresholds[static_cast<size_t>(walk.level)]));
    preview->stopAllActions();
    preview->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(0.3f, 255), engine::FadeTo::create(0.6f, 120))));
  }
  const wupin::Shares shares = wupin::levellingShares(luck);
  // The order matches the rows cg_0 to cg_3 and jd_0 to jd_3. A value of 45 is written as 45% and
  // scales its bar to 0.45.
  const int values[] = {shares.x1, shares.x15, shares.x2, shares.x3};
  for (int k = 0; k < 4; ++k) {
    setText(rootNode, engine::format("cg_%d", k), engine::format("%d%%", values[k]));
    if (engine::Node* share = node(engine::format("jd_%d", k))) share->setScaleX(static_cast<float>(values[k]) / 100);
  }
  // This overwrites the shares just written with zeros when nothing is gained, so it has to stay
  // last.
  if (gain == 0) initjl();
}

void WuPin::initjl() {
  if (!rootNode || !engine::seekNodeByName(rootNode, "xiangqing3")) return;
  for (int k = 0; k < 4; ++k) {
    setText(rootNode, engine::format("cg_%d", k), "0%");
    if (engine::Node* share = node(engine::format("jd_%d", k))) share->setScaleX(0);
  }
}

void WuPin::startLevelling() {
  if (currentArtefactId < 0 || currentArtefactId >= wupin::kSlots) return;
  WuPinDATA& artefact = wupinList[static_cast<size_t>(currentArtefactId)];
  // Levels of 10 and above are turned away before any item is spent.
  if (artefact.level > 9) {
    ERR_Text(Loadtext("CangKu_dj"), kMessageAt, 0);
    return;
  }
  setText(rootNode, "Text_t25", engine::format("Lv.%d", artefact.level));
  if (engine::Node* levelText = node("Text_t25")) levelText->stopAllActions();
  int64_t gain = 0, luck = 0;
  engine::Node* panel = node("xiangqing3");
  for (int k = 0; k < 3; ++k) {
    FeedSlot& slot = feedSlots[static_cast<size_t>(k)];
    if (slot.itemId < 0) continue;
    const WuPinDATA& fed = wupinList[static_cast<size_t>(slot.itemId)];
    gain += int64_t{fed.price * slot.quantity};
    luck += int64_t{fed.luck * slot.quantity};
    // The stored count falls here by what was fed. The slot is reset afterwards, because its id
    // and quantity are needed for the sums and for this call.
    SetWuPins(slot.itemId, static_cast<float>(-slot.quantity));
    slot = FeedSlot{};
    if (engine::Node* holder = panel ? panel->getChildByTag(kHolderTag + k) : nullptr) {
      holder->removeAllChildren();
      auto* sparks = engine::ParticleSystem::create("du_img/juling1.plist");
      sparks->setPosition(40, 40);
      sparks->setPositionType(engine::ParticleSystem::PositionType::Free);
      holder->addChild(sparks, 1);
    }
    // This runs once for each filled slot, so three kinds fed bring three lights after half a
    // second.
    runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                       engine::CallFunc::create([this] { juling_animation(); })));
  }
  // Empty slots leave the gain at 0, and the run ends here without a roll.
  if (gain < 1) {
    ERR_Text(Loadtext("CangKu_wp"), kMessageAt, 0);
    Callsound(3);
    return;
  }
  Callsound(4);
  animBaseGain = static_cast<float>(gain);
  animShownGain = 0;
  animLevel = artefact.level;
  // For a non-negative random number the first argument lies between 1 and 100. rollGain gets the
  // summed luck too and returns the final gain with its outcome.
  const wupin::Roll roll = wupin::rollGain(engine::randomInt() % 100 + 1, gain, luck);
  const wupin::Walk walk = wupin::levelWalk(artefact.level, artefact.exp, roll.gain);
  // The frame count and the achievement step both need the old level and exp, so they come before
  // the artefact is overwritten. Going from level 3 to 5 reports a step of 2.
  animFrames = wupin::barFrames(artefact.level, artefact.exp, walk);
  if (chengJiu && chengJiu->addChengJiu(kLevelAchievement, walk.level - artefact.level)) ChengJiuMsgbox(1);
  const Outcome& outcome = kOutcomes[roll.outcome];
  artefact.level = walk.level;
  artefact.exp = static_cast<int>(walk.exp);
  animFinalGain = static_cast<float>(roll.gain);
  animTargetLevel = walk.level;

  auto* result = engine::Text::create(Loadtext(outcome.key), UploadUserdata::getInstance()->getFontname(), 22);
  result->setPosition(410, 956.27f);
  result->setTextColor(engine::Color4B(outcome.colour.r, outcome.colour.g, outcome.colour.b, 255));
  result->setOpacity(0);
  result->setScale(5);
  addChild(result, 1100);
  // The result shrinks into place in 0.3 seconds, stays for 1 and fades in 0.5. The bar starts
  // after these 1.8 seconds; until then update returns early and leaves a positive animFrames
  // untouched.
  result->runAction(engine::Sequence::create(
      engine::Spawn::create(engine::FadeTo::create(0.3f, 255), engine::ScaleTo::create(0.3f, 1)),
      engine::DelayTime::create(1), engine::FadeTo::create(0.5f, 0), engine::CallFunc::create([this] {
        isLevelAnimating = true;
        animPause = 0;
      })));
  // Level and exp are stored before the bar moves, so the animation merely replays a result that
  // is already settled.
  SetWuPinLV(currentArtefactId, walk.level);
  SetWuPinEXP(currentArtefactId, static_cast<int>(walk.exp));
  initjl();
}

void WuPin::juling_animation() {
  if (!artefactPicture) return;
  auto* light = engine::ParticleSystem::create("qzr_donghua/new_combat/NewParticle/Plist/juling_light_001.plist");
  const engine::Size size = artefactPicture->getContentSize();
  light->setPosition(size.width / 2, size.height / 2);
  // The light stays on the picture after it has finished and goes when the picture itself is
  // removed.
  light->setAutoRemoveOnFinish(false);
  light->setScale(0.45f);
  artefactPicture->addChild(light, 1);
}

// Plays the gain in two stages. The bar first grows to the plain gain; if the roll gave more, it
// rests for 20 frames, bursts, and then runs on until animFrames is used up.
void WuPin::update(float) {
  if (!isLevelAnimating || animFrames < 0) {
    if (animFrames < 1) animFrames = 0;
    isLevelAnimating = false;
    return;
  }
  engine::Node* bar = node("tiao3");
  if (!bar) {
    animFrames = 0;
    return;
  }
  bar->setVisible(true);
  const auto threshold = [this](int level) {
    return static_cast<float>(levelThresholds[static_cast<size_t>(std::clamp(level, 0, kShenQiTopLevel))]);
  };
  if (animPause == 0) {
    // The bar wraps when full: from 1.0 it goes to 0.025 on the next level. The limit is 0.999
    // because repeated float steps may end just short of 1.
    if (bar->getScaleX() > 0.999f) {
      bar->setScaleX(bar->getScaleX() + kBarFrameStep - 1);
      ++animLevel;
      setText(rootNode, "Text_t25", engine::format("Lv.%d", animLevel));
    } else {
      bar->setScaleX(bar->getScaleX() + kBarFrameStep);
    }
  }
  animShownGain += threshold(animLevel) * kBarFrameStep;
  if (animShownGain <= animBaseGain || animFinalGain <= animBaseGain) {
    animPause = 0;
    --animFrames;
  } else {
    ++animPause;
    // The last step may overshoot the plain gain, so the bar goes back by the excess. With a plain
    // gain of 102, a threshold of 200 and 105 shown, that is 3 / 200 = 0.015.
    if (animPause == 1) bar->setScaleX(bar->getScaleX() - (animShownGain - animBaseGain) / threshold(animLevel));
    if (animPause == 20) {
      Callsound(5);
      if (engine::Node* panel = node("xiangqing3")) {
        auto* burst = engine::ParticleSystem::create("qzr_donghua/new_combat/NewParticle/Plist/juling2.plist");
        burst->setPosition(bar->getScaleX() * 436 + 132, 152);
        burst->setPositionType(engine::ParticleSystem::PositionType::Free);
        panel->addChild(burst, 0);
      }
      if (engine::Node* preview = node("uptiao")) {
        preview->stopAllActions();
        preview->setOpacity(0);
      }
      // Raising the base to the final gain makes the test above true from now on, so the second
      // stage ends by the frame count.
      animBaseGain = animFinalGain;
      --animFrames;
    }
  }
  // Steps of 0.025 seldom end on the exact exp, so the bar and the level text are set to the
  // stored result. The guard at the top stops below zero and not at it, so this may run on more
  // than one frame.
  if (animFrames < 1) {
    const WuPinDATA& artefact = wupinList[static_cast<size_t>(std::clamp(currentArtefactId, 0, wupin::kSlots - 1))];
    bar->setScaleX(static_cast<float>(artefact.exp) / threshold(artefact.level));
    setText(rootNode, "Text_t25", engine::format("Lv.%d", animTargetLevel));
  }
}

void WuPin::SetWuPinLV(int id, int level) {
  if (id < 0 || id >= wupin::kSlots) return;
  wupinList[static_cast<size_t>(id)].level = level;
  // The whole list is written again as one string for a change of a single item; exp and counts
  // follow the same scheme under their own keys.
  engine::Store::named().setString("WP_LV", wupin::levelList(wupinList, rowCount));
}

void WuPin::SetWuPinEXP(int id, int exp) {
  if (id < 0 || id >= wupin::kSlots) return;
  wupinList[static_cast<size_t>(id)].exp = exp;
  engine::Store::named().setString("WP_EXP", wupin::expList(wupinList, rowCount));
}

// Adds the amount to the count instead of setting it: -3 spends three pieces. It does not stop at
// zero, so callers must not spend more than is held.
void WuPin::SetWuPins(int id, float amount) {
  if (id < 0 || id >= wupin::kSlots) return;
  wupinList[static_cast<size_t>(id)].count += amount;
  engine::Store::named().setString("WP_Sum", wupin::countList(wupinList, rowCount));
}

// Shows the waiting notices one after another, the first after the given delay. The list is read
// up to its first empty text.
void WuPin::ChengJiuMsgbox(float delay) {
  if (!chengJiu) return;
  auto* holder = engine::Node::create();
  addChild(holder, 9999);
  float wait = delay;
  for (int slot = 0; slot < ChengJiu::kNoticeSlots; ++slot) {
    const std::string& notice = chengJiu->noticeTexts[static_cast<size_t>(slot)];
    if (notice.empty()) break;
    auto* words = engine::Label::createWithTTF(Loadtext("ChengJiu_text") + notice + Loadtext("ChengJiu_text1"),
                                               UploadUserdata::getInstance()->getFontname(), 24);
    words->setPosition(-360, 900);
    holder->addChild(words);
    words->runAction(engine::Sequence::create(
        engine::DelayTime::create(wait), engine::MoveTo::create(0.3f, engine::Vec2(360, 900)),
        engine::DelayTime::create(2), engine::FadeTo::create(0.3f, 0), engine::RemoveSelf::create()));
    // The reward is paid at once, not when its notice slides in.
    SetWuPins(kHomeMoneyItem, static_cast<float>(chengJiu->noticeRewards[static_cast<size_t>(slot)]));
    // A notice takes 0.3 + 2 + 0.3 = 2.6 seconds, so a gap of 3 lets it vanish before the next
    // one. With a delay of 1 they start at 1, 4 and 7 seconds.
    wait += 3;
  }
  // Both lists are emptied after payment; otherwise the next call would show the same notices and
  // pay them again.
  chengJiu->noticeTexts = {};
  chengJiu->noticeRewards = {};
}
