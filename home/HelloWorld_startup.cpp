/*
 * Builds the home scene and brings it to a playable state. init loads the tables and stored state,
 * then the layout, then resumes the story, walks the party in and settles money and time away;
 * these steps feed one another, so their order matters. Most of them work on the shared state
 * object and reach the layout through homeNode, which returns null for an absent node, so callers
 * test its result. If the layer cannot be built, createScene returns the title scene instead.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "catalog/ItemCells.h"
#include "catalog/WuPinTable.h"
#include "common/MyClass.h"
#include "common/SceneRouter.h"
#include "common/SharedKeys.h"
#include "common/UploadUserdata.h"
#include "common/WeiXinShare.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventListener.h"
#include "engine/io/Files.h"
#include "engine/io/PropertyList.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "home/HelloWorld.h"
#include "home/HomeMenuNames.h"
#include "home/HomePanelPictures.h"
#include "home/HomeSave.h"
#include "home/HomeStartPictures.h"
#include "home/economy/JiShiPanel.h"
#include "home/economy/Market.h"
#include "home/services/DuiHuanMa.h"
#include "model/StoryRequests.h"
#include "screens/ChengJiu.h"
#include "screens/Memorandum.h"

namespace {

constexpr int kFrameZ = 10000;
constexpr int kCoverZ = 9999;
constexpr int kBubbleZ = 10;

// The facility decorations by facility 1 to 3.
constexpr const char* kDecorations[3] = {"home_gongjutai_%d", "home_zhiyao_%d", "home_zaotai_%d"};

}  // namespace

HelloWorld::HelloWorld() = default;

HelloWorld::~HelloWorld() {
  // The layout holds a callback into this layer, so it is unhooked before the layer is gone. The
  // release pairs with the retain in startCompanionScreens.
  if (homeUI) homeUI->setCallBackFunc(nullptr, nullptr);
  if (chengjiu) chengjiu->release();
}

engine::Scene* HelloWorld::createScene() {
  HelloWorld* layer = create();
  if (!layer) {
    engine::log(engine::LogLevel::Error, "home: the home scene could not be built; back to the title");
    return SceneRouter::createScene(SceneRouter::Destination::Title);
  }
  return engine::Scene::createWith(layer);
}

HelloWorld* HelloWorld::create() {
  return engine::createAutoreleased<HelloWorld>();
}

bool HelloWorld::init() {
  if (!Layer::init()) return false;
  setName("HelloWorld");
  resPath.clear();
  imgPath.clear();
  // The layout is 720 wide, so on a 960 wide view a shift of (960 - 720) / 2 = 120 centres it.
  if (engine::Director::getInstance()->getVisibleSize().width == 960) setPositionX(120);
  listenForTouchesAndKeys();
  clearMapHandOver();
  engine::Sprite* frame = engine::Sprite::create(kHomeFramePicture);
  frame->setPosition(360, 640);
  addChild(frame, kFrameZ);
  startCompanionScreens();
  loadHomeState();
  scheduleUpdate();
  // An absent value reads as 1, so the one-minute timer runs only when something other than 1 was
  // stored.
  if (HomeSave::game().defaultInt(shared_keys::kCmAdult, 1) != 1) {
    schedule([this](float dt) { ChenMiTimer(dt); }, 60, "ChenMiTimer");
  }
  // Needs the state from loadHomeState, and fills lastReturn for takeInMoneyAndLosses further
  // down.
  bringCarriedItemsHome();
  // Loadtext reads both dictionaries, so they are loaded before any step that may show a text,
  // such as the notices in takeInMoneyAndLosses.
  textDict = engine::readPropertyListFile("text.xml");
  stringDict = engine::readPropertyListFile("fonts/string.xml");
  state.clock.timeint = 0;
  buildHomeLayout();
  applySoundLevels();
  showMoney();
  showBuildings();
  resumeStory();
  NextDay(this);
  if (engine::Node* memo = homeNode("Button_bwl")) {
    memo->setCascadeOpacityEnabled(false);
    if (bwlLayer) bwlLayer->setRemindingNode(memo);
  }
  // Has to follow resumeStory, which still needs the party list that this call blanks.
  welcomePartyHome();
  takeInMoneyAndLosses();
  catchUpMarketAndTimeAway();
  // The menu stays hidden until ShowHomeAn fades it in a second later.
  if (engine::Node* menu = homeNode("an_Node")) menu->setVisible(false);
  addFrameAndCovers();
  startTimers();
  // Shown a second time because the steps since the first call can change the money.
  showMoney();
  ShowGGHongdian();
  UploadUserdata::getInstance()->SaveMapData();
  return true;
}

// Collects the picture paths of the home panels, the deed rows and the market, and hands them to
// the texture cache to decode before they are needed. onExit drops that list again.
void HelloWorld::onEnter() {
  Layer::onEnter();
  std::vector<std::string> pictures(homePanelPictures().begin(), homePanelPictures().end());
  if (chengjiu) {
    const std::vector<std::string> rows = chengjiu->rowPictures();
    pictures.insert(pictures.end(), rows.begin(), rows.end());
  }
  const std::vector<std::string> market = JiShiPanel::pictures(state);
  pictures.insert(pictures.end(), market.begin(), market.end());
  engine::TextureCache::getInstance()->decodeAhead(pictures);
}

void HelloWorld::onExit() {
  engine::TextureCache::getInstance()->forgetDecodedAhead();
  Layer::onExit();
}

void HelloWorld::listenForTouchesAndKeys() {
  // The engine reports one finger; claiming it without swallowing hands this layer the moves and
  // the end as well and leaves the touch to the widgets.
  auto* touches = engine::EventListenerTouchOneByOne::create();
  // Returning true claims the touch, without which the moved and ended handlers would not be
  // called. All three phases report the same code.
  touches->onTouchBegan = [this](engine::Touch*, engine::Event*) {
    onTouches(1);
    return true;
  };
  touches->onTouchMoved = [this](engine::Touch*, engine::Event*) { onTouches(1); };
  touches->onTouchEnded = [this](engine::Touch*, engine::Event*) { onTouches(1); };
  engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(touches, this);
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* e) { onKeyReleased(key, e); };
  engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, this);
}

// What the last map left for the home to hand back is cleared, so that the next map starts anew.
void HelloWorld::clearMapHandOver() {
  HomeSave::game().setDefaultString(shared_keys::kPeoplesState, "");
  for (const char* map : {"map1", "map2", "map3", "map4"}) {
    HomeSave::game().setMapString(map, std::string(map) + "_point", "");
  }
  // The fifth map's store is removed only if the flag is set and the file exists; its point is
  // cleared below in either case.
  if (HomeSave::game().defaultString(shared_keys::kMap5SaveRandomFlyOpen) == "a" &&
      engine::Files::exists(HomeSave::fifthMapStoreFile())) {
    WeiXinShare::RemoveMapFive();
  }
  HomeSave::game().setMapString("map5", "map5_point", "");
  HomeSave::game().setDefaultString("map2_switch_anfang_open", "");
  HomeSave::game().setDefaultInt("eat_step", 0);
  HomeSave::game().setDefaultInt(shared_keys::kContinuityScriptId, -1);
  HomeSave::game().setDefaultInt(shared_keys::kContinuityScriptInfo, -1);
  HomeSave::game().setDefaultInt(shared_keys::kHunger, 100);
}

void HelloWorld::startCompanionScreens() {
  chengjiu = ChengJiu::create();
  // This layer keeps the object without adding it as a child here, so it takes its own reference;
  // the destructor gives it back.
  if (chengjiu) chengjiu->retain();
  schedule([this](float dt) { TSadd(dt); }, 1, "TSadd");
  bwlLayer = Memorandum::createMemorandum();
}

// The home's state from its tables and stores, then the tables built on it.
void HelloWorld::loadHomeState() {
  state.story.JQ_target = -1;
  state.LF_id = -1;
  state.clock.Home_TimeMark[0] = WeiXinShare::GetElapsedRealtime();
  state.restoreReading();
  Callsound(1);
  state.workshop.SheShi_RWID.fill(-1);

  state.loadMerchantLines(engine::readPropertyListFile("shangjia.xml"));
  state.restoreSites();
  state.loadYields(engine::readPropertyListFile("qzr/tansuo.xml"));
  state.loadItems(readWuPinTable(ItemCells::load("qzr/wp_new.xml", kHomeItemCount)));
  state.restoreItemLists();
  state.buildFixedTables();
  state.restoreRoster();
  state.loadRoster(engine::readPropertyListFile("qzr/rw.xml"));
  state.restoreMarket();
  // Comes after the items are loaded and the market is restored, since it works on both.
  market::dropUnknownEntries(state);
  // The second builder: expedition, tomb and economy tables.
  TanSuoShouHuo();
  TanSuoGongJu();
  XiaMuWuPin();
  ZhiZuoLieBiao();
  SheShi_UP(10086);
}

void HelloWorld::buildHomeLayout() {
  // A sprite without a picture serves as the holder of the speech bubble. It waits off screen at
  // opacity 0 until ShuoHua moves it, and cascading opacity lets its words and background fade
  // with it.
  engine::Sprite* bubble = engine::Sprite::create();
  bubble->setPosition(-2000, -2000);
  bubble->setCascadeOpacityEnabled(true);
  bubble->setOpacity(0);
  addChild(bubble, kBubbleZ);
  shuohuaNode = bubble;

  // The reader is registered before loading, so that the layout's root can be built as a MyClass,
  // the type that carries the callback set below.
  registerMyClassReader();
  homeUI = loadMyClassRoot("res/" + resPath + kHomeLayout, "home");
  if (homeUI) {
    addChild(homeUI);
    homeUI->setCallBackFunc(this, engine::callfuncNSelector(&HelloWorld::CallBackHome));
  }
  // At x 2000 the button lies outside the 720 wide layout, out of sight and reach.
  if (engine::Node* full = homeNode("Button_quanping")) full->setPosition(2000, 0);
}

void HelloWorld::applySoundLevels() {
  // Levels are stored as 0 to 10 with 10 as the default, while the engine takes a fraction: 7
  // becomes 0.7.
  state.settings.YinXiao = HomeSave::game().boundedDefaultInt(shared_keys::kYinXiao, {0, 10}, 10);
  state.settings.YinYue = HomeSave::game().boundedDefaultInt(shared_keys::kYinYue, {0, 10}, 10);
  engine::AudioEngine::instance().setMusicVolume(state.settings.YinYue / 10.0f);
  engine::AudioEngine::instance().setEffectsVolume(state.settings.YinXiao / 10.0f);
}

// An episode the last run left open goes on; then one the home's state now calls for starts.
void HelloWorld::resumeStory() {
  const std::string party = HomeSave::game().defaultString(shared_keys::kRWList);
  state.story.JuQing_ID = story_requests::takeWaitingEpisode(HomeSave::game().defaultInt(shared_keys::kJuQingID, 1));
  // Id 0 means no episode. The triggered episode is asked for only after a resumed one has
  // started, so it is judged on the state which that start leaves.
  if (const HomeState::Episode resumed = state.resumedEpisode(party); resumed.id != 0) {
    startEpisode(resumed.id, resumed.startStep);
  }
  if (const HomeState::Episode triggered = state.triggeredEpisode(); triggered.id != 0) {
    startEpisode(triggered.id, triggered.startStep);
  }
}

// The party back from a map walks into the yard; the map's party list is spent then.
void HelloWorld::welcomePartyHome() {
  // Refreshed first because walkPartyIn branches on it.
  state.settings.Map_JD = HomeSave::game().boundedDefaultInt(shared_keys::kMapJD, kStoredMapProgress, 1);
  walkPartyIn();
  ZhiZao_LvDian();
  // Blanked last, and stored, so that the next opening of the home does not walk the same party in
  // again.
  HomeSave::game().setDefaultString(shared_keys::kRWList, "");
}

void HelloWorld::showBuildings() {
  HomeSave::game().setDefaultInt("home_liandong_ok", 0);
  for (const auto& pair : kBuildingButtons) ButtonVisible(pair[0], pair[1]);
  if (engine::Node* trade = homeNode("Button_jiaoyi")) trade->setOpacity(0);
  // A facility without a stored level is written as -1, which lies below every decoration step.
  for (int f = 1; f <= 3; ++f) {
    const std::string key = engine::format("SheShi_dengji%d", f);
    if (!HomeSave::game().hasDefault(key)) HomeSave::game().setDefaultInt(key, -1);
    state.workshop.SheShi_dengji[f] = HomeSave::game().boundedDefaultInt(key, {-1, kMaxStoredCount}, -1);
  }
  // Decorations add up with the level: at level 2 the first facility shows home_gongjutai_1 and
  // home_gongjutai_2 and hides home_gongjutai_3. Levels -1 and 0 hide all three.
  for (int f = 1; f <= 3; ++f) {
    for (int k = 1; k <= 3; ++k) {
      const std::string name = engine::format(kDecorations[f - 1], k);
      if (engine::Node* decoration = homeNode(name.c_str()))
        decoration->setVisible(state.workshop.SheShi_dengji[f] >= k);
    }
  }
  // The first run stores 1, so the ruins stand until another value is written.
  if (!HomeSave::game().hasDefault("home_wa_fx")) HomeSave::game().setDefaultInt("home_wa_fx", 1);
  if (engine::Node* ruins = homeNode("home_feixu_111"))
    ruins->setVisible(HomeSave::game().defaultInt("home_wa_fx") == 1);
}

void HelloWorld::addFrameAndCovers() {
  // A small picture scaled 100 times covers the screen and fades away within a second. It sits one
  // step below the frame's z order, so the frame stays visible throughout, and it remains a child
  // at opacity 0 afterwards.
  engine::Sprite* cover = engine::Sprite::create("hei.png");
  cover->setAnchorPoint({0, 0});
  cover->setPosition(0, 0);
  cover->setScale(100);
  addChild(cover, kCoverZ);
  cover->runAction(engine::FadeTo::create(1, 0));
}

void HelloWorld::startTimers() {
  // One second matches the cover's fade, so the menu starts to appear when the cover is gone.
  scheduleOnce([this](float dt) { ShowHomeAn(dt); }, 1, "ShowHomeAn");
  schedule([this](float dt) { daodalist_loop(dt); }, 1, "daodalist_loop");
}

void HelloWorld::ShowHomeAn(float) {
  // While a story runs the menu is left hidden, and this one-shot timer does not try again.
  if (!state.story.JQ_run) fadeMenuIn();
}

void HelloWorld::fadeMenuIn() {
  engine::Node* menu = homeNode("an_Node");
  if (!menu) return;
  // Lets the buttons fade together with their parent; otherwise they would show at full strength
  // at once.
  menu->setCascadeOpacityEnabled(true);
  menu->setVisible(true);
  menu->setOpacity(0);
  menu->runAction(engine::FadeTo::create(1, 255));
}

engine::Node* HelloWorld::homeNode(const char* name) const {
  if (!homeUI) return nullptr;
  engine::Node* node = engine::seekNodeByName(homeUI, name);
  // Logged once per name, so code that asks repeatedly does not flood the log.
  if (!node) engine::logOnce(engine::LogLevel::Warning, name, "home: MainScene.csb has no node %s; skipped", name);
  return node;
}

engine::Node* HelloWorld::menuButton(const char* name) const {
  engine::Node* menu = homeNode("an_Node");
  // Looks at direct children of an_Node only, unlike the deeper search of homeNode. An absent menu
  // has already been reported there, so the warning below is for the button alone.
  engine::Node* button = menu ? menu->getChildByName(name) : nullptr;
  if (menu && !button) {
    engine::logOnce(engine::LogLevel::Warning, name, "home: an_Node has no button %s; skipped", name);
  }
  return button;
}
