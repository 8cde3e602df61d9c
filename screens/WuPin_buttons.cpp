/*
 * Answers the layout's buttons, the item view and the quantity dialog. CangKuAn picks the action
 * by callback name. Holding a feed slot arms a timer; when it fires, ChangAnCallBack opens the
 * dialog and sets the item and its maximum, the plus, minus and slider handlers change
 * pickQuantity within that, and the confirm button passes it to juling_fang or juling_na.
 * pressSource decides how the press is read: 1 for an item, 2 for a feed slot.
 */
#include <algorithm>

#include "common/MyClass.h"
#include "common/UploadUserdata.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/store/Store.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "screens/WuPin.h"

namespace {

constexpr int kEnded = 8;
constexpr int kBegan = 1;
constexpr int kCodeViewItem = 292;
constexpr const char* kLongPressTimer = "ChangAnCallBack";

bool startsWith(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
}

}  // namespace

void WuPin::CangKuAn(engine::Node* sender) {
  auto* root = dynamic_cast<MyClass*>(sender);
  // Every button is ignored while a levelling animation runs, so none can change the items under
  // it.
  if (!root || inputBlocked()) return;
  const std::string name = root->callbackName;
  // Only the JL, Nb_ and NB_ok branches look at this; the other names act on any event the root
  // reports.
  const int code = root->eventCode;
  if (name == "wen") {
    if (isBackpack) {
      Openhelp(550, "beibao");
    } else if (isLevelling) {
      Openhelp(600, "juling");
    } else {
      Openhelp(350, "cangku");
    }
  }
  if (name == "ZX") {
    Callsound(3);
    // The dialog is closed by moving it out of view, and ChangAnCallBack opens it by moving it
    // back to (0, 0).
    if (engine::Node* dialog = node("Panel_xiangqing")) dialog->setPosition(2000, 2000);
    isPickOpen = false;
  }
  if (name == "shiyong") {
    Callsound(3);
    // The tag carries the item's id to the owner, which is handed only this screen. Returning
    // right after leaves the screen untouched once the owner has acted on it.
    setTag(actionItemId);
    if (useTarget) useTarget->useItem(this);
    return;
  }
  if (name == "chakan") {
    Callsound(3);
    openView();
    if (actionItemId == kCodeViewItem) return;
  }
  if (name == "X_chakan") {
    if (engine::Node* view = node("Button_chakan")) {
      view->setVisible(false);
      view->removeAllChildren();
    }
  }
  // "an_X" shares the prefix but closes the screen; without the exclusion it would also open tab
  // 0, as it has no digits.
  if (startsWith(name, "an") && name != "an_X") {
    Callsound(2);
    OpenCangKu(static_cast<float>(wupin::tabOfCallbackName(name)));
  }
  if (startsWith(name, "JL")) {
    const int slot = wupin::feedSlotOfCallbackName(name);
    if (slot >= 0 && code == kEnded) {
      Callsound(3);
      // A short tap moves one. After a hold the dialog is open and the confirm button decides the
      // quantity instead.
      if (!isPickOpen) juling_na(slot, 1);
    }
    if (slot >= 0 && code == kBegan) {
      // pressTarget is set before the timer starts, and a later event other than a press cancels
      // both, so the dialog needs 0.2 seconds of holding.
      pressTarget = slot;
      pickSlot = slot;
      pressSource = 2;
      scheduleOnce([this](float dt) { ChangAnCallBack(dt); }, 0.2f, kLongPressTimer);
    } else if (slot >= 0) {
      cancelLongPress();
    }
  }
  if (name == "an_X") {
    closeButtonName = "an_X";
    if (closeTarget) closeTarget->closeItemScreen(this);
    return;
  }
  if (name == "quxiao") {
    // Cleared before the refill, so that the grid for tab 0 is built outside levelling.
    isLevelling = false;
    OpenCangKu(0);
    Callsound(3);
    if (engine::Node* panel = node("xiangqing3")) {
      for (int tag = 500; tag <= 502; ++tag) {
        if (engine::Node* holder = panel->getChildByTag(tag)) holder->removeAllChildren();
      }
    }
  }
  if (name == "kaishi") startLevelling();
  if (name == "juling") enterLevelling();
  if (name == "Nb_jia" && code == kEnded && pickQuantity < pickMax) {
    ++pickQuantity;
    wp_edit_pl();
    refreshSlider();
  }
  if (name == "Nb_jian" && code == kEnded && pickQuantity > 1) {
    --pickQuantity;
    wp_edit_pl();
    refreshSlider();
  }
  if (name == "NB_ok" && code == kEnded) {
    if (engine::Node* dialog = node("Panel_xiangqing")) dialog->setPosition(2000, 2000);
    isPickOpen = false;
    if (pressSource == 1) juling_fang(pickItemId, pickQuantity);
    if (pressSource == 2) juling_na(pickSlot, pickQuantity);
  }
}

void WuPin::Edit_s(int n) {
  if (selectedCountLabel) selectedCountLabel->setString(engine::format("%d", n));
  if (selectedId >= 0 && selectedId < wupin::kSlots)
    wupinList[static_cast<size_t>(selectedId)].count = static_cast<float>(n);
}

void WuPin::openView() {
  engine::Node* view = node("Button_chakan");
  if (!view || actionItemId < 0 || actionItemId >= wupin::kSlots) return;
  view->setVisible(true);
  view->removeAllChildren();
  if (actionItemId == kCodeViewItem) {
    engine::Node* code = engine::LayoutLoader::getInstance().createNode("res/" + layoutPrefix + "complete.csb");
    if (!code) return;
    view->addChild(code);
    if (engine::Node* button = engine::seekNodeByName(code, "Button_2")) button->setVisible(false);
    code->setPosition(0, -200);
    code->setOpacity(0);
    // Without cascading, the children would show at full strength while their parent fades in.
    code->setCascadeOpacityEnabled(true);
    code->runAction(
        engine::Spawn::create(engine::MoveTo::create(0.3f, engine::Vec2(0, 0)), engine::FadeIn::create(0.3f)));
    const int userId = engine::Store::named().getInt("cur_user_id", 0);
    setText(code, "Text_1", wupin::viewCode(userId));
    return;
  }
  const WuPinDATA& item = wupinList[static_cast<size_t>(actionItemId)];
  auto* background =
      engine::Sprite::create(std::string("map/event/special_tips_bg/") + wupin::viewBackground(item.viewKind()));
  background->setAnchorPoint(engine::Vec2(0, 0));
  auto* words = engine::Label::createWithTTF(item.longText, UploadUserdata::getInstance()->getHWKTFontname(), 32,
                                             engine::Size(550, 500), engine::TextHAlignment::Center);
  words->setPosition(360, 500);
  words->setTextColor(engine::Color4B(255, 255, 255, 200));
  words->setOpacity(0);
  // The background is added later at the default order, so the words need the higher one to stay
  // on top.
  view->addChild(words, 1100);
  words->runAction(
      engine::Spawn::create(engine::MoveBy::create(0.3f, engine::Vec2(0, 30)), engine::FadeIn::create(0.3f)));
  view->addChild(background);
}

void WuPin::cancelLongPress() {
  pressTarget = -1;
  unschedule(kLongPressTimer);
}

void WuPin::ChangAnCallBack(float) {
  // -1 means the press was cancelled; then only the shown number is refreshed.
  if (pressTarget != -1) {
    Callsound(2);
    pickQuantity = 1;
    std::string prompt;
    if (pressSource == 1) {
      // Keeps the last three digits, so 1183 and 183 both name item 183.
      pickItemId = pressTarget % 1000;
      pickMax = pickItemId >= 0 && pickItemId < wupin::kSlots ? shownCounts[static_cast<size_t>(pickItemId)] : 0;
      prompt = Loadtext("JY_antext1");
    } else {
      const FeedSlot& slot = feedSlots[static_cast<size_t>(std::clamp(pressTarget, 0, 2))];
      pickItemId = slot.itemId;
      pickMax = slot.quantity;
      prompt = Loadtext("JY_antext2");
    }
    // An empty feed slot holds id -1 and quantity 0 and opens nothing.
    if (pickMax > 0 && pickItemId >= 0 && pickItemId < wupin::kSlots) {
      const WuPinDATA& item = wupinList[static_cast<size_t>(pickItemId)];
      engine::Node* dialog = node("Panel_xiangqing");
      engine::Node* panel = dialog ? engine::seekNodeByName(dialog, "Panel_tanchuang") : nullptr;
      if (panel) {
        dialog->setPosition(0, 0);
        // From here the release that ends the hold no longer counts as a tap.
        isPickOpen = true;
        setText(panel, "Text_t1", item.name + engine::format("(%d)", pickMax));
        setText(panel, "Text_t2", item.description);
        setText(panel, "Text_at", prompt);
        if (auto* slider = dynamic_cast<engine::Slider*>(engine::seekNodeByName(panel, "Slider_1")))
          slider->setPercent(0);
        if (engine::Node* holder = engine::seekNodeByName(panel, "Node_img")) {
          holder->removeAllChildren();
          auto* picture = engine::Sprite::create(engine::format("prop/%s.png", item.key.c_str()));
          picture->setAnchorPoint(engine::Vec2(0, 0));
          holder->addChild(picture);
        }
      }
      if (pickMax < pickQuantity) pickQuantity = pickMax;
    }
  }
  wp_edit_pl();
}

void WuPin::wp_sliderEvent(engine::Ref* sender, engine::Slider::EventType type) {
  auto* slider = dynamic_cast<engine::Slider*>(sender);
  if (type != engine::Slider::EventType::OnPercentageChanged || !slider) return;
  // Uses the pickMax set by the long press: 50 per cent of 9 is 50 * 8 / 100 + 1 = 5.
  pickQuantity = wupin::quantityAtPercent(slider->getPercent(), pickMax);
  wp_edit_pl();
}

void WuPin::wp_edit_pl() {
  engine::Node* dialog = node("Panel_xiangqing");
  engine::Node* panel = dialog ? engine::seekNodeByName(dialog, "Panel_tanchuang") : nullptr;
  if (panel) setText(panel, "Text_n", engine::format("%d", pickQuantity));
}

void WuPin::refreshSlider() {
  if (auto* slider = dynamic_cast<engine::Slider*>(node("Slider_1"))) {
    // Keeps the slider in step with the plus and minus buttons: 5 of 9 puts it at 400 / 8 = 50.
    slider->setPercent(wupin::percentOfQuantity(pickQuantity, pickMax));
  }
}
