// The visiting merchant as the home shows it: its figure, walks, greeting and the trade button.
#include "common/MyClass.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/PointArray.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/layout/ActionTimeline.h"
#include "engine/layout/LayoutLoader.h"
#include "home/HelloWorld.h"
#include "home/SpeechBubble.h"
#include "home/economy/Merchants.h"
#include "screens/ChengJiu.h"

namespace {

constexpr int kMerchantTag = 6600;
constexpr int kTradePanel = 4;
constexpr int kMapLayerTag = 14785;
// Ranges are stored as pairs of first and last frame: range 3 is entries 6 and 7 of a model's
// list, range 5 entries 10 and 11.
constexpr int kWalkRange = 3;
constexpr int kStandRange = 5;

// A negative first frame means that the model has no such range; the timeline is then left as it
// was.
void play(engine::ActionTimeline* timeline, const RW_ActionDATA& model, int range, bool loop) {
  const int first = model.ranges[range * 2];
  if (!timeline || first < 0) return;
  timeline->gotoFrameAndPlay(first, model.ranges[range * 2 + 1], loop);
}

// With a tension of 0 the spline runs smoothly through the route's points.
engine::FiniteTimeAction* walkAlong(const HomeRoute& route) {
  return engine::CardinalSplineTo::create(static_cast<float>(route.seconds), engine::PointArray::create(route.points),
                                          0);
}

}  // namespace

void HelloWorld::LaiFang() {
  merchants::LaiFang(state, gameRandomDraw);
}

void HelloWorld::InitJiaoYi(int type) {
  merchants::InitJiaoYi(state, type, gameRandomDraw);
}

int HelloWorld::Get_jiaoyi_num(int progress, int item) {
  return merchants::Get_jiaoyi_num(progress, item, gameRandomDraw);
}

// Acts out what one step of the visit plan reports. An arrival walks LF_Path1 and ends in
// LaiFangDaoDa; a departure walks LF_Path2 and ends in laifangDelRW, which closes the visit in the
// state.
void HelloWorld::LaiFangAdd(float) {
  const merchants::VisitorFrame frame = merchants::LaiFangAdd(state, gameRandomDraw);
  if (frame.specialVisitor) {
    // The special visitor is a story episode.
    startEpisode(8, -12);
    return;
  }
  if (frame.arrives > 0) {
    const RW_ActionDATA& model = state.LF_DATA[frame.arrives].model;
    engine::Node* map = homeUI ? homeUI->getChildByTag(kMapLayerTag) : nullptr;
    engine::Node* figure = map ? engine::LayoutLoader::getInstance().createNode(model.file) : nullptr;
    if (!figure) {
      // Nobody to walk in: the visit ends before it starts.
      engine::log(engine::LogLevel::Warning, "home: no merchant figure %s; the visit of type %d ends",
                  model.file.c_str(), frame.arrives);
      // Closes the visit in the state as well, just as laifangDelRW does after a normal walk out.
      merchants::departed(state);
      return;
    }
    figure->setScale(1.5f);
    figure->setPosition(0, 0);
    figure->setTag(kMerchantTag);
    // The figure is turned by rotation alone: 175 on the way in and -3 on the way out, about half
    // a turn apart.
    figure->setRotation(175);
    map->addChild(figure, 11);
    LF_Node = figure;
    LF_Timeline = engine::LayoutLoader::getInstance().createTimeline(model.file);
    // The timeline runs as an action of the figure, beside the walk, so stopping all the figure's
    // actions stops both.
    if (LF_Timeline) figure->runAction(LF_Timeline);
    play(LF_Timeline, model, kWalkRange, true);
    figure->runAction(engine::Sequence::create(
        walkAlong(state.LF_Path1), engine::CallFuncN::create([this](engine::Node* n) { LaiFangDaoDa(n); })));
  }
  if (frame.leaves && LF_Node) {
    // The order matters: stopping ends the old timeline, the restart sets a new one, and play then
    // picks the walking frames on it.
    LF_Node->stopAllActions();
    restartMerchantTimeline();
    play(LF_Timeline, state.LF_DATA[state.LF_id].model, kWalkRange, true);
    LF_Node->setRotation(-3);
    LF_Node->runAction(engine::Sequence::create(
        walkAlong(state.LF_Path2), engine::CallFuncN::create([this](engine::Node* n) { laifangDelRW(n); })));
    // The trade button fades as soon as the merchant turns to go, not when the walk is over.
    laifang_an_ac(0, false);
  }
}

// Reached from the last step of the walk in. Without a current visit there is no model to play, so
// it returns before touching anything.
void HelloWorld::LaiFangDaoDa(engine::Node* figure) {
  if (!figure || state.LF_id < 1) return;
  figure->stopAllActions();
  restartMerchantTimeline();
  play(LF_Timeline, state.LF_DATA[state.LF_id].model, kStandRange, true);
  ShuoHua(Loadtext(engine::format("LF_sh%d_han", state.LF_id)), LF_Node, state.LF_id, kMerchantSpeech, 3);
  laifang_an_ac(0, true);
  Callsound(21);
}

// Stopping the figure's actions ends its timeline too: a fresh one takes its place.
void HelloWorld::restartMerchantTimeline() {
  // Forgotten before the checks, so that an early return leaves null, which play accepts, and not
  // a pointer to the stopped timeline.
  LF_Timeline = nullptr;
  if (!LF_Node || state.LF_id < 1) return;
  LF_Timeline = engine::LayoutLoader::getInstance().createTimeline(state.LF_DATA[state.LF_id].model.file);
  if (LF_Timeline) LF_Node->runAction(LF_Timeline);
}

// Changes the frames alone: no action was stopped, so the running timeline can be kept.
void HelloWorld::LaiFangRw_zhanli(float) {
  if (state.LF_id < 1) return;
  play(LF_Timeline, state.LF_DATA[state.LF_id].model, kStandRange, true);
}

void HelloWorld::laifangDelRW(engine::Node* figure) {
  merchants::departed(state);
  // This is called from within the figure's own action sequence, so the removal is left to a
  // further action instead of pulling the figure out from under the running one.
  if (figure) figure->runAction(engine::RemoveSelf::create());
  // Another figure may have become the current merchant; its pointers must then stay.
  if (figure == LF_Node) {
    LF_Node = nullptr;
    LF_Timeline = nullptr;
  }
}

// Waits the given whole seconds, then fades for half a second. Only the button's opacity changes,
// not its visibility.
void HelloWorld::laifang_an_ac(int delay, bool show) {
  engine::Node* button = homeNode("Button_jiaoyi");
  if (!button) return;
  engine::FiniteTimeAction* fade =
      show ? static_cast<engine::FiniteTimeAction*>(engine::FadeIn::create(0.5f)) : engine::FadeOut::create(0.5f);
  button->runAction(engine::Sequence::create(engine::DelayTime::create(static_cast<float>(delay)), fade));
}

// A panel that is still there is used again, and open runs in both cases.
void HelloWorld::OpenJiaoYi(float) {
  OpenUI_Edit(kTradePanel, true);
  if (!jiaoyiUI) {
    jiaoyiUI = JiaoYiPanel::create(*this, *this, state);
    if (!jiaoyiUI) {
      OpenUI_Edit(kTradePanel, false);
      return;
    }
    jiaoyiUI->setEvents(this);
    addChild(jiaoyiUI, 100);
    jiaoyiUI->setPosition(560, 810);
    OpenAC(jiaoyiUI);
  }
  jiaoyiUI->open();
}

// siteItems runs parallel to sitesOpened: entry k is the item whose text announces site k, so both
// lists need the same length.
void HelloWorld::dealDone(const trade::Deal& deal) {
  for (size_t k = 0; k < deal.sitesOpened.size(); ++k) {
    ERR_Text(state.WP_DATA[deal.siteItems[k]].longText, {360, 740}, 0);
    if (engine::Node* dot = menuButton("hongdian")) dot->setVisible(true);
    msgbox(Loadtext("TS_kaiqi") + Loadtext(engine::format("TS_name_didian_%d", deal.sitesOpened[k])) +
           Loadtext("TS_kaiqi1"));
  }
  if (deal.boughtDearer && chengjiu && chengjiu->addChengJiu(18, 1)) ChengJiuMsgbox(1);
}

void HelloWorld::traderLeaves() {
  const int c = state.merchants.LF_RWID;
  // LF_RWID may name nobody in the roster; the trade post is cleared and the visit's stay set all
  // the same.
  if (c >= 0 && c < kRosterRecords) {
    RenWuDATA& r = state.RW_DATA[c];
    r.place = r.post = 0;
    r.walkLock = true;
    RenWu_Run(c, 1040);
  }
  state.workshop.SheShi_RWID[kTradePost] = 0;
  state.merchants.LF_state = 1;
  state.merchants.LF_stay = merchants::kStayAfterTrade;
  // The panel is handed to closeUI, not removed here; with jiaoyiUI empty, the next OpenJiaoYi
  // builds a new one.
  closeUI = jiaoyiUI;
  jiaoyiUI = nullptr;
  OpenUI_Edit(kTradePanel, false);
}
