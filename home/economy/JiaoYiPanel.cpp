/*
 * Runs a barter in which goods move between each side's column of stock and its short list of
 * goods offered. open() takes a new offer from trade::openOffer and draws it. A tap moves one
 * piece, while a hold opens a popup that asks for a quantity; both end in moveBy(), which changes
 * the offer and redraws that side, and JiangJia() then judges the result and shows or hides the
 * deal button. Button tags carry the side, the place and the index, so what is drawn must stay in
 * step with the offer's own vectors. deal() completes the trade and starts again with open().
 */
#include "home/economy/JiaoYiPanel.h"

#include <algorithm>
#include <cmath>

#include "common/FitWidth.h"
#include "common/MyClass.h"
#include "common/UploadUserdata.h"
#include "common/WeiXinShare.h"
#include "engine/base/Log.h"
#include "engine/io/SearchPaths.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "home/HomePanelOwner.h"
#include "home/HomeState.h"
#include "home/PanelLayout.h"
#include "home/economy/EconomyOwner.h"
#include "home/economy/ItemButton.h"

namespace {

using trade::Side;

constexpr int kReleased = 8;
// The four tag ranges have to stay in this order and 1000 apart: the handlers tell them apart by
// comparing with the starts, and tag % 1000 gives the index. Tag 3002 is the third slot of the
// player's list.
constexpr int kMerchantColumnTag = 1000;
constexpr int kMerchantListTag = 2000;
constexpr int kPlayerListTag = 3000;
constexpr int kPlayerColumnTag = 4000;
// Added to a button's tag to make the tag of its count text: button 1005 has its count at 11005.
constexpr int kCountTag = 10000;
// How far a column may scroll under a finger, in points, before the hold is given up.
constexpr float kScrollCancel = 30;
const engine::Color3B kWhite{255, 255, 255};

engine::Text* label(const std::string& words, int size, engine::Color3B colour, engine::Vec2 at) {
  engine::Text* t = engine::Text::create(words, UploadUserdata::getInstance()->getFontname(), size);
  t->setColor(colour);
  t->setPosition(at);
  return t;
}

engine::Sprite* picture(const std::string& path, engine::Vec2 at) {
  engine::Sprite* s = engine::Sprite::create(path);
  s->setAnchorPoint({0, 0});
  s->setPosition(at);
  return s;
}

int listTag(Side side) {
  return side == Side::Merchant ? kMerchantListTag : kPlayerListTag;
}

int columnTag(Side side) {
  return side == Side::Merchant ? kMerchantColumnTag : kPlayerColumnTag;
}

}  // namespace

JiaoYiPanel* JiaoYiPanel::create(HomePanelOwner& owner, EconomyOwner& economy, HomeState& state) {
  return finishPanel(new JiaoYiPanel(owner, economy, state), [](JiaoYiPanel* panel) { return panel->build(); });
}

engine::Node* JiaoYiPanel::part(const char* name) const {
  // Gives null for a node the layout lacks, after one warning per name, so callers test the result
  // before using it.
  engine::Node* node = engine::seekNodeByName(root, name);
  if (!node) engine::logOnce(engine::LogLevel::Warning, name, "home: jiaoyi.csb has no node %s; skipped", name);
  return node;
}

engine::Node* JiaoYiPanel::listHolder(Side side) const {
  return part(side == Side::Merchant ? "UI_shjiaoyilan" : "UI_wojiaoyilan");
}

engine::Node* JiaoYiPanel::columnHolder(Side side) const {
  return part(side == Side::Merchant ? "Panel_sh" : "Panel_wo");
}

bool JiaoYiPanel::popupShown() const {
  engine::Node* popup = part("Panel_xiangqing");
  // There is no separate flag for this: the popup counts as open while it stands at x 0, and
  // closing it moves it to x 2000.
  return popup && popup->getPositionX() == 0;
}

bool JiaoYiPanel::build() {
  // Has to come first, as part() searches below the root that this call supplies.
  root = attachLayout(this, "res/jiaoyi.csb", &JiaoYiPanel::CallBack_jiaoyi);
  if (!root) return false;
  if (auto* slider = dynamic_cast<engine::Slider*>(part("Slider_1"))) {
    slider->addEventListener([this, slider](engine::Ref*, engine::Slider::EventType type) {
      if (type != engine::Slider::EventType::OnPercentageChanged) return;
      // Spreads the slider over 1 to tcMax: with 10 pieces, 50 percent gives 9 * 50 / 100 + 1 = 5
      // and 100 percent gives 10. With none there the quantity is 0.
      state.descent.tcNum = state.descent.tcMax == 0 ? 0 : (state.descent.tcMax - 1) * slider->getPercent() / 100 + 1;
      showChosen();
    });
  }
  // Drawn here and not in open(), which runs again after each deal and does not clear these
  // holders, so the faces would pile up.
  portraits();
  return true;
}

void JiaoYiPanel::portraits() {
  const int c = state.merchants.LF_RWID;
  // The index is checked against the roster before RW_DATA is read with it.
  if (engine::Node* mine = part("i_img"); mine && c >= 0 && c < kRosterRecords) {
    const int level = state.RW_DATA[c].level;
    engine::Sprite* face = picture(engine::format("battle/people_img/people_img_%d.png", c + 1), {0, 0});
    face->setScale(1.01f);
    // Level 10 has frame 5, other levels above 4 share frame 4, and lower ones use their own
    // number: level 7 gives 4, level 3 gives 3.
    face->addChild(picture(engine::format("du_img/rw_kuang%d.png", level == 10 ? 5 : level > 4 ? 4 : level), {0, 0}));
    face->addChild(picture("du_img/namep.png", {6, 6}));
    mine->addChild(face);
    engine::Text* name = label(state.RW_DATA[c].name.data(), 22, kWhite, {56, 12});
    fitWidthWithin(name, kPlateNameWidth);
    mine->addChild(name, 1100);
  }
  // The merchants' pictures and names count from 1, so a smaller LF_id draws no face.
  if (engine::Node* theirs = part("s_img"); theirs && state.LF_id >= 1) {
    engine::Sprite* face = picture(engine::format("battle/people_img/lf%d.png", state.LF_id), {0, 0});
    face->setScale(1.01f);
    face->addChild(picture("du_img/rw_kuang.png", {0, 0}));
    face->addChild(picture("du_img/namep.png", {6, 6}));
    theirs->addChild(face);
    engine::Text* name = label(owner.Loadtext(engine::format("LF_name%d", state.LF_id)), 22, {221, 126, 0}, {56, 12});
    fitWidthWithin(name, kPlateNameWidth);
    theirs->addChild(name, 1100);
  }
}

void JiaoYiPanel::open() {
  // Clears what an earlier touch or popup left behind; with isChangAn still set, moveBy() would
  // ignore every move.
  touchWP = -1;
  isChangAn = false;
  // Replaces the whole offer, so it has to come before the columns and lists are drawn from it.
  offer = trade::openOffer(state);
  for (Side side : {Side::Merchant, Side::Player}) {
    // fillColumn() adds to its holder without emptying it, so that is done here.
    if (engine::Node* holder = columnHolder(side)) holder->removeAllChildren();
    if (engine::Node* holder = listHolder(side)) holder->removeAllChildren();
    fillColumn(side);
    drawList(side);
  }
  // Judges the new offer at once, so that the deal button and the merchant's words do not linger
  // from the one before.
  JiangJia();
}

void JiaoYiPanel::fillColumn(Side side) {
  engine::Node* holder = columnHolder(side);
  if (!holder) return;
  std::vector<trade::Entry> shown;
  for (const trade::Entry& e : offer.column(side)) {
    const std::string icon = "prop/" + state.WP_DATA[e.id].key + ".png";
    if (!engine::SearchPaths::instance().exists(icon)) {
      // A good without its picture stays out of the column.
      if (side == Side::Player) WeiXinShare::SendAndroidLog(engine::format("crush=%d , %s", e.id, icon.c_str()));
      continue;
    }
    shown.push_back(e);
  }
  // The offer keeps just the entries drawn, because a button's index is used later as an index
  // into this column. With the skipped ones left in, each button after a gap would move its
  // neighbour's goods.
  offer.column(side) = shown;
  const int n = static_cast<int>(shown.size());
  for (int k = 0; k < n; ++k) {
    const trade::Entry& e = shown[k];
    // Six to a row, with rows going down from the holder: entry 8 is column 2 of row 1, at x 235
    // and y -106.
    const engine::Vec2 at{110.0f * static_cast<float>(k % 6) + 15, -106.0f * static_cast<float>(k / 6)};
    engine::Button* b = itemButton();
    b->setAnchorPoint({0, 1});
    b->setPosition(at);
    // Lets the picture and name fade together with the button when moveBy() dims a good that has
    // run out.
    b->setCascadeOpacityEnabled(true);
    b->setTag(columnTag(side) + k);
    b->addTouchEventListener([this](engine::Ref* sender, engine::Widget::TouchEventType type) {
      touchButton(dynamic_cast<engine::Widget*>(sender), static_cast<int>(type));
    });
    b->addChild(picture("prop/" + state.WP_DATA[e.id].key + ".png", {0, 0}), 10);
    engine::Text* name = label(state.WP_DATA[e.id].name, 18, kWhite, {46, 5});
    fitItemNameOnOneLine(name);
    b->addChild(name, 1100);
    holder->addChild(b, 1100);
    // Hangs on the holder and not on the button, so it keeps its full strength when the button is
    // dimmed. Its tag lets moveBy() find it again.
    engine::Text* count = label(engine::format("%.0f", e.count), 22, kWhite, {at.x + 5, at.y - 3});
    count->setAnchorPoint({0, 1});
    holder->addChild(count, 1101, kCountTag + columnTag(side) + k);
  }
  const int rowHeight = side == Side::Merchant ? 120 : 106;
  // The division rounds down, and the fixed 170 makes room for the row begun. Twenty goods give
  // 170 + 120 * 3 = 530 on the merchant's side and 488 on the player's; short columns get 300.
  const int height = std::max(300, 170 + rowHeight * (n / 6));
  // The two extra strips make up for the rounding: a height of 530 gives 2 + 2 = 4. Their z of -1
  // keeps them behind the goods.
  for (int j = 0; j < height / 213 + 2; ++j) {
    engine::Sprite* strip = picture("du_img/jiao_yi_bian.png", {15, -212.0f * static_cast<float>(j)});
    strip->setAnchorPoint({0, 1});
    strip->setOpacity(40);
    holder->addChild(strip, -1);
  }
  // Raised by the full height, since the rows run downwards from the holder into negative y.
  holder->setPosition(15, static_cast<float>(height));
  const char* scroll = side == Side::Merchant ? "ScrollView_sh" : "ScrollView_wo";
  if (auto* view = dynamic_cast<engine::ScrollView*>(part(scroll))) {
    view->setInnerContainerSize({720, static_cast<float>(height)});
  }
}

void JiaoYiPanel::drawList(Side side) {
  engine::Node* holder = listHolder(side);
  if (!holder) return;
  // The list is rebuilt whole after each move, which also removes the button that was touched.
  holder->removeAllChildren();
  const auto& list = offer.list(side);
  for (int j = 0; j < trade::kListSlots; ++j) {
    const trade::Entry& e = list[j];
    engine::Button* b = itemButton();
    b->setPosition(110.0f * static_cast<float>(j) + 80, 80);
    b->setTag(listTag(side) + j);
    b->addTouchEventListener([this](engine::Ref* sender, engine::Widget::TouchEventType type) {
      touchButton(dynamic_cast<engine::Widget*>(sender), static_cast<int>(type));
    });
    engine::Text* count = label(engine::format("%.0f", e.count), 24, kWhite, {110.0f * static_cast<float>(j) + 39, 90});
    count->setAnchorPoint({0, 0});
    // An empty slot has id -1 or a count of 0. Its button and count are still made, but hidden,
    // and the id is not used as an index.
    const bool filled = e.id != -1 && e.count > 0;
    b->setVisible(filled);
    count->setVisible(filled);
    if (filled) {
      b->addChild(picture("prop/" + state.WP_DATA[e.id].key + ".png", {0, 0}), 10);
      engine::Text* name = label(state.WP_DATA[e.id].name, 18, kWhite, {46, 5});
      fitItemNameOnOneLine(name);
      b->addChild(name, 1100);
    }
    holder->addChild(b);
    holder->addChild(count, 1, kCountTag + listTag(side) + j);
  }
}

void JiaoYiPanel::JiangJia() {
  const trade::Judgement j =
      trade::JiangJia(state, offer, state.merchants.JY_type, state.merchants.LF_RWID, gameRandomDraw);
  if (engine::Node* dealButton = part("Button_1")) {
    // Visibility and opacity change together because deal() tests the opacity: without agreement
    // it does nothing.
    dealButton->setVisible(j.deal);
    dealButton->setOpacity(j.deal ? 255 : 0);
  }
  // A number outside the hundred lines gives empty words instead of a read beyond the table.
  const auto line = [this](int n) { return n >= 0 && n < 100 ? state.merchants.shangjia_text[n] : std::string(); };
  // A negative verdict or remark leaves the words already on show.
  if (j.verdict >= 0) {
    if (auto* t = dynamic_cast<engine::Text*>(part("jiangjiatext"))) t->setString(line(j.verdict));
  }
  if (j.remark >= 0) {
    if (auto* t = dynamic_cast<engine::Text*>(part("pingjiatext"))) t->setString(line(j.remark));
  }
}

void JiaoYiPanel::touchButton(engine::Widget* button, int type) {
  if (!button) return;
  const auto phase = static_cast<engine::Widget::TouchEventType>(type);
  const auto scrollAt = [this](const char* name) {
    auto* view = dynamic_cast<engine::ScrollView*>(part(name));
    // A missing view counts as standing still, so it cannot give up a hold.
    return view ? view->getInnerContainerPosition() : engine::Vec2{0, 0};
  };
  const auto cancel = [this] {
    touchWP = -1;
    // The timer is stopped by the name it was scheduled under; the cleared touchWP makes
    // ChangAnCallBack() return as well, should it still run.
    unschedule("ChangAnCallBack");
  };
  switch (phase) {
    case engine::Widget::TouchEventType::Began:
      touchWP = button->getTag();
      // Both columns' positions are kept, so that a later Moved can measure how far either has
      // scrolled since the touch began.
      touchBegin = {scrollAt("ScrollView_sh"), scrollAt("ScrollView_wo")};
      scheduleOnce([this](float dt) { ChangAnCallBack(dt); }, 0.2f, "ChangAnCallBack");
      break;
    case engine::Widget::TouchEventType::Moved: {
      const int tag = button->getTag();
      const float merchantMoved = std::fabs(scrollAt("ScrollView_sh").y - touchBegin[0].y);
      const float playerMoved = std::fabs(scrollAt("ScrollView_wo").y - touchBegin[1].y);
      // A hold on a column button is given up when its own column scrolls more than 30 points.
      // List buttons, tagged 2000 to 3999, do not sit in a column and are left out.
      if ((tag < kMerchantListTag && merchantMoved > kScrollCancel) ||
          (tag >= kPlayerColumnTag && playerMoved > kScrollCancel)) {
        cancel();
      }
      break;
    }
    case engine::Widget::TouchEventType::Ended:
      // Stops the timer first, so a short tap does not open the popup after the finger has gone.
      cancel();
      // For a list button this redraws the list and takes the button out of it, so the button must
      // not be used after this call.
      moveBy(button->getTag(), 1);
      JiangJia();
      break;
    case engine::Widget::TouchEventType::Canceled:
      cancel();
      break;
  }
}

void JiaoYiPanel::moveBy(int tag, int64_t amount) {
  // While the popup is open, the release that ends the hold also arrives here and must not move a
  // piece of its own.
  if (isChangAn) return;
  trade::Move result = trade::Move::Ignored;
  Side side = Side::Merchant;
  // The ranges are tested from the lowest up. Tag 2001 is slot 1 of the merchant's list, so its
  // goods go back to his column.
  if (tag < kMerchantListTag) {
    result = trade::toList(offer, side, amount, tag - kMerchantColumnTag);
  } else if (tag < kPlayerListTag) {
    result = trade::toColumn(offer, side, amount, tag - kMerchantListTag);
  } else if (tag < kPlayerColumnTag) {
    side = Side::Player;
    result = trade::toColumn(offer, side, amount, tag - kPlayerListTag);
  } else {
    side = Side::Player;
    result = trade::toList(offer, side, amount, tag - kPlayerColumnTag);
  }
  if (result == trade::Move::ListFull) {
    owner.ERR_Text(owner.Loadtext("JiaoYi_man"), {360, 720}, 0);
    owner.Callsound(28);
    return;
  }
  // An ignored move ends without sound or redrawing, as the offer has not changed.
  if (result != trade::Move::Done) return;
  owner.Callsound(14);
  engine::Node* holder = columnHolder(side);
  const auto& column = offer.column(side);
  // The column is updated in place. A good that has run out stays as a dim button, so the indexes
  // in the tags remain true.
  for (int k = 0; holder && k < static_cast<int>(column.size()); ++k) {
    if (auto* count = dynamic_cast<engine::Text*>(holder->getChildByTag(kCountTag + columnTag(side) + k))) {
      count->setString(engine::format("%.0f", column[k].count));
    }
    if (engine::Node* b = holder->getChildByTag(columnTag(side) + k)) b->setOpacity(column[k].count > 0 ? 255 : 50);
  }
  drawList(side);
  const auto& list = offer.list(side);
  // Looks for the slot that holds the good last moved. If it is no longer in the list, the slot
  // stays -1 and the bubble is hidden.
  int slot = -1;
  for (int j = 0; j < trade::kListSlots; ++j) {
    if (list[j].id == offer.lastItem && offer.lastItem != -1) slot = j;
  }
  if (slot >= 0) {
    showBubble(side, slot);
  } else {
    hideBubble();
  }
}

void JiaoYiPanel::showBubble(Side side, int slot) {
  const float y = side == Side::Merchant ? 791 : 385;
  if (engine::Node* bubble = part("jiaoyi_kuang")) {
    // Follows the spacing of drawList(): slot 2 puts the bubble at x 305, beside the button at
    // 300.
    bubble->setPosition(110.0f * static_cast<float>(slot) + 85, y);
    bubble->setVisible(true);
  }
  if (engine::Node* remark = part("pingjiatext")) remark->setVisible(true);
}

void JiaoYiPanel::hideBubble() {
  if (engine::Node* bubble = part("jiaoyi_kuang")) bubble->setVisible(false);
  if (engine::Node* remark = part("pingjiatext")) remark->setVisible(false);
}

void JiaoYiPanel::ChangAnCallBack(float) {
  // The touch has ended or been given up, so there is nothing to open.
  if (touchWP == -1) return;
  owner.Callsound(2);
  state.descent.tcNum = 1;
  const int tag = touchWP;
  // The ranges begin at whole thousands, so the remainder is the index in any of them: 4012 gives
  // 12.
  tcSlot = tag % 1000;
  const trade::Entry* source = nullptr;
  if (tag < kMerchantListTag) {
    // Modes 1 and 2 stand for the merchant's and player's columns, 3 and 4 for their lists.
    // "NB_ok" turns the mode back into a tag range, so the two places must agree.
    tcMode = 1;
    if (tcSlot < static_cast<int>(offer.merchantColumn.size())) source = &offer.merchantColumn[tcSlot];
  } else if (tag >= kPlayerColumnTag) {
    tcMode = 2;
    if (tcSlot < static_cast<int>(offer.playerColumn.size())) source = &offer.playerColumn[tcSlot];
  } else if (tag < kPlayerListTag) {
    tcMode = 3;
    // Held to the last slot, so the index stays inside the list.
    source = &offer.merchantList[std::min(tcSlot, trade::kListSlots - 1)];
  } else {
    tcMode = 4;
    source = &offer.playerList[std::min(tcSlot, trade::kListSlots - 1)];
  }
  if (!source || source->id < 0) return;
  // Cut to whole pieces: 3.7 allows 3, and 0.5 gives 0, for which the popup does not open.
  state.descent.tcMax = static_cast<int64_t>(source->count);
  if (state.descent.tcMax <= 0) return;
  if (engine::Node* popup = part("Panel_xiangqing")) popup->setPosition(0, 0);
  // Set after the early returns: with no popup on screen, no button would clear it and moves would
  // stay blocked.
  isChangAn = true;
  const WuPinDATA& item = state.WP_DATA[source->id];
  if (auto* t = dynamic_cast<engine::Text*>(part("Text_t1"))) {
    t->setString(item.name + engine::format("(%lld)", static_cast<long long>(state.descent.tcMax)));
  }
  if (auto* t = dynamic_cast<engine::Text*>(part("Text_t2"))) t->setString(item.description);
  if (auto* t = dynamic_cast<engine::Text*>(part("Text_at"))) {
    t->setString(owner.Loadtext(tcMode <= 2 ? "JY_antext1" : "JY_antext2"));
  }
  // The left end matches the quantity of 1 that the popup starts with.
  if (auto* slider = dynamic_cast<engine::Slider*>(part("Slider_1"))) slider->setPercent(0);
  if (engine::Node* holder = part("Node_img")) {
    holder->removeAllChildren();
    holder->addChild(picture("prop/" + item.key + ".png", {0, 0}));
  }
  state.descent.tcNum = std::min(state.descent.tcNum, state.descent.tcMax);
  showChosen();
}

void JiaoYiPanel::showChosen() {
  if (auto* t = dynamic_cast<engine::Text*>(part("Text_n"))) {
    // Rewrites the number alone; the plus and minus branches move the slider themselves.
    t->setString(engine::format("%lld", static_cast<long long>(state.descent.tcNum)));
  }
}

void JiaoYiPanel::CallBack_jiaoyi(engine::Node*) {
  // Forgets the last good moved at each button press, so that an older move cannot place the
  // bubble.
  offer.lastItem = -1;
  const std::string name = root->callbackName;
  const bool released = root->eventCode == kReleased;
  const auto setSlider = [this] {
    if (auto* slider = dynamic_cast<engine::Slider*>(part("Slider_1"))) {
      // The reverse of the slider's own reckoning: 3 of 5 pieces stand at 2 * 100 / 4 = 50. A
      // single piece would divide by zero, so it gives 0.
      slider->setPercent(
          state.descent.tcMax > 1 ? static_cast<int>((state.descent.tcNum - 1) * 100 / (state.descent.tcMax - 1)) : 0);
    }
  };
  if (name == "wen") {
    owner.Openhelp(400, "jiaoyi");
  } else if (name == "X") {
    // Unhooked first, so that no more presses arrive while the trader leaves. The panel does not
    // close itself; that is up to the listener, if one is set.
    root->setCallBackFunc(nullptr, nullptr);
    if (events) events->traderLeaves();
  } else if (name == "Nb_jia" && released) {
    if (state.descent.tcNum < state.descent.tcMax) ++state.descent.tcNum;
    showChosen();
    setSlider();
  } else if (name == "Nb_jian" && released) {
    if (state.descent.tcNum > 1) --state.descent.tcNum;
    showChosen();
    setSlider();
  } else if (name == "NB_ok" && released) {
    if (engine::Node* popup = part("Panel_xiangqing")) popup->setPosition(2000, 2000);
    // Cleared before moveBy(), which would otherwise ignore the confirmed quantity.
    isChangAn = false;
    const int base = tcMode == 1   ? kMerchantColumnTag
                     : tcMode == 2 ? kPlayerColumnTag
                     : tcMode == 3 ? kMerchantListTag
                                   : kPlayerListTag;
    // Puts the held button's tag together again: mode 2 with slot 12 gives 4012. The move then
    // takes the same way as a tap, with the chosen amount in place of 1.
    moveBy(base + tcSlot, state.descent.tcNum);
    JiangJia();
  } else if (name == "ZX") {
    if (engine::Node* popup = part("Panel_xiangqing")) popup->setPosition(2000, 2000);
    // Closing without confirming lets taps through again and leaves the goods where they were.
    isChangAn = false;
    owner.Callsound(3);
  } else if (name == "jiaoyiok" && released) {
    deal();
  }
}

void JiaoYiPanel::deal() {
  engine::Node* dealButton = part("Button_1");
  // The button has opacity 0 while JiangJia() finds no agreement, and an open popup holds the deal
  // back too.
  if (!dealButton || dealButton->getOpacity() == 0 || popupShown()) return;
  hideBubble();
  const trade::Deal done = trade::complete(state, offer);
  economy.ZhiZao_LvDian();
  // The listener gets the finished deal before open() puts a new offer in place of the one just
  // settled.
  if (events) events->dealDone(done);
  owner.ERR_Text(owner.Loadtext("JiaoYi_ok"), {360, 720}, 0);
  // Starts again from the state as the deal left it, with columns, lists and judgement drawn
  // afresh.
  open();
  owner.Callsound(16);
}
