#include "common/SharedKeys.h"
#include "common/WeiXinShare.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "home/DiaoYuPanel.h"
#include "home/HelloWorld.h"
#include "home/HomeSave.h"
#include "model/StoryRequests.h"

namespace {

constexpr int kNightZ = 9999;

}  // namespace

void HelloWorld::update(float dt) {
  if (deedNoticeSeconds > 0) deedNoticeSeconds -= dt;
  if (!state.story.JQ_run && (!state.panels.isOpenUI || state.panels.OpenUI_ID == DiaoYuPanel::kPanelNumber))
    LaiFangAdd(-1);
  TanSuoAdd(-1);
  ZhiZaoAdd();
  const DayTick tick = state.advanceDay();
  if (tick.writeMarks) {
    HomeSave::game().setTimeMark(0, WeiXinShare::GetElapsedRealtime());
    HomeSave::game().setTimeMark(1, engine::Clock::wholeSecondsSinceBoot());
  }
  if (tick.startEpisode3) {
    unschedule("JuQing_1");
    state.story.JQ_pause = false;
    state.story.JQ_step = 0;
    scheduleEpisode(3);
  }
  if (tick.ticked) playWaitingEpisode();
  if (tick.nightfall) TianHei();
  if (state.panels.RW_YardWait > 0) --state.panels.RW_YardWait;
  if (state.panels.RW_ReturnWait > 0) --state.panels.RW_ReturnWait;
  if (shuohuaNode && shuohuaSpeaker && shuohuaNode->getPositionX() != -2000) {
    shuohuaNode->setPosition(shuohuaSpeaker->getPositionX(), shuohuaSpeaker->getPositionY() + 40);
  }
  // The warehouse texts' wait drains on every resident's turn: a backlog of texts made together
  // keeps them a second apart, and is gone a frame or two later.
  for (int id = 0; id < kRosterRecords; ++id) {
    residentStep(id);
    if (state.panels.CangKuText_delay > 0) state.panels.CangKuText_delay -= 1.0f / 30;
  }
  if (closeUI) {
    closeUI->removeFromParentAndCleanup(true);
    closeUI = nullptr;
    Callsound(3);
  }
  if (diaoyuUI) diaoyuUI->bendRod();
}

// A map that asked for two episodes in one descent: the second plays once the first has ended,
// on the same visit, rather than at the next start of the home.
void HelloWorld::playWaitingEpisode() {
  if (state.story.JQ_run || state.story.JuQing_ID > 0 || state.panels.isOpenUI) return;
  // The first one's deed notices are read first: their banner would hide the next one's lines.
  if (deedNoticeSeconds > 0) return;
  const int pending = HomeSave::game().defaultInt(shared_keys::kJuQingID, 1);
  const int next = story_requests::takeWaitingEpisode(pending);
  if (next == pending) return;
  state.story.JuQing_ID = next;
  const HomeState::Episode waiting = state.resumedEpisode(HomeSave::game().defaultString(shared_keys::kRWList));
  if (waiting.id != 0) startEpisode(waiting.id, waiting.startStep);
}

void HelloWorld::TianHei() {
  engine::Sprite* night = engine::Sprite::create("hei.png");
  night->setAnchorPoint({0, 0});
  night->setOpacity(0);
  addChild(night, kNightZ);
  night->runAction(engine::Sequence::create(
      engine::FadeTo::create(3, 255), engine::CallFunc::create([this] { NextDay(this); }), engine::FadeTo::create(1, 0),
      engine::CallFuncN::create([this](engine::Node* n) { CallBack_DEL(n); }),
      engine::CallFunc::create([this] { TianLiang(this); })));
}

void HelloWorld::NextDay(engine::Node*) {
  state.NextDay();
  LaiFang();
}

void HelloWorld::TianLiang(engine::Node*) {}

void HelloWorld::CallBack_DEL(engine::Node* node) {
  if (node) node->removeFromParent();
}
