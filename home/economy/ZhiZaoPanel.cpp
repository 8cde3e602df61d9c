/*
 * Runs one facility's production panel: it lists the unlocked recipes, tracks the chosen recipe
 * and quantity, and starts a job or stops the one in progress. Layout buttons, recipe taps and
 * slider changes all end in CallBack_zhizuo, the last two through press(), which writes the same
 * name and event code a layout button would leave in root. Choosing a recipe sets ZZ_sel, resets
 * ZZ_num and stores the largest possible quantity in state.descent.tcMax, which the stepping,
 * slider and start code then rely on. The detail area is redrawn at the end of the callback, so
 * handlers only change the state.
 */
#include "home/economy/ZhiZaoPanel.h"

#include <algorithm>
#include <cstdlib>

#include "common/MyClass.h"
#include "common/UploadUserdata.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "home/HomePanelOwner.h"
#include "home/HomeSave.h"
#include "home/HomeState.h"
#include "home/PanelLayout.h"
#include "home/economy/EconomyOwner.h"
#include "home/economy/ItemButton.h"
#include "home/economy/Workshop.h"

namespace {

constexpr int kPanelNumber = 9;
constexpr int kReleased = 8;
constexpr int kRecipeTag = 8000;
// A job of this many units or more is taken for a batch job when the panel meets it.
constexpr int kBatchUnits = 999;
const engine::Color3B kEnough{255, 255, 255};
const engine::Color3B kShort{255, 138, 0};

// Six cells to a row, running downwards from the grid's origin: cell 8 is column 2 of row 1, at
// (235, -106).
engine::Vec2 gridSpot(int k) {
  return {15.0f + 110.0f * static_cast<float>(k % 6), -106.0f * static_cast<float>(k / 6)};
}

// Clears every child of the holder, so it suits only nodes whose children are all replaceable. The
// opacity is narrowed to a byte and has to lie between 0 and 255.
void replaceWithPicture(engine::Node* holder, const std::string& path, engine::Vec2 at, int opacity, int z) {
  if (!holder) return;
  holder->removeAllChildren();
  engine::Sprite* p = engine::Sprite::create(path);
  p->setAnchorPoint({0, 0});
  p->setPosition(at);
  p->setOpacity(static_cast<uint8_t>(opacity));
  holder->addChild(p, z);
}

}  // namespace

ZhiZaoPanel* ZhiZaoPanel::create(HomePanelOwner& owner, EconomyOwner& economy, HomeState& state, int facility) {
  return finishPanel(new ZhiZaoPanel(owner, economy, state, facility),
                     [](ZhiZaoPanel* panel) { return panel->build(); });
}

engine::Node* ZhiZaoPanel::part(const char* name) const {
  engine::Node* node = engine::seekNodeByName(root, name);
  if (!node) engine::logOnce(engine::LogLevel::Warning, name, "home: zhizuo.csb has no node %s; skipped", name);
  return node;
}

void ZhiZaoPanel::setText(const char* name, const std::string& text) const {
  if (auto* t = dynamic_cast<engine::Text*>(part(name))) t->setString(text);
}

void ZhiZaoPanel::show(const char* name, bool shown) const {
  if (engine::Node* n = part(name)) n->setVisible(shown);
}

// The units alone decide; a job can count as held while it has no worker.
bool ZhiZaoPanel::holdsJob() const {
  return state.workshop.ZZ_job[ZhiZao_SheShi].units >= 1;
}

// Negative when nobody is at the facility, so callers check it before using it as a character
// index.
int ZhiZaoPanel::worker() const {
  return state.workshop.ZZ_job[ZhiZao_SheShi].worker;
}

bool ZhiZaoPanel::build() {
  root = attachLayout(this, "res/zhizuo.csb", &ZhiZaoPanel::CallBack_zhizuo);
  if (!root) return false;
  if (auto* slider = dynamic_cast<engine::Slider*>(part("Slider_1_0"))) {
    slider->addEventListener([this, slider](engine::Ref*, engine::Slider::EventType type) {
      if (type == engine::Slider::EventType::OnPercentageChanged) ZZsliderEvent(slider->getPercent());
    });
  }
  const int f = ZhiZao_SheShi;
  // Owning item 387 opens recipe row 51. The maximum keeps a row already at 2 from falling back to
  // 1, and the step has to precede listRecipes(), which leaves out rows at 0.
  if (state.count(387) >= 1) state.workshop.ZZ_list[51].state = std::max(state.workshop.ZZ_list[51].state, 1);
  for (int j = 0; j < kRecipeMaterials; ++j) {
    show(engine::format("Button_y_%d", j).c_str(), false);
    show(engine::format("Text_S_%d", j).c_str(), false);
  }
  // refreshDetail() still writes Text_xzs for facility 3 but never changes its visibility, so
  // hiding it once is enough.
  if (f == 3) {
    show("Text_205", false);
    show("Text_xzs", false);
  }
  const bool unbuilt = state.workshop.SheShi_dengji[f] == 0;
  setText("Text_1", owner.Loadtext(engine::format("ZZ_sheshi_name%d%d", f, unbuilt ? 0 : 1)));
  if (engine::Node* help = part("wenhao_1")) help->setPositionX(unbuilt ? (f == 3 ? 320 : 350) : (f == 3 ? 214 : 250));
  setText("Text_t", owner.Loadtext(engine::format("ZZ_sheshi_text%d", f)));
  replaceWithPicture(part("Node_logo"), engine::format("du_img/zhi_zao_logo%d.png", f), {0, 0}, 255, 10);
  if (engine::Node* frame = part("Sprite_lvkuang")) frame->setLocalZOrder(9999);
  // Settled before listRecipes(), which takes the dimming and the first selection from it. It
  // records how the panel was opened and is not updated if the job ends meanwhile; ok() therefore
  // checks holdsJob() as well.
  stopMode = holdsJob();
  // The button is made transparent, not hidden: in this mode its "ok" is the request to stop the
  // job.
  if (engine::Node* okButton = part("Button_ok")) okButton->setOpacity(stopMode ? 0 : 255);
  show("zhizuozhong", stopMode);
  if (stopMode) {
    setText("Text_shulaing", owner.Loadtext("ZZ_shengyushuliang"));
    show("Button_jia", false);
    show("Button_jian", false);
  }
  listRecipes();
  acknowledge();
  return true;
}

void ZhiZaoPanel::listRecipes() {
  engine::Node* grid = part("Panel_wo");
  if (!grid) return;
  const ZZ_Job& job = state.workshop.ZZ_job[ZhiZao_SheShi];
  int k = 0;
  int toSelect = 0;
  for (int n = 0; n < kRecipeRows; ++n) {
    const ZZ_Recipe& r = state.workshop.ZZ_list[n];
    // Only rows above 0 are unlocked. Skipped rows do not advance k, so the cells stay contiguous.
    if (r.facility != ZhiZao_SheShi || r.state <= 0) continue;
    if (r.product < 0 || r.product >= kHomeItemRows) {
      engine::log(engine::LogLevel::Warning, "home: recipe %d makes item %d past the item table; skipped", n,
                  r.product);
      continue;
    }
    const WuPinDATA& item = state.WP_DATA[r.product];
    engine::Button* b = itemButton();
    b->setAnchorPoint({0, 1});
    b->setPosition(gridSpot(k));
    // The tag holds the table row and the name holds the cell. Row 16 shown third has tag 8016 and
    // name "ab2"; select() needs the first for the recipe and the second for the frame's position.
    b->setTag(kRecipeTag + n);
    b->setName(engine::format("ab%d", k));
    b->setTitleText("");
    b->addTouchEventListener([this](engine::Ref* sender, engine::Widget::TouchEventType type) {
      if (type == engine::Widget::TouchEventType::Ended) ZhiZaoTouchButton(dynamic_cast<engine::Widget*>(sender));
    });
    engine::Sprite* icon = engine::Sprite::create("prop/" + item.key + ".png");
    icon->setAnchorPoint({0, 0});
    icon->setOpacity(stopMode ? 50 : 200);
    icon->setName(engine::format("spr%d", k));
    b->addChild(icon, 10);
    engine::Text* name = engine::Text::create(item.name, UploadUserdata::getInstance()->getFontname(), 20);
    name->setAnchorPoint({0, 0});
    fitItemName(name);
    name->setPosition(-4, -33);
    name->setOpacity(stopMode ? 50 : 200);
    name->setName(engine::format("txn%d", k));
    b->addChild(name, 1100);
    if (r.news) {
      engine::Sprite* dot = engine::Sprite::create("res/img/hongdian.png");
      dot->setAnchorPoint({0, 0});
      dot->setPosition(70, 66);
      b->addChild(dot, 10);
    }
    grid->addChild(b, 1100);
    // A running job opens on its own recipe; without a match the first cell is chosen.
    if (stopMode && r.product == job.product) toSelect = k;
    ++k;
  }
  ZZ_listNum = k;
  show("Sprite_lvkuang", !stopMode);
  // With 14 recipes this is 120 * 2 + 170 = 410 points, and the loop below then lays 410 / 213 + 2
  // = 3 border pieces. Short lists keep 385.
  const int height = std::max(385, 120 * (k / 6) + 170);
  for (int j = 0; j < height / 213 + 2; ++j) {
    engine::Sprite* edge = engine::Sprite::create("du_img/jiao_yi_bian.png");
    edge->setAnchorPoint({0, 1});
    edge->setPosition(15, -212.0f * static_cast<float>(j));
    edge->setOpacity(100);
    grid->addChild(edge, -1);
  }
  // Cells have zero or negative y, so the grid's origin goes to the top of the scrolled area.
  grid->setPosition(15, static_cast<float>(height));
  if (auto* scroll = dynamic_cast<engine::ScrollView*>(part("ScrollView_wo"))) {
    scroll->setInnerContainerSize({720, static_cast<float>(height)});
  }
  // Goes through press() directly, because ZhiZaoTouchButton() refuses taps while a job is held
  // and the job's recipe still has to be selected. An empty list leaves ZZ_sel at -1.
  if (k > 0) press(engine::format("ab%d", toSelect));
}

// Moves a recipe from 1 to 2, in memory and in the save, once the materials for one unit are
// there. A recipe still short of them keeps its 1 for a later opening.
void ZhiZaoPanel::acknowledge() {
  for (int n = 0; n < kRecipeRows; ++n) {
    ZZ_Recipe& r = state.workshop.ZZ_list[n];
    if (r.facility != ZhiZao_SheShi || r.state != 1 || !workshop::craftableOnce(state, r)) continue;
    r.state = 2;
    state.save().setRecipeMark(n, 2);
    economy.hideRedDot(ZhiZao_SheShi);
  }
}

void ZhiZaoPanel::press(const std::string& name) {
  root->callbackName = name;
  root->eventCode = kReleased;
  CallBack_zhizuo(root);
}

void ZhiZaoPanel::ZhiZaoTouchButton(engine::Widget* button) {
  // While a job is held the selection stays on its recipe, since the quantity and the stop belong
  // to it.
  if (!button || holdsJob()) return;
  press(button->getName());
}

void ZhiZaoPanel::CallBack_zhizuo(engine::Node*) {
  // A copy, since handlers reached from here may write root->callbackName again.
  const std::string name = root->callbackName;
  const bool released = root->eventCode == kReleased;
  const int f = ZhiZao_SheShi;
  if (name == "wen") {
    owner.Openhelp(f == 1 ? 450 : 500, f == 1 ? "gongjutai" : f == 2 ? "caoyaotai" : "zaotai");
  }
  if (name == "X") {
    close();
    return;
  }
  // Stands before the "ab" branch so that select(), on its first call for a batch job, already
  // sees the flag and keeps the plus and minus buttons hidden.
  if (state.workshop.ZZ_job[f].units >= kBatchUnits) ZZ_piliang = true;
  if (name.rfind("ab", 0) == 0 && released) {
    const int k = std::atoi(name.c_str() + 2);
    engine::Node* grid = part("Panel_wo");
    select(k, grid ? grid->getChildByName(name) : nullptr);
  }
  if (name == "Nb_jia" && released && ZZ_sel != -1) step(1);
  if (name == "Nb_jian" && released && ZZ_sel != -1) step(-1);
  // Batch mode cannot be switched while a job is held. Leaving it returns the quantity to 1.
  if (name == "pi_liang" && released && !holdsJob()) {
    ZZ_piliang = !ZZ_piliang;
    if (!ZZ_piliang) ZZ_num = 1;
    show("Button_jia", !ZZ_piliang);
    show("Button_jian", !ZZ_piliang);
  }
  // Returns at once, because ok() may have closed the panel.
  if (name == "ok" && released) {
    ok();
    return;
  }
  // Names without a branch of their own, such as the slider's "TD", arrive here just for the
  // redraw.
  if (released && ZZ_sel != -1) refreshDetail();
}

void ZhiZaoPanel::select(int k, engine::Node* button) {
  if (!button) return;
  const int r = button->getTag() - kRecipeTag;
  if (engine::Node* frame = part("Sprite_lvkuang")) frame->setPosition(gridSpot(k));
  show("hongdian_1", state.workshop.ZZ_list[r].news);
  owner.Callsound(7);
  // A second tap on the same recipe moves the frame and sounds, but keeps the quantity and batch
  // mode already chosen.
  if (r == ZZ_sel) return;
  // True only for the first selection of a panel opened on a batch job; any other new choice drops
  // batch mode and starts again from 1.
  if (ZZ_piliang && ZZ_sel == -1) {
    show("Button_jia", false);
    show("Button_jian", false);
  } else {
    ZZ_piliang = false;
    ZZ_num = 1;
    if (auto* slider = dynamic_cast<engine::Slider*>(part("Slider_1_0"))) slider->setPercent(0);
    if (engine::Node* tag = part("zhi_zao_kuang")) tag->setPositionX(172);
    show("Button_jia", true);
    show("Button_jian", true);
  }
  if (holdsJob()) {
    show("Button_shengji", false);
    show("Button_xiufu", false);
  }
  // The limit lives in the descent record, not in this panel, and is computed only on a new
  // selection. Anything else writing tcMax while the panel is open would shift the slider and the
  // start check.
  state.descent.tcMax = workshop::maximumUnits(state, state.workshop.ZZ_list[r], ZhiZao_SheShi, worker());
  if (state.descent.tcMax < 1 && !holdsJob()) {
    show("Button_shengji", false);
    show("Button_xiufu", false);
    if (engine::Node* upgrade = part("Panel_ShengJi")) upgrade->setPositionX(0);
  }
  if (r < 21) {
    if (engine::Node* upgrade = part("Panel_ShengJi")) upgrade->setPositionX(0);
    // Rows 0 to 20 fall into three groups of seven, and the first of each gets Button_xiufu
    // instead of Button_shengji.
    const bool repair = r == 0 || r == 7 || r == 14;
    show("Button_xiufu", repair);
    show("Button_shengji", !repair);
  } else {
    show("Button_shengji", false);
    show("Button_xiufu", false);
    if (state.descent.tcMax > 0) {
      // Moved out of view only if at least one unit can be made; otherwise the panel stays in
      // place.
      if (engine::Node* upgrade = part("Panel_ShengJi")) upgrade->setPositionX(-2000);
    }
  }
  ZZ_num = holdsJob() ? static_cast<float>(state.workshop.ZZ_job[ZhiZao_SheShi].units) : 1;
  // Set last, since the tests above compare against the previous selection.
  ZZ_sel = r;
}

void ZhiZaoPanel::setSlider() {
  const int64_t most = state.descent.tcMax;
  // Maps 1..most onto 0..100: quantity 4 of 11 gives 30 percent, and the tag goes to 30 * 373 /
  // 100 + 172 = 283. A limit of 1 or less gives 0 and avoids dividing by zero.
  const int percent = most > 1 ? static_cast<int>((ZZ_num - 1) * 100.0 / static_cast<double>(most - 1)) : 0;
  if (auto* slider = dynamic_cast<engine::Slider*>(part("Slider_1_0"))) slider->setPercent(percent);
  if (engine::Node* tag = part("zhi_zao_kuang")) tag->setPositionX(static_cast<float>(percent * 373 / 100 + 172));
}

void ZhiZaoPanel::step(int by) {
  // Keeps the quantity between 1 and tcMax. At either end only the sound is played.
  if (by > 0 && ZZ_num < static_cast<float>(state.descent.tcMax)) {
    ZZ_num += 1;
    setSlider();
  } else if (by < 0 && ZZ_num > 1) {
    ZZ_num -= 1;
    setSlider();
  }
  owner.Callsound(by > 0 ? 8 : 9);
}

void ZhiZaoPanel::ZZsliderEvent(int percent) {
  if (engine::Node* tag = part("zhi_zao_kuang")) tag->setPositionX(static_cast<float>(percent * 373 / 100 + 172));
  // The inverse of setSlider(), rounded down: with a limit of 11, 35 percent gives 10 * 35 / 100 +
  // 1 = 4.
  const float chosen = static_cast<float>((state.descent.tcMax - 1) * percent / 100 + 1);
  // Many slider positions share one quantity, so the detail is redrawn only when the number
  // changes. The tag above has already followed the finger.
  if (chosen == ZZ_num) return;
  ZZ_num = chosen;
  press("TD");
}

void ZhiZaoPanel::ok() {
  const int f = ZhiZao_SheShi;
  // Stops the job and leaves the panel open for a new start. If the job ended while the panel was
  // open, the same tap goes on to the start below.
  if (stopMode && holdsJob()) {
    // A waiting job whose materials ran short can be stopped all the same.
    stopMode = false;
    if (engine::Node* grid = part("Panel_wo")) {
      for (engine::Node* b : grid->getChildren()) {
        // 200 is the opacity listRecipes() gives cells when no job is held; they were dimmed to
        // 50.
        for (engine::Node* child : b->getChildren()) child->setOpacity(200);
      }
    }
    const int product = state.workshop.ZZ_job[f].product;
    if (product >= 71 && product <= 79) {
      if (engine::Node* upgrade = part("Panel_ShengJi")) upgrade->setPositionX(0);
      // Of 71 to 79, the products 71, 74 and 77 leave remainder 2 and get Button_xiufu, the others
      // Button_shengji.
      show("Button_xiufu", product % 3 == 2);
      show("Button_shengji", product % 3 != 2);
    }
    if (engine::Node* okButton = part("Button_ok")) okButton->setOpacity(255);
    show("Sprite_lvkuang", true);
    show("zhizuozhong", false);
    show("Button_jia", true);
    show("Button_jian", true);
    ZZ_piliang = false;
    ZZ_num = 1;
    // Kept in a local so that the stop and the two resets reach the same character, whatever the
    // stop does to the job.
    const int w = worker();
    state.workshop.SheShi_RWID[f] = 1;
    if (w >= 0) {
      economy.ZhiZao_Stop(w, 0);
      state.RW_DATA[w].place = state.RW_DATA[w].post = 0;
    }
    return;
  }
  // Nothing can start without a selected recipe and materials for at least one unit.
  if (state.descent.tcMax < 1 || ZZ_sel == -1) {
    owner.Callsound(28);
    owner.ERR_Text(owner.Loadtext("ZhiZaoErr"), {360, 740}, 0);
    return;
  }
  if (!workshop::startJob(state, f, ZZ_sel, static_cast<int64_t>(ZZ_num), ZZ_piliang)) {
    // The worker went with the stop: nobody to start the job.
    owner.Callsound(28);
    owner.ERR_Text(owner.Loadtext("ZhiZaoErr"), {360, 740}, 0);
    return;
  }
  const int product = state.workshop.ZZ_job[f].product;
  // Only after startJob() has succeeded; the worker is read from the job again and sent to work
  // with code 101.
  economy.RenWu_Run(worker(), 101);
  if (product >= 71 && product <= 79) economy.showDecoration(product);
  const bool upgrade = workshop_tables::isUpgradeProduct(product);
  // The sound follows the facility: for facility 2 it is 31 for an upgrade product and 23 for
  // anything else.
  owner.Callsound((upgrade ? 29 : 21) + f);
  root->setCallBackFunc(nullptr, nullptr);
  owner.closePanel(this);
  owner.OpenUI_Edit(kPanelNumber, false);
}

// Leaves without starting a job and releases the worker, unlike the end of ok(), where the worker
// stays with the new job.
void ZhiZaoPanel::close() {
  const int f = ZhiZao_SheShi;
  root->setCallBackFunc(nullptr, nullptr);
  owner.closePanel(this);
  owner.OpenUI_Edit(kPanelNumber, false);
  state.workshop.SheShi_RWID[f] = -1;
  const int w = worker();
  if (w >= 0 && w < kRosterRecords) {
    RenWuDATA& r = state.RW_DATA[w];
    r.place = r.post = 0;
    r.idle_at = f;
    economy.RenWu_Run(w, 102);
    // Saved after place, post and idle_at have been changed, so that the record already holds the
    // new values.
    workshop::saveSite(state, w);
    state.workshop.ZZ_job[f].worker = -1;
  }
  // The news dots of this facility last until the panel is closed this way; starting a job does
  // not clear them.
  for (ZZ_Recipe& r : state.workshop.ZZ_list) {
    if (r.facility == f) r.news = false;
  }
}

// Redraws everything that depends on recipe and quantity. ZZ_sel has to be a valid row, which the
// caller ensures by testing for -1.
void ZhiZaoPanel::refreshDetail() {
  const ZZ_Recipe& recipe = state.workshop.ZZ_list[ZZ_sel];
  const float q = ZZ_num;
  if (recipe.product < 0 || recipe.product >= kHomeItemRows) return;
  const WuPinDATA& product = state.WP_DATA[recipe.product];
  replaceWithPicture(part("Button_z"), "prop/" + product.key + ".png", {0, 5}, 255, -1);
  setText("Text_xnz", product.name);
  setText("Text_2", product.description);
  setText("Text_xzs", engine::format("%.0f", product.count));
  setText("Text_s", owner.Loadtext("ZZ_zhizuoshuliang") + engine::format("%.0f", q));
  const float saving = workshop::savingShare(ZhiZao_SheShi, worker());
  show("Text_jieyue", saving > 0);
  for (int j = 0; j < kRecipeMaterials; ++j) {
    const workshop_tables::Material& m = recipe.materials[j];
    const std::string line = engine::format("Button_y_%d", j);
    const std::string stock = engine::format("Text_S_%d", j);
    // Slots are hidden explicitly because the recipe shown before may have used more of them.
    if (m.amount <= 0 || m.id < 0 || m.id >= kHomeItemRows) {
      show(line.c_str(), false);
      show(stock.c_str(), false);
      continue;
    }
    const WuPinDATA& item = state.WP_DATA[m.id];
    const std::string nameText = engine::format("Text_xn_%d", j);
    setText(nameText.c_str(), item.name);
    replaceWithPicture(part(nameText.c_str()), "prop/" + item.key + ".png", {0, 5}, 220, -1);
    // The saving is cut to whole units on the total, not per product: 2 each for 4 products at a
    // share of 0.2 is 1.6, so 1 is saved and 7 are needed. One product alone would save nothing.
    const int saved = static_cast<int>(m.amount * q * saving);
    setText(engine::format("Text_xs_%d", j).c_str(), saved < 1 ? "" : engine::format("%d", -saved));
    const float need = m.amount * q - static_cast<float>(saved);
    if (auto* t = dynamic_cast<engine::Text*>(part(stock.c_str()))) {
      // The colour compares the stock with the need for the chosen quantity, in batch mode too.
      t->setColor(need <= item.count ? kEnough : kShort);
      // Batch mode puts the fixed "999+" before the stock, while the normal text puts the stock
      // first and the need after it.
      t->setString(ZZ_piliang ? engine::format("999+/%.0f", item.count)
                              : engine::format("%.0f/%.0f", item.count, need));
    }
    show(line.c_str(), true);
    show(stock.c_str(), true);
  }
}
