#include <string>

#include "app/LoadingPictures.h"
#include "app/StartScene.h"
#include "common/SceneRouter.h"
#include "common/SharedKeys.h"
#include "common/WeiXinShare.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/store/Store.h"

using namespace engine;

namespace {

// The account the stored age band was read for; a band read for another account is not used.
constexpr const char* kAgeAccountKey = "Anti_Addiction_Age_openid";

}  // namespace

int StartScene::ageBandFor(const std::string& openid) {
  const NamedStore store = Store::named();
  int band = store.getInt("Anti_Addiction_Age", -1);
  if (band != -1 && store.getString(kAgeAccountKey) != openid) band = -1;
  if (band == -1) band = WeiXinShare::GetAntiAddictionAgeRange();
  log(LogLevel::Debug, "===========GetAntiAddictionAgeRange=>%d", band);
  if (band == -1) return band;
  store.setInt("Anti_Addiction_Age", band);
  store.setString(kAgeAccountKey, openid);
  return band;
}

void StartScene::menuSkillCallback(Ref*) {
  const NamedStore store = Store::named();
  if (store.getString("xieyi") != "ok") {
    WeiXinShare::OpenXieYi();
    return;
  }
  if (WeiXinShare::GetLoginState() != 1) return;  // the login callback runs this again
  std::string openid = WeiXinShare::GetLoginContent("openid");
  if (openid.empty()) {
    ERR_Text(Loadtext("morvane_error_2"), {360, 800}, 0);
    return;
  }
  int band = ageBandFor(openid);
  if (band == -1) return;
  // Written either way: the game reads a missing mark as adult and would start no
  // play-time timer, and a minor must not keep the mark of an earlier adult account.
  Store::named().setInt(shared_keys::kCmAdult, band > 16 ? 1 : 0);
  if (band <= 15) {
    ERR_Text(Loadtext("chenmi_err"), {360, 800}, 0);
    return;
  }
  if (band == 16 && WeiXinShare::GetRemainingTimeInMinutes() < 1) {
    ERR_Text(Loadtext("chenmi_err"), {360, 800}, 0);
    return;
  }
  Store::named().setString("QuDaoId", "Tap");
  // Decoded over the door's animation rather than in the loading screen's first frame.
  const std::string loading = kLoadingPicture;
  TextureCache::getInstance()->decodeAhead({&loading, 1});
  StartGame_Animation();
  runAction(Sequence::create(DelayTime::create(1.5f),
                             CallFunc::create([] { SceneRouter::replaceScene(SceneRouter::Destination::Loading); })));
}

void StartScene::StartGame_Animation() {
  if (Node* door = getChildByName("men")) door->runAction(ScaleTo::create(1.5f, 1.3f));
  if (Node* lettering = getChildByName("zi")) lettering->setVisible(false);
  if (Node* shade = getChildByName("black_bg")) {
    shade->stopAllActions();
    shade->setOpacity(0);
  }
  for (int i = 0; i < 3; ++i) {
    if (Node* eye = getChildByName(format("yanjing_%d", i))) {
      eye->stopAllActions();
      eye->setOpacity(255);
    }
  }
  schedule(scheduleSelector(&StartScene::Yanjing), 0.1f);
  Sprite* dark = Sprite::create("qzr_donghua/new_combat/black_bg.png");
  dark->setPosition(360, 640);
  dark->setOpacity(0);
  addChild(dark, 100);
  dark->runAction(FadeTo::create(1.5f, 250));
}

void StartScene::Tap_login_callback(float) {
  log(LogLevel::Debug, "Tap_login_callback.retCode: %d", B_LOGINRESULT.load());
  menuSkillCallback(nullptr);
}

void onLoginCallback(int code) {
  StartScene::B_LOGINRESULT = code;
  log(LogLevel::Debug, "onLoginCallback: %d", code);
  // Called on the Java thread: the title layer is only looked at on the main thread, and a
  // result that finds no live title (or no director) is dropped; the next title asks again.
  Director::postToMainThread([] {
    StartScene* title = StartScene::START_SCENE;
    if (!title || !title->isRunning()) return;
    title->scheduleOnce(scheduleSelector(&StartScene::Tap_login_callback), 0.2f);
  });
}

void onXieYiAgreeCallback(int value) {
  if (value != 0 && value != 1) return;
  // The stores belong to the main thread.
  Director::postToMainThread([value] { Store::named().setString("xieyi", value == 1 ? "ok" : ""); });
}
