// The workshop as the home shows it: job and construction bars, the worker's figure, gain texts,
// red dots and the decorations of the facility levels.
#include <cstdlib>

#include "common/UploadUserdata.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "engine/render/ProgressTimer.h"
#include "home/HelloWorld.h"
#include "home/economy/Workshop.h"
#include "home/economy/XuanRenPanel.h"
#include "home/economy/ZhiZaoPanel.h"
#include "screens/ChengJiu.h"

namespace {

// The facility's number is added to this: the job bar of facility 2 hangs under the node tagged
// 66002.
constexpr int kJobNodeTag = 66000;
constexpr int kBarTag = 100;
constexpr int kStationingPanel = 3;
constexpr int kProductionPanel = 9;
constexpr int kPanelZ = 100;
// Indexed by facility, and those count from 1, so entry 0 just fills the place.
constexpr float kWorkRotation[4] = {0, -60, -30, 90};
const engine::Color3B kWhite{255, 255, 255};
const engine::Color3B kExtraColour{255, 255, 180};

// A missing holder or bar is passed over, so callers can hand in the result of a lookup unchecked.
void setBar(engine::Node* holder, float percent) {
  if (!holder) return;
  if (auto* bar = dynamic_cast<engine::ProgressTimer*>(holder->getChildByTag(kBarTag))) bar->setPercentage(percent);
}

}  // namespace

void HelloWorld::ZhiZuoLieBiao() {
  workshop::fillRecipes(state);
}

void HelloWorld::SheShi_UP(int product) {
  workshop::levelUp(state, product);
}

void HelloWorld::Edit_RW_Zhuangtai(int id, int) {
  if (id >= 0 && id < kRosterRecords) workshop::saveSite(state, id);
}

void HelloWorld::ZhiZao_Stop(int id, int place) {
  if (id < 0 || id >= kRosterRecords) return;
  if (RW_Node[id] && !state.panels.isOpenUI) RW_Node[id]->stopAllActions();
  // Kept before workshop::stop gets the new place, since the bars reset below belong to the
  // facility being left.
  const int was = state.RW_DATA[id].place;
  if (was == 6) TSWP_TO_CangKu(id);
  workshop::stop(state, id, place);
  if (was >= 1 && was <= kFacilities) {
    engine::Node* menu = homeNode("an_Node");
    setBar(menu ? menu->getChildByTag(kJobNodeTag + was) : nullptr, 0);
    // Unlike the job's bar, which drops to 0, this one shows the construction progress that the
    // state holds after the stop.
    setBar(menuButton(workshop_tables::kFacilityWords[was].site), state.workshop.ZZ_buildBar[was]);
  }
}

// Only switches dots on; hideRedDot is what switches them off. Without the home's layout the
// recipes are not refreshed either.
void HelloWorld::ZhiZao_LvDian() {
  if (!homeUI) return;
  const auto dots = workshop::refreshCraftable(state);
  for (int f = 1; f <= kFacilities; ++f) {
    if (!dots[f]) continue;
    if (engine::Node* dot = menuButton(workshop_tables::kFacilityWords[f].redDot)) dot->setVisible(true);
  }
}

// Moves each facility on by one step, its job first and then its construction. The state advances
// even when the home's layout is absent; only the bars are then left out.
void HelloWorld::ZhiZaoAdd() {
  engine::Node* menu = homeUI ? homeNode("an_Node") : nullptr;
  for (int f = 1; f <= kFacilities; ++f) {
    const workshop::JobFrame job = workshop::stepJob(state, f, gameRandomDraw);
    if (job.active && RW_Node[job.worker]) RW_Node[job.worker]->setRotation(kWorkRotation[f]);
    if (job.advanced) setBar(menu ? menu->getChildByTag(kJobNodeTag + f) : nullptr, static_cast<float>(job.bar));
    if (job.started) {
      // The statistic's number is 1000 plus the product, so product 71 reports 1071.
      UploadUserdata::getInstance()->SendStatistics(1000 + job.product);
      // Sounds are numbered by facility: a job starting in facility 2 plays 5, and an upgrade
      // ending there plays 11.
      Callsound(3 + f);
      for (const auto& [id, amount] : job.achievements) {
        if (chengjiu && chengjiu->addChengJiu(id, amount)) ChengJiuMsgbox(3);
      }
      ZhiZao_LvDian();
    }
    if (job.ended) {
      // A finished job is either an upgrade, which is announced by its own text, or a delivery,
      // which names the item. An extra yield gets a line of its own in another colour, ahead of
      // the main one.
      if (job.upgrade) {
        CangKuText(Loadtext(engine::format("SheShi_UP_%d", job.product)), 0, 0, f, kWhite);
        Callsound(9 + f);
        ZhiZao_LvDian();
      } else if (job.delivered >= 0 && job.delivered < kHomeItemRows) {
        const std::string& name = state.WP_DATA[job.delivered].name;
        if (job.extra > 0) CangKuText(Loadtext("ZZ_ewaihuode") + name, job.extra, 1, f, kExtraColour);
        CangKuText(name, job.deliveredCount, 0, f, kWhite);
      }
      RenWu_Run(job.worker, 102);
    }

    const workshop::ConstructionFrame build = workshop::stepConstruction(state, f);
    // No construction here, so the loop goes on to the next facility.
    if (!build.active) continue;
    const workshop_tables::FacilityWords& words = workshop_tables::kFacilityWords[f];
    engine::Node* site = menuButton(words.site);
    setBar(site, build.bar);
    if (!build.finished) continue;
    OpenHuoDe(state.merchants.HuoDe_list, 0);
    if (state.story.JuQing_ID == 1) RenWu_Run(10, 102);
    // The building site gives way to the facility's button, which comes up from nothing to opacity
    // 200, short of full, in 1.5 s.
    if (site) site->setVisible(false);
    RenWu_Run(build.worker, 102);
    if (engine::Node* button = menuButton(words.button)) {
      button->setVisible(true);
      button->setOpacity(0);
      button->runAction(engine::FadeTo::create(1.5f, 200));
    }
  }
}

void HelloWorld::OpenZhiZao(float facility) {
  if (state.panels.isOpenUI) return;
  // The fraction and the sign are dropped: 2 and -2 both open facility 2, while 0.5 becomes 0 and
  // is refused.
  const int f = std::abs(static_cast<int>(facility));
  if (f < 1 || f > kFacilities) return;
  OpenUI_Edit(kProductionPanel, true);
  ZhiZaoPanel* panel = ZhiZaoPanel::create(*this, *this, state, f);
  if (!panel) {
    // The opening was noted before the panel existed, so a failed creation has to take it back.
    OpenUI_Edit(kProductionPanel, false);
    return;
  }
  zhizaoUI = panel;
  addChild(panel, kPanelZ);
  static constexpr engine::Vec2 kPanelStart[4] = {{0, 0}, {120, 460}, {140, 636}, {560, 560}};
  panel->setPosition(kPanelStart[f]);
  // A facility without a worker holds -1, which must not reach the index into RW_Node.
  const int w = state.workshop.ZZ_job[f].worker;
  if (w >= 0 && w < kRosterRecords && RW_Node[w]) {
    RW_Node[w]->stopAllActions();
    RW_Node[w]->setRotation(kWorkRotation[f]);
    RenWu_Run(w, 102);
  }
  OpenAC(panel);
}

void HelloWorld::OpenJiaoYi_XuanRen(float) {
  if (state.panels.isOpenUI) return;
  OpenUI_Edit(kStationingPanel, true);
  // Staffing the trade post also moves the merchant's state to 2; for other posts it stays as it
  // is.
  if (state.workshop.XuanRen_SheShi == kTradePost) state.merchants.LF_state = 2;
  XuanRenPanel* panel = XuanRenPanel::create(*this, *this, state);
  if (!panel) {
    OpenUI_Edit(kStationingPanel, false);
    return;
  }
  jiaoyiXuanRenUI = panel;
  addChild(panel, kPanelZ);
  panel->setPosition(360, 640);
  OpenAC(panel);
}

void HelloWorld::hideRedDot(int facility) {
  if (facility < 1 || facility > kFacilities) return;
  if (engine::Node* dot = menuButton(workshop_tables::kFacilityWords[facility].redDot)) dot->setVisible(false);
}

// Products from 71 on stand for levels, three to a facility: 71 is level 1 of facility 1, and 75
// is level 2 of facility 2, as 4 / 3 + 1 and 4 % 3 + 1 are both 2.
void HelloWorld::showDecoration(int product) {
  const int f = (product - 71) / 3 + 1;
  const int level = (product - 71) % 3 + 1;
  if (f < 1 || f > kFacilities) return;
  const std::string name = engine::format(workshop_tables::kFacilityWords[f].decoration, level);
  engine::Node* decoration = homeNode(name.c_str());
  if (!decoration) return;
  decoration->setVisible(true);
  // Made visible at opacity 0 first, so that the decoration grows in over 5 s instead of appearing
  // at once.
  decoration->setOpacity(0);
  decoration->runAction(engine::FadeTo::create(5, 255));
}
