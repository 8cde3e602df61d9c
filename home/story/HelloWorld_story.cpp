// The story's entry points on the scene: the ticks, the walk-end callbacks and the guidance of
// the facilities' first use.
#include "engine/actions/IntervalActions.h"
#include "engine/base/Log.h"
#include "home/HelloWorld.h"
#include "home/HomeSave.h"

namespace {

constexpr int kFigureTag = 6000;
constexpr int kStoryFigureTag = 7000;

}  // namespace

// An id without an episode is logged and ignored. Otherwise the story is set to its start step
// before the first tick can reach it.
void HelloWorld::startEpisode(int id, int startStep) {
  if (!storyEpisode(id)) {
    engine::log(engine::LogLevel::Warning, "home: no episode %d to start", id);
    return;
  }
  story.start(id, startStep);
  scheduleEpisode(id);
}

void HelloWorld::scheduleEpisode(int id) {
  // The key carries the episode number, so episode 11 ticks every 0.1 s as "JuQing_11", and
  // unscheduleEpisode must build the very same string to stop it.
  schedule([this, id](float) { story.tick(id); }, 0.1f, engine::format("JuQing_%d", id));
}

void HelloWorld::unscheduleEpisode(int number) {
  unschedule(engine::format("JuQing_%d", number));
}

namespace {

// The figure a walk-end callback was given: roster figures by their tag, story figures by theirs.
int figureOfNode(const engine::Node* node) {
  // Tag 6010 gives roster figure 10 and 7003 gives storyFigure(3). A null node, or a tag outside
  // both ranges, gives -1.
  const int tag = node ? node->getTag() : -1;
  if (tag >= kStoryFigureTag) return storyFigure(tag - kStoryFigureTag);
  if (tag >= kFigureTag && tag < kFigureTag + kRosterRecords) return tag - kFigureTag;
  return -1;
}

}  // namespace

void HelloWorld::JuQing_CallBack_zhanli(engine::Node* figure) {
  loopFigure(figureOfNode(figure), 2, -1, false);
  state.clock.DayHold = false;
}

void HelloWorld::JuQing_CallBack_zou(engine::Node* figure) {
  loopFigure(figureOfNode(figure), 0, -1, false);
}

void HelloWorld::JuQing_CallBack_beibaozou(engine::Node* figure) {
  loopFigure(figureOfNode(figure), 3, -1, false);
}

void HelloWorld::JuQing_CallBack_beibaozhanli(engine::Node* figure) {
  loopFigure(figureOfNode(figure), 5, -1, false);
}

void HelloWorld::JuQing_CallBack_beibaozhizuo(engine::Node* figure) {
  // The last argument pair is a pair of frames here, not a range index: a last frame of 0 or more
  // makes loopFigure take both numbers literally.
  if (state.story.JuQing_ID == 2) {
    loopFigure(figureOfNode(figure), 1022, 1056, false);
  } else {
    loopFigure(figureOfNode(figure), 102, 171, false);
  }
  if (state.story.JuQing_ID == 1) JuQing_zuo_add(0);
}

void HelloWorld::JuQing_CallBack_beibaofx(engine::Node* figure) {
  loopFigure(figureOfNode(figure), 1120, 1175, false);
  JuQing_zuo_add(0);
}

void HelloWorld::JuQing_zuo_add(float) {
  const int f = state.story.JQ_target;
  const bool facility = f >= 1 && f <= 3;
  // With no panel open the day is held, the facility is marked 1 and JQ_target is kept, so a later
  // call made while a panel is open can still finish the job below.
  if (!state.panels.isOpenUI) {
    state.clock.DayHold = true;
    if (facility) state.workshop.SheShi_RWID[f] = 1;
    return;
  }
  if (state.story.JuQing_ID == 1) {
    state.RW_DATA[10].place = 0;
    state.RW_DATA[10].post = 0;
    // This also lifts DayHold, which an earlier pass through the branch above may have set.
    JuQing_CallBack_zhanli(RW_Node[10]);
  }
  if (facility) state.workshop.SheShi_RWID[f] = -1;
  state.story.JQ_target = -1;
}

void HelloWorld::JuQing_WP_to_cangku() {
  const JiaoYiDATA& first = state.merchants.HuoDe_list[0];
  // Only the first slot decides: item 70 or 221 there, or an amount below 1, skips the whole list.
  if (first.id == 70 || first.id == 221 || first.amount < 1) return;
  HomeSave::game().setDefaultInt("home_cangku_ok", 1);
  if (engine::Node* warehouse = menuButton("Button_cangku")) {
    // Read before the button is changed, so that only a fully transparent one fades in.
    const bool transparent = warehouse->getOpacity() == 0;
    warehouse->setVisible(true);
    if (transparent) warehouse->runAction(engine::FadeIn::create(1.5f));
  }
  for (const JiaoYiDATA& item : state.merchants.HuoDe_list) {
    // Empty slots carry id -1 and must not index WP_DATA.
    if (item.id < 0 || item.id >= kHomeItemRows) continue;
    CangKuText(state.WP_DATA[item.id].name, static_cast<int>(item.amount), 0, 0, {255, 255, 255});
  }
}

void HelloWorld::CallBacktemp(engine::Node* node) {
  Callsound(3);
  if (node) node->removeFromParent();
  if (state.story.JuQing_ID == 16) state.story.JQ_step = 2000;
}
