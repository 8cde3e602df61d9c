// The expeditions, economy and story the home core calls, in the least form the core
// needs: their own features come with them.
#include "common/PlayTime.h"
#include "common/SceneRouter.h"
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "home/HelloWorld.h"
#include "home/HomeSave.h"

void HelloWorld::logOpener(const char* name) {
  engine::log(engine::LogLevel::Info, "home: %s opens nothing yet", name);
}

void HelloWorld::ChenMiTimer(float) {
  const PlayTimeTick tick = playTimeTick(HomeSave::defaultInt("cm_adult", 1) == 1);
  if (tick == PlayTimeTick::GoOn) return;
  unschedule("ChenMiTimer");
  if (tick == PlayTimeTick::TimeUp) {
    state.deliverAllHauls();
    SceneRouter::replaceScene(SceneRouter::Destination::Title);
  }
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
    OpenXiaMu_XuanRen(0);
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
