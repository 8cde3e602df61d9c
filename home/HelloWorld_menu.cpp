#include <map>
#include <optional>

#include "common/MyClass.h"
#include "common/UploadUserdata.h"
#include "common/WeiXinShare.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/Easing.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventListener.h"
#include "engine/render/ProgressTimer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/Text.h"
#include "home/HelloWorld.h"
#include "home/HomeSave.h"
#include "home/story/MarketCall.h"
#include "screens/Memorandum.h"

namespace {

constexpr int kExitShown = 80;
constexpr int kExitZ = 9999999;
constexpr int kMemoZ = 999;

}  // namespace

void HelloWorld::OpenUI_Edit(int number, bool open) {
  state.panels.isOpenUI = open;
  if (open && errIsSetOff && errLabel) {
    errLabel->removeFromParent();
    errLabel = nullptr;
    errIsSetOff = false;
  }
  if (!open) UploadUserdata::getInstance()->SaveMapData();
  state.panels.OpenUI_ID = number;
  showMoney();
}

void HelloWorld::showMoney() {
  if (auto* money = dynamic_cast<engine::Text*>(homeNode("Text_qian"))) {
    money->setString(engine::format("%d", static_cast<int>(state.count(kMoneyItem))));
  }
  if (auto* diamonds = dynamic_cast<engine::Text*>(homeNode("Text_zuan"))) {
    diamonds->setString(engine::format("%d", HomeSave::game().zuanNum()));
  }
}

void HelloWorld::OpenAC(engine::Node* node) {
  if (!node) return;
  node->setScale(0.1f);
  node->setOpacity(0);
  node->runAction(engine::Spawn::create(engine::EaseBackOut::create(engine::ScaleTo::create(0.4f, 1)),
                                        engine::EaseBackOut::create(engine::MoveTo::create(0.4f, {0, 0})),
                                        engine::FadeTo::create(0.4f, 255)));
  Callsound(2);
}

void HelloWorld::an_downAC(engine::Node* node) {
  if (!node) return;
  node->runAction(engine::Sequence::create(engine::ScaleTo::create(0.15f, 0.7f), engine::ScaleTo::create(0.06f, 1)));
}

void HelloWorld::pressButton(const char* name) {
  an_downAC(menuButton(name));
}

void HelloWorld::ButtonVisible(const std::string& key, const std::string& button) {
  if (!HomeSave::game().hasDefault(key)) HomeSave::game().setDefaultInt(key, 0);
  const int value = HomeSave::game().defaultInt(key, 0);
  engine::Node* node = menuButton(button.c_str());
  if (!node) return;
  const bool shown = value != 0 && value != 2;
  node->setVisible(shown);
  node->setOpacity(shown ? 255 : 0);
  auto* ring = engine::ProgressTimer::create(engine::Sprite::create("du_img/home_jindu.png"));
  ring->setType(engine::ProgressTimer::Type::Radial);
  ring->setPosition(50, 50);
  ring->setPercentage(0);
  ring->setName("jindu");
  node->addChild(ring, 0, 100);
}

void HelloWorld::staffPost(int post, bool& autoAssign) {
  if (state.workshop.SheShi_RWID[post] != -1) return;
  state.workshop.XuanRen_SheShi = post;
  if (state.RW_DATA[0].obtained == 1) {
    OpenJiaoYi_XuanRen(0);
  } else {
    autoAssign = true;
  }
}

void HelloWorld::CallBackHome(engine::Node*) {
  if (!homeUI) return;
  const std::string name = homeUI->callbackName;
  if (name == "quanping_an") {
    if (engine::Node* full = homeNode("quanping_an")) {
      full->setVisible(false);
      full->setScale(1);
    }
    if (engine::Node* caption = getChildByName("HeiZiMu")) caption->removeFromParent();
    state.panels.isOpenUI = false;
  } else if (name == "quanpingX") {
    if (engine::Node* full = homeNode("Button_quanping")) {
      full->setPosition(2000, 0);
      full->removeAllChildren();
    }
    state.story.JQ_pause = false;
    state.story.JQ_step = 998;
  } else if (name == "Button_1" || name == "Button_2") {
    if (engine::Node* panel = homeNode("Panel_1")) {
      panel->setVisible(false);
      panel->setPosition(2000, 0);
    }
    OpenUI_Edit(24, false);
  }

  bool autoAssign = false;
  const bool menuFree = !state.panels.isOpenUI && !state.story.JQ_run;
  if (menuFree) {
    // Buildings that press their button and open a panel of a neighbouring feature.
    static const std::map<std::string, const char*> kBuildings = {
        {"an_cangku", "Button_cangku"},
        {"an_tansuo", "Button_tansuo"},
        {"an_xiamu", "Button_xiamu"},
        {"an_jishi", "Button_jishi"},
    };
    static const std::map<std::string, void (HelloWorld::*)(float)> kCorners = {
        {"an_yxg", &HelloWorld::OpenOptions}, {"an_yxk", &HelloWorld::OpenOptions},
        {"an_sd", &HelloWorld::OpenRMBShop},  {"an_cj", &HelloWorld::OpenChengJiu},
        {"an_hd", &HelloWorld::Openhuodong},  {"an_liandong", &HelloWorld::Openliandong},
    };
    static constexpr const char* kFacilityButtons[4] = {"", "Button_zhizuo", "Button_zhiyao", "Button_pengren"};
    static const std::map<std::string, int> kFacilities = {{"an_zhizuo", 1}, {"an_zhiyao", 2}, {"an_pengren", 3}};
    static const std::map<std::string, std::pair<const char*, int>> kMarkers = {
        {"an_zhizuo_fx", {"Button_zhizuo_fx", 1}},
        {"an_zhiyao_fx", {"Button_zhiyao_fx", 2}},
        {"an_pengren_fx", {"Button_pengren_fx", 3}}};
    if (auto corner = kCorners.find(name); corner != kCorners.end()) {
      (this->*corner->second)(-1);
    } else if (auto building = kBuildings.find(name); building != kBuildings.end()) {
      pressButton(building->second);
      if (name == "an_tansuo") {
        OpenTanSuo(-1);
      } else if (name == "an_xiamu") {
        OpenXiaMu_Chufa(0);
      } else if (name == "an_cangku") {
        OpenCangKu(-1);
      } else {
        Openjishi(-1);
      }
    } else if (name == "an_diaoyu") {
      pressButton("Button_diaoyu");
      Opendiaoyu(0);
    } else if (name == "an_suangua") {
      pressButton("Button_suangua");
      Opensuangua(-1);
    } else if (name == "an_phb") {
      if (HomeSave::game().defaultString("ggcont").empty()) {
        ERR_Text(Loadtext("ERR_gongneng_closed_1"), {360, 640}, 0);
      } else {
        OpenGongGao(-1);
      }
    } else if (name == "an_bwl") {
      OpenUI_Edit(17, true);
      if (bwlLayer) {
        if (engine::Node* book = bwlLayer->init("bwl")) addChild(book, kMemoZ);
        bwlLayer->setCallBackFunc(this, engine::callfuncNSelector(&HelloWorld::CallBackbwl));
      }
    } else if (name == "an_home") {
      OpenRenWu(-1);
      pressButton("Button_jia");
    } else if (name == "an_jiaoyi" && state.merchants.LF_state == 1 && state.story.JuQing_ID == 0) {
      an_downAC(homeNode("Button_jiaoyi"));
      state.workshop.XuanRen_SheShi = 4;
      OpenJiaoYi_XuanRen(0);
    } else if (auto facility = kFacilities.find(name); facility != kFacilities.end()) {
      const int f = facility->second;
      if (f == 3) pressButton(kFacilityButtons[3]);
      if (state.workshop.ZZ_job[f].progress < 1) {
        if (f != 3) pressButton(kFacilityButtons[f]);
        staffPost(f, autoAssign);
        if (state.workshop.SheShi_RWID[f] == 1) OpenZhiZao(static_cast<float>(f));
      }
    } else if (auto marker = kMarkers.find(name); marker != kMarkers.end()) {
      pressButton(marker->second.first);
      staffPost(marker->second.second, autoAssign);
    }
  }
  if (name == "an_jiaoyi") {
    if (const std::optional<int> goesOnAt = marketCallStep(state)) {
      Callsound(25);
      state.story.JQ_step = *goesOnAt;
      ZhiZao_Stop(10, 4);
      sendTenToMarket(state);
    }
  }
  if (name == "an_huode_ok") {
    OpenUI_Edit(1, false);
    if (engine::Node* popup = homeNode("huo_de")) popup->setPositionX(-2000);
    JuQing_WP_to_cangku();
  }
  if (autoAssign) {
    const int post = state.workshop.XuanRen_SheShi;
    RenWuDATA& ten = state.RW_DATA[10];
    if (ten.place >= 1 && ten.place <= 6) ZhiZao_Stop(10, post);
    ten.action = 1000 + post + (ten.place == 6 ? 60 : 0);
    ten.place = ten.post = post;
    state.workshop.SheShi_RWID[post] = 0;
  }
}

void HelloWorld::CallBackbwl(engine::Node*) {
  OpenUI_Edit(17, false);
}

void HelloWorld::onTouches(int touches) {
  singleTouch = touches < 2;
}

void HelloWorld::onKeyReleased(engine::KeyCode key, engine::Event*) {
  if (key != engine::KeyCode::Back) return;
  if (exitState == kExitShown) {
    menuCallbackclose(nullptr);
    return;
  }
  exitState = kExitShown;
  engine::Sprite* root = engine::Sprite::create();
  root->setAnchorPoint({0, 0});
  root->setPosition(0, 0);
  addChild(root, kExitZ);
  exitLayer = root;
  engine::Sprite* dimmer = engine::Sprite::create("hei.png");
  dimmer->setAnchorPoint({0, 0});
  dimmer->setScale(100);
  dimmer->setOpacity(210);
  root->addChild(dimmer);
  // The dimmer takes every tap that misses the dialog's two buttons: nothing under it is pressed.
  auto* taps = engine::EventListenerTouchOneByOne::create();
  taps->setSwallowTouches(true);
  taps->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
  engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(taps, dimmer);
  engine::Sprite* dialog = engine::Sprite::create("du_img/" + imgPath + "exit_bg.png");
  dialog->setAnchorPoint({0.5f, 0.5f});
  dialog->setPosition(360, 720);
  root->addChild(dialog);
  auto* cancel = engine::MenuItemImage::create("du_img/exit_an2.jpg", "du_img/exit_an2.jpg", this,
                                               engine::menuSelector(&HelloWorld::menuCallbackclose));
  cancel->setPosition(172, 80);
  const std::string confirmPicture = "du_img/" + imgPath + "exit_an1.jpg";
  auto* confirm = engine::MenuItemImage::create(confirmPicture, confirmPicture, this,
                                                engine::menuSelector(&HelloWorld::menuCallbackok));
  confirm->setPosition(430, 80);
  engine::Menu* menu = engine::Menu::create(cancel, confirm);
  menu->setPosition(0, 0);
  dialog->addChild(menu);
}

void HelloWorld::menuCallbackclose(engine::Ref*) {
  exitState = 0;
  if (exitLayer) exitLayer->removeFromParent();
  exitLayer = nullptr;
}

void HelloWorld::menuCallbackok(engine::Ref*) {
  WeiXinShare::GoExitGame();
}
