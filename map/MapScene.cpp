/*
 * Creates the map scene and brings it from saved values to a playable state. init connects touch
 * and keys, settles the map's name and its store, builds the fixed node tree, then loads the level
 * and the lead. Only a playable map goes on to the view, decorations, frame updates and the script
 * search; otherwise the scene stands blocked. buildFixedNodes depends on the centre points init
 * computes, and startInDarkness on the items loaded before it.
 */
#include "map/MapScene.h"

#include <algorithm>

#include "catalog/PeopleList.h"
#include "common/MapNames.h"
#include "common/OutputUnit.h"
#include "common/SharedKeys.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/io/PropertyList.h"
#include "map/MapItems.h"
#include "map/MapLightNode.h"
#include "map/MapSave.h"
#include "map/MapStartPictures.h"
#include "map/MapStrings.h"
#include "map/animations/ActionList.h"
#include "screens/Memorandum.h"

namespace {

// A stored 5000 is cut to 1000 and becomes 1001, and a negative count starts again at 1.
constexpr int kMostFailedLoads = 1000;

}  // namespace

MapScene::MapScene() = default;
// The sound hook installed by init leads back to this scene, so it must not outlive it.
MapScene::~MapScene() {
  dropScriptSounds();
}

engine::Scene* MapScene::createScene() {
  return engine::Scene::createWith(MapScene::create());
}

MapScene* MapScene::create() {
  return engine::createAutoreleased<MapScene>();
}

bool MapScene::init() {
  if (!Layer::init()) return false;
  setName("MapScene");
  installScriptSounds();
  auto* touches = engine::EventListenerTouchOneByOne::create();
  touches->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchBegan(t, e); };
  touches->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchMoved(t, e); };
  touches->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchEnded(t, e); };
  engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(touches, this);
  touchListener = touches;
  auto* keys = engine::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](engine::KeyCode key, engine::Event* e) { onKeyReleased(key, e); };
  engine::Director::getInstance()->getEventDispatcher().addEventListenerWithSceneGraphPriority(keys, this);
  keyListener = keys;

  engine::Size visible = engine::Director::getInstance()->getVisibleSize();
  isIpad = visible.width == 960;
  ActionList::IS_IPAD = isIpad;
  // On a view 960 wide the map keeps a column of 720: the layer moves right by 120, so its centre
  // at 360 lies at 480 on the screen, the screenCenter set below.
  const float width = isIpad ? 720 : visible.width;
  // This static outlives a scene, so a value from the last map would otherwise carry over.
  PeopleList::FLOAT_HAS_WUYUENINGSHEN = 0;
  state.shenQiList.clear();

  const std::string prefix = mapTextPrefix();
  guideCsbName = "xiamuyindao/" + prefix + "xiamuyindao.csb";
  stringDict = mapStrings(prefix);

  // Any count above 2 already sends the next start home; a stored count is held below overflow.
  const int failedLoads = std::clamp(MapSave::loadingFailed(), 0, kMostFailedLoads) + 1;
  // map5 rebuilds its random levels on entry, so its loads never count as failures.
  if (MapSave::currentMapName() != "map5") MapSave::setLoadingFailed(failedLoads);

  outputUnit = std::make_unique<OutputUnit>();
  designCenter = engine::Vec2(width / 2, visible.height / 2);
  screenCenter = engine::Vec2(isIpad ? 480 : width / 2, visible.height / 2);
  state.beginGameTime = MapSave::beginGameTime(static_cast<int64_t>(engine::Clock::wallSeconds()));
  const int guaxiang = MapSave::guaxiang();
  state.divinationBonus = (guaxiang == 3 || guaxiang == 6) ? 20 : (guaxiang == 10 || guaxiang == 13) ? -50 : 0;
  sceneStartTime = engine::Clock::secondsSinceBoot();
  state.lastClickTime = engine::Clock::wholeSecondsSinceBoot();

  memorandum = Memorandum::createMemorandum();
  state.mapName = MapSave::currentMapNameOr("map1");
  if (state.mapName.empty()) state.mapName = "map1";
  if (!isSafeMapName(state.mapName)) {
    engine::logOnce(engine::LogLevel::Error, "map name " + state.mapName.substr(0, 200),
                    "map: the stored map name \"%.200s\" is no map name; nothing is loaded", state.mapName.c_str());
    state.mapName.clear();
  }
  // Made after the name check, so a rejected name, cleared by now, does not become part of this
  // store's file name.
  mapSave = MapSave(state.mapName);
  state.continuityScriptId = MapSave::continuityScriptId();
  state.continuityScriptInfo = MapSave::continuityScriptInfo();
  if (state.dropUncountableContinuity()) {
    engine::log(engine::LogLevel::Warning, "map: the stored repeating script's counters are out of range; dropped");
    // The store is corrected too, or the next start would read the same counters and log the drop
    // again. Only the info is overwritten, not the stored script id.
    MapSave::setContinuityScriptInfo(-1);
  }
  state.isHuanjing = MapSave::getSwitch("HUANJ_OPEN") == "a";
  state.isZuzhou = MapSave::getSwitch(shared_keys::kMap1SwitchZuzhou) == "a";

  chengJiu = ChengJiu::create();
  buildFixedNodes();
  initMapData();
  initLead();
  if (!state.isPlayable()) {
    // Progress stored for this map outlives a damaged level file, so nothing here may write.
    if (!state.mapName.empty())
      engine::log(engine::LogLevel::Error, "map: %s cannot be played; its stores are left as they are",
                  state.mapName.c_str());
    // Returning true keeps the scene alive, but without the view, frame updates and script search
    // set up below.
    isBlocked = true;
    return true;
  }
  initMapView();
  addDecorationsAlways();
  addDecorations();
  scheduleUpdate();
  checkLeaderPoint();
  seekScript(state.leadPoint);
  if (!MapSave::isAdult()) {
    schedule([this](float dt) { ChenMiTimer(dt); }, 60, 3000, 1, "ChenMiTimer");
  }
  startInDarkness();
  if (float extra = getShenQiData(kExtraBlood); extra > 0) {
    for (auto& member : state.peoples) {
      int maximum = static_cast<int>(member->maxBlood);
      // The bonus is a percentage of the whole-number maximum: 10 on a maximum of 150 gives 165.
      // Current blood is not raised here.
      member->maxBlood = static_cast<float>(maximum + PeopleList::sishewuru(extra * maximum / 100));
    }
  }
  for (auto& member : state.peoples) state.hasKind4 = state.hasKind4 || peopleCharacter(member->id) == 4;
  return true;
}

void MapScene::buildFixedNodes() {
  if (isIpad) setPositionX(120);
  rootNode = engine::Node::create();
  rootNode->setContentSize(engine::Size(720, 1280));
  rootNode->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
  rootNode->setPosition(designCenter);
  // The layout is a canvas of 720 by 1280 scaled by width: a view 640 wide has its centre at 320,
  // so the scale is 320 / 360, about 0.89.
  rootNode->setScale(designCenter.x / 360);
  addChild(rootNode);
  mapNode = engine::Node::create();
  mapNode->setCascadeOpacityEnabled(true);
  rootNode->addChild(mapNode, 0, "map_node");
  eventButtonNode = engine::Node::create();
  mapNode->addChild(eventButtonNode, 9, "event_button_node");
  // Size, anchor and position together put the lower left corner of both nodes on that of the
  // root, so children use the root's coordinates.
  for (engine::Node** node : {&peopleNode, &peopleInfoNode}) {
    *node = engine::Node::create();
    (*node)->setContentSize(engine::Size(720, 1280));
    (*node)->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    (*node)->setPosition(360, 640);
  }
  rootNode->addChild(peopleNode, 12);
  rootNode->addChild(peopleInfoNode, 16);
  auto* vignette = engine::Sprite::create(kVignettePicture);
  vignette->setPosition(360, 640);
  vignette->setScaleX(0.6666f);
  rootNode->addChild(vignette, 1, "kou1");
  if (isIpad) {
    auto* frame = engine::Sprite::create("du_img/ipad.png");
    frame->setPosition(360, 640);
    rootNode->addChild(frame, 10000);
  }
}

// Decides the light at the start of a map. Outside outdoor_map1 the party falls into darkness
// unless it has a torch or the everlasting torch's effect, or state.isHuanjing is set; in those
// cases the members' buffs stay as loaded.
void MapScene::startInDarkness() {
  state.isDarkDebuff = false;
  const bool torch = state.props.size() > kTorchItem && state.props[kTorchItem].count >= 1;
  if (state.mapName != "outdoor_map1" && !torch && !state.isHuanjing && getShenQiData(kEverlastingTorch) <= 0) {
    showToast(text("script_1284_text_1"), false);
    state.fallIntoDarkness();
  } else if (state.mapName == "outdoor_map1") {
    for (auto& member : state.peoples) removeBuff(*member, kDarknessBuff);
  }
}
