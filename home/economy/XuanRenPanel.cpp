/*
 * Fills a grid of up to 40 slots with the obtained characters and turns a tap on one of them into
 * a stationing at the post read from the shared state. fill() runs once, from build(), and writes
 * XuanRen_list, the map from slot to character that the tap handler reads later, so slots and list
 * have to advance together. The handler closes the panel for X and for a released slot; for a slot
 * it then stops the character's work, assigns the post and starts the walks.
 */
#include "home/economy/XuanRenPanel.h"

#include <algorithm>
#include <cstdlib>

#include "common/MyClass.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "home/HomePanelOwner.h"
#include "home/HomeSave.h"
#include "home/HomeState.h"
#include "home/PanelLayout.h"
#include "home/economy/EconomyOwner.h"
#include "home/economy/Workshop.h"
#include "home/expeditions/PanelParts.h"

namespace {

constexpr int kPanelNumber = 3;
constexpr int kReleased = 8;
constexpr int kButtons = 40;
constexpr float kRowStep = 162.0f;
// From the grid's top to 10 points under a row's names.
constexpr float kListDepth = 161.0f;

// Levels 0 to 4 give their own frame, 10 gives 5, and everything else from 5 up shares 4: level 7
// gives 4, and a negative level gives 0.
int frameOf(int level) {
  if (level == 10) return 5;
  return level >= 5 ? 4 : std::max(level, 0);
}

engine::Sprite* picture(const std::string& path, engine::Vec2 anchor, engine::Vec2 at) {
  engine::Sprite* s = engine::Sprite::create(path);
  s->setAnchorPoint(anchor);
  s->setPosition(at);
  return s;
}

}  // namespace

XuanRenPanel* XuanRenPanel::create(HomePanelOwner& owner, EconomyOwner& economy, HomeState& state) {
  return finishPanel(new XuanRenPanel(owner, economy, state), [](XuanRenPanel* panel) { return panel->build(); });
}

// Null is a normal result here, so callers test it before use.
engine::Node* XuanRenPanel::part(const char* name) const {
  engine::Node* node = engine::seekNodeByName(root, name);
  if (!node) {
    engine::logOnce(engine::LogLevel::Warning, name, "home: jiaoyi_xuanren.csb has no node %s; skipped", name);
  }
  return node;
}

bool XuanRenPanel::build() {
  root = attachLayout(this, "res/jiaoyi_xuanren.csb", &XuanRenPanel::CallBack_jiaoyi_xuanren);
  // A layout that does not load is the one failure that stops the panel; nodes missing inside it
  // are skipped.
  if (!root) return false;
  post = state.workshop.XuanRen_SheShi;
  fill();
  return true;
}

void XuanRenPanel::fill() {
  static constexpr const char* kGuideKeys[4] = {"", "home_zhizuo_fx", "home_zhiyao_fx", "home_pengren_fx"};
  std::string instruction = owner.Loadtext(engine::format("ZZ_sheshi_paiqian%d", post));
  // The test on post comes first because it guards both lookups by post; kGuideKeys has no entry
  // for the trade post, 4.
  if (post >= 1 && post <= 3 && state.workshop.SheShi_dengji[post] < 1) {
    instruction = owner.Loadtext(state.save().facilityGuide(kGuideKeys[post]) == 1 ? "ZZ_sheshi_paiqian_fx"
                                                                                   : "ZZ_sheshi_paiqian0");
  }
  if (auto* text = dynamic_cast<engine::Text*>(part("Text_1"))) text->setString(instruction);
  engine::Node* grid = part("Panel_3");
  if (!grid) return;
  for (int k = 0; k < kButtons; ++k) {
    if (engine::Node* b = grid->getChildByName(engine::format("Button_r_%d", k))) b->setVisible(false);
    if (engine::Node* t = grid->getChildByName(engine::format("Text_%d", k))) t->setVisible(false);
  }
  int k = 0;
  for (int i = 0; i < state.RenWuNum && k < kButtons; ++i) {
    const int c = state.RW_order[i];
    // The range test has to precede the lookup it protects. A character passed over here uses up
    // no slot, so the shown slots have no gaps.
    if (c < 0 || c >= kRosterRecords || state.RW_DATA[c].obtained != 1) continue;
    const RenWuDATA& r = state.RW_DATA[c];
    engine::Node* b = grid->getChildByName(engine::format("Button_r_%d", k));
    if (b) {
      b->setVisible(true);
      // Portrait files count from 1 and characters from 0: character 0 shows people_img_1.png.
      engine::Sprite* portrait = picture(engine::format("battle/people_img/people_img_%d.png", c + 1), {0, 0}, {0, 0});
      portrait->addChild(picture(engine::format("du_img/rw_kuang%d.png", frameOf(r.level)), {0, 0}, {0, 0}));
      b->addChild(portrait);
      if (r.idle_at == post) {
        engine::Sprite* idle = picture(engine::format("du_img/rwzt%d.png", post), {0, 1}, {0, kBusyMarkTop});
        idle->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::TintTo::create(0.3f, 0, 180, 255), engine::TintTo::create(0.3f, 255, 255, 255))));
        b->addChild(idle);
      }
      const int place = r.place;
      if ((place >= 1 && place <= 4) || place == 6 || place == 7) {
        b->addChild(picture(engine::format("du_img/rwzt%d.png", place), {0, 1}, {0, kBusyMarkTop}));
      }
    }
    if (auto* t = dynamic_cast<engine::Text*>(grid->getChildByName(engine::format("Text_%d", k)))) {
      t->setString(r.name.data());
      t->setVisible(true);
    }
    // Done even when the button node is missing, so button, name and list entry k keep meaning the
    // same character. Entries past the last keep 0, itself a valid character index, so an unfilled
    // slot must stay hidden.
    XuanRen_list[k++] = c;
  }
  // The first row stays where taps have always found it (lower in the view for a short list); the
  // rows under it stand 162 apart, a slot and its name, and what does not fit under it scrolls.
  const float firstRow = std::max(380.0f, 150.0f * static_cast<float>(k / 5 + 1));
  // Rounds up, with at least one row: 12 characters make 3 rows, which need 161 + 2 * 162 = 485
  // points below the space above the grid.
  const int rows = std::max(1, (k + 4) / 5);
  auto* scroll = dynamic_cast<engine::ScrollView*>(part("ScrollView_1"));
  const float above = scroll ? std::max(0.0f, scroll->getContentSize().height - firstRow) : 0.0f;
  if (scroll) scroll->setInnerContainerSize({660, above + kListDepth + kRowStep * static_cast<float>(rows - 1)});
  // The height is read back from the scroll view instead of reusing the sum, so the grid hangs
  // from the top the container really has.
  grid->setPosition(0, (scroll ? scroll->getInnerContainerSize().height : firstRow) - above);
}

void XuanRenPanel::close() {
  root->setCallBackFunc(nullptr, nullptr);
  owner.OpenUI_Edit(kPanelNumber, false);
  owner.closePanel(this);
}

void XuanRenPanel::CallBack_jiaoyi_xuanren(engine::Node*) {
  const std::string name = root->callbackName;
  // X counts on any event code, while a slot has to be released.
  if (name == "X") {
    if (post == kTradePost) state.merchants.LF_state = 1;
    close();
    return;
  }
  if (name.rfind("an", 0) != 0 || root->eventCode != kReleased) return;
  const int k = std::atoi(name.c_str() + 2);
  if (k < 0 || k >= kButtons) return;
  close();
  const int c = XuanRen_list[k];
  engine::log(engine::LogLevel::Debug, "id=%d", c);
  const int place = state.RW_DATA[c].place;
  // Uses the place held until now, so it comes before assignPost. Places 0 and 7 are not stopped
  // here.
  if (post >= 1 && post <= kTradePost && place >= 1 && place <= 6) economy.ZhiZao_Stop(c, post);
  // The walk's code carries the post: post 2 gives 1020.
  for (int away : workshop::assignPost(state, c, post)) economy.RenWu_Run(away, 1000 + 10 * post);
}
