#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Scene.h"
#include "engine/input/EventListener.h"
#include "engine/input/KeyCode.h"
#include "engine/io/Value.h"
#include "engine/render/Label.h"
#include "engine/render/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "map/BwlPage.h"
#include "map/Cell.h"
#include "map/MapFog.h"
#include "map/MapLight.h"
#include "map/MapRecords.h"
#include "map/MapRooms.h"
#include "map/MapSave.h"
#include "map/MapState.h"
#include "map/MapStoreState.h"
#include "map/PanelHolds.h"
#include "map/TileSprites.h"
#include "map/animations/ActionList.h"
#include "map/animations/ObjectActionHost.h"
#include "map/interpreter/MapInterpreter.h"
#include "map/interpreter/MapPresenter.h"
#include "model/MyEvent.h"
#include "model/People.h"
#include "model/Prop.h"
#include "model/Script.h"
#include "screens/ChengJiu.h"
#include "screens/DanLuOwner.h"
#include "screens/ItemScreenOwner.h"
#include "screens/OptionsOwner.h"
#include "screens/RMBShopOwner.h"
#include "screens/SettlementOwner.h"

namespace engine {
class ActionTimeline;
class Menu;
class ParticleSystem;
class ProgressTimer;
class Touch;
class Event;
}  // namespace engine
class MapLightNode;
class OptionsPanel;
class SmallMapLayer;
class UserGuide;
class WuPin;
struct UsePropContent;
class Memorandum;
class OutputUnit;

// The tag of a cell's fog sprite on the fog layer.
int fogTag(int column, int row);
// The picture of fog number `number`; a step makes a column of them.
std::string fogPicture(int number);
// Where the portrait of party slot `slot` stands on the root node.
engine::Vec2 portraitPoint(size_t slot);

// The scene in which the party explores a tomb map: its nodes, input and drawing. The game state
// and its rules are in `state`; the member functions live in the MapScene_*.cpp files by feature.
class MapScene : public engine::Layer,
                 public MapPresenter,
                 public SettlementOwner,
                 public DanLuOwner,
                 public ObjectActionHost,
                 public ItemScreenOwner,
                 public ItemUser,
                 public RMBShopOwner,
                 public OptionsOwner {
 public:
  static engine::Scene* createScene();
  static MapScene* create();
  MapScene();
  ~MapScene() override;
  bool init() override;
  void onEnter() override;
  void onExit() override;
  void update(float dt) override;
  void visit(engine::DrawList& list, const engine::VisitState& parent) override;

  // Level files and the map's stores (MapScene_load.cpp).
  void updatePropNum(int id, int count, bool save);
  float getShenQiData(int id) const;
  std::string getshenqivalue(const std::string& shenQiText, int id, const std::string& key) const;
  static int sishewuru(float x);

  // Rooms and tile streaming (MapScene_tiles.cpp).
  void SaveMapData();
  // True the first time a coffin is counted on this map.
  bool SearchOpenedGuancai(int coffin);

  // Pad and moves (MapScene_moves.cpp).
  void moveToPoint(engine::Vec2 cell);

  // After a step and every frame (MapScene_step.cpp).
  void updateMoveState(engine::Vec2 layerMove);

  // Fog and exploration (MapScene_fog.cpp).
  void updateExploration();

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

  // The chance objects' sequences ask the scene for these (MapScene_animations.cpp).
  engine::Node* specialLayer() override { return this; }
  bool specialIpadLayout() const override { return isIpad; }
  void setDecorationState(int index, const std::string& words) override;

  // Sound (MapScene_sound.cpp).
  void yinxiao(int number);

  // Party and buffs (MapScene_party.cpp).
  void addBuff(People& member, int buffId);
  void removeBuff(People& member, int buffId);
  void showBuffGiving(People& member, const BuffGiving& giving) override;
  bool initFiveDrugBuff(const People& member, int buffId) const;
  void savePeopleStateInHuanjing();
  void getPeopleStateInHuanjing();
  void updatePeoplesShowState(bool save = true) override;
  void updatePeoplesStateByBuff(bool save) override;
  // Whether each member's row of buff icons stands as their buffs would show it now.
  bool buffIconsShown() const;
  void showBuffIcons();

  // Return from a battle and its loot (MapScene_battle.cpp).
  void countAchievement(int id, float noticeDelay) override;
  void openSettlement(std::vector<Prop> loot, bool containerMode) override;
  void closeSettlement(engine::Node* layer) override;

  // What the map events and text panels show (MapScene_events.cpp).
  bool runActions(const std::vector<MyEventAction>& actions) override;
  // The plain walls around a blasted cell crumble into rubble that opens where the floor lies.
  void crumbleWallsAround(Cell blasted);
  std::optional<int> findDecoration(engine::Vec2 tile, bool tileSprite) override;
  void playDecorationFrames(engine::Vec2 tile, bool tileSprite, int first, int last, bool loop) override;
  std::optional<float> rotateDecoration(engine::Vec2 tile, bool by, float angle, float seconds, bool endsStep) override;
  void showRoomFrom(engine::Vec2 tile, int room) override;
  void redrawFogAndLight() override;
  void jumpLeadTo(engine::Vec2 tile) override;
  void stepForward() override;
  void lensTransfer(const MyEventLensTransfer& lens) override;
  void eventGridGameReduction() override;
  void startDarkroom() override;
  void endDarkroom() override;
  float runSpecialAction(engine::Vec2 tile, int direction, const std::string& animFile, int outcome, int tool) override;
  void trapHit(size_t slot, int roll, int outcome) override;
  void trapDodged(size_t slot, int roll) override;
  void showPromptToast(const MyEventPrompt& prompt, bool goOn) override;
  void showPromptVeil(const MyEventPrompt& prompt, bool goOn) override;
  void showSpeech(const std::vector<SpeechLine>& lines, bool goOn, std::function<void()> afterLast) override;
  void refreshPartySlots() override;
  void shakeScreen() override;
  void putOutLight() override;
  void openMiniGame(EventType kind, int first, int second) override;
  void setLeadVisible(bool visible) override;
  void openCooking() override;
  void showCookingCount(int count, int percent) override;
  void ratRunsPast() override;
  void stopAllEffects() override;
  void showStory(const std::vector<MyEventSpecialTipsItem>& pages) override;

  // The tips panels, choice boxes and the memorandum page (MapScene_tips.cpp).
  void showSpecialTips(const std::vector<MyEventSpecialTipsItem>& lines, bool endsStep) override;
  void showTipLine(const std::string& words) override;
  void showSpecialTipsBG(const std::string& picture, const std::vector<MyEventSpecialTipsItem>& pages) override;
  void showSpecialTipsCSB(const std::string& layout) override;
  void showMsgbox(const std::string& words) override;
  void showSelectBox(const std::string& question, const std::vector<MyEventSelectBoxItem>& answers,
                     const std::vector<SpeechLine>& discussion) override;
  // The memorandum page (MapScene_bwl.cpp) and its tap catcher's callback.
  void showBwlPage(const std::vector<std::string>& characters) override;
  void PopupBwl();

  // What the item events show (MapScene_items.cpp).
  void removeContainerGlint(engine::Vec2 tile) override;
  void showGiftPanel(const std::vector<Prop>& gifts, bool goOn) override;
  void showSpecialItemPanel(const Prop& item, int mode) override;
  void checkLeaderPoint();
  void taopaoReplaceImg();
  void AnLeiTaoPao();
  void Show_Text(const std::string& words, engine::Vec2 position, float delay);
  // a to b - 1; 0 when a equals b.
  static float getARandomNumber(unsigned a, unsigned b);

  // Eating, the fifth map's drugs and the item-use flare (MapScene_food.cpp).
  void eatGrain2();
  static int sishewuru_buzuyiweiyi(float value);
  void drinkWineCallBack(engine::Ref* sender);
  void drinkWineCallBack(engine::Ref* sender, const std::string& itemId);

  // The torch burning down, and the curse breaking out (MapScene_hazards.cpp).
  void torchBurnoutCallBack(int burnt);
  void ZuZhouBaoFa(People& member, int kind);

  // Floating figures over counters and portraits; each removes itself (MapScene_figures.cpp).
  void TqHz(int number, engine::Vec2 position) override;
  void zhongxianjing(engine::Vec2 point, int value);
  void zhongxianjing1(engine::Vec2 point, int value, ActionObj kind);
  void zhongxianjing2(engine::Vec2 point, int value);
  void eataddblood(engine::Vec2 point, People* member, int amount);

  // Texts, toasts and notices (MapScene_notices.cpp).
  std::string text(const std::string& key) const override;
  void handMapBack() override;
  void showToast(const std::string& words, bool force, float delay = 0) override;
  // The gold toast of an item used from an open panel: shown whatever holds touch.
  void showToastForWnd(const std::string& words, bool force, float delay);
  void changeScene(SceneRouter::Destination destination) override;
  void ChengJiuMsgbox(float delay);
  void teammateSpeak(const MyEvent& speech) override;

  // The options panel and the game reset's box (MapScene_options.cpp).
  void OpenOptions(float how);
  void closeOptions(OptionsPanel& panel) override;
  void optionsControl(OptionsPanel& panel, const std::string& name) override;
  OptionsPanel* optionsNode = nullptr;  // not retained: the layer holds it while it is open

  // The one-time guides (MapScene_guide.cpp). A guide asked for while another runs waits for it.
  void ShowUserGuide(int step);
  UserGuide* userGuide = nullptr;  // the running guide, a child of this layer

  // The back key's exit dialog (MapScene_exit.cpp).
  void menuCallbackclose(engine::Ref* sender);
  void menuCallbackok(engine::Ref* sender);

  // Touch of the scene and its bars (MapScene_touch.cpp). A panel that holds touch keeps the map
  // still until it closes, whatever resumes touch meanwhile.
  void pauseSceneTouch() override;
  void resumeSceneTouch() override;
  void holdTouchFor(PausingPanel panel);
  void releaseTouchFor(PausingPanel panel);

  // Bottom bar (MapScene_bar.cpp).
  void showMapProp() override;
  void soundButtonCallback(engine::Ref* sender);
  void updatePropNumber(int id, int count);

  // The bag: the item screen over the map, and its member-choice panel (MapScene_bag*.cpp).
  void openBackpack(engine::Ref* sender);
  void useProp(engine::Node* screen);
  void closeBackpack(engine::Node* screen);
  void useItem(engine::Node* screen) override { useProp(screen); }
  void closeItemScreen(engine::Node* screen) override { closeBackpack(screen); }
  WuPin* backpack() const;
  void menuUsePropCallBack(engine::Ref* sender);
  engine::Node* usePropPanel() const;
  bool isGoingHome = false;  // the return-home item sent the party home: the bag uses nothing more

  // Minimap and the teleport list (MapScene_smallmap.cpp).
  void openSmallMap(engine::Ref* sender);
  void closeSmallMap(engine::Node* layer);
  void openListTransfer(const std::vector<MyEventListTransferItem>& targets) override;

  // Panel openers and returns (MapScene_openers.cpp).
  void openBwl(engine::Ref* sender);
  void openSQ(engine::Ref* sender);
  void openShop(engine::Ref* sender);
  void openHonor(engine::Ref* sender);
  void ShowSQNode(float dt);
  void CallBack_shenqi(engine::Node* sender);
  int shopMoney() const override;
  int shopDiamonds() const override;
  int64_t shopFreeDiamondTime() const override;
  std::string shopMapBuy() const override;
  void storePurchase(RMBShop& shop, const RMBShopPurchase& purchase) override;
  void storeDiamondGain(const RMBShopDiamondGain& gain) override;

  // The party's information panel and its skill and care buttons (MapScene_peopleinfo.cpp).
  void showPeopleInfo(engine::Ref* sender);
  void closePeopleInfoNode(engine::Ref* sender);
  void jinengPeopleInfoNode(engine::Ref* sender, engine::Node* frame);
  void closejinengInfoNode(engine::Ref* sender);
  void menuAddBloodOrCure(engine::Ref* sender, engine::Ref* portrait, engine::Node* scroll);

  // The script interpreter's entry points, which forward to `interpreter`, and what it shows of the
  // search (MapScene_interpreter.cpp).
  void seekFrontScript() override;
  void clearEventPanels() override;
  void showConditionButtons(const std::vector<ConditionButton>& buttons) override;
  std::optional<float> decorationRotation(engine::Vec2 tile) override;
  void debugLog(float number) override;
  void writeSnapshotSet(int set) override;
  void playSound(int effect) override;
  void runLater(const std::string& key, float seconds, std::function<void()> callback) override;
  void cancelLater(const std::string& key) override;
  void executeScript(const Script& script);
  void SingleEventFinsh(bool goOn, int nextStep);

  // The fifth map's run of random levels (MapScene_map5.cpp): a run's deal, then each level's
  // start in `state.transferPoint` and `state.transferDirection`.
  void initMapFive();
  void initNextLevel() override;
  void fillLevel(int level, const DirectAndPoint& start);
  void eventDanLu() override;
  void closeDanLu(engine::Node* furnace) override { eventDanLuCallBack(furnace); }
  bool keepsFurnaceChanges() const override { return !state.isHuanjing; }

  // Random encounters and the hand-over to battle (MapScene_encounters.cpp). A scripted battle
  // fills `state.battleEvent` and calls `monster_animation_2`.
  bool judgmentBattle();
  void monster_animation_2() override;

  // Scene graph.
  engine::Node* rootNode = nullptr;
  engine::Node* mapNode = nullptr;
  engine::Node* peopleNode = nullptr;
  engine::Node* peopleInfoNode = nullptr;
  engine::Node* eventNode = nullptr;
  engine::Node* fogNode = nullptr;
  TileSprites tileSprites;
  MapLightNode* lightStencil = nullptr;
  engine::Sprite* lightingSprite = nullptr;
  // Held only while a torch burn-out sequence runs; the light or the systems may go first.
  engine::RefPtr<engine::Node> torchGlow;
  engine::RefPtr<engine::Node> torchSmoke[2];
  engine::Value::Map stringDict;
  engine::RefPtr<ChengJiu> chengJiu;
  std::unique_ptr<Memorandum> memorandum;
  engine::Label* qianLabel = nullptr;
  engine::Menu* topMenu = nullptr;
  engine::ProgressTimer* hungerBar = nullptr;
  engine::Label* hungerLabel = nullptr;
  engine::Label* explorationLabel = nullptr;
  std::vector<engine::Label*> propNumLabels;  // stacks of food, torches, breaking and digging tools
  std::vector<engine::ProgressTimer*> peopleBloodBars;
  std::vector<engine::ProgressTimer*> peopleBloodBgBars;

  // Bottom bar.
  engine::Menu* bottomMenu = nullptr;
  engine::RefPtr<engine::MenuItem> sqButton;  // kept while outside the menu
  engine::ProgressTimer* propBar1 = nullptr;  // the torch item's open stack
  engine::Label* weightLabel = nullptr;

  // Panels the bars open.
  bool isBwlOpen = false;
  engine::Node* sqPanel = nullptr;
  int exitDialogState = 0;  // 80 while the exit dialog is shown
  engine::Node* exitDialog = nullptr;

  // Screen and input.
  engine::Vec2 touchPoint;
  engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener;
  bool isKeyDown = false;
  bool isTouchPaused = false;
  // Toasts asked for while touch was paused, in order, shown once it resumes.
  std::vector<std::string> heldToasts;
  bool isBlocked = false;
  engine::Sprite* keyTop = nullptr;

  // The game state and its stores.
  MapState state;
  MapSave mapSave;
  MapInterpreter interpreter{state, *this};

  // Lead and movement.
  engine::Node* leadNode = nullptr;
  bool isMoving = false;

  // Light, encounters, sound and settings.
  LightPass lightPass;
  bool isLeaderPointChecked = false;
  unsigned int writingSoundId = 0;
  double lastSaveTime = -1;  // monotonic seconds of the last partial snapshot; none yet

 private:
  // Level files and the map's stores (MapScene_load.cpp).
  void initMapData();
  void updatePropUserDefault();

  // The lead (MapScene_lead.cpp).
  void initLead();
  void initGridGameData();
  void resetDecorationOf(engine::Vec2 cell);
  void saveDecorationsState();

  // View and top bar (MapScene_view.cpp).
  void initMapView();
  engine::Sprite* makeTileSprite(const MapTile& tile);
  // Takes the cell's tile sprite off the map layer.
  void removeTileSprite(int column, int row);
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

  // Pad and moves (MapScene_moves.cpp).
  bool onTouchBegan(engine::Touch* touch, engine::Event* event);
  void onTouchMoved(engine::Touch* touch, engine::Event* event);
  void onTouchEnded(engine::Touch* touch, engine::Event* event);
  void move();
  bool canMove(engine::Vec2 cell) const;
  bool inLockedZone() const;
  void moveAction();
  void stand(float unused);
  float getLeadRotation() const;

  // Fog and exploration (MapScene_fog.cpp).
  void updateFog(const std::vector<engine::Vec2>& cells);
  void updateFogAllScene();
  void saveSmallMapData();

  // Light (MapScene_light.cpp).
  void updateLighting(int number);
  void drawLight(Lighting* lighting);
  void setLight(Lighting* lighting);
  // Whether the darkness, opaque, lies over the map layer's cells as the layer stands now.
  bool darknessCoversTheLayer() const;
  void shadeTiles();
  void addTorchGlowAndFire();

  // Sound (MapScene_sound.cpp).
  void moveSound();
  // The sounds script templates play while they build a step go through yinxiao while this scene
  // lives.
  void installScriptSounds();
  void dropScriptSounds();

  // Party and buffs (MapScene_party.cpp).
  void getPeopleStateByUserDefault();
  void savePeopleStateInUserDefault();
  // The end of a trailing blood bar's flash: the bar takes the share kept in its tag.
  void jindutiaojian(engine::Node* node, void* data);

  // Return from a battle and its loot (MapScene_battle.cpp).
  void showSpecialItemTips(int mode);

  // What the map events and text panels show (MapScene_events.cpp).
  // The tile and fog sprites of the cells a view jump shows around its target, where missing.
  void buildCellsAround(Cell centre);
  void miniGameClosed(engine::Node* game);

  // The tips panels, choice boxes and the memorandum page (MapScene_tips.cpp).
  void eventSpecialTipsCSBCallBack(engine::Node* button);
  // The discussion under a choice box: the party's views, scrolled down after 3 s when they do
  // not fit. A view's line carries its speaker's name where a dialogue line carries a portrait.
  void openDiscussion(const std::vector<SpeechLine>& discussion);
  void eventSelectBoxCallBack2(float seconds);
  void growSelectBox(engine::Node* box, float by);
  // The memorandum page's finishing tap: quick writing of the characters still hidden.
  void finishBwlWriting();

  // What the item events show (MapScene_items.cpp).
  // What the map does when a battle hands it back.
  void returnFromBattle();
  void KickBackHome(float unused);
  void KickToBattle(float unused);

  // Eating, the fifth map's drugs and the item-use flare (MapScene_food.cpp).
  void initFiveDrugBaoShi(int itemId);
  void initFiveDrugBlood(int itemId);
  void initFiveDrugBuffAll(int itemId);
  void runHungerLabelAction();
  void stopHungerLabelAction();

  // The torch burning down, and the curse breaking out (MapScene_hazards.cpp).
  void torchBurnoutCallBack2();

  // Floating figures over counters and portraits; each removes itself (MapScene_figures.cpp).
  void removeChild_TqHz(engine::Node* node, void* data);
  void removeChild_zhongxianjing(engine::Node* node, void* data);
  void removeChild_eataddblood(engine::Node* node, void* data);
  void removeChild_txn(engine::Node* node, void* data);

  // Texts, toasts and notices (MapScene_notices.cpp).
  void removeToast3(engine::Node* node);
  // The text toast's label; it pauses touch while it shows when `pauses` is set.
  void addToastLabel(const std::string& words, float delay, bool pauses);
  // Shows the toasts held back while touch was paused, one after the other, without pausing it.
  void showHeldToasts();
  void ChenMiTimer(float dt);

  // The options panel and the game reset's box (MapScene_options.cpp).
  void CheckChongzhi();

  // The one-time guides (MapScene_guide.cpp). A guide asked for while another runs waits for it.
  void startWaitingGuide();
  std::deque<int> waitingGuides;

  // The back key's exit dialog (MapScene_exit.cpp).
  void onKeyReleased(engine::KeyCode key, engine::Event* event);
  void uploaddenglu();

  // Bottom bar (MapScene_bar.cpp).
  void addBottomView();
  int getCurrentMaxWeight() const;
  void eatCallBack(engine::Ref* sender);

  // The bag: the item screen over the map, and its member-choice panel (MapScene_bag*.cpp).
  void updatePeoplesShowStateInBackpack(int itemId);

  // Minimap and the teleport list (MapScene_smallmap.cpp).
  void eventListTransferCallBack(engine::Node* button);

  // Panel openers and returns (MapScene_openers.cpp).
  void ShowBwlNode(float dt);
  void ShowShopNode(float dt);
  void ShowHonorNode(float dt);
  void CallBackbwl(engine::Node* sender);
  void RMBShopAn(engine::Node* sender);
  void refreshQianLabel();
  void takeShopRows(const RMBShop& shop);

  // The party's information panel and its skill and care buttons (MapScene_peopleinfo.cpp).
  void BuffPeopleInfoNode(engine::Node* scroll);
  void showCareRefusal();

  // The script interpreter's entry points, which forward to `interpreter`, and what it shows of the
  // search (MapScene_interpreter.cpp).
  void seekScript(engine::Vec2 unused);
  void menuEventCallBack(engine::Ref* sender);
  void actionCallBackExecuteScript();
  void foundScript(const std::vector<Script>& candidates);
  bool judgingCondition(const Script& script);
  void eventRollBack(const Script& script);

  // The fifth map's run of random levels (MapScene_map5.cpp): a run's deal, then each level's
  // start in `state.transferPoint` and `state.transferDirection`.
  void eventDanLuCallBack(engine::Node* furnace);
  void openLevelTile(const TileOpening& opening);

  // Random encounters and the hand-over to battle (MapScene_encounters.cpp). A scripted battle
  // fills `state.battleEvent` and calls `monster_animation_2`.
  bool goToBattle();
  void monster_animation();
  void zhandou(engine::Node* shadow);
  void zhandou_1(engine::Node* swirl, engine::Node* cover);
  void zhandou_renwu(engine::Node* shadow);
  void zhandou_renwu2(engine::Node* swirl, engine::Node* cover);

  // Scene graph.
  engine::Node* eventButtonNode = nullptr;
  engine::ParticleSystem* torchFire = nullptr;
  std::unique_ptr<OutputUnit> outputUnit;  // the interpreter's debug log
  std::vector<engine::Sprite*> peopleBloodBgs;
  // The icons of each member's row, as last made: each step asks for the rows again.
  std::vector<std::vector<std::string>> shownBuffIcons;

  // Bottom bar.
  engine::ProgressTimer* propBar3 = nullptr;  // the breaking tool's
  engine::ProgressTimer* propBar2 = nullptr;  // the digging tool's

  // Panels the bars open.
  BwlPage bwlPage;
  int bwlCharCount = 0;
  std::string guideCsbName = "xiamuyindao/xiamuyindao.csb";

  // Screen and input.
  bool isIpad = false;
  engine::Vec2 designCenter;
  engine::Vec2 screenCenter;
  engine::RefPtr<engine::EventListenerKeyboard> keyListener;
  bool isTouchReady = false;
  bool isZoneTouchLocked = false;
  double sceneStartTime = 0;  // monotonic seconds
  engine::Sprite* keyBottom = nullptr;
  engine::Sprite* keyLeft = nullptr;
  engine::Sprite* keyRight = nullptr;

  // Lead and movement.
  engine::Vec2 lastMapPosition;
  float lastLeadRotation = 0;
  bool isLoadingFlagCleared = false;

  // Light, encounters, sound and settings.
  int yinXiao = 10;
  int yinYue = 10;
  std::vector<float> furnaceStacksGiven;  // per carried entry, while the furnace is open

  engine::Node* placeDecoration(int index);
  void startDecorationFrames(engine::Node* node, engine::ActionTimeline* timeline, const Decoration& d,
                             engine::Vec2 cell);
  void buildFixedNodes();
  void startInDarkness();
  void setLeadRotationForDirection();
  void runLeadFrames(int first, int last, bool loop = true);
  void showHunger(const HungerOutcome& outcome);
  // The bar, its label and the stored value from the state's hunger.
  void drawHungerBar();
  void playItemFlare(engine::Node* sender, const std::string& itemId, bool bySender);
  void useDrug(int id, MapState::BagUse use);
  void useReturnHomeItem();
  void openUsePropPanel(engine::Node* screen, int itemId);
  void closeUsePropPanel();
  UsePropContent usePropContent(int itemId) const;
  // The common start of both burn-out sequences: flame, overlay and glow.
  void startBurnout(float overlayFade);
  void afterOnRoot(float seconds, std::function<void()> step);
  void afterOnScene(float seconds, std::function<void()> step);
  // The torch flame while it is still on the lead.
  engine::ParticleSystem* liveTorchFire() const;
  void addTorchBurst(engine::Vec2 position);
  void showTorchWear(TorchWear wear);
  void applyContinuity();
  void watchGridGame();
  void approachLead(engine::Vec2 start, void (MapScene::*flash)(engine::Node*));
  void flashToBattle(engine::Node* shadow, float hold, void (MapScene::*setUp)(engine::Node*, engine::Node*));
  void pushHandOver(const MyEvent* event);
};
