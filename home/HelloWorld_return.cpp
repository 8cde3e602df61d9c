/*
 * Brings the party's goods, figures and losses back into the home state when the home scene opens.
 * bringCarriedItemsHome leaves its result in lastReturn, and takeInMoneyAndLosses later acts on it
 * and empties it, so the first must run before the second. In between, walkPartyIn gives the
 * returning figures their entering action, working from the stored party list, which
 * welcomePartyHome blanks straight afterwards.
 */
#include "common/MyClass.h"
#include "common/SharedKeys.h"
#include "common/WeiXinShare.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "home/HelloWorld.h"
#include "home/HomeSave.h"

namespace {

constexpr int kFigureLayerTag = 14785;
constexpr int kFigureZ = 11;
constexpr int kEnterCode = 1050;

}  // namespace

void HelloWorld::bringCarriedItemsHome() {
  lastReturn = state.bringCarriedItemsHome();
}

void HelloWorld::walkPartyIn() {
  const std::string list = HomeSave::game().defaultString(shared_keys::kRWList);
  const std::vector<int> party = state.returningParty(list);
  // welcomePartyHome reloads Map_JD just before this call, so the test sees the stored progress
  // and not an older value.
  if (state.settings.Map_JD == 4) {
    for (int c : party) {
      if (c == 20) HomeSave::game().setDefaultString("xiangcao", "a");
    }
  }
  if (!party.empty() && state.story.JuQing_ID == 16) {
    for (int c : party) {
      // Member 10 gets its entering action 0.3 seconds after the others, which are set at once.
      if (c == 10) {
        runAction(engine::Sequence::create(engine::DelayTime::create(0.3f), engine::CallFunc::create([this] {
                                             state.RW_DATA[10].action = kEnterCode;
                                             state.RW_DATA[10].walkLock = true;
                                           })));
      } else {
        state.RW_DATA[c].action = kEnterCode;
        state.RW_DATA[c].walkLock = true;
      }
    }
    // Both figures are created here even if the party holds only one of them, since the outer test
    // asks only for a party that is not empty.
    for (int c : {10, 20}) {
      engine::Node* figure = engine::LayoutLoader::getInstance().createNode(state.RW_DATA[c].model.file);
      if (!figure) continue;
      figure->setScale(1.5f);
      RW_Node[c] = figure;
      addToHomeMap(figure);
    }
  }
  if (!party.empty() && !state.story.JQ_run) {
    for (int c : party) {
      if (state.RW_DATA[c].obtained == 0) continue;
      state.RW_DATA[c].action = kEnterCode;
      state.RW_DATA[c].walkLock = true;
    }
  }
}

void HelloWorld::addToHomeMap(engine::Node* figure) {
  // Without the map layer the figure still appears, as a direct child of this layer with the same
  // z order.
  engine::Node* map = homeUI ? homeUI->getChildByTag(kFigureLayerTag) : nullptr;
  if (!map) {
    engine::logOnce(engine::LogLevel::Warning, "home-figure-layer", "home: MainScene.csb has no figure layer (tag %d)",
                    kFigureLayerTag);
    addChild(figure, kFigureZ);
    return;
  }
  map->addChild(figure, kFigureZ);
}

void HelloWorld::takeInMoneyAndLosses() {
  state.takeBackMoney();
  const bool battleDead = HomeSave::game().defaultBool(shared_keys::kBattleDead);
  if (battleDead) {
    // The flag is cleared in the store before the losses are worked out, so one defeat is charged
    // once.
    HomeSave::game().setDefaultBool(shared_keys::kBattleDead, false);
    const int n = static_cast<int>(lastReturn.atRisk.size());
    const int start = static_cast<int>(getARandomNumber(0, static_cast<unsigned>(n)));
    const std::array<JiaoYiDATA, 5> losses = state.defeatLosses(
        lastReturn.atRisk, start, HomeSave::game().boundedDefaultInt("map1_exploration", kStoredPercent, 0));
    if (n > 0) OpenShiQu(losses);
  } else if (lastReturn.ghostChild) {
    HomeSave::game().setDefaultString("map1_ghost_child_finish", "a");
    eventStory();
  }
  if (lastReturn.fifthMapDefeat) ERR_Text(Loadtext("ERR_9"), {360, 640}, 1);
  if (lastReturn.exchanged) ERR_Text(Loadtext("ERR_10"), {360, 640}, 1);
  // Emptying the result keeps a second call from repeating the losses and notices.
  lastReturn = {};
}

void HelloWorld::catchUpMarketAndTimeAway() {
  if (state.restoreMarketClock()) {
    initjishi();
    // Read after initjishi, so the stored time has the last word over whatever initjishi leaves
    // there.
    state.market.JiShi_time = HomeSave::game().boundedTanSuoInt("JiShi_time", kStoredSeconds, 0);
  }
  if (state.catchUpTimeAway(WeiXinShare::GetElapsedRealtime(), engine::Clock::wholeSecondsSinceBoot())) {
    schedule([this](float dt) { Open_GuaJi_JieSuan(dt); }, 1, "Open_GuaJi_JieSuan");
  }
}
