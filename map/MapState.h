#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "map/MapFog.h"
#include "map/MapLevel.h"
#include "map/MapLight.h"
#include "map/MapRecords.h"
#include "map/MapRooms.h"
#include "map/MapStoreState.h"
#include "map/PanelHolds.h"
#include "model/BuffRules.h"
#include "model/Monster.h"
#include "model/MonsterGroupList.h"
#include "model/MyEvent.h"
#include "model/People.h"
#include "model/Prop.h"
#include "model/Script.h"
#include "model/WuPinDATA.h"

// What a step's wear did, for the scene to show: the bar, the toast, the guide.
struct HungerOutcome {
  bool applied = false;   // the step cost food at all
  bool emptied = false;   // hunger reached 0 with this step
  bool starved = false;   // hunger reached -2: the starving buff was given
  bool fullLost = false;  // the full buff ran out under 30
};

enum class TorchWear {
  None,   // no torch step counted yet, or no torch burning
  Worn,   // ten units burnt, the torch still burns
  Burnt,  // a whole torch burnt down and the next one is lit
  Out,    // the last torch is out
};

// What after-step processing did beyond the counters, in the order the scene shows it.
struct StepWear {
  HungerOutcome hunger;
  TorchWear torch = TorchWear::None;
  bool darknessRemark = false;  // the sixth step in darkness: a teammate speaks
};

// One cell whose fog picture changes: `number` is the new fog picture, above 14 a clear cell.
struct FogChange {
  int column = 0;
  int row = 0;
  int number = 0;
};

// A blood change a buff made to a party member, shown over the member's slot.
struct BuffHit {
  size_t slot = 0;
  int change = 0;
};

// What one pass of the party's buffs did.
struct BuffPass {
  std::vector<BuffHit> losses;
  std::vector<size_t> curseMarks;  // members the map's curse struck
};

inline constexpr size_t kPartySlots = 6;

// One member's heal from a meal, shown over the member's portrait.
struct MemberHeal {
  size_t slot = 0;
  int amount = 0;
};

// What a meal or a food item did, for the scene to show.
struct MealOutcome {
  int eaten = 0;                // grain eaten, shown as a floating figure; 0 when none was
  bool noGrain = false;         // nothing to eat
  bool grainUsedUp = false;     // the last grain went into this meal
  bool starvingLifted = false;  // the starving warning ends
  bool wellFed = false;         // the party became well fed
  bool bloodChanged = false;    // a food item changed the party's blood
  std::vector<MemberHeal> heals;
};

struct DanLuDATA;

// A special tile of a fifth-map region opened for a level: walkable, showing frames first to last,
// and for a bet room or furnace its script marked as spent under `completionKey`.
struct TileOpening {
  int x = 0;
  int y = 0;
  int first = 0;
  int last = 0;
  std::string completionKey;
  bool closesNeighbour = false;  // region 12's second passage walls off a tile beside it
};

// What a fifth-map level holds, decided once when it is entered.
struct LevelContent {
  std::string anleiList;
  std::string mingleiList;
  std::vector<std::pair<std::string, std::string>> lootLists;  // store key, text
  bool hasRegion = false;
  std::vector<TileOpening> openings;  // in the order they are opened
};

// The map's game state: the level, the lead, the party and what scripts buffer, with the rules
// that change it and draw nothing. The scene asks it and shows what its operations report.
class MapState {
 public:
  // The level as read from its files; carried items and artefacts come from the stores.
  void takeLevel(MapLevel level);
  void loadParty(const std::string& roster, const std::string& peoplesState);

  // Items and artefacts (MapState_items.cpp).
  float getShenQiData(int id) const;
  // The party's carrying limit: every member's capacity, 80 more with the porter's yoke.
  int getCurrentMaxWeight() const;
  // False when the id is not in the item table.
  bool setPropNum(int id, int count);
  // "id,count" of every carried item with a count above zero, joined by "_".
  std::string carriedItemsText() const;
  bool hasTorch() const;

  // The bag and the member-choice items (MapState_items_bag.cpp).
  enum class BagUse { Nothing, ReturnHome, ChooseMember, FoodDrug, BloodDrug, BuffDrug };
  // What the bag's use button does with the item as carried now.
  BagUse bagUseOf(int itemId) const;
  // The bag's slots: stacks counted whole (a units-per-stack of 0 becomes 1 in the carried item)
  // and the item's texts.
  void fillBag(std::vector<WuPinDATA>& slots);
  // Counts of one-piece items and the texts come back; several-piece items keep their pieces.
  void takeBag(const std::vector<WuPinDATA>& slots);
  enum class HomeRefusal { None, StorySection, CarriesRelic };
  // Whether the return-home item is refused, given the first map's two story completions.
  HomeRefusal homeRefusal(int script1004Done, int script1037Done) const;
  // One member-choice item used on a member; false when it would change nothing, and then
  // nothing changed. An item not carried changes nothing but is no refusal.
  bool useMemberItem(People& member, int itemId);
  // 27, 28, or 0 for none.
  static int memberItemSound(int itemId);
  // One piece fewer, never below 0; the new count.
  int useOnePiece(int itemId);
  // Blood against the catalogue's maximum for the member, not the member's own.
  static float bloodPercent(const People& member);

  // Party and buffs (MapState_party.cpp).
  // Gives a buff by the map's rules (model/BuffRules.h) and marks the curse; the scene shows the
  // outbreak and the notice the result asks for.
  BuffGiving addBuff(People& member, const Buff& buff);
  BuffGiving addBuff(People& member, int buffId);
  // Takes the member's first buff of that id; losing the dark ward without any light left gives
  // the darkness.
  void removeBuff(People& member, int buffId);
  static bool initFiveDrugBuff(const People& member, int buffId);
  // Whether the member holds either of the fifth map's buffs 4002 and 4003.
  static bool initFiveDrugBuff(const People& member);
  // Whether any member holds the buff; false for an empty party.
  bool initFiveDrugBuff(int buffId) const;
  void addBuffToAll(int buffId);
  void removeBuffFromAll(int buffId);
  // The healing jade's five per cent a step.
  void healOnStep();
  BuffPass passBuffs();

  // Eating and the fifth map's drugs (MapState_food.cpp).
  MealOutcome eatGrain2();
  MealOutcome initFiveDrugBaoShi(int itemId);
  void initFiveDrugBlood(int itemId);
  void initFiveDrugBuffAll(int itemId);
  // Gives the buff unless the member holds it already.
  void giveBuffOnce(People& member, int buffId);

  // After a step (MapState_step.cpp).
  bool canMove(engine::Vec2 cell) const;
  // A level with cells and the lead on one of them; anything else is shown empty and stores nothing.
  bool isPlayable() const;
  bool inLockedZone() const;
  // The curse's step counter; on its turn the curse breaks out on the party (the slots it struck).
  std::vector<size_t> advanceCurse();
  // The outbreak's blood loss on the two characters the curse reaches; the slots it struck.
  std::vector<size_t> curseOutbreak();
  // The last torch is out: the darkness buff, and the light state counts steps from 1.
  void fallIntoDarkness();
  // Food, torch and darkness wear of one step that moved the lead.
  StepWear wearOnStep();
  HungerOutcome applyHunger();
  TorchWear applyTorchWear();
  // The repeating script: whether its turn has come, then the count after the turn.
  bool continuityDue() const;
  void countContinuity(bool ran);
  // A stored marker whose packed counters cannot be counted on without overflow is dropped; true
  // when that happened.
  bool dropUncountableContinuity();
  // The default-store switch the running grid puzzle's exits depend on, or null.
  const char* gridGameSwitchKey() const;
  // True when the lead has left the running puzzle, given the value of its switch.
  bool leadLeftGridGame(const std::string& switchValue) const;

  // Rooms, streaming and fog (MapState_view.cpp).
  bool updateMapTileVisible();
  // The window's cells that a step by `delta` (in pixels of the map layer) brings in or takes
  // out, around the view's centre cell; each is marked as having or not having its sprite.
  std::vector<engine::Vec2> cellsEntering(engine::Vec2 centre, engine::Vec2 delta);
  std::vector<engine::Vec2> cellsLeaving(engine::Vec2 centre, engine::Vec2 delta);
  // New fog of the cells with sprites; `explored` tells whether new cells were explored.
  std::vector<FogChange> updateFog(const std::vector<engine::Vec2>& cells, bool* explored);

  // The bottom bar and the panels (MapState_panels.cpp).
  // The stacks a bar counter shows: a stack begun by less than a hundredth of it does not count.
  static int barStacks(const Prop& p);
  // Per cent of the open stack: 0 without items, 100 for whole stacks.
  static int openStackFill(const Prop& p);
  // Weight of the carried stacks; nothing weighs while the illusion party plays.
  int carriedLoad() const;
  // Hunger below 100 or anybody below full blood.
  bool needsFood() const;
  // The achievement that gaining the item counts, or 0.
  static int itemAchievement(int itemId);
  // Whether a new carried count of an item counts towards its achievement: it differs from the
  // count when the item event began, and the event's snapshot holds the whole item table.
  bool changedSinceItemEvent(int itemId, int count) const;
  // One of the five care items used on a member from the information panel; false when it
  // would change nothing, and then nothing changes.
  bool useCareItem(People& member, int itemId);
  PanelHolds panelHolds;
  bool skipNextBattle = false;
  std::vector<MyEventListTransferItem> listTransferTargets;  // the teleport list's points
  bool isListTransferOpen = false;  // a guide asked for: the next encounter that would start does not

  // Random encounters and the hand-over to battle (MapState_encounters.cpp).
  // Adds one step's growth with its modifiers to the encounter chance.
  void growBattleProbability();
  // Whether a roll of 0 to 999 lets a hidden monster attack; a pending guide step takes the
  // attack's place once.
  bool encounterRollPasses(int roll);
  // Takes the lead's cell's monster index; true when the cell (or the fifth map's random level,
  // anywhere) can hold an encounter.
  bool encounterAllowedHere(bool randomLevel, bool decorationOnTile);
  void encounterStarted();
  // The random encounter's entry: the fifth map's level list there, else the lead's cell's.
  std::string randomEncounterEntry(const std::string& anleiList) const;
  // Builds the monsters of the coming battle, kept until the next hand-over, and rolls its loot:
  // the picked alternative's own group, or for a chain `chainLootGroup` (null: every monster's own
  // group, the counts added). False when the entry names no monster.
  bool prepareBattle(const MonsterChoice& choice, int pick, const int* chainLootGroup);
  // The alternative of the fifth map's boss group that a level fights; 0 on other levels.
  static int bossPickForLevel(int level);
  std::vector<Monster*> battleMonsterList() const;
  std::vector<People*> battlePeopleList() const;
  // The script's home tile as its key names it on its found-at tile; (-1, -1), no tile of any map,
  // without a key.
  engine::Vec2 getScriptPointByScriptId(const Script& script) const;

  int battleProbability = 0;  // thousandths
  int currentMonsterIndex = -1;
  bool isLootBonus = false;
  std::vector<std::unique_ptr<Monster>> battleMonsters;

  // The fifth map's run of random levels (MapState_map5.cpp).
  // The twenty regions' start points in a random order: entry i serves the run's level i + 1.
  static std::vector<DirectAndPoint> dealLevelStarts();
  // The level after `current`; a new deepest level, at most the last, is kept in `maxLevel`.
  static int nextLevel(int current, int* maxLevel);
  static constexpr int kLastLevel = 30;
  // Missing or unreadable parts read as 0, so a damaged entry is a level without a start.
  static DirectAndPoint readDirectAndPoint(const std::string& text);
  static std::string directAndPointText(const DirectAndPoint& point);
  // The level's monsters, loot lists and opened tiles for a start at (x, y), drawn now.
  static LevelContent planLevelContent(int level, int x, int y);
  // The tile region 12's second passage closes.
  static constexpr int kClosedByRegion12[2] = {190, 196};

  // Doors that decide once per tile: a crowbar door's outcome (1 needs a crowbar, 2 opens) and a
  // random door's roll (1 to 179) lead to a step of the event.
  static int drawCrowbarOutcome();
  static int drawRandomDoorRoll();
  bool hasCrowbar() const;
  static int crowbarDoorStep(int outcome, bool hasCrowbar, const MyEvent& event);
  static int randomDoorStep(int roll, bool hasCrowbar, const MyEvent& event, int currentStep);
  // The furnace's record of a carried entry; an entry without units per stack gets 1 first.
  static DanLuDATA furnaceRecordOf(Prop& entry);
  // Takes back what the furnace made of an entry handed over with `stacksGiven` stacks.
  static void takeBackFromFurnace(Prop& entry, float stacksGiven, const DanLuDATA& record);
  // True when a boss beaten on `level` is the final one, beaten for the first time.
  static bool isFinalBossWin(int level, bool killedBefore);

  engine::Vec2 transferPoint;
  int transferDirection = 0;

  // Level and grid.
  std::string mapName;
  int mapWidth = 0;
  int mapHeight = 0;
  bool hasBgImage = false;
  MapGrid mapTiles;
  RoomCells roomCells;
  std::vector<int> shownRooms;
  FogStates fogStates;
  std::string smallMapData;
  std::string updateTilesCanMove;
  std::vector<Decoration> decorations;
  std::vector<Decoration> decorations2;
  std::vector<std::string> monsterGroups;
  engine::Vec2 leadInitialPoint;
  std::vector<engine::Vec2> gridGamePoints;
  std::vector<bool> gridGameStates;
  std::vector<Prop> emptyPropList;
  std::vector<Prop> sqList;

  // Lead and steps.
  engine::Vec2 leadPoint;
  int leadDirection = 1;
  bool isFirstEntry = true;
  float stepsSinceBattle = 0;
  int torchStepCount = 0;
  int curseStepCount = 0;
  int explorationPercent = 0;

  // Light.
  std::unique_ptr<Lighting> currentLighting;
  int lightState = 0;
  bool isDarkDebuff = false;
  bool isTorchBurnout = false;

  // Team, items and money.
  std::vector<std::unique_ptr<People>> peoples;
  std::vector<Prop> props;
  std::vector<ShenQiEntry> shenQiList;
  int hunger = 100;
  bool isFull = false;
  bool isStarving = false;
  int qian = 0;
  bool hasKind4 = false;
  bool isHuanjing = false;
  bool isZuzhou = false;

  // What scripts run, buffer and commit; encounters and battles.
  Script currentScript;
  std::vector<Prop> eventProps;
  std::vector<Prop> battleProps;
  std::vector<Prop> settlementProps;
  bool isScriptBattle = false;
  bool battleEndsScript = false;
  bool isEventSettlement = false;
  bool itemEventGoOn = false;
  int taopaoFlag = 0;
  int continuityScriptId = -1;
  int continuityScriptInfo = -1;  // runs left * 10000 + interval * 100 + steps since the last run
  bool isEventRunning = false;
  int64_t beginGameTime = 0;
  int divinationBonus = 0;

  // What the interpreter keeps between a handler and its step end.
  std::vector<Script> foundScripts;             // waiting behind their condition buttons, by button tag
  bool isJustArrived = false;                   // the lead stepped onto its tile; one step-on condition takes it
  bool isNextStepChained = false;               // the step end is testing the next step of the running script
  std::vector<std::string> pendingStoreWrites;  // key, value, key, value ... for the map's store
  std::vector<MyEventUpdateBwl> pendingBwlUpdates;
  MyEvent battleEvent;
  std::vector<Prop> promptProps;
  bool actionGoOn = false;
  bool lensGoOn = false;
  bool rotateGoOn = false;
  bool tipsGoOn = false;
  bool tipsBgGoOn = false;
  bool storyGoOn = false;
  bool teamGoOn = false;
  int miniGameSuccessStep = 0;
  int miniGameFailStep = 0;
  int wuxingStealState = -1;
  int playMusicState = 0;
  int cookingCount = 1;  // portions the cooking panel is set to
  // Whole monotonic seconds: the scene's start, then the last opener tap, special item panel or buff notice.
  int64_t lastClickTime = 0;
  bool showBuffToast = false;  // the bottom bar lets buff notices show
};
