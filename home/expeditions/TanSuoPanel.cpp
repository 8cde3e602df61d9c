/*
 * Shows the exploration sites with their party size, progress bar and countdown, and opens the
 * choice of characters for a tapped site. refresh rebuilds the rows from state.sites and keeps
 * pointers to the bars and party labels it creates; showProgress then moves just one site's bar
 * and countdown, so it relies on refresh having run. CallBack_tansuo passes the tapped site on
 * through state.sites.TS_ID.
 */
#include "home/expeditions/TanSuoPanel.h"

#include "common/MyClass.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "home/HomeState.h"
#include "home/expeditions/ExpeditionOwner.h"
#include "home/expeditions/PanelParts.h"

namespace {

constexpr const char* kLayout = "tansuo.csb";
constexpr int kPanelNumber = 5;
constexpr int kReleased = 8;
constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kClosedText{100, 100, 100};
constexpr engine::Color3B kClosedButton{150, 150, 150};

}  // namespace

TanSuoPanel* TanSuoPanel::create(ExpeditionOwner& owner, HomeState& state, const std::string& resPath) {
  return finishPanel(new TanSuoPanel(owner, state), [&](TanSuoPanel* panel) { return panel->build(resPath); });
}

bool TanSuoPanel::build(const std::string& resPath) {
  root = attachLayout(this, "res/" + resPath + kLayout, &TanSuoPanel::CallBack_tansuo);
  if (!root) return false;
  refresh();
  return true;
}

void TanSuoPanel::refresh() {
  for (int s = 0; s < kSitesShown; ++s) {
    // Cleared before removeAllChildren drops the old bar and label, so that no pointer to a
    // removed node is left when the site turns out closed.
    TS_Bar[s] = nullptr;
    TS_RenText[s] = nullptr;
    engine::Node* button = panelPart(root, kLayout, engine::format("Button_%d", s));
    const auto text = [&](const char* name) {
      return dynamic_cast<engine::Text*>(panelPart(root, kLayout, engine::format(name, s)));
    };
    engine::Text* title = text("Text_t_%d");
    engine::Text* label = text("Text_n_%d");
    engine::Text* countdown = text("Text_r_%d");
    if (title) {
      title->setString(owner.Loadtext(engine::format("TS_cc_%d", s)));
      title->setColor(kWhite);
    }
    if (!button) continue;
    button->removeAllChildren();
    engine::Text* party = panelLabel("", 22, {13, 105});
    party->setAnchorPoint({0, 0});
    button->addChild(party, 2);
    TS_RenText[s] = party;
    if (state.sites.TS_Map[s] == 0) {
      for (engine::Text* closed : {label, title, countdown}) {
        if (closed) closed->setColor(kClosedText);
      }
      button->setColor(kClosedButton);
      continue;
    }
    if (label) label->setColor(kWhite);
    // Written back to the state itself; it keeps the bar within its full width and the countdown
    // from going below zero.
    if (state.sites.TS_JinDu[s] > state.sites.TS_Time[s]) state.sites.TS_JinDu[s] = 0;
    engine::Sprite* bar = engine::Sprite::create("du_img/ts_jindutiao.png");
    bar->setAnchorPoint({0, 0});
    bar->setPosition(7, 7);
    // 150 of 600 seconds scales the bar to 0.25; a site without a time gets an empty bar instead
    // of a division by zero.
    bar->setScaleX(state.sites.TS_Time[s] > 0 ? static_cast<float>(state.sites.TS_JinDu[s]) / state.sites.TS_Time[s]
                                              : 0);
    button->addChild(bar);
    TS_Bar[s] = bar;
    if (countdown) {
      countdown->setString(minutesAndSeconds(state.sites.TS_Time[s] - state.sites.TS_JinDu[s]));
      countdown->setColor(kWhite);
    }
    std::vector<int> stationed;
    state.partyStrength(s, &stationed);
    if (!stationed.empty()) {
      party->setString(engine::format("%d", static_cast<int>(stationed.size())) + owner.Loadtext("TS_rs_text"));
    }
  }
}

void TanSuoPanel::showProgress(int s) {
  if (s < 0 || s >= kSitesShown) return;
  // The extra second makes a time of 600 count from 10:00 at progress 1 down to 00:01 at progress
  // 600.
  setPanelText(root, kLayout, engine::format("Text_r_%d", s),
               minutesAndSeconds(state.sites.TS_Time[s] - state.sites.TS_JinDu[s] + 1));
  engine::Sprite* bar = TS_Bar[s];
  if (!bar) return;
  bar->stopAllActions();
  // At progress 1 a new trip has begun, so the bar jumps to empty; other values are reached by a
  // glide that lasts one second, the length of a tick.
  if (state.sites.TS_JinDu[s] == 1) {
    bar->setScaleX(0);
  } else {
    bar->runAction(
        engine::ScaleTo::create(1, static_cast<float>(state.sites.TS_JinDu[s]) / (state.sites.TS_Time[s] + 1), 1));
  }
}

void TanSuoPanel::CallBack_tansuo(engine::Node*) {
  const std::string name = root->callbackName;
  if (name == "wen") {
    owner.Openhelp(450, "tansuo");
  } else if (name == "X") {
    // Detached before closing, so that the layout makes no further calls into this panel.
    root->setCallBackFunc(nullptr, nullptr);
    owner.closePanel(this);
    owner.OpenUI_Edit(kPanelNumber, false);
  } else if (name.starts_with("an") && root->eventCode == kReleased) {
    const int site = callbackNumber(name);
    if (site < 0 || site >= kSitesShown) return;
    // Stored before the choice of characters opens, as that call is not given the site.
    state.sites.TS_ID = site;
    if (state.sites.TS_Map[site] != 0) {
      owner.OpenTanSuo_xuanren(0);
    } else {
      owner.ERR_Text(owner.Loadtext("ERR_3"), {360, 640}, 0);
      owner.Callsound(28);
    }
  }
}
