// The market as the home runs it: the hourly restock and the treasure box's puzzle.
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "home/HelloWorld.h"
#include "home/HomeSave.h"
#include "home/economy/JiShiPanel.h"
#include "home/economy/Market.h"
#include "screens/MiniGames.h"

namespace {

constexpr int kMarketPanel = 19;
constexpr int kAwayAbove = 6;
constexpr int kPuzzleZ = 99999;
constexpr int kPuzzleFrames = 3600;
constexpr int kPanelZ = 101;

}  // namespace

void HelloWorld::initjishi() {
  market::roll(state, gameRandomDraw);
}

void HelloWorld::jishiSecond() {
  const int64_t now = engine::Clock::wholeSecondsSinceBoot();
  state.JiShi_time += 1;
  if (jishiLastSecond >= 0 && now - jishiLastSecond > kAwayAbove) {
    state.JiShi_time += static_cast<int>(now - jishiLastSecond);
  }
  jishiLastSecond = now;
  if (++jishiCalls % 10 == 0) HomeSave::setTanSuoInt("JiShi_time", state.JiShi_time);
  const bool marketOpen = state.OpenUI_ID == kMarketPanel && state.isOpenUI;
  if (state.JiShi_time > market::kRestockSeconds) {
    state.JiShi_time = 0;
    initjishi();
    HomeSave::setTanSuoInt("shuaxin_cishu", 0);
    if (marketOpen) Openjishi(1);
  }
  if (marketOpen) showMarketClock();
}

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
  hrdMLayer->inithrd(state.hrd_guan, 1);
  hrdMLayer->overTime = kPuzzleFrames;
  hrdMLayer->setPosition(-360, -640);
  OpenAC(hrdMLayer);
}

void HelloWorld::Openjishi(float x) {
  if (state.isOpenUI && x < 0) return;
  const float factor = market::hireFactor(state.SuanGua_JieGuo);
  for (int k = 0; k < 2; ++k) {
    const int stored = HomeSave::defaultInt(engine::format("js_rwjg_%d", k), -1);
    state.js_rwjg[k] = static_cast<int>(static_cast<float>(stored) * factor);
  }
  OpenUI_Edit(kMarketPanel, true);
  if (engine::Node* dot = menuButton("hongdian_js")) dot->setVisible(false);
  if (x < 0) {
    jishiUI = JiShiPanel::create(*this, *this, state);
    if (!jishiUI) {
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

void HelloWorld::rewardMarketBox() {
  const int reward = market::rewardBox(state, gameRandomDraw);
  ZhiZao_LvDian();
  Callsound(3);
  if (jishiUI) jishiUI->showBoxReward(reward);
}
