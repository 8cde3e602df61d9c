/*
 * Packs the backpack for a descent: items pass between the warehouse list and the backpack, and
 * artefacts go into slots of their own. A tap moves one piece, while holding for 0.2 seconds opens
 * a popup for choosing the quantity. HomeState carries out the moves and reports the outcome, and
 * the panel answers with sound, message and updated counts. The tag of a touched control tells
 * both where it came from and which entry it stands for. The list buttons are made once in build;
 * afterwards they are just recounted, hidden or repositioned.
 */
#include "home/expeditions/XiaMuWuPinPanel.h"

#include <algorithm>

#include "common/FitWidth.h"
#include "common/MyClass.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "home/expeditions/ExpeditionOwner.h"
#include "home/expeditions/PanelParts.h"
#include "home/expeditions/XiaMuXuanRenPanel.h"
#include "screens/WuPin.h"

namespace {

constexpr const char* kLayout = "xiamu_wupin.csb";
constexpr int kReleased = 8;
// A tag is a base plus an index, and tag % 1000 gives the index back, so a list must stay below
// 1000 entries. The base tells the source: 1007 is entry 7 of the backpack and 4007 the same entry
// in the warehouse.
constexpr int kBackpackTag = 1000;
constexpr int kWarehouseTag = 4000;
constexpr int kArtefactTag = 5000;
// Added to a slot's tag to get the tag of its count label: slot 1007 has its count at 11007.
constexpr int kCountTagOffset = 10000;
// The layout's holder for artefact slot k is found by the tag 300 + k.
constexpr int kArtefactNodeTag = 300;
constexpr int kNoPanel = 8;
constexpr engine::Vec2 kHigh{360, 720};
constexpr engine::Vec2 kMiddle{360, 640};
constexpr engine::Vec2 kPopupAway{2000, 2000};
// The touch area of a list slot: its icon and name.
constexpr engine::Size kSlotSize{96, 96};

// Five slots to a row, 110 apart. Rows run into negative y because the list hangs down from its
// origin: place 7 with a row height of 106 lies at x 235, y -106.
engine::Vec2 slotAt(int place, int rowHeight) {
  return {static_cast<float>(place % 5 * 110 + 15), static_cast<float>(-(place / 5) * rowHeight)};
}

// An item's name under its slot, no wider than the slots' pitch, so that a long one does not run
// into the next slot's.
constexpr float kSlotNameWidth = 104;

engine::Text* slotName(const std::string& name) {
  engine::Text* label = panelLabel(name, 18, {46, 5});
  fitWidthWithin(label, kSlotNameWidth);
  return label;
}

}  // namespace

XiaMuWuPinPanel* XiaMuWuPinPanel::create(ExpeditionOwner& owner, HomeState& state, const std::string& resPath) {
  return finishPanel(new XiaMuWuPinPanel(owner, state), [&](XiaMuWuPinPanel* panel) { return panel->build(resPath); });
}

// Opens the backpack first, since the lists are built from what that prepares. The list nodes must
// be found before makeList, and XMWP_ZhengLi comes last because it arranges the slots made there.
bool XiaMuWuPinPanel::build(const std::string& resPath) {
  state.openBackpack();
  owner.Callsound(2);
  root = attachLayout(this, "res/" + resPath + kLayout, &XiaMuWuPinPanel::CallBack_xiamu_wupin);
  if (!root) return false;
  slider = dynamic_cast<engine::Slider*>(panelPart(root, kLayout, "Slider_1"));
  if (slider) {
    // The event type is passed on as a plain number, which XM_sliderEvent compares with the
    // slider's own constant.
    slider->addEventListener([this](engine::Ref* sender, engine::Slider::EventType type) {
      XM_sliderEvent(sender, static_cast<int>(type));
    });
  }
  backpackList = panelPart(root, kLayout, "Panel_sh");
  warehouseList = panelPart(root, kLayout, "Panel_wo");
  makeList(true);
  for (int k = 0; k < kArtefactSlots; ++k) showArtefact(k);
  makeList(false);
  XMWP_ZhengLi();
  return true;
}

// Creates the buttons and count labels of one list. The index i means the same item in the
// backpack and the warehouse, which is why a later move can update both sides from a single index.
void XiaMuWuPinPanel::makeList(bool backpack) {
  engine::Node* list = backpack ? backpackList : warehouseList;
  if (!list) return;
  const int rowHeight = backpack ? 106 : 116;
  int made = 0;
  for (int i = 0; i < state.WuPinNum && i < kDescentRows; ++i) {
    const JiaoYiDATA& entry = (backpack ? state.descent.XM_WPList : state.descent.XM_CKList)[i];
    // What counts is the stock in the state, not the amount in this list. An item with none here
    // still gets a slot, so a later move needs to change no more than its count and look.
    if (entry.id < 0 || state.count(entry.id) <= 0) continue;
    const WuPinDATA& item = state.WP_DATA[entry.id];
    engine::Button* slot = engine::Button::create("an.png", "an.png");
    // Without this the button would keep the size of its picture and ignore the content size set
    // next.
    slot->ignoreContentAdaptWithSize(false);
    slot->setContentSize(kSlotSize);
    slot->setAnchorPoint({0, 1});
    slot->setPosition(slotAt(made, rowHeight));
    // The tag uses the entry's index and not its place on screen; the two drift apart as soon as
    // an entry is skipped.
    slot->setTag((backpack ? kBackpackTag : kWarehouseTag) + i);
    slot->addTouchEventListener(
        [this](engine::Ref* sender, engine::Widget::TouchEventType type) { XM_touchButton(sender, type); });
    engine::Sprite* icon = engine::Sprite::create("prop/" + item.key + ".png");
    icon->setAnchorPoint({0, 0});
    slot->addChild(icon, 10);
    if (!backpack && item.type == "S") owner.ShenQiDongHua(icon, item.key);
    slot->addChild(slotName(item.name), 1100);
    list->addChild(slot);
    engine::Text* count =
        panelLabel(engine::format("%.0f", entry.amount), 22, slotAt(made, rowHeight) + engine::Vec2{5, -3});
    count->setAnchorPoint({0, 1});
    // The count is a sibling of the slot, not a child, so it has to be moved and hidden separately
    // and does not fade with the slot.
    list->addChild(count, 1100, slot->getTag() + kCountTagOffset);
    if (!backpack) {
      // Lets the icon and the name fade together with the button when the warehouse has none left.
      slot->setCascadeOpacityEnabled(true);
      if (entry.amount <= 0) slot->setOpacity(50);
    }
    ++made;
  }
  // Full rows plus a margin of 170, with a minimum per list. In the warehouse 12 slots give 2 *
  // 116 + 170 = 402, raised to 500, and 25 slots give 750.
  const int height = std::max(made / 5 * rowHeight + 170, backpack ? 265 : 500);
  // Background frames are laid 212 apart until the height is covered: 500 / 213 + 1 is 3, so j
  // runs from 0 to 3 and four frames are added.
  for (int j = 0; j <= height / 213 + 1; ++j) {
    engine::Sprite* frame = engine::Sprite::create("du_img/jiao_yi_bian.png");
    frame->setAnchorPoint({0, 1});
    frame->setOpacity(100);
    frame->setPosition(15, static_cast<float>(-212 * j));
    list->addChild(frame, -1);
  }
  // The slots lie at negative y, so the list is raised by the full height to start at the top of
  // the scrolled area.
  list->setPosition(15, static_cast<float>(height));
  // The list hangs in the scroll view's inner container; the view itself is one further up.
  engine::Node* container = list->getParent();
  if (auto* scroll = dynamic_cast<engine::ScrollView*>(container ? container->getParent() : nullptr)) {
    scroll->setInnerContainerSize({720, static_cast<float>(height)});
  }
}

// Rebuilds one artefact slot. The holder is emptied before the id is checked, so a slot that has
// just been vacated ends up blank.
void XiaMuWuPinPanel::showArtefact(int k) {
  engine::Node* holder = root->getChildByTag(kArtefactNodeTag + k);
  if (!holder) return;
  holder->removeAllChildren();
  const int id = state.descent.XM_SQ[k];
  if (id < 0 || id >= kHomeItemRows) return;
  const WuPinDATA& item = state.WP_DATA[id];
  engine::Sprite* icon = engine::Sprite::create("prop/" + item.key + ".png");
  icon->setAnchorPoint({0, 0});
  holder->addChild(icon, 10);
  owner.ShenQiDongHua(icon, item.key);
  holder->addChild(slotName(item.name), 1100);
}

// Brings the counts of one entry up to date in both lists, since a move changes both sides. An
// index outside the lists is ignored. In the warehouse an entry without stock is dimmed, while
// hiding empty backpack slots is left to XMWP_ZhengLi.
void XiaMuWuPinPanel::showCounts(int i) {
  if (i < 0 || i >= kDescentRows) return;
  for (bool backpack : {true, false}) {
    engine::Node* list = backpack ? backpackList : warehouseList;
    if (!list) continue;
    const int tag = (backpack ? kBackpackTag : kWarehouseTag) + i;
    const float amount = (backpack ? state.descent.XM_WPList : state.descent.XM_CKList)[i].amount;
    if (auto* count = dynamic_cast<engine::Text*>(list->getChildByTag(tag + kCountTagOffset))) {
      count->setString(engine::format("%.0f", amount));
    }
    if (!backpack) {
      if (engine::Node* slot = list->getChildByTag(tag)) slot->setOpacity(amount > 0 ? 255 : 50);
    }
  }
}

// Closes the gaps in the backpack list and recalculates the load. Entries with an amount are
// numbered in order and placed by that number; those without are hidden.
void XiaMuWuPinPanel::XMWP_ZhengLi() {
  int place = -1;
  for (int i = 0; i < state.WuPinNum && i < kDescentRows; ++i) {
    const JiaoYiDATA& entry = state.descent.XM_WPList[i];
    if (entry.id < 0 || !backpackList) continue;
    // An artefact that is packed takes no place in this order, and its slot is left as it is.
    if (entry.amount > 0 && state.isArtefact(entry.id)) continue;
    const bool shown = entry.amount > 0;
    if (shown) ++place;
    engine::Node* slot = backpackList->getChildByTag(kBackpackTag + i);
    engine::Node* count = backpackList->getChildByTag(kBackpackTag + i + kCountTagOffset);
    if (slot) {
      slot->setVisible(shown);
      // Hidden slots before the first visible one would have place -1, hence the lower bound of 0.
      // The 106 has to match the backpack's row height in makeList.
      slot->setPosition(slotAt(std::max(place, 0), 106));
    }
    if (count) {
      count->setVisible(shown);
      count->setPosition(slotAt(std::max(place, 0), 106) + engine::Vec2{5, -3});
    }
  }
  state.descent.XM_FZ = state.backpackLoad();
  engine::Node* load = panelPart(root, kLayout, "Text_FZ");
  if (auto* text = dynamic_cast<engine::Text*>(load)) {
    text->setString(engine::format("%d/%d", state.descent.XM_FZ, state.descent.XM_FZShown));
    // Stop the earlier flashing first, or each move while overloaded would add another endless
    // action to the same text.
    text->stopAllActions();
    // A load equal to the limit is still allowed: 50/50 stays white and 51/50 flashes red.
    if (state.descent.XM_FZShown < state.descent.XM_FZ) {
      text->runAction(engine::RepeatForever::create(engine::Sequence::create(
          engine::TintTo::create(0.3f, 200, 0, 0), engine::TintTo::create(0.3f, 255, 255, 255))));
    } else {
      // The stopped action may have left the text halfway to red.
      text->setColor({255, 255, 255});
    }
  }
  // Has to follow stopAllActions, which would otherwise end the pulse at once.
  pulseText(load);
}

void XiaMuWuPinPanel::refuse(const char* key, const engine::Vec2& at) {
  owner.ERR_Text(owner.Loadtext(key), at, 0);
  owner.Callsound(28);
}

// Turns the outcome of a move into sound and message. A move that changed nothing sounds like a
// successful one, and PopupOpen is passed over silently.
void XiaMuWuPinPanel::report(HomeState::Move move) {
  switch (move) {
    case HomeState::Move::Moved:
    case HomeState::Move::Nothing:
      owner.Callsound(14);
      break;
    case HomeState::Move::OneLampOnly:
      refuse("ERR_8", kHigh);
      break;
    case HomeState::Move::SlotsFull:
    case HomeState::Move::AlreadySlotted:
      refuse("XM_SQ_ERR", kHigh);
      break;
    case HomeState::Move::TooHeavy:
      pulseText(panelPart(root, kLayout, "Text_FZ"));
      refuse("ERR_4", kMiddle);
      break;
    case HomeState::Move::MustStay:
      owner.Callsound(14);
      owner.ERR_Text(owner.Loadtext("ERR_zhongyao"), kHigh, 0);
      break;
    case HomeState::Move::PopupOpen:
      break;
  }
}

// Moves from the warehouse to the backpack. Apart from the two outcomes that return early, the
// display is rebuilt from the state even after a refusal. All the artefact slots are redrawn,
// because the result does not say which one was filled.
void XiaMuWuPinPanel::moveIn(int64_t quantity, int entry) {
  const HomeState::Move move = state.BeiXuan_to_XuanZhong(quantity, entry);
  report(move);
  if (move == HomeState::Move::OneLampOnly || move == HomeState::Move::PopupOpen) return;
  for (int k = 0; k < kArtefactSlots; ++k) showArtefact(k);
  showCounts(entry);
  XMWP_ZhengLi();
}

// Moves from the backpack to the warehouse. Unlike moveIn, it leaves the display alone unless
// something was really moved.
void XiaMuWuPinPanel::moveOut(int64_t quantity, int entry) {
  const HomeState::Move move = state.XuanZhong_to_BeiXuan(quantity, entry);
  report(move);
  if (move != HomeState::Move::Moved) return;
  showCounts(entry);
  XMWP_ZhengLi();
}

void XiaMuWuPinPanel::takeOut(int slot) {
  // The list entry is read before the artefact is taken out, so that it does not depend on what
  // the call leaves in the slot.
  const int entry = state.descent.XM_SQIndex[slot];
  if (!state.takeArtefactOut(slot)) return;
  showArtefact(slot);
  showCounts(entry);
  XMWP_ZhengLi();
}

// Tells a tap from a hold on a list slot. The press starts a timer, and the release stops it and
// moves one piece. Moving the finger by more than 30 cancels the hold, as the player is then
// probably scrolling.
void XiaMuWuPinPanel::XM_touchButton(engine::Ref* sender, engine::Widget::TouchEventType type) {
  auto* slot = dynamic_cast<engine::Widget*>(sender);
  if (!slot) return;
  const int tag = slot->getTag();
  switch (type) {
    case engine::Widget::TouchEventType::Began:
      state.descent.touchWP = tag;
      // The name is the key by which the other touch phases cancel this timer.
      scheduleOnce([this](float dt) { XMChangAnCallBack(dt); }, 0.2f, "XMChangAnCallBack");
      break;
    case engine::Widget::TouchEventType::Moved:
      if ((slot->getTouchMovePosition() - slot->getTouchBeganPosition()).length() > 30) {
        state.descent.touchWP = -1;
        unschedule("XMChangAnCallBack");
      }
      break;
    case engine::Widget::TouchEventType::Ended: {
      unschedule("XMChangAnCallBack");
      const int entry = tag % 1000;
      // For item 22 a tap opens the quantity popup instead of moving one piece. The id is read
      // from the warehouse list even for a backpack slot, which works because both lists share
      // their indices.
      if (entry < kDescentRows && state.descent.XM_CKList[entry].id == 22) {
        // Set again because a move of the finger may have cleared it, and XMChangAnCallBack does
        // nothing without it.
        state.descent.touchWP = tag;
        XMChangAnCallBack(0);
      } else if (tag < kWarehouseTag) {
        moveOut(1, entry);
      } else {
        moveIn(1, entry);
      }
      state.descent.touchWP = -1;
      break;
    }
    case engine::Widget::TouchEventType::Canceled:
      state.descent.touchWP = -1;
      unschedule("XMChangAnCallBack");
      break;
  }
}

// Opens the quantity popup for the control recorded in touchWP. It is reached from the hold timer
// and, for one item, straight from a tap; a negative touchWP means the touch was called off.
void XiaMuWuPinPanel::XMChangAnCallBack(float) {
  if (state.descent.touchWP < 0) return;
  owner.Callsound(2);
  const int item = state.touchedItem();
  const bool warehouseSlot = state.descent.touchWP >= kWarehouseTag && state.descent.touchWP < kArtefactTag;
  if (!state.openQuantityPopup()) {
    const int entry = state.descent.touchWP % 1000;
    // When the popup cannot open for a warehouse item that is in stock, the player is told it is
    // too heavy. Other refusals end silently.
    if (warehouseSlot && entry < kDescentRows && state.descent.XM_CKList[entry].amount > 0) {
      pulseText(panelPart(root, kLayout, "Text_FZ"));
      refuse("ERR_4", kMiddle);
    }
    return;
  }
  if (engine::Node* popup = panelPart(root, kLayout, "Panel_xiangqing")) popup->setPosition(0, 0);
  const WuPinDATA& data = state.WP_DATA[item];
  if (data.type == "S") {
    std::string bonus = engine::format("%.1f%%", WuPin::getsq(item, data.level));
    // Level 10 is the last one, so the value of a next level is appended just below it.
    if (data.level < 10) {
      const auto next = owner.Loadtext("CangKu_shenqi");
      bonus += next + engine::format("%.1f%%", WuPin::getsq(item, data.level + 1)) + ")";
    }
    setPanelText(root, kLayout, "Text_t1", data.name + engine::format("Lv.%d", data.level));
    const size_t mark = data.longText.find('#');
    // The bonus replaces a '#' when the text has exactly one. Without any, substr(0, npos) yields
    // the whole text; with two or more, the text ends before the first.
    const bool onePlace = mark != std::string::npos && data.longText.find('#', mark + 1) == std::string::npos;
    setPanelText(root, kLayout, "Text_t2",
                 onePlace ? data.longText.substr(0, mark) + bonus + data.longText.substr(mark + 1)
                          : data.longText.substr(0, mark));
  } else {
    setPanelText(root, kLayout, "Text_t1",
                 data.name + engine::format("(%lld)", static_cast<long long>(state.descent.tcMax)));
    setPanelText(root, kLayout, "Text_t2", data.description);
  }
  // Mode 4 is a move into the backpack, as the "NB_ok" branch shows, and gets its own button
  // caption.
  setPanelText(root, kLayout, "Text_at", owner.Loadtext(state.descent.tcMode == 4 ? "JY_antext1" : "JY_antext2"));
  if (slider) slider->setPercent(0);
  if (engine::Node* holder = panelPart(root, kLayout, "Node_img")) {
    holder->removeAllChildren();
    engine::Sprite* icon = engine::Sprite::create("prop/" + data.key + ".png");
    icon->setAnchorPoint({0, 0});
    holder->addChild(icon);
  }
  XM_WP_edit_pl();
}

void XiaMuWuPinPanel::XM_WP_edit_pl() {
  setPanelText(root, kLayout, "Text_n", engine::format("%lld", static_cast<long long>(state.descent.tcNum)));
}

// The slider sets the quantity through the state, and the number is then read back from there, so
// the text shows what will really be moved.
void XiaMuWuPinPanel::XM_sliderEvent(engine::Ref*, int type) {
  if (type != static_cast<int>(engine::Slider::EventType::OnPercentageChanged) || !slider) return;
  state.setQuantityPercent(slider->getPercent());
  XM_WP_edit_pl();
}

// Clearing isChangAn matters as much as moving the popup away: while it is set, releasing an
// artefact slot does not take the artefact out.
void XiaMuWuPinPanel::hidePopup() {
  if (engine::Node* popup = panelPart(root, kLayout, "Panel_xiangqing")) popup->setPosition(kPopupAway);
  state.descent.isChangAn = false;
}

// Asks the state whether the party may leave. Each refusal returns with the panel still usable,
// and the artefact index is read just in the case that names one left behind.
void XiaMuWuPinPanel::depart() {
  int artefact = -1;
  switch (state.checkDeparture(&artefact)) {
    case HomeState::Departure::TooHeavy:
      pulseText(panelPart(root, kLayout, "Text_FZ"));
      refuse("XM_ERR_fz", kHigh);
      return;
    case HomeState::Departure::Empty:
      refuse("XM_ERR", kHigh);
      return;
    case HomeState::Departure::ArtefactLeftBehind:
      owner.ERR_Text("[" + state.WP_DATA[artefact].name + "]" + owner.Loadtext("XM_ERR_sq"), kHigh, 0);
      owner.Callsound(28);
      return;
    case HomeState::Departure::Go:
      break;
  }
  if (engine::Node* button = panelPart(root, kLayout, "Button_22")) button->setVisible(false);
  // Both the flag and the detached callback are in place before closing, so the departure cannot
  // be started twice.
  closing = true;
  root->setCallBackFunc(nullptr, nullptr);
  owner.closePanel(this);
  owner.leaveForTomb();
}

// Dispatches on the control's name and event code. Artefact slots need the separate phases of a
// touch; the names after the release test act once, on the release.
void XiaMuWuPinPanel::CallBack_xiamu_wupin(engine::Node*) {
  const std::string name = root->callbackName;
  const int phase = root->eventCode;
  const bool released = phase == kReleased;
  if (name.starts_with("sq") && name.size() == 3) {
    // The name is "sq" and one digit, so "sq2" is slot 2. The range check is needed because k
    // indexes the slot arrays directly.
    const int k = name[2] - '0';
    if (k < 0 || k >= kArtefactSlots) return;
    if (phase == 1) {
      owner.Callsound(14);
      if (state.descent.XM_SQ[k] < 0) return;
      // Starts the same hold timer as the list slots, with a tag from the artefact range so that
      // the popup knows the source.
      state.descent.touchWP = kArtefactTag + k;
      scheduleOnce([this](float dt) { XMChangAnCallBack(dt); }, 0.2f, "XMChangAnCallBack");
    } else if (state.descent.XM_SQ[k] >= 0 && (released || phase == 9)) {
      unschedule("XMChangAnCallBack");
      // Code 9 also ends the touch but takes nothing out. On a release the artefact comes out
      // unless the hold has already opened the popup.
      if (released && !state.descent.isChangAn) takeOut(k);
      state.descent.touchWP = -1;
    }
  } else if (name == "wen") {
    owner.Openhelp(400, "xiamu");
  } else if (name == "back") {
    root->setCallBackFunc(nullptr, nullptr);
    owner.closePanel(this);
    state.descent.XM_FZ = 0;
  } else if (name == "X" && !closing) {
    closing = true;
    // Leaving with "X" gives up the descent, so the party panel goes too; "back" leaves that panel
    // alone.
    if (engine::Node* party = owner.takePartyPanel()) party->removeFromParent();
    root->setCallBackFunc(nullptr, nullptr);
    owner.closePanel(this);
    owner.OpenUI_Edit(kNoPanel, false);
  } else if (name == "ZX") {
    hidePopup();
    owner.Callsound(3);
  } else if (!released) {
    return;
  } else if (name == "ok") {
    depart();
  } else if (name == "Nb_jia" || name == "Nb_jian") {
    const int64_t before = state.descent.tcNum;
    state.stepQuantity(name == "Nb_jia" ? 1 : -1);
    // When the step did not change the number, the text and slider are already right.
    if (state.descent.tcNum == before) return;
    XM_WP_edit_pl();
    if (slider) slider->setPercent(state.quantityPercent());
  } else if (name == "NB_ok") {
    // The popup is closed first, so isChangAn is already cleared when the move is requested.
    hidePopup();
    // The modes match the thousands of the tag bases: 1 for the backpack, 4 for the warehouse and
    // 5 for an artefact slot. Another mode moves nothing.
    switch (state.descent.tcMode) {
      case 1:
        moveOut(state.descent.tcNum, state.descent.tcIndex);
        break;
      case 4:
        moveIn(state.descent.tcNum, state.descent.tcIndex);
        break;
      case 5:
        takeOut(state.descent.tcIndex);
        break;
    }
  }
}
