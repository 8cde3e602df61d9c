#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Scene.h"
#include "engine/input/KeyCode.h"
#include "engine/io/Value.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "map/MapFog.h"
#include "map/MapLight.h"
#include "map/MapRecords.h"
#include "map/MapRooms.h"
#include "map/MapSave.h"
#include "map/MapState.h"
#include "map/MapStoreState.h"
#include "map/interpreter/MapInterpreter.h"
#include "map/interpreter/MapPresenter.h"
#include "model/MyEvent.h"
#include "model/People.h"
#include "model/Prop.h"
#include "model/Script.h"
#include "screens/ChengJiu.h"

namespace engine {
class ActionTimeline;
class Menu;
class ParticleSystem;
class ProgressTimer;
class Touch;
class Event;
}  // namespace engine
class MapLightNode;
class Memorandum;
class OutputUnit;

// The tag of a cell's fog sprite on the fog layer.
int fogTag(int column, int row);

// The scene in which the party explores a tomb map: its nodes, input and drawing. The game state
// and its rules are in `state`; the member functions live in the MapScene_*.cpp files by feature.
class MapScene : public engine::Layer, public MapPresenter {
 public:
  static engine::Scene* createScene();
  static MapScene* create();
  MapScene();
  ~MapScene() override;
  bool init() override;
  void onEnter() override;
  void update(float dt) override;
  const std::string& getMapName() const { return state.mapName; }

  // Level files and the map's stores (MapScene_load.cpp).
  void initMapData();
  void updatePropNum(int id, int count, bool save);
  void updatePropUserDefault();
  void showMapProp();
  float getShenQiData(int id) const;

  // The lead (MapScene_lead.cpp).
  void initLead();
  void initGridGameData();
  void eventGridGameReduction();
  void resetDecorationOf(engine::Vec2 cell);
  void saveDecorationsState();

  // View and top bar (MapScene_view.cpp).
  void initMapView();
  void addBottomView();
  engine::Sprite* makeTileSprite(const MapTile& tile);
  void addFogSprite(int column, int row);
  engine::Label* addTopLabel(const std::string& words, const std::string& font, float size, engine::Vec2 position);

  // Rooms and tile streaming (MapScene_tiles.cpp).
  void updateMapTileVisible();
  void showMapTile(int room);
  void showMapTile(const std::vector<engine::Vec2>& cells);
  void showMapTile(engine::Vec2 start, int room);
  void hideMapTile(int room);
  void addMapTiles(engine::Vec2 delta);
  void delMapTiles(const engine::Vec2* delta);
  engine::Vec2 getToMapPoint(engine::Vec2 cell) const;
  engine::Vec2 mapCentreCell() const;
  void SaveMapData();

  // Pad and moves (MapScene_moves.cpp).
  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);
  void move();
  void moveToPoint(engine::Vec2 cell);
  bool canMove(engine::Vec2 cell) const;
  bool inLockedZone() const;
  void moveAction();
  void stand(float unused);
  float getLeadRotation() const;

  // After a step and every frame (MapScene_step.cpp).
  void updateMoveState(engine::Vec2 layerMove);
  void resumeSceneTouch();

  // Fog and exploration (MapScene_fog.cpp).
  void updateFog(const std::vector<engine::Vec2>& cells);
  void updateFogAllScene();
  void updateExploration();
  void saveSmallMapData();

  // Decorations (MapScene_decorations.cpp).
  void addDecorationsAlways();
  void addDecorations();
  void addDecorations(engine::Vec2 point);
  void addDecorations(const std::vector<engine::Vec2>& cells);
  void addDecorations(const std::vector<int>& indices);
  void delDecorations();
  void delDecorations(engine::Vec2 point);
  void delDecorations(const std::vector<engine::Vec2>& cells);

  // Light (MapScene_light.cpp).
  void replaceLightingByNum(int number);
  void updateLighting(int number);
  void drawLight(Lighting* lighting);
  void addTorchGlowAndFire();

  // Sound (MapScene_sound.cpp).
  void yinxiao(int number);
  void moveSound();

  // Party and buffs (MapScene_party.cpp).
  void addBuff(People& member, int buffId);
  void removeBuff(People& member, int buffId);
  bool initFiveDrugBuff(const People& member, int buffId) const;
  void getPeopleStateByUserDefault();
  void savePeopleStateInUserDefault();
  void updatePeoplesShowState(bool save = true);
  void updatePeoplesStateByBuff(bool save);
  void ZuZhouBaoFa(People& member, int kind);

  // Return from a battle and its loot (MapScene_battle.cpp).
  void countAchievement(int id, float noticeDelay);
  void openSettlement(std::vector<Prop> loot, bool containerMode);
  void closeSettlement(engine::Node* layer);
  void showSpecialItemTips(int mode);
  void checkLeaderPoint();
  void KickBackHome(float unused);
  void KickToBattle(float unused);
  void taopaoReplaceImg();
  void AnLeiTaoPao();
  void Show_Text(const std::string& words, engine::Vec2 position, float delay);
  // a to b - 1; 0 when a equals b.
  static float getARandomNumber(unsigned a, unsigned b);

  // Texts, toasts and notices (MapScene_notices.cpp).
  std::string text(const std::string& key) const;
  void pauseSceneTouch() override;
  void handMapBack() override;
  void showToast(const std::string& words, bool force, float delay = 0) override;
  void changeScene(SceneRouter::Destination destination) override;
  void removeToast3(engine::Node* node);
  void TqHz(int number, engine::Vec2 position);
  void runHungerLabelAction();
  void torchBurnoutCallBack(int burnt);
  void torchBurnoutCallBack2();
  void ChengJiuMsgbox(float delay);
  void ShowUserGuide(int step);
  void teammateSpeak(const MyEvent& speech) override;
  void ChenMiTimer(float dt);
  void onKeyReleased(engine::KeyCode key, engine::Event* event);

  // The panels the top bar opens, which come with the map's panels.
  void openShop(engine::Ref* sender);
  void openHonor(engine::Ref* sender);
  void soundButtonCallback(engine::Ref* sender);
  void showPeopleInfo(engine::Ref* sender);

  // The script interpreter's entry points, which forward to `interpreter` (MapScene_interpreter.cpp).
  void seekScript(engine::Vec2 unused);
  void seekFrontScript();
  void foundScript(const std::vector<Script>& candidates);
  bool judgingCondition(const Script& script);
  void executeScript(const Script& script);
  void eventRollBack(const Script& script);
  void SingleEventFinsh(bool goOn, int nextStep);

  // The fifth map's run of random levels (MapScene_map5.cpp): a run's deal, then each level's
  // start in `state.transferPoint` and `state.transferDirection`.
  void initMapFive();
  void initNextLevel();
  void fillLevel(int level, const DirectAndPoint& start);
  void eventDanLu() override;
  void eventDanLuCallBack(engine::Node* furnace);
  void openLevelTile(const TileOpening& opening);

  // Random encounters and the hand-over to battle (MapScene_encounters.cpp). A scripted battle
  // fills `state.battleEvent` and calls `monster_animation_2`.
  bool judgmentBattle();
  bool goToBattle();
  void monster_animation();
  void zhandou(engine::Node* shadow);
  void zhandou_1(engine::Node* swirl, engine::Node* cover);
  void monster_animation_2() override;
  void zhandou_renwu(engine::Node* shadow);
  void zhandou_renwu2(engine::Node* swirl, engine::Node* cover);

  // Scene graph.
  engine::Node* rootNode = nullptr;
  engine::Node* mapNode = nullptr;
  engine::Node* eventButtonNode = nullptr;
  engine::Node* peopleNode = nullptr;
  engine::Node* peopleInfoNode = nullptr;
  engine::Node* eventNode = nullptr;
  engine::Node* fogNode = nullptr;
  MapLightNode* lightStencil = nullptr;
  engine::Sprite* lightingSprite = nullptr;
  engine::ParticleSystem* torchFire = nullptr;
  engine::Value::Map stringDict;
  engine::RefPtr<ChengJiu> chengJiu;
  std::unique_ptr<Memorandum> memorandum;
  std::unique_ptr<OutputUnit> outputUnit;  // the interpreter's debug log
  engine::Label* qianLabel = nullptr;
  engine::Menu* topMenu = nullptr;
  engine::ProgressTimer* hungerBar = nullptr;
  engine::Label* hungerLabel = nullptr;
  engine::Label* explorationLabel = nullptr;
  std::vector<engine::Label*> propNumLabels;  // stacks of food, torches, breaking and digging tools
  std::vector<engine::ProgressTimer*> peopleBloodBars;
  std::vector<engine::ProgressTimer*> peopleBloodBgBars;
  std::string guideCsbName = "xiamuyindao/xiamuyindao.csb";

  // Screen and input.
  bool isIpad = false;
  engine::Vec2 designCenter;
  engine::Vec2 screenCenter;
  engine::Vec2 touchPoint;
  bool isTouchReady = false;
  bool isZoneTouchLocked = false;
  bool isKeyDown = false;
  bool isTouchPaused = false;
  bool isBlocked = false;
  double sceneStartTime = 0;  // monotonic seconds
  engine::Sprite* keyTop = nullptr;
  engine::Sprite* keyBottom = nullptr;
  engine::Sprite* keyLeft = nullptr;
  engine::Sprite* keyRight = nullptr;

  // The game state and its stores.
  MapState state;
  MapSave mapSave;
  MapInterpreter interpreter{state, *this};

  // Lead and movement.
  engine::Node* leadNode = nullptr;
  bool isMoving = false;
  bool isJustArrived = false;
  engine::Vec2 lastMapPosition;
  float lastLeadRotation = 0;
  bool isLoadingFlagCleared = false;

  // Light, encounters, sound and settings.
  LightPass lightPass;
  bool isLeaderPointChecked = false;
  unsigned int writingSoundId = 0;
  int yinXiao = 10;
  int yinYue = 10;
  double lastSaveTime = -1;               // monotonic seconds of the last partial snapshot; none yet
  std::vector<float> furnaceStacksGiven;  // per carried entry, while the furnace is open

 private:
  engine::Node* placeDecoration(int index);
  void startDecorationFrames(engine::Node* node, engine::ActionTimeline* timeline, const Decoration& d,
                             engine::Vec2 cell);
  void buildFixedNodes();
  void startInDarkness();
  void setLeadRotationForDirection();
  void runLeadFrames(int first, int last, bool loop = true);
  void showHunger(const HungerOutcome& outcome);
  void showTorchWear(TorchWear wear);
  void applyContinuity();
  void watchGridGame();
  void approachLead(engine::Vec2 start, void (MapScene::*flash)(engine::Node*));
  void flashToBattle(engine::Node* shadow, float hold, void (MapScene::*setUp)(engine::Node*, engine::Node*));
  void pushHandOver(const MyEvent* event);
};
