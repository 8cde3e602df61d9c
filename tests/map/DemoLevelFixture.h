#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "catalog/PeopleList.h"
#include "engine/io/SearchPaths.h"
#include "engine/store/Store.h"
#include "map/MapLevel.h"
#include "map/MapState.h"
#include "map/interpreter/MapInterpreter.h"
#include "tests/map/FloorFixture.h"
#include "tests/map/RecordingPresenter.h"
#include "tests/support/StoreFolder.h"
#include "tests/support/TestPaths.h"

namespace map_test {

// The recording fake, also noting how a tapped veil is to end its step.
class DemoPresenter : public RecordingPresenter {
 public:
  void showPromptVeil(const MyEventPrompt& prompt, bool goOn) override {
    RecordingPresenter::showPromptVeil(prompt, goOn);
    veilGoesOn = goOn;
  }
  bool veilGoesOn = true;
};

// The interpreter on a map's demo level (the first map's unless a fixture names another) with the
// real script tables, in a fresh preference folder. The party is characters 1 and 2 unless a test
// changes it; nothing is carried.
class DemoLevelTest : public ::testing::Test {
 protected:
  explicit DemoLevelTest(std::string map = "map1") : mapName(std::move(map)) {}

  void SetUp() override {
    folder = testing_support::freshStoreFolder("demo_level");
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
    MapLevel level = loadMapLevel(mapName);
    state.mapName = mapName;
    state.mapWidth = level.mapWidth;
    state.mapHeight = level.mapHeight;
    state.mapTiles = std::move(level.mapTiles);
    state.emptyPropList = emptyItems(400);
    state.props = state.emptyPropList;
    setParty({1, 2});
    presenter.onHandBack = [this] { interpreter.seekScript(); };
  }

  void TearDown() override {
    testing_support::dropStoreFolder(folder);
    engine::SearchPaths::instance().reset();
  }

  void setParty(const std::vector<PeopleName>& members) {
    state.peoples.clear();
    for (PeopleName id : members) state.peoples.push_back(PeopleList::getPeopleByName(id));
  }
  void carry(int item, int count) { state.props[item].count = count; }

  // The lead arrives on a tile facing `direction` and the tile and its neighbours are searched.
  void arriveAt(int column, int row, int direction = 1) {
    state.leadPoint = engine::Vec2(static_cast<float>(column), static_cast<float>(row));
    state.leadDirection = direction;
    state.isJustArrived = true;
    interpreter.seekScript();
  }

  // The ids waiting behind buttons found on a tile, in the order they were queued.
  std::vector<int> waitingOn(int column, int row) const {
    std::vector<int> ids;
    for (const Script& script : state.foundScripts) {
      if (script.foundAt == engine::Vec2(static_cast<float>(column), static_cast<float>(row))) ids.push_back(script.id);
    }
    return ids;
  }

  // A tap beside the lead reaches the last script queued on that tile: its buttons lie on top of
  // the others there. Returns its id, or -1 when nothing waits there.
  int tapOn(int column, int row) {
    const engine::Vec2 tile(static_cast<float>(column), static_cast<float>(row));
    for (size_t i = state.foundScripts.size(); i-- > 0;) {
      if (!(state.foundScripts[i].foundAt == tile)) continue;
      presenter.pauseSceneTouch();
      state.taopaoFlag = 0;
      state.currentScript = state.foundScripts[i];
      interpreter.executeScript(state.currentScript);
      return state.currentScript.id;
    }
    return -1;
  }

  // Answers whatever the running step waits for (first answers chosen, or `answer` when given;
  // battles won; loot taken) until the map is handed back. False when it waits for something this
  // does not know.
  bool playOn(int answer = -1, int limit = 200) {
    for (int turn = 0; turn < limit; ++turn) {
      if (!presenter.paused) return true;
      if (!presenter.later.empty()) {
        presenter.runTimer(presenter.later.begin()->first);
        continue;
      }
      const std::string last = lastWait();
      presenter.lines.push_back("answered");
      if (startsWith(last, "actions")) {
        interpreter.eventActionCallBack();
      } else if (startsWith(last, "prompt")) {
        interpreter.removeToast(last.find(" stay") == std::string::npos);
      } else if (startsWith(last, "veil")) {
        interpreter.removeToast(presenter.veilGoesOn);
      } else if (startsWith(last, "speech")) {
        if (auto after = std::move(presenter.afterLastLine)) {
          presenter.afterLastLine = nullptr;
          after();
        } else {
          interpreter.eventSpeakCallBack(last.find(" stay") == std::string::npos);
        }
      } else if (startsWith(last, "picture")) {
        interpreter.eventSpecialTipsBgCallBack();
      } else if (startsWith(last, "tips") || startsWith(last, "tip ")) {
        interpreter.eventSpecialTipsActionCallBack();
      } else if (startsWith(last, "story")) {
        interpreter.eventStoryCallBack();
      } else if (startsWith(last, "choice")) {
        const int value = answer >= 0 && answer < static_cast<int>(presenter.choices.size())
                              ? presenter.choices[static_cast<size_t>(answer)].value
                              : presenter.choices.at(0).value;
        interpreter.eventSelectBoxCallBack(value);
      } else if (startsWith(last, "battle")) {
        const MyEventBattle& battle = state.battleEvent.battle;
        escapeBattles ? endBattle(battle.escapeStep) : loseBattles ? endBattle(battle.loseStep) : winBattle();
      } else if (startsWith(last, "settlement")) {
        interpreter.showSpecialItemTips(6);
      } else if (startsWith(last, "gifts")) {
        interpreter.eventGetItemsAndPromptCallBack(last.find(" stay") == std::string::npos);
      } else if (startsWith(last, "special item")) {
        interpreter.showSpecialItemCallBack(6);
      } else if (startsWith(last, "turn")) {
        interpreter.eventRotatingSpritesCallBack();
      } else if (startsWith(last, "lens")) {
        interpreter.eventLensTransferCallBack3();
      } else if (startsWith(last, "minimap")) {
        // An empty list leaves only its close button, which ends the step as the scene does.
        if (state.listTransferTargets.empty())
          interpreter.SingleEventFinsh(false, state.currentScript.currentStep + 1);
        else
          interpreter.eventListTransferCallBack(0);
      } else if (startsWith(last, "game")) {
        interpreter.eventHRDCallBack(solveBoards);
      } else if (startsWith(last, "scene")) {
        leftTheMap = true;
        return true;
      } else {
        ADD_FAILURE() << "the step waits for something unknown after " << last;
        return false;
      }
    }
    return false;
  }

  // The last line since the last answer that shows something a step waits on.
  std::string lastWait() const {
    static const char* const kWaits[] = {"actions", "prompt", "veil",    "speech",     "picture", "tips",
                                         "story",   "choice", "battle",  "settlement", "gifts",   "special item",
                                         "turn",    "lens",   "minimap", "scene",      "tip ",    "game"};
    for (size_t i = presenter.lines.size(); i-- > 0;) {
      const std::string& line = presenter.lines[i];
      if (line == "answered") break;
      for (const char* wait : kWaits) {
        if (startsWith(line, wait)) return line;
      }
    }
    return {};
  }

  // A scripted battle hands the script on as its result says: -2 rolls it back, -1 goes on with
  // the next step, any other number goes there.
  void endBattle(int jump) {
    if (jump == -2) {
      interpreter.eventRollBack(state.currentScript);
      presenter.handMapBack();
      return;
    }
    interpreter.SingleEventFinsh(state.battleEvent.goOn, jump == -1 ? state.currentScript.currentStep + 1 : jump);
  }
  void winBattle() { endBattle(state.battleEvent.battle.winStep); }

  // The tile whose list holds the script's key, and the key; the lead stands on a floor tile
  // beside it to search.
  engine::Vec2 listedOn(int id, std::string* key = nullptr) const {
    for (const auto& row : state.mapTiles) {
      for (const MapTile& tile : row) {
        for (const std::string& listed : tile.scriptIds) {
          if (MapInterpreter::getScriptIdByString(listed) != id) continue;
          if (key) *key = listed;
          return engine::Vec2(static_cast<float>(tile.x), static_cast<float>(tile.y));
        }
      }
    }
    ADD_FAILURE() << "the demo level does not list " << id;
    return {};
  }
  std::optional<engine::Vec2> floorNextTo(engine::Vec2 tile) const {
    for (engine::Vec2 d : {engine::Vec2(0, -1), engine::Vec2(-1, 0), engine::Vec2(1, 0), engine::Vec2(0, 1)}) {
      const engine::Vec2 next = tile + d;
      if (state.mapTiles[static_cast<size_t>(next.y)][static_cast<size_t>(next.x)].collision == 0) return next;
    }
    return std::nullopt;
  }
  engine::Vec2 floorBeside(engine::Vec2 tile) const {
    if (const std::optional<engine::Vec2> next = floorNextTo(tile)) return *next;
    ADD_FAILURE() << "no floor beside " << tile.x << "," << tile.y;
    return tile;
  }
  // Searches from beside the script's tile and taps the button on top there; the id tapped.
  int visitAndTap(int id) {
    const engine::Vec2 tile = listedOn(id);
    const engine::Vec2 beside = floorBeside(tile);
    arriveAt(static_cast<int>(beside.x), static_cast<int>(beside.y));
    return tapOn(static_cast<int>(tile.x), static_cast<int>(tile.y));
  }
  // Taps again the button shown on the script's tile right after its last step, without a search.
  int tapAgain(int id) {
    const engine::Vec2 tile = listedOn(id);
    return tapOn(static_cast<int>(tile.x), static_cast<int>(tile.y));
  }
  int collisionAt(engine::Vec2 tile) const {
    return state.mapTiles[static_cast<size_t>(tile.y)][static_cast<size_t>(tile.x)].collision;
  }

  engine::Store& mapStore() { return engine::Store::select(mapName + "_UserDefault.xml"); }
  int completionsOf(const std::string& key) { return mapStore().getInt(mapName + "_script_" + key + "_complete"); }
  int stepOf(const std::string& key) { return mapStore().getInt(mapName + "_script_" + key + "_step"); }
  bool switchSet(const std::string& name) { return !engine::Store::select().getString(name).empty(); }

  static bool startsWith(const std::string& text, const char* start) { return text.rfind(start, 0) == 0; }

  // The last lines shown, for a failure's message.
  std::string tail() const {
    const size_t from = presenter.lines.size() > 30 ? presenter.lines.size() - 30 : 0;
    return testing::PrintToString(
        std::vector<std::string>(presenter.lines.begin() + static_cast<long>(from), presenter.lines.end()));
  }

  // Every script of ids first to last that the level lists, each from a fresh save carrying the
  // `items` and with the `switches` set that the map sets as it places its decorations: the lead
  // steps onto its tile or beside it, its buttons are tapped, first answers chosen and battles
  // won, until it completes or rests. None may wait for something unknown, run on without end or
  // keep touch. Returns how many were played.
  int playEveryListedScript(int first, int last, const std::vector<int>& items,
                            const std::vector<std::string>& switches = {}) {
    const engine::Vec2 kBeside[] = {engine::Vec2(-1, 0), engine::Vec2(0, 1), engine::Vec2(0, -1), engine::Vec2(1, 0)};
    struct Listed {
      std::string key;
      engine::Vec2 tile;
    };
    std::vector<Listed> scripts;
    for (const auto& row : state.mapTiles) {
      for (const MapTile& tile : row) {
        for (const std::string& key : tile.scriptIds) {
          const int id = MapInterpreter::getScriptIdByString(key);
          if (id >= first && id <= last)
            scripts.push_back({key, engine::Vec2(static_cast<float>(tile.x), static_cast<float>(tile.y))});
        }
      }
    }
    const MapGrid level = state.mapTiles;
    int played = 0;
    for (const Listed& listed : scripts) {
      testing_support::emptyStoreFolder(folder);
      state.mapTiles = level;
      state.props = state.emptyPropList;
      for (int item : items) carry(item, 2);
      for (const std::string& key : switches) engine::Store::select().setString(key, "a");
      state.foundScripts.clear();
      presenter.paused = false;
      presenter.lines.clear();
      leftTheMap = false;
      const int id = MapInterpreter::getScriptIdByString(listed.key);
      const int x = static_cast<int>(listed.tile.x), y = static_cast<int>(listed.tile.y);
      // A script listed in solid rock is only ever run by id, never by a search.
      const bool inRock =
          collisionAt(listed.tile) == 1 && std::all_of(std::begin(kBeside), std::end(kBeside),
                                                       [&](auto d) { return collisionAt(listed.tile + d) == 1; });
      if (inRock) continue;
      ++played;
      if (collisionAt(listed.tile) == 0) {
        arriveAt(x, y);
        if (!playOn()) ADD_FAILURE() << listed.key << tail();
      }
      // A floor tile in a dead end behind a shut door is stepped on, never searched from beside.
      if (!leftTheMap && (collisionAt(listed.tile) != 0 || floorNextTo(listed.tile))) {
        const engine::Vec2 beside = floorBeside(listed.tile);
        arriveAt(static_cast<int>(beside.x), static_cast<int>(beside.y));
        if (!playOn()) ADD_FAILURE() << listed.key << tail();
      }
      // Its buttons, and those of the tile's scripts that lie over them, until it ends or rests.
      for (int tap = 0; tap < 12 && !leftTheMap; ++tap) {
        const int tapped = tapOn(x, y);
        if (tapped < 0) break;
        if (!playOn()) ADD_FAILURE() << listed.key << tail();
        if (tapped == id && !waitingOn(x, y).empty() && waitingOn(x, y).back() != id) break;
      }
      EXPECT_TRUE(leftTheMap || !presenter.paused) << listed.key << tail();
    }
    return played;
  }

  std::string mapName;
  std::filesystem::path folder;
  bool escapeBattles = false;  // the party flees every scripted battle instead of winning it
  bool loseBattles = false;    // it loses them, carried on by their loss results as with the revival buff
  bool leftTheMap = false;     // a step changed the scene
  bool solveBoards = true;     // the sliding-block boards a step opens are solved, else closed unsolved
  MapState state;
  DemoPresenter presenter;
  MapInterpreter interpreter{state, presenter};
};

}  // namespace map_test
