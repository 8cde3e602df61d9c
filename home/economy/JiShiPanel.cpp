/*
 * Draws the market's stock out of state.market and turns button presses into market operations on
 * it. The layout's buttons reach CallBack_jishi, which picks the action by callback name; popups
 * open by being moved to the origin and close by being moved off screen. Opening a popup stores
 * the choice (js_rwsel, js_wpsel, js_sjsel, js_kaixiang or js_sxjg), and the confirming press acts
 * on what was stored, so the opening must come first. The quantity of goods lives in
 * state.descent, not in the panel. A market operation that returns false ends in refuse(), one
 * that succeeds goes on through paid().
 */
#include "home/economy/JiShiPanel.h"

#include <algorithm>

#include "catalog/PeopleList.h"
#include "common/MyClass.h"
#include "common/SharedKeys.h"
#include "common/UploadUserdata.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "home/HomePanelOwner.h"
#include "home/HomeSave.h"
#include "home/HomeState.h"
#include "home/PanelLayout.h"
#include "home/economy/EconomyOwner.h"
#include "home/economy/Market.h"

namespace {

// The event code that the plus, minus and two of the confirm branches wait for; other codes from
// the same button are passed over, so one press counts once.
constexpr int kReleased = 8;
constexpr engine::Vec2 kMessageAt{360, 800};
constexpr const char* kHireBox = "Panel_1";
constexpr const char* kGoodsBox = "Panel_tanchuang";
const engine::Color3B kOpen{175, 175, 112};
const engine::Color3B kDone{83, 83, 83};
const engine::Color3B kCardText{182, 167, 148};

// A child picture at the origin, the holder emptied first.
void showPicture(engine::Node* holder, const std::string& path, engine::Vec2 at = {0, 0}, int z = 0) {
  // A null holder is accepted because part() and partIn() give null for a node the layout lacks.
  if (!holder) return;
  // Emptying first keeps pictures from piling up over repeated refreshes. It also means that
  // whatever else belongs on the holder has to be added after this call.
  holder->removeAllChildren();
  engine::Sprite* picture = engine::Sprite::create(path);
  // With the anchor in the lower left corner, the position given is the offset of that corner
  // within the holder.
  picture->setAnchorPoint({0, 0});
  picture->setPosition(at);
  holder->addChild(picture, z);
}

// The anchor stays as the engine sets it; the hire cards change it afterwards to line their words
// up on the left.
engine::Text* label(const std::string& words, int size, engine::Color3B colour, engine::Vec2 at) {
  engine::Text* text = engine::Text::create(words, UploadUserdata::getInstance()->getFontname(), size);
  text->setColor(colour);
  text->setPosition(at);
  return text;
}

// Reads the slot out of a callback name: "hs7" from 2 gives 7. A name that ends with its prefix
// gives -1, which the range checks in showGoods and askExchange turn away.
int numberAfter(const std::string& name, size_t from) {
  return name.size() > from ? std::atoi(name.c_str() + from) : -1;
}

// The panel's pictures: the panel shows them, and the home decodes them before it opens.
constexpr const char* kLayout = "res/jishi.csb";
constexpr const char* kHireFrame = "du_img/rw_kuang.png";

// Map progress 1 to 5 becomes 0 to 4 stars, and values outside are held at the ends: progress 3
// gives 2, 0 gives 0, 9 gives 4.
int hireStars(const HomeState& state) {
  return std::clamp(state.save().mapProgress() - 1, 0, 4);
}

// Characters count from 0 and their files from 1, so character 0 has people_img_1.png.
std::string hirePicture(int character) {
  return engine::format("battle/people_img/people_img_%d.png", character + 1);
}

std::string starsPicture(int stars) {
  return engine::format("du_img/xing%d.png", stars);
}

// The id indexes WP_DATA directly, so callers rule out the -1 of an empty slot first.
std::string goodsPicture(const HomeState& state, int id) {
  return "prop/" + state.WP_DATA[id].key + ".png";
}

// The trader's face and words of an exchange, by the kind of item asked for.
int traderOf(const HomeState& state, const JiShiExchange& e) {
  // Indexes WP_DATA with the item asked for, so the row must not be an empty one.
  const std::string& letter = state.WP_DATA[e.givenItem].type;
  // Type "G" is split by id: item 19 gives trader 2, item 20 gives trader 1, as does any type not
  // named here. The same number picks both the face and the trader's words in refresh().
  return letter == "C" ? 0 : letter == "Z" ? 3 : letter == "G" && e.givenItem <= 19 ? 2 : 1;
}

std::string traderPicture(int trader) {
  return engine::format("battle/people_img/js%d.png", trader);
}

std::string boxPicture(const HomeState& state) {
  // The level has to be above the limit for the harder box's picture; at the limit itself the
  // ordinary one still shows.
  return state.market.hrd_guan > market::kHardBoxLevel ? "battle/people_img/js5.png" : "battle/people_img/js4.png";
}

}  // namespace

JiShiPanel* JiShiPanel::create(HomePanelOwner& owner, EconomyOwner& economy, HomeState& state) {
  // The lambda hands build()'s result to finishPanel: false means that the layout could not be
  // attached.
  return finishPanel(new JiShiPanel(owner, economy, state), [](JiShiPanel* panel) { return panel->build(); });
}

std::vector<std::string> JiShiPanel::pictures(const HomeState& state) {
  // Works from the state alone, so it can be asked before a panel exists. It goes through the same
  // picture helpers and the same empty-slot tests as refresh(); a picture newly drawn there has to
  // be added here as well.
  std::vector<std::string> shown = engine::LayoutLoader::getInstance().pictures(kLayout);
  const auto add = [&shown](std::string picture) {
    // Keeps the order of first appearance. Two hires, for instance, share one frame and one star
    // picture, which enter the list once.
    if (std::find(shown.begin(), shown.end(), picture) == shown.end()) shown.push_back(std::move(picture));
  };
  for (int k = 0; k < 2; ++k) {
    if (state.market.js_rwid[k] < 0) continue;
    add(hirePicture(state.market.js_rwid[k]));
    add(kHireFrame);
    add(starsPicture(hireStars(state)));
  }
  for (int id : state.market.js_wpid)
    if (id >= 0) add(goodsPicture(state, id));
  for (int k = 0; k < 4; ++k)
    if (state.market.js_sj[k].givenItem != -1) add(traderPicture(traderOf(state, state.market.js_sj[k])));
  // The box has a picture of its own whatever its row holds, so it is added without a test.
  add(boxPicture(state));
  return shown;
}

bool JiShiPanel::build() {
  // The layout comes first: part() searches below root, so the slider cannot be found until root
  // is set.
  root = attachLayout(this, kLayout, &JiShiPanel::CallBack_jishi);
  if (!root) return false;
  // The cast gives null for a missing node or one of another type; the panel then works on with
  // the plus and minus buttons alone.
  if (auto* slider = dynamic_cast<engine::Slider*>(part("Slider_1"))) {
    slider->addEventListener([this, slider](engine::Ref*, engine::Slider::EventType type) {
      if (type == engine::Slider::EventType::OnPercentageChanged) sliderMoved(slider->getPercent());
    });
  }
  return true;
}

engine::Node* JiShiPanel::part(const char* name) const {
  // Searched by name at each call, with null for a missing node. The warning is keyed by the name,
  // so repeated refreshes do not fill the log with it.
  engine::Node* node = engine::seekNodeByName(root, name);
  if (!node) engine::logOnce(engine::LogLevel::Warning, name, "home: jishi.csb has no node %s; skipped", name);
  return node;
}

void JiShiPanel::setText(const char* name, const std::string& text) const {
  if (auto* t = dynamic_cast<engine::Text*>(part(name))) t->setString(text);
}

engine::Node* JiShiPanel::partIn(const char* box, const char* name) const {
  engine::Node* within = part(box);
  engine::Node* node = within ? engine::seekNodeByName(within, name) : nullptr;
  // A missing box has already been logged by part(), so this reports just a box that exists but
  // lacks the child, keyed by both names.
  if (within && !node)
    engine::logOnce(engine::LogLevel::Warning, std::string(box) + "/" + name,
                    "home: jishi.csb has no node %s/%s; skipped", box, name);
  return node;
}

void JiShiPanel::setTextIn(const char* box, const char* name, const std::string& text) const {
  if (auto* t = dynamic_cast<engine::Text*>(partIn(box, name))) t->setString(text);
}

void JiShiPanel::move(const char* name, float x, float y) const {
  if (engine::Node* node = part(name)) node->setPosition(x, y);
}

std::string JiShiPanel::itemName(int id) const {
  // An id outside the table gives an empty name, so a row holding -1 can be put into words without
  // reading beyond WP_DATA.
  return id >= 0 && id < kHomeItemRows ? state.WP_DATA[id].name : std::string();
}

void JiShiPanel::refuse(const std::string& text) {
  // Gives the message and the sound, and leaves the popup to the caller: restock(), hire() and
  // buy() keep theirs open for another try, while confirm() has moved its own away beforehand.
  owner.ERR_Text(text, kMessageAt, 0);
  owner.Callsound(28);
}

void JiShiPanel::paid() {
  // Runs after the market operation has returned true, so both displays are brought up to date
  // with the state after the payment.
  economy.ZhiZao_LvDian();
  owner.showMoney();
}

void JiShiPanel::refresh() {
  // showHire() takes its grade from this copy, so it has to be renewed here for the popup's stars
  // to agree with those on the cards.
  state.settings.Map_JD = state.save().mapProgress();
  const int stars = hireStars(state);
  for (int k = 0; k < 2; ++k) {
    const int c = state.market.js_rwid[k];
    engine::Node* card = part(engine::format("Bt%d", k + 1).c_str());
    // A slot without a hire is passed over, and its card is left as it stands.
    if (c < 0 || !card) continue;
    // hire() hides the card of a character taken on, so a restock that fills the slot again has to
    // bring it back.
    card->setVisible(true);
    // Comes before the frame, name, stars and price, since it empties the card and would remove
    // them. The z values then stack the card: picture 0, frame 1, stars 6, words 1100.
    showPicture(card, hirePicture(c));
    engine::Sprite* frame = engine::Sprite::create(kHireFrame);
    frame->setAnchorPoint({0, 0});
    card->addChild(frame, 1);
    engine::Text* name = label(state.RW_DATA[c].name.data(), 25, kCardText, {127, 100});
    name->setAnchorPoint({0, 0});
    card->addChild(name, 1100);
    engine::Sprite* star = engine::Sprite::create(starsPicture(stars));
    star->setAnchorPoint({0, 0});
    star->setPosition(127, 51);
    card->addChild(star, 6);
    engine::Text* price = label(engine::format("$%d", state.market.js_rwjg[k]), 25, kCardText, {127, -10});
    price->setAnchorPoint({0, 0});
    card->addChild(price, 1100);
  }
  for (int k = 0; k < 10; ++k) {
    engine::Node* button = part(engine::format("Button_hs_%d", k).c_str());
    const int id = state.market.js_wpid[k];
    if (!button) continue;
    // Emptied before the id is tested, so that a slot left without goods shows nothing instead of
    // its former item.
    button->removeAllChildren();
    if (id < 0) continue;
    // The z of 10 puts the picture below the name and price, which are added at 1100.
    showPicture(button, goodsPicture(state, id), {5, 5}, 10);
    button->addChild(label(state.WP_DATA[id].name, 18, kCardText, {46, 10}), 1100);
    button->addChild(label(engine::format("$%d", state.market.js_wpjg[k]), 22, kCardText, {46, -30}), 1100);
  }
  const auto heldColour = [this](int id, int count) {
    // Pale while the player holds too little, green once there is enough: for 5 asked, 4 held is
    // pale and 5 held is green. Holdings are floats, hence the cast.
    return state.count(id) < static_cast<float>(count) ? engine::Color3B{253, 245, 235} : engine::Color3B{119, 188, 29};
  };
  for (int k = 0; k < 4; ++k) {
    const JiShiExchange& e = state.market.js_sj[k];
    // Skipped before traderOf(), which would index WP_DATA with the -1.
    if (e.givenItem == -1) continue;
    if (auto* given = dynamic_cast<engine::Text*>(part(engine::format("jyx__%d", k).c_str()))) {
      // The "jyx__" text names what the player gives, coloured by what he holds; the "jys__" text
      // below names what he receives and keeps its layout colour.
      given->setString(itemName(e.givenItem) + engine::format("X%d", e.givenCount));
      given->setColor(heldColour(e.givenItem, e.givenCount));
    }
    setText(engine::format("jys__%d", k).c_str(), itemName(e.receivedItem) + engine::format("X%d", e.receivedCount));
    const int variant = traderOf(state, e);
    if (engine::Node* face = part(engine::format("rwk__%d", k).c_str())) {
      showPicture(face, traderPicture(variant), {5, 5});
      // showPicture() has just emptied the holder and added one child, so the front child is the
      // new face.
      face->getChildren().front()->setScale(0.92f);
    }
    setText(engine::format("jyText__%d", k).c_str(), owner.Loadtext(engine::format("heishi_hua%d", variant)));
    if (auto* b = dynamic_cast<engine::Button*>(part(engine::format("jyButton__%d", k).c_str()))) {
      // The words and colour come from soldOut, so a finished exchange still reads as done when
      // the panel is opened again.
      b->setTitleText(owner.Loadtext(e.soldOut ? "heishi_ywc" : "heishi_cjwz"));
      b->setTitleColor(e.soldOut ? kDone : kOpen);
    }
  }
  const JiShiExchange& box = state.market.js_sj[market::kBoxRow];
  if (engine::Node* face = part("rwk__4")) {
    showPicture(face, boxPicture(state), {5, 5});
  }
  // Here the "jys__" text carries the price of opening the box, not the goods received as in the
  // rows above. The reward is shown later by showBoxReward().
  if (auto* given = dynamic_cast<engine::Text*>(part("jys__4"))) {
    given->setString(itemName(box.givenItem) + engine::format("X%d", box.givenCount));
    given->setColor(heldColour(box.givenItem, box.givenCount));
  }
  // The box's button is called "jyButton__3_0" and not "jyButton__4", which is why the box cannot
  // simply join the loop above.
  if (auto* b = dynamic_cast<engine::Button*>(part("jyButton__3_0"))) {
    b->setTitleText(owner.Loadtext(box.soldOut ? "heishi_ywc" : "heishi_changshi"));
    b->setTitleColor(box.soldOut ? kDone : kOpen);
  }
}

void JiShiPanel::showClock() {
  // JiShi_time counts towards kRestockSeconds, and the difference is the time left. With 125
  // seconds left the numbers are 2 and 5; the seconds get no leading zero.
  const int left = market::kRestockSeconds - state.market.JiShi_time;
  setText("Text_time", engine::format("%d", left / 60) + owner.Loadtext("heishi_shijian") +
                           engine::format("%d", left % 60) + owner.Loadtext("heishi_shijian1"));
}

void JiShiPanel::CallBack_jishi(engine::Node*) {
  // The node passed in is not used: the name and event code of the press are read from root. A
  // name that matches no branch changes nothing but the money text.
  const std::string name = root->callbackName;
  const bool released = root->eventCode == kReleased;
  // Written before the branch is chosen, so a popup opened by this same press already shows the
  // current sum, cut to whole units.
  setText("Text_qian", engine::format("$%d", static_cast<int>(state.count(kMoneyItem))));
  const auto showMoney = [this](bool shown) {
    if (engine::Node* money = part("Text_qian")) money->setVisible(shown);
  };
  if (name == "wen") {
    owner.Openhelp(400, "jishi");
  } else if (name == "X") {
    // Unhooked before the panel closes, so that root no longer calls into a panel on its way out.
    root->setCallBackFunc(nullptr, nullptr);
    owner.closePanel(this);
    owner.OpenUI_Edit(19, false);
  } else if (name == "shuaxin") {
    showMoney(true);
    owner.Callsound(3);
    move("Panel_shuaxin", 0, 0);
    // The price is kept in js_sxjg, and restock() charges exactly the sum shown here.
    js_sxjg = market::restockPrice(state.save().restocks());
    setText("Text_cj_8",
            owner.Loadtext("heishi_shuaxin") + engine::format("%d", js_sxjg) + owner.Loadtext("heishi_shuaxin1"));
  } else if (name == "shuaxinok") {
    restock();
  } else if (name == "sxZX") {
    owner.Callsound(15);
    showMoney(false);
    move("Panel_shuaxin", 2000, 0);
  } else if (name == "rwan1" || name == "rwan2") {
    owner.Callsound(15);
    const int slot = name == "rwan1" ? 0 : 1;
    // An empty slot holds -1, which showHire() would otherwise use as an index into RW_DATA.
    if (state.market.js_rwid[slot] != -1) showHire(slot);
  } else if (name == "quxiao") {
    owner.Callsound(15);
    move("Panel_1", -2000, 0);
    showMoney(false);
  } else if (name == "queding") {
    hire();
  } else if (name == "ZX") {
    move("Panel_xiangqing", 2000, 2000);
    owner.Callsound(3);
    showMoney(false);
  } else if (name.rfind("hs", 0) == 0) {
    // The branch tests the start of the name, so "hs4" asks for goods slot 4. showGoods() does the
    // range check.
    showGoods(numberAfter(name, 2));
  } else if (name == "Nb_jia" && released) {
    // Plus stops at tcMax and minus at 1, so the buttons keep the quantity within what the slider
    // can show.
    if (state.descent.tcNum < state.descent.tcMax) ++state.descent.tcNum;
    showQuantity();
  } else if (name == "Nb_jian" && released) {
    if (state.descent.tcNum > 1) --state.descent.tcNum;
    showQuantity();
  } else if (name == "NB_ok" && released) {
    buy();
  } else if (name.rfind("cj", 0) == 0) {
    // "cj2" asks for row 2. The box does not come this way, as askExchange() accepts rows 0 to 3.
    askExchange(numberAfter(name, 2));
  } else if (name == "changshi") {
    const JiShiExchange& box = state.market.js_sj[market::kBoxRow];
    if (!box.soldOut) {
      move("Panel_2", 0, 0);
      showMoney(true);
      setText("Text_cj", owner.Loadtext("heishi_kaixiangzi") + itemName(box.givenItem) +
                             owner.Loadtext("heishi_kaixiangzi1") + engine::format("%d", box.givenCount) +
                             owner.Loadtext("heishi_kaixiangzi2"));
      owner.Callsound(3);
      // The box and the exchanges share Panel_2 and its "sjok" button; this flag tells confirm()
      // which of them was asked about. askExchange() sets it back to false.
      js_kaixiang = true;
    }
  } else if (name == "sjZX") {
    move("Panel_2", 2000, 2000);
    showMoney(false);
    owner.Callsound(3);
  } else if (name == "huodeok") {
    move("Panel_huode", 2000, 2000);
    showMoney(false);
    owner.Callsound(3);
  } else if (name == "sjok" && released) {
    confirm();
  }
}

void JiShiPanel::restock() {
  // Charges the price the popup showed without working it out again. A false result is reported as
  // too little money, and the popup stays open.
  if (!market::paidRestock(state, js_sxjg, gameRandomDraw)) {
    refuse(owner.Loadtext("heishi_qianbugou"));
    return;
  }
  paid();
  if (engine::Node* money = part("Text_qian")) money->setVisible(false);
  move("Panel_shuaxin", 2000, 0);
  // Follows the paid restock, because it draws whatever stock the market now holds, including
  // cards hidden by an earlier hire.
  refresh();
  owner.ERR_Text(owner.Loadtext("heishi_sxok"), kMessageAt, 0);
  owner.Callsound(27);
}

void JiShiPanel::showHire(int slot) {
  // Remembered for hire(), which gets no slot of its own from the confirming press.
  js_rwsel = slot;
  const int c = state.market.js_rwid[slot];
  // Uses the progress copied by refresh(), which therefore has to have run before a card is
  // opened.
  const int grade = std::clamp(state.settings.Map_JD - 1, 0, 4);
  setTextIn(kHireBox, "Text_jiage", engine::format("%d", state.market.js_rwjg[slot]));
  move("Panel_1", 0, 0);
  if (engine::Node* money = part("Text_qian")) money->setVisible(true);
  setText("Text_name", state.RW_DATA[c].name.data());
  setTextIn(kHireBox, "Text_n", state.RW_DATA[c].description);
  // The record's number joins the character and the grade: character 2 at grade 3 is 2 + 1 + 300 =
  // 303.
  if (const std::unique_ptr<People> record = PeopleList::getPeopleByName(c + 1 + 100 * grade)) {
    setText("Text_x", engine::format("%d", static_cast<int>(record->maxBlood)));
    setText("Text_g", engine::format("%d", record->attack));
    // The figure shown is 3000 divided by the stored speed, so a smaller stored value reads as
    // faster: 60 shows 50. A speed of 0 is shown as 0 to avoid the division.
    setText("Text_s", engine::format("%d", record->speed != 0 ? 3000 / record->speed : 0));
    setText("Text_b", engine::format("%d", record->dodge));
    setText("Text_sl", engine::format("%d", record->foodPerMeal));
    setText("Text_fz", engine::format("%d", record->carryWeight));
    showPicture(part("Node_k1"), engine::format("du_img/ys%d.png", record->restraintType2));
    showPicture(part("Node_k2"), engine::format("du_img/gg%d.png", record->restraintType3));
    showPicture(part("Node_k3"), engine::format("du_img/yc%d.png", record->restraintType4));
  }
  showPicture(part("Node_xing"), starsPicture(grade));
  // Looked up by the character's number without the grade, so the skill shown does not depend on
  // map progress. Its id builds the four text keys below: skill 12 reads "skill_id_12",
  // "skill_id_12_tfm" and so on.
  const int skill = PeopleList::getPeopleByName3(c + 1).mainSkill.id;
  setText("Text_jn_name", owner.Loadtext(engine::format("skill_id_%d", skill)));
  setText("Text_tf_name", owner.Loadtext(engine::format("skill_id_%d_tfm", skill)));
  setText("Text_n_0", owner.Loadtext(engine::format("skill_id_%d_xms", skill)));
  setText("Text_n_0_0", owner.Loadtext(engine::format("skill_id_%d_tfx_1", skill)));
}

void JiShiPanel::hire() {
  owner.Callsound(15);
  const int slot = js_rwsel;
  // Read before the deal, so the closing message can still name the character whatever
  // market::hire does with the slot.
  const int c = state.market.js_rwid[slot];
  // The test for an empty slot stands first, so market::hire is not called for one.
  if (c < 0 || !market::hire(state, slot, state.market.js_rwjg[slot])) {
    refuse(owner.Loadtext("heishi_qianbugou"));
    return;
  }
  paid();
  move("Panel_1", -2000, 0);
  if (engine::Node* money = part("Text_qian")) money->setVisible(false);
  // The card is hidden by hand because refresh() does not run here. Slot 0 is card "Bt1".
  if (engine::Node* card = part(engine::format("Bt%d", slot + 1).c_str())) card->setVisible(false);
  economy.msgbox(std::string(state.RW_DATA[c].name.data()) + owner.Loadtext("heishi_guyong"));
}

void JiShiPanel::showGoods(int slot) {
  // Turns away a bad number from the callback name and an empty slot, before the id is used as an
  // index into WP_DATA.
  if (slot < 0 || slot >= 10 || state.market.js_wpid[slot] < 0) return;
  owner.Callsound(14);
  move("Panel_xiangqing", 0, 0);
  if (engine::Node* money = part("Text_qian")) money->setVisible(true);
  state.descent.tcNum = 1;
  // The ceiling is a fixed 100, whatever the player can afford; market::buy decides on that when
  // the purchase is confirmed.
  state.descent.tcMax = 100;
  // Set before showQuantity(), which finds the unit price by this slot.
  js_wpsel = slot;
  const WuPinDATA& item = state.WP_DATA[state.market.js_wpid[slot]];
  setTextIn(kGoodsBox, "Text_t1", item.name);
  setTextIn(kGoodsBox, "Text_t2", item.description);
  showPicture(partIn(kGoodsBox, "Node_img"), goodsPicture(state, state.market.js_wpid[slot]));
  showQuantity();
}

void JiShiPanel::showQuantity() {
  setTextIn(kGoodsBox, "Text_n", engine::format("%lld", static_cast<long long>(state.descent.tcNum)));
  if (auto* slider = dynamic_cast<engine::Slider*>(partIn(kGoodsBox, "Slider_1"))) {
    // The reverse of sliderMoved(): with a ceiling of 100, quantity 1 stands at 0, 50 at 49 and
    // 100 at 100. A ceiling of 1 would divide by zero, so it gives 0.
    slider->setPercent(
        state.descent.tcMax > 1 ? static_cast<int>((state.descent.tcNum - 1) * 100 / (state.descent.tcMax - 1)) : 0);
  }
  // Shows the whole sum and not the unit price: 4 pieces at 30 read "$120".
  setTextIn(kGoodsBox, "Text_jiage",
            engine::format("$%lld", static_cast<long long>(state.market.js_wpjg[js_wpsel] * state.descent.tcNum)));
}

void JiShiPanel::sliderMoved(int percent) {
  // Spreads the slider over 1 to tcMax. With a ceiling of 100, 0 percent gives 1, 50 gives 99 * 50
  // / 100 + 1 = 50, and 100 gives 100.
  state.descent.tcNum = state.descent.tcMax == 0 ? 0 : (state.descent.tcMax - 1) * percent / 100 + 1;
  showQuantity();
}

void JiShiPanel::buy() {
  owner.Callsound(15);
  if (!market::buy(state, js_wpsel, state.descent.tcNum)) {
    refuse(owner.Loadtext("heishi_qianbugou"));
    return;
  }
  paid();
  move("Panel_xiangqing", -2000, 0);
  if (engine::Node* money = part("Text_qian")) money->setVisible(false);
  // The item and quantity are read again after the purchase, so the message relies on market::buy
  // leaving the slot's id in place.
  owner.ERR_Text(owner.Loadtext("heishi_goumai") + itemName(state.market.js_wpid[js_wpsel]) +
                     owner.Loadtext("heishi_goumai1") +
                     engine::format("%lld", static_cast<long long>(state.descent.tcNum)),
                 kMessageAt, 0);
}

void JiShiPanel::askExchange(int row) {
  if (row < 0 || row >= 4 || state.market.js_sj[row].givenItem == -1) return;
  // Puts confirm() back on the exchange rows in case the box was asked about before.
  js_kaixiang = false;
  js_sjsel = row;
  owner.Callsound(14);
  const JiShiExchange& e = state.market.js_sj[row];
  // A finished row takes the sound and the selection but opens no popup.
  if (e.soldOut) return;
  move("Panel_2", 0, 0);
  if (engine::Node* money = part("Text_qian")) money->setVisible(true);
  setText("Text_cj", owner.Loadtext("heishi_cj") + itemName(e.givenItem) + owner.Loadtext("heishi_cj1") +
                         engine::format("%d", e.givenCount) + owner.Loadtext("heishi_cj2") + itemName(e.receivedItem) +
                         owner.Loadtext("heishi_cj1") + engine::format("%d", e.receivedCount));
}

void JiShiPanel::confirm() {
  owner.Callsound(15);
  move("Panel_2", -2000, 0);
  if (engine::Node* money = part("Text_qian")) money->setVisible(false);
  // The flag set when Panel_2 was opened chooses between the box's row and the selected exchange.
  const JiShiExchange& e = state.market.js_sj[js_kaixiang ? market::kBoxRow : js_sjsel];
  // Made up once, ahead of the branches, as both refusals name the same item asked for.
  const std::string shortOf =
      owner.Loadtext("heishi_suliang") + itemName(e.givenItem) + owner.Loadtext("heishi_suliang1");
  if (js_kaixiang) {
    if (!market::payForBox(state)) {
      refuse(shortOf);
      return;
    }
    paid();
    // The payment comes first and the opening is left to the economy. The button turns to done in
    // showBoxReward(), once there is an amount to show.
    economy.openMarketBox();
    return;
  }
  // A row already sold ends here, with no charge and no message.
  if (e.soldOut) return;
  if (!market::exchange(state, js_sjsel)) {
    refuse(shortOf);
    return;
  }
  paid();
  // Changes this one button directly; a later refresh() gives it the same words and colour from
  // soldOut.
  if (auto* b = dynamic_cast<engine::Button*>(part(engine::format("jyButton__%d", js_sjsel).c_str()))) {
    b->setTitleText(owner.Loadtext("heishi_ywc"));
    b->setTitleColor(kDone);
  }
  owner.ERR_Text(owner.Loadtext("heishi_goumai") + itemName(e.receivedItem) + owner.Loadtext("heishi_goumai1") +
                     engine::format("%d", e.receivedCount),
                 kMessageAt, 0);
}

void JiShiPanel::showBoxReward(int amount) {
  // Marks the box as done here because confirm() leaves its button alone after the payment.
  if (auto* b = dynamic_cast<engine::Button*>(part("jyButton__3_0"))) {
    b->setTitleText(owner.Loadtext("heishi_ywc"));
    b->setTitleColor(kDone);
  }
  // Stays open until the "huodeok" press moves it away.
  move("Panel_huode", 0, 0);
  setText("Text_huode", owner.Loadtext("heishi_goumai") + itemName(kMoneyItem) + owner.Loadtext("heishi_goumai1") +
                            engine::format("%d", amount));
  showPicture(part("huode_img"), "prop/" + state.WP_DATA[kMoneyItem].key + ".png", {8, 8}, 10);
}
