// The market as the home runs it: its roll and the treasure box's puzzle (the hourly restock is
// the ticker's, HelloWorld_expeditions.cpp).
#include "engine/base/Log.h"
#include "home/HelloWorld.h"
#include "home/HomeSave.h"
#include "home/economy/JiShiPanel.h"
#include "home/economy/Market.h"
#include "screens/MiniGames.h"

namespace {

constexpr int kMarketPanel = 19;
constexpr int kPuzzleZ = 99999;
constexpr int kPuzzleFrames = 3600;
constexpr int kPanelZ = 101;

}  // namespace

void HelloWorld::initjishi() {
  market::roll(state, gameRandomDraw);
}

// Called back by the puzzle's layer. isOver is read and the reward given while the layer still
// exists; the pointer is then cleared, so a second report does nothing.
void HelloWorld::closehrd(engine::Node*) {
  if (!hrdMLayer) return;
  if (hrdMLayer->isOver) rewardMarketBox();
  hrdMLayer->removeFromParent();
  hrdMLayer = nullptr;
}

void HelloWorld::closehrd2(engine::Node*) {
  if (!hrdLayer) return;
  hrdLayer->removeFromParent();
  hrdLayer = nullptr;
}

void HelloWorld::openMarketBox() {
  hrdMLayer = hrdM::create();
  addChild(hrdMLayer, kPuzzleZ);
  hrdMLayer->setCallBackFunc(this, engine::callfuncNSelector(&HelloWorld::closehrd));
  hrdMLayer->inithrd(state.market.hrd_guan, 1);
  hrdMLayer->overTime = kPuzzleFrames;
  hrdMLayer->setPosition(-360, -640);
  OpenAC(hrdMLayer);
}

// A negative x builds a new panel, unless one is open already; any other x goes on to refresh the
// panel that is there.
void HelloWorld::Openjishi(float x) {
  if (state.panels.isOpenUI && x < 0) return;
  const float factor = market::hireFactor(state.divination.SuanGua_JieGuo);
  for (int k = 0; k < 2; ++k) {
    // The price is worked out from the stored one at each opening, so the factor never builds up
    // on an earlier result. The product is cut to a whole number: 301 at a factor of 0.5 gives
    // 150.
    const int stored = HomeSave::game().boundedDefaultInt(engine::format("js_rwjg_%d", k), {-1, kMaxStoredCount}, -1);
    state.market.js_rwjg[k] = static_cast<int>(static_cast<float>(stored) * factor);
  }
  OpenUI_Edit(kMarketPanel, true);
  if (engine::Node* dot = menuButton("hongdian_js")) dot->setVisible(false);
  if (x < 0) {
    jishiUI = JiShiPanel::create(*this, *this, state);
    if (!jishiUI) {
      // Takes back the opening noted above, as there is no panel to close later.
      OpenUI_Edit(kMarketPanel, false);
      return;
    }
    addChild(jishiUI, kPanelZ);
    jishiUI->setPosition(360, 640);
    OpenAC(jishiUI);
  }
  if (jishiUI) jishiUI->refresh();
}

void HelloWorld::showMarketClock() {
  if (jishiUI) jishiUI->showClock();
}

// The state gets the reward first, so that the dots and the money are refreshed after it.
void HelloWorld::rewardMarketBox() {
  const int reward = market::rewardBox(state, gameRandomDraw);
  ZhiZao_LvDian();
  showMoney();
  Callsound(3);
  if (jishiUI) jishiUI->showBoxReward(reward);
}
