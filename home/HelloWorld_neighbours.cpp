// The expeditions, economy and story the home core calls, in the least form the core
// needs: their own features come with them.
#include "common/PlayTime.h"
#include "common/SceneRouter.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "home/HelloWorld.h"
#include "home/HomeSave.h"

namespace {

constexpr int kNoUpgrade = 10086;

}  // namespace

void HelloWorld::logOpener(const char* name) {
  engine::log(engine::LogLevel::Info, "home: %s opens nothing yet", name);
}

void HelloWorld::TSadd(float) {
  // The divination reading runs out with its seconds.
  if (state.suangua_time > 0) {
    HomeSave::setTanSuoInt("suangua_time", --state.suangua_time);
    if (state.suangua_time > 0) return;
  } else if (state.suangua_time == 0) {
    return;
  } else {
    state.suangua_time = 0;
    HomeSave::setTanSuoInt("suangua_time", 0);
  }
  state.SuanGua_JieGuo = 0;
  HomeSave::setDefaultInt("Guaxiang", 0);
}

void HelloWorld::TanSuoAdd(float) {}

void HelloWorld::TSWP_TO_CangKu(int) {}

void HelloWorld::Open_GuaJi_JieSuan(float) {
  unschedule("Open_GuaJi_JieSuan");
}

void HelloWorld::ZhiZao_LvDian() {}

void HelloWorld::ZhiZaoAdd() {}

void HelloWorld::ZhiZao_Stop(int id, int place) {
  if (id < 0 || id >= kRosterRecords) return;
  RenWuDATA& r = state.RW_DATA[id];
  if (r.place >= 1 && r.place <= 3) {
    state.SheShi_RWID[r.place] = -1;
    state.ZZ_job[r.place].fill(0);
    state.ZZ_job[r.place][0] = -1;
    state.ZZ_job[r.place][1] = -1;
  } else if (r.place == 6) {
    TSWP_TO_CangKu(id);
  } else if (r.place == 4) {
    state.SheShi_RWID[4] = -1;
    state.LF_state = 1;
  }
  if (place != 6) r.TanSuo_ID = -1;
  HomeSave::setDefaultInt(engine::format("RW_%d_TanSuo_ID", id), r.TanSuo_ID);
}

void HelloWorld::LaiFang() {}

void HelloWorld::LaiFangAdd(float) {}

void HelloWorld::initjishi() {
  logOpener("initjishi");
}

void HelloWorld::SheShi_UP(int product) {
  if (product != kNoUpgrade) logOpener("SheShi_UP");
  state.DY_ChanChu = home_tables::fishingCatches();
}

void HelloWorld::ChenMiTimer(float) {
  const PlayTimeTick tick = playTimeTick(HomeSave::defaultInt("cm_adult", 1) == 1);
  if (tick == PlayTimeTick::GoOn) return;
  unschedule("ChenMiTimer");
  if (tick == PlayTimeTick::TimeUp) SceneRouter::replaceScene(SceneRouter::Destination::Title);
}

void HelloWorld::startEpisode(int id, int startStep) {
  state.JQ_pause = false;
  state.JQ_step = startStep;
  state.JQ_run = true;
  schedule([this, id](float) { runEpisode(id); }, 0.1f, engine::format("JuQing_%d", id));
}

void HelloWorld::runEpisode(int id) {
  // An episode ends on its first tick; the opening leaves the home past it (-1).
  unschedule(engine::format("JuQing_%d", id));
  state.JQ_run = false;
  state.JuQing_ID = id == 1 ? -1 : 0;
  HomeSave::setDefaultInt("JuQing_ID", state.JuQing_ID);
}

void HelloWorld::eventStory() {
  logOpener("eventStory");
}

void HelloWorld::eventSelectBox(const std::string& key, int) {
  engine::log(engine::LogLevel::Info, "home: the choice box %s answers its first item", key.c_str());
  Callsound(7);
  if (state.OpenUI_ID == 15 && state.JuQing_ID < 1) {
    HomeSave::setMapInt("map5", "begin_level", 0);
    logOpener("OpenXiaMu_XuanRen");
  }
}

void HelloWorld::JuQing_zuo_add(float) {
  const int f = state.JQ_target;
  if (f < 1 || f > 3) return;
  if (!state.isOpenUI) {
    state.DayHold = true;
    state.SheShi_RWID[f] = 1;
  } else {
    state.SheShi_RWID[f] = -1;
    state.JQ_target = -1;
  }
}

void HelloWorld::JuQing_WP_to_cangku() {
  const JiaoYiDATA& first = state.HuoDe_list[0];
  if (first.id == 70 || first.id == 221 || first.amount < 1) return;
  HomeSave::setDefaultInt("home_cangku_ok", 1);
  if (engine::Node* warehouse = menuButton("Button_cangku")) {
    const bool transparent = warehouse->getOpacity() == 0;
    warehouse->setVisible(true);
    if (transparent) warehouse->runAction(engine::FadeIn::create(1.5f));
  }
  for (const JiaoYiDATA& item : state.HuoDe_list) {
    if (item.id < 0 || item.id >= kHomeItemRows) continue;
    CangKuText(state.WP_DATA[item.id].name, static_cast<int>(item.amount), 0, 0, {255, 255, 255});
  }
}
