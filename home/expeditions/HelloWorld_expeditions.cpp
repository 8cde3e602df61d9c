// The home's side of the expeditions: the one-second ticker, hauls carried home and the idle
// settlement, with the tables they read.
#include "common/WeiXinShare.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "home/HelloWorld.h"
#include "home/HomeSave.h"
#include "home/expeditions/GuaJiPanel.h"

namespace {

constexpr int kCarryHome = 1067;
constexpr int kWalkOut = 1006;
constexpr int kWalkBack = 1060;
constexpr int kExploring = 6;
constexpr float kCarrierDeliversBelow = 1200;
constexpr int kMarketPanel = 19;
constexpr int kSettlementPanel = 14;
constexpr int kSettlementZ = 101;

}  // namespace

void HelloWorld::TanSuoShouHuo() {
  state.setSiteTimes();
}

void HelloWorld::TanSuoGongJu() {
  state.setToolTable();
}

void HelloWorld::XiaMuWuPin() {
  state.XiaMuWuPin();
}

void HelloWorld::TSadd(float dt) {
  const HomeState::Tick tick = state.TSadd(
      WeiXinShare::GetElapsedRealtime(), static_cast<int>(engine::Clock::wholeSecondsSinceBoot()), dt, gameRandomDraw);
  if (tick.settle) schedule([this](float s) { Open_GuaJi_JieSuan(s); }, 1, "Open_GuaJi_JieSuan");
  const bool marketOpen = state.panels.OpenUI_ID == kMarketPanel && state.panels.isOpenUI;
  if (tick.restock) {
    initjishi();
    if (marketOpen) Openjishi(1);
  }
  if (marketOpen) showMarketClock();
  if (!tick.worked.empty()) showSiteProgress(tick.worked);
  TSWP();
}

void HelloWorld::TanSuoAdd(float) {
  for (int carrier : state.startPendingHauls()) {
    engine::Node* figure = RW_Node[carrier];
    if (!figure || figure->getPositionY() >= kCarrierDeliversBelow) continue;
    state.RW_DATA[carrier].action = 0;
    TSWP_TO_CangKu(carrier);
  }
  for (int id = 0; id < kRosterRecords; ++id) {
    RenWuDATA& r = state.RW_DATA[id];
    if (r.obtained != 1 || r.place == r.post) continue;
    if (r.place < kExploring && r.post == kExploring) {
      ZhiZao_Stop(id, kExploring);
      r.action = kWalkOut;
    } else if (r.place == kExploring && r.post == 0) {
      r.action = kWalkBack;
    }
    r.place = r.post;
  }
}

void HelloWorld::TSWP_TO_CangKu(int id) {
  if (id < 0 || id >= kRosterRecords) return;
  bool carries = false;
  for (const TanSuoHaul& haul : state.sites.TS_Haul) carries = carries || haul.carrier == id;
  if (!carries) return;
  const engine::Node* figure = RW_Node[id];
  const bool atWarehouse =
      figure && figure->getPositionX() > 0 && figure->getPositionX() < 180 && figure->getPositionY() < 320;
  Callsound(27);
  const std::vector<JiaoYiDATA> delivered = state.deliverHaul(id);
  if (!delivered.empty()) ZhiZao_LvDian();
  // The Old Well's coins come home with no panel opening, so the money bar is written here.
  showMoney();
  if (!atWarehouse) return;
  for (const JiaoYiDATA& pair : delivered) {
    if (pair.amount < 1) continue;
    CangKuText(state.WP_DATA[pair.id].name, static_cast<int>(pair.amount), 0, 0, {255, 255, 255});
  }
}

void HelloWorld::Open_GuaJi_JieSuan(float) {
  // It waits for the panels and for a running episode, so that nothing it grants goes unseen.
  if (state.panels.isOpenUI || state.story.JQ_run || state.clock.Home_Time3 <= 60) return;
  unschedule("Open_GuaJi_JieSuan");
  const std::vector<JiaoYiDATA> finds = state.settleIdleTime(gameRandomDraw);
  if (finds.empty()) return;
  OpenUI_Edit(kSettlementPanel, true);
  if (GuaJiPanel* panel = GuaJiPanel::create(*this, state, finds, resPath)) addChild(panel, kSettlementZ);
  showMoney();  // the panel has granted the finds, coins among them, after its opening wrote the bar
}
