#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/store/Store.h"
#include "map/DecorationAnimationSets.h"
#include "tests/map/DemoLevelFixture.h"

// The fourth map's puzzles of the third table through the real interpreter and the real tables,
// on the fourth map's demo level.

namespace map_test {
namespace {

using engine::Vec2;

std::string cellKey(const char* pattern, Vec2 t) {
  return engine::format(pattern, static_cast<int>(t.x), static_cast<int>(t.y));
}

class FourthMapPuzzlesTest : public DemoLevelTest {
 protected:
  FourthMapPuzzlesTest() : DemoLevelTest("map4") {}

  MapTile& tileAt(Vec2 t) { return state.mapTiles[static_cast<size_t>(t.y)][static_cast<size_t>(t.x)]; }
  bool open(Vec2 t) { return tileAt(t).collision == 0; }
  // Gives the tiles decorations for their frames to play on.
  void decorate(std::initializer_list<Vec2> tiles) {
    for (Vec2 t : tiles) {
      presenter.decorationAt[{static_cast<int>(t.x), static_cast<int>(t.y)}] =
          static_cast<int>(state.decorations.size());
      state.decorations.emplace_back();
    }
  }
  void stepOn(Vec2 t) {
    presenter.lines.clear();
    arriveAt(static_cast<int>(t.x), static_cast<int>(t.y));
    ASSERT_TRUE(playOn()) << tail();
  }
  // The lead passes over the tile without the arrival a step-on needs.
  void walkPast(Vec2 t) {
    presenter.lines.clear();
    state.leadPoint = t;
    state.isJustArrived = false;
    interpreter.seekScript();
    ASSERT_TRUE(playOn()) << tail();
  }
  bool search(int id, int answer = -1) {
    presenter.lines.clear();
    if (visitAndTap(id) != id) return false;
    EXPECT_TRUE(playOn(answer)) << id << tail();
    return true;
  }
  bool saw(const std::string& line) const { return std::ranges::find(presenter.lines, line) != presenter.lines.end(); }
  void setSwitch(const std::string& key) { engine::Store::select().setString(key, "a"); }
};

// Each from a fresh save with the switches the map sets as it places the level's decorations: a
// board's centre stepped on without its gates closed at start would close every side of itself.
TEST_F(FourthMapPuzzlesTest, EveryListedScriptPlaysThroughOnTheLevel) {
  std::vector<std::string> setAtStart;
  for (const auto& row : state.mapTiles) {
    for (const MapTile& tile : row) {
      if (tile.decorationIds.empty()) continue;
      for (std::string& key :
           switchesSetOnPlacement(mapName, Vec2(static_cast<float>(tile.x), static_cast<float>(tile.y))))
        setAtStart.push_back(std::move(key));
    }
  }
  EXPECT_EQ(playEveryListedScript(10001, 10353, {17, 18, 66, 377}, setAtStart), 352);
}

// --- The stepping-tile boards.

constexpr Vec2 kFirst{107, 57}, kSecond{108, 60}, kThird{109, 61}, kOtherBoard{128, 57};
const std::vector<Vec2> kFirstGates{{106, 57}, {107, 58}, {108, 57}, {107, 56}};

std::string pressedKey(Vec2 centre) {
  return cellKey("map4_switch_%d_%d_dian", centre);
}
std::string tileSwitch(Vec2 tile) {
  return cellKey("map4_%d_%d_switch", tile);
}

TEST_F(FourthMapPuzzlesTest, EachPressTurnsItsGatesOnceAndLeavesOnePressedTilePerBoard) {
  decorate({kFirst, kSecond, kThird, kOtherBoard});
  // The gates the map sets as it places their decorations; the level has them shut.
  const std::vector<Vec2> setAtStart{{106, 57}, {107, 58}, {107, 60}, {110, 61}};
  for (Vec2 gate : setAtStart) {
    setSwitch(tileSwitch(gate));
    ASSERT_FALSE(open(gate));
  }
  // Each gate of the pressed tile turns over once: the set ones clear and open, the others close.
  stepOn(kFirst);
  EXPECT_TRUE(switchSet(pressedKey(kFirst)));
  EXPECT_TRUE(saw("frames 107,57 6-8 loop")) << tail();
  const std::vector<bool> firstOpen{true, true, false, false};
  for (size_t i = 0; i < kFirstGates.size(); ++i) {
    EXPECT_EQ(open(kFirstGates[i]), firstOpen[i]) << i;
    EXPECT_EQ(switchSet(tileSwitch(kFirstGates[i])), !firstOpen[i]) << i;
  }
  // The second press puts the first tile's picture back and clears its key, and turns only its own gates.
  stepOn(kSecond);
  EXPECT_TRUE(saw("frames 107,57 0-3 loop")) << tail();
  EXPECT_FALSE(switchSet(pressedKey(kFirst)));
  EXPECT_TRUE(switchSet(pressedKey(kSecond)));
  EXPECT_TRUE(open({107, 60}));
  EXPECT_FALSE(open({109, 60}));
  for (size_t i = 0; i < kFirstGates.size(); ++i) EXPECT_EQ(open(kFirstGates[i]), firstOpen[i]) << i;
  // A gate two tiles share turns back: (109, 60), closed by the second press, opens on the third.
  stepOn(kThird);
  EXPECT_TRUE(open({110, 61}));
  EXPECT_FALSE(open({109, 62}));
  EXPECT_TRUE(open({109, 60}));
  EXPECT_FALSE(switchSet(tileSwitch({109, 60})));
  // Another board keeps its own pressed tile; walking past a stopped board script changes nothing.
  stepOn(kOtherBoard);
  walkPast(kFirst);
  walkPast(kSecond);
  const std::array<Vec2, 4> centres{kFirst, kSecond, kThird, kOtherBoard};
  std::vector<bool> pressed;
  for (Vec2 c : centres) pressed.push_back(switchSet(pressedKey(c)));
  EXPECT_EQ(pressed, (std::vector<bool>{false, false, true, true}));
  EXPECT_TRUE(open({109, 60}));
}

// --- The line-link puzzle: node k is id 10072 + k; the level puts them on its two rows.

class LineLinkTest : public FourthMapPuzzlesTest {
 protected:
  void SetUp() override {
    FourthMapPuzzlesTest::SetUp();
    for (int node = 1; node <= 10; ++node) decorate({node_(node)});
  }
  Vec2 node_(int k) { return listedOn(10072 + k); }
  int chosenPair() { return engine::Store::select().getInt("lianxianpanduan"); }
  bool anyNodeLit() {
    for (int k = 1; k <= 10; ++k) {
      if (switchSet("map4_lianxian_" + std::to_string(k))) return true;
    }
    return false;
  }
};

TEST_F(LineLinkTest, AWrongLinkResetsAndTheLastPairSendsThePartyOn) {
  stepOn(node_(1));
  EXPECT_EQ(chosenPair(), 1);
  // A walk past the chosen node, stopped where it stored its pair, links nothing.
  walkPast(node_(1));
  EXPECT_EQ(chosenPair(), 1);
  EXPECT_FALSE(switchSet("map4_lianxian_zu_1"));
  // A node of another pair is a wrong link: every light goes out.
  stepOn(node_(3));
  EXPECT_EQ(chosenPair(), 0);
  EXPECT_FALSE(anyNodeLit());
  for (int pair = 1; pair <= 5; ++pair) {
    stepOn(node_(2 * pair - 1));
    stepOn(node_(2 * pair));
    if (pair < 5) {
      EXPECT_TRUE(switchSet("map4_lianxian_zu_" + std::to_string(pair))) << pair;
      EXPECT_EQ(chosenPair(), 0) << pair;
    }
  }
  EXPECT_EQ(state.leadPoint, Vec2(96, 9));
  EXPECT_TRUE(switchSet("mp4_dajingshise_1"));
  EXPECT_FALSE(anyNodeLit());
  EXPECT_FALSE(switchSet("map4_lianxian_zu_5"));
  EXPECT_EQ(chosenPair(), 0);
}

// --- The ring boards, in their order round the ring.

const std::vector<Vec2> kBigRing{{5, 48}, {5, 47}, {5, 46}, {5, 45}, {5, 44}, {6, 44}, {7, 44}, {8, 44},
                                 {9, 44}, {9, 45}, {9, 46}, {9, 47}, {9, 48}, {8, 48}, {7, 48}, {6, 48}};
const std::vector<Vec2> kSmallRing{{148, 65}, {148, 64}, {148, 63}, {149, 63},
                                   {150, 63}, {150, 64}, {150, 65}, {149, 65}};

// Each press turns a tile and its two neighbours; this order lights a whole ring, its last press
// the one that closes it.
std::vector<size_t> lightingOrder(size_t n) {
  std::vector<size_t> order{0};
  for (size_t i = 2; i + 1 < n; i += 2) order.insert(order.end(), {i, i - 1});
  order.push_back(n - 1);
  return order;
}

TEST_F(FourthMapPuzzlesTest, TheBigRingLitWholeSetsItsKeyAndTheResetClearsBoth) {
  for (Vec2 t : kBigRing) decorate({t});
  const std::vector<size_t> order = lightingOrder(kBigRing.size());
  for (size_t i = 0; i < order.size(); ++i) {
    EXPECT_FALSE(switchSet("map4_yuanquancaita_switch")) << "after " << i << " presses";
    stepOn(kBigRing[order[i]]);
  }
  for (Vec2 t : kBigRing) EXPECT_TRUE(switchSet(tileSwitch(t))) << t.x << "," << t.y;
  EXPECT_TRUE(switchSet("map4_yuanquancaita_switch"));
  stepOn(listedOn(10353));
  for (Vec2 t : kBigRing) EXPECT_FALSE(switchSet(tileSwitch(t)));
  EXPECT_FALSE(switchSet("map4_yuanquancaita_switch"));
}

TEST_F(FourthMapPuzzlesTest, TheSmallRingOpensItsDoorOnlyWhileWhole) {
  constexpr Vec2 kDoor{152, 64};
  for (Vec2 t : kSmallRing) decorate({t});
  decorate({kDoor});
  ASSERT_FALSE(open(kDoor));
  const std::vector<size_t> order = lightingOrder(kSmallRing.size());
  for (size_t i = 0; i + 1 < order.size(); ++i) {
    stepOn(kSmallRing[order[i]]);
    EXPECT_FALSE(open(kDoor)) << "after " << i + 1 << " presses";
  }
  stepOn(kSmallRing[order.back()]);
  EXPECT_TRUE(open(kDoor));
}

// --- The five-elements floor: metal, wood, water, fire, earth; each taken after the one before.

TEST_F(FourthMapPuzzlesTest, TheFloorTakesEachElementAfterTheOneBeforeAndDropsThePartyOnAWrongOne) {
  const Vec2 metal = listedOn(10001), wood = listedOn(10002), fire = listedOn(10004);
  stepOn(metal);
  EXPECT_TRUE(switchSet("map4_wuxing_game"));
  EXPECT_TRUE(switchSet("map4_wuxing_jin_game"));
  stepOn(wood);
  EXPECT_TRUE(switchSet("map4_wuxing_mu_game"));
  EXPECT_FALSE(switchSet("map4_wuxing_jin_game"));
  // Fire follows water, not wood: the game ends and the party falls.
  stepOn(fire);
  for (const char* key : {"map4_wuxing_game", "map4_wuxing_jin_game", "map4_wuxing_mu_game", "map4_wuxing_shui_game",
                          "map4_wuxing_huo_game", "map4_wuxing_tu_game"}) {
    EXPECT_FALSE(switchSet(key)) << key;
  }
  EXPECT_EQ(state.leadPoint, Vec2(64, 32));
}

// --- The censers and the coffin tables.

TEST_F(FourthMapPuzzlesTest, TheFourthCenserWonOpensTheCoffinTablesInTurn) {
  const std::array<int, 4> censers{10324, 10325, 10326, 10327};
  ASSERT_TRUE(search(10013));
  EXPECT_FALSE(switchSet("map4_heshizhutai_switch"));
  for (int id : censers) {
    EXPECT_FALSE(switchSet("map4_heshizhutai_2_switch")) << id;
    ASSERT_TRUE(search(id)) << id;
  }
  EXPECT_TRUE(switchSet("map4_heshizhutai_2_switch"));
  ASSERT_TRUE(search(10013));
  EXPECT_TRUE(switchSet("map4_heshizhutai_switch"));
  ASSERT_TRUE(search(10012));
  EXPECT_TRUE(saw("gifts 1")) << tail();
}

// --- The four elders and the illusion elder's coffin.

TEST_F(FourthMapPuzzlesTest, TheFourthElderBeatenFreesTheIllusionEldersCoffin) {
  for (int id : {10027, 10028, 10029, 10030}) {
    EXPECT_FALSE(switchSet("map4_switch_xuhuanlaozhe_1")) << id;
    ASSERT_TRUE(search(id)) << id;
  }
  for (int elder = 1; elder <= 4; ++elder) EXPECT_TRUE(switchSet(engine::format("map4_switch_guigushushi_%d", elder)));
  EXPECT_TRUE(switchSet("map4_switch_xuhuanlaozhe_1"));
}

// --- The coloured lamps: 10036 lights them red, each search of 10037 to 10040 moves its lamp on,
// red to green to blue.

struct Lamp {
  int id;
  const char* colourKeys;  // with "hong", "lv" or "lan" after it
};
constexpr Lamp kLamps[] = {{10037, "map4_switch_128_39_"},
                           {10038, "map4_switch_128_35_"},
                           {10039, "map4_switch_136_39_"},
                           {10040, "map4_switch_136_35_"}};

TEST_F(FourthMapPuzzlesTest, TheLampsOpenEachDoorOnTheSearchThatCompletesItsColours) {
  constexpr Vec2 kFirstDoor{126, 37}, kSecondDoor{138, 37};
  auto colourOf = [this](const Lamp& lamp) {
    std::string colour;
    for (const char* name : {"hong", "lv", "lan"}) {
      if (switchSet(std::string(lamp.colourKeys) + name)) colour += name;
    }
    return colour;
  };
  // Red, red for the lamps of column 128 (two searches on), blue for those of column 136 (one):
  // the door opens on the last search, whichever column it is.
  const std::vector<std::vector<int>> orders{{10039, 10040, 10037, 10037, 10038, 10038},
                                             {10037, 10037, 10038, 10038, 10039, 10040}};
  for (const std::vector<int>& order : orders) {
    SCOPED_TRACE(order.back());
    testing_support::emptyStoreFolder(folder);
    state.mapTiles = loadMapLevel("map4").mapTiles;
    // Unlit, a search only pauses.
    ASSERT_TRUE(search(10037));
    EXPECT_EQ(colourOf(kLamps[0]), "");
    stepOn(listedOn(10036));
    for (const Lamp& lamp : kLamps) EXPECT_EQ(colourOf(lamp), "hong") << lamp.id;
    for (const Lamp& lamp : kLamps) {
      EXPECT_FALSE(open(kFirstDoor)) << lamp.id;
      ASSERT_TRUE(search(lamp.id)) << lamp.id;
      EXPECT_EQ(colourOf(lamp), "lv") << lamp.id;
    }
    EXPECT_TRUE(switchSet("map4_switch_132_37_huo"));
    EXPECT_TRUE(open(kFirstDoor)) << tail();
    for (int id : order) {
      EXPECT_FALSE(open(kSecondDoor)) << id;
      ASSERT_TRUE(search(id)) << id;
    }
    for (const Lamp& lamp : kLamps) EXPECT_EQ(colourOf(lamp), lamp.id <= 10038 ? "hong" : "lan") << lamp.id;
    EXPECT_TRUE(open(kSecondDoor)) << tail();
    EXPECT_TRUE(switchSet("map4_switch_138_37_men"));
  }
}

// --- An elder fled from or lost to keeps its key clear and fights again; the win sets it.

TEST_F(FourthMapPuzzlesTest, AnElderFledFromOrLostToFightsAgainUntilBeaten) {
  constexpr int kElder = 10027;
  const Vec2 own = listedOn(kElder);
  decorate({own});
  for (bool flee : {true, false}) {
    SCOPED_TRACE(flee);
    escapeBattles = flee;
    loseBattles = !flee;
    ASSERT_TRUE(search(kElder));
    EXPECT_EQ(state.battleEvent.battle.battleId, 405);
    EXPECT_FALSE(switchSet("map4_switch_guigushushi_1"));
    // Only a flight turns the elder's own picture.
    const std::string turned = cellKey("frames %d,%d 0-3", own);
    EXPECT_EQ(std::ranges::any_of(presenter.lines, [&](const std::string& line) { return line.starts_with(turned); }),
              flee)
        << tail();
    EXPECT_EQ(completionsOf(engine::format("%d_%d_%d", static_cast<int>(own.x), static_cast<int>(own.y), kElder)), 0);
  }
  escapeBattles = loseBattles = false;
  state.battleEvent.battle.battleId = 0;
  ASSERT_TRUE(search(kElder));
  EXPECT_EQ(state.battleEvent.battle.battleId, 405) << tail();
  EXPECT_TRUE(switchSet("map4_switch_guigushushi_1"));
  EXPECT_FALSE(switchSet("map4_switch_xuhuanlaozhe_1"));
  EXPECT_EQ(visitAndTap(kElder), -1);
}

// --- The lords' door, their ghosts and the final battle.

TEST_F(FourthMapPuzzlesTest, TheLordsDoorTheGhostsTheAltarsAndTheFinalBattle) {
  carry(377, 1);
  ASSERT_TRUE(search(10010));
  EXPECT_TRUE(switchSet("map4_bagongguihun_switch"));
  ASSERT_TRUE(search(10015));
  EXPECT_TRUE(switchSet("map4_switch_bagong"));
  EXPECT_TRUE(open({132, 19}));
  for (int id : {10339, 10340}) ASSERT_TRUE(search(id, 0)) << id;
  EXPECT_TRUE(switchSet("map4_jitan_1_switch"));
  EXPECT_TRUE(switchSet("map4_jitan_2_switch"));
  stepOn(listedOn(10072));
  EXPECT_EQ(state.battleEvent.battle.battleId, 520) << "both altars broken";
  EXPECT_TRUE(switchSet("map4_dravik_1_switch"));
  EXPECT_TRUE(switchSet("map4_moku_switch"));
  EXPECT_TRUE(switchSet("map4_dravik_si_switch"));
  for (Vec2 hall : {Vec2(160, 22), Vec2(159, 21), Vec2(158, 20)}) EXPECT_TRUE(open(hall)) << hall.x << "," << hall.y;
}

}  // namespace
}  // namespace map_test
