/*
 * Covers the character panel from its value functions up to the panel on an opened map. The first
 * tests run tables of cases through the functions that derive numbers, texts and artefact levels,
 * and through MapState's care items, all without a scene. The later ones open a map with a party
 * of two and call the panel's callbacks directly, passing nodes found by name. Using an item
 * builds the panel anew, so buttons and labels have to be looked up again after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "catalog/PeopleList.h"
#include "engine/base/Log.h"
#include "engine/io/SearchPaths.h"
#include "engine/store/Store.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "map/MapScene.h"
#include "map/MapState.h"
#include "map/panels/PeopleInfoValues.h"
#include "map/panels/ShenQiText.h"
#include "model/BuffList.h"
#include "tests/support/MapFixtureTest.h"

namespace {

// The keptAfterBattle flag is what makes a buff count for the shown values; the "unlisted wound"
// case clears it and gets no change.
Buff listed(BuffId id, int attackValue = 0) {
  Buff b;
  b.id = id;
  b.keptAfterBattle = true;
  b.explain.attackValue = attackValue;
  return b;
}

// Having the prop is not enough for it to count: its id must also stand in the carried text that
// is passed beside the props.
Prop artefact(int id) {
  Prop p;
  p.id = id;
  p.kindLetter = "S";
  return p;
}

TEST(PeopleInfoValues, BuffsAndArtefactsMoveTheShownValues) {
  struct Case {
    const char* what;
    std::vector<Buff> buffs;
    std::string carried;
    int modifier;
  };
  // With attack 95, a value of 20 means 20 percent, which is 19. Buff 318 subtracts that for both
  // -20 and 20, while 179 follows the sign. Artefact 189 gives a tenth, 9.5, shown as 10, and does
  // so at level 0 as well as 10. The carried text holds "id,level" entries joined by "_".
  const std::vector<Case> cases = {
      {"nothing", {}, "", 0},
      {"a wound takes its share whatever its sign", {listed(318, -20)}, "", -19},
      {"the same wound with a plus", {listed(318, 20)}, "", -19},
      {"an unlisted wound takes nothing",
       {[] {
         Buff b = listed(318, -20);
         b.keptAfterBattle = false;
         return b;
       }()},
       "",
       0},
      {"fury adds with its sign", {listed(179, 20)}, "", 19},
      {"the tenth of attack at any level", {}, "189,0", 10},
      {"the tenth of attack from a later entry", {}, "185,3_189,10", 10},
      {"an artefact not carried", {}, "185,3", 0},
  };
  for (const Case& c : cases) {
    People member;
    member.attack = 95;
    member.speed = 45;
    // The fraction is cut and not rounded: 110.9 has to show as 110.
    member.maxBlood = 110.9f;
    member.buffs = c.buffs;
    const PeopleInfoValues v = derivePeopleInfo(member, {artefact(185), artefact(189)}, c.carried);
    EXPECT_EQ(v.attackModifier, c.modifier) << c.what;
    // Rate and shown blood are the same in every case, because buffs and artefacts reach only
    // attackModifier.
    EXPECT_EQ(v.rate, 66) << c.what;
    EXPECT_EQ(v.shownBlood, 110) << c.what;
  }
  People still;
  EXPECT_EQ(derivePeopleInfo(still, {}, "").rate, 0);
}

TEST(PeopleInfoValues, BuffRowsTakeTheirTextsByKind) {
  const std::map<std::string, std::string> dict = {
      {"315_content", "Loses "},
      {"315_1_content", " a step for "},
      {"huihe", " steps"},
      {"315_content1", "snake"},
      {"315_content2", "corpse"},
      {"808_content", "ward for "},
      {"806_content", "blood +%.1f%%"},
      {"112_content", "fed"},
  };
  // An unknown key gives empty text. That is how buff 999 gets an empty row text while its name
  // key is still built from the id.
  auto text = [&dict](const std::string& key) {
    auto found = dict.find(key);
    return found == dict.end() ? std::string() : found->second;
  };
  // With poison set, the row takes the name key 315_name whatever the buff's own id is. Ids 110
  // and 3006 then have fixed texts, while 131 gets a sentence put together from parts: blood -5
  // and count 7 give "Loses " + "5%" + " a step for " + "7" + " steps".
  auto poison = [](BuffId id, int blood, int count) {
    Buff b = listed(id);
    b.poison = 1;
    b.explain.bloodValue = blood;
    b.amountCount = count;
    return b;
  };
  Buff ward = listed(808);
  ward.amountCount = 4;
  struct Case {
    Buff buff;
    const char* nameKey;
    const char* text;
  };
  const Case cases[] = {
      {poison(110, -5, 7), "315_name", "snake"},
      {poison(3006, -5, 7), "315_name", "corpse"},
      {poison(131, -5, 7), "315_name", "Loses 5% a step for 7 steps"},
      {ward, "808_name", "ward for 4 steps"},
      {listed(806), "806_name", "blood +1.5%"},
      {listed(112), "112_name", "fed"},
      {listed(999), "999_name", ""},
  };
  for (const Case& c : cases) {
    const BuffRow row = buffRowFor(c.buff, "", text);
    EXPECT_EQ(row.nameKey, c.nameKey) << c.buff.id;
    EXPECT_EQ(row.text, c.text) << c.buff.id;
  }
}

TEST(ShenQiText, OnlyTheFirstNumberIsFormattedAndOtherConversionsStayText) {
  struct Case {
    const char* pattern;
    const char* result;
  };
  // The patterns are data, and printf would read arguments that were not passed if it met "%s" or
  // a second number. So only the first float conversion is filled: with 12.5, "a %d b %.2f c %.1f"
  // becomes "a %d b 12.50 c %.1f". A lone "%" and an oversized width come back unchanged, and "%%"
  // after the number turns into "%".
  const Case cases[] = {
      {"+%.1f%%", "+12.5%"},
      {"%s and %d", "%s and %d"},
      {"a %d b %.2f c %.1f", "a %d b 12.50 c %.1f"},
      {"plain", "plain"},
      {"%", "%"},
      {"%99999.99999f", "%99999.99999f"},
  };
  for (const Case& c : cases) EXPECT_EQ(formatOneNumber(c.pattern, 12.5), c.result) << c.pattern;
}

TEST(ShenQiText, LevelsComeFromTheFirstEntryOfTheIdWithinTheLimit) {
  struct Case {
    const char* list;
    int id;
    size_t limit;
    int level;
  };
  // The limit counts entries, not characters: 189 stands ninth in the long list, so a limit of 8
  // misses it and 100 finds level 9. With 185 listed twice the first level, 3, wins. Level 0 is
  // the answer for an absent id as well as for an entry without a level.
  const Case cases[] = {
      {"185,3_198,10", 198, 8, 10},
      {"185,3_185,7", 185, 8, 3},
      {"", 185, 8, 0},
      {"1,1_2,2_3,3_4,4_5,5_6,6_7,7_8,8_189,9", 189, 8, 0},
      {"1,1_2,2_3,3_4,4_5,5_6,6_7,7_8,8_189,9", 189, 100, 9},
      {"189", 189, 8, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(shenQiLevel(c.list, c.id, c.limit), c.level) << c.list;
}

TEST(CareItems, AnItemThatWouldChangeNothingIsRefused) {
  // Takes member 1 from the catalogue; getPeopleByName is given a number here. Since maxBlood is a
  // float, it is cut to a whole number before the loss is subtracted, the same way as in the check
  // at the end.
  auto member = [](int lost, std::vector<BuffId> buffs) {
    auto m = PeopleList::getPeopleByName(1);
    m->blood = static_cast<int>(m->maxBlood) - lost;
    for (BuffId id : buffs) m->buffs.push_back(BuffList::getBuffById(id));
    return m;
  };
  struct Case {
    const char* what;
    int item;
    int lost;
    std::vector<BuffId> before;
    bool acts;
    std::vector<BuffId> after;
  };
  // The lists compare ids in order. Item 83 lowers the first wound by one id, so {320, 318}
  // becomes {319, 318}, and 318, having nothing below it, disappears. Item 26 takes out 131 and
  // 132 but leaves 112. Item 49 is refused while 808 is held, whereas 51 adds 810 beside it.
  const std::vector<Case> cases = {
      {"83 at full blood without wounds", 83, 0, {112}, false, {112}},
      {"83 at full blood with a light wound", 83, 0, {318}, true, {}},
      {"83 lowers only the first wound", 83, 5, {320, 318}, true, {319, 318}},
      {"83 on lost blood alone", 83, 5, {}, true, {}},
      {"26 cures every poison", 26, 0, {131, 112, 132}, true, {112}},
      {"26 without poison", 26, 0, {112}, false, {112}},
      {"49 gives its ward", 49, 0, {}, true, {808}},
      {"49 with its ward held", 49, 0, {808}, false, {808}},
      {"51 gives the jade ward", 51, 0, {808}, true, {808, 810}},
  };
  for (const Case& c : cases) {
    auto m = member(c.lost, c.before);
    // A new state for each case, so that nothing is carried over from the item used before.
    MapState state;
    EXPECT_EQ(state.useCareItem(*m, c.item), c.acts) << c.what;
    std::vector<BuffId> ids;
    for (const Buff& b : m->buffs) ids.push_back(b.id);
    EXPECT_EQ(ids, c.after) << c.what;
    // Whenever 83 acts it also fills the blood, even if a wound alone was the reason it was
    // accepted.
    if (c.acts && c.item == 83) {
      EXPECT_EQ(m->blood, static_cast<int>(m->maxBlood)) << c.what;
    }
  }
}

// The party is members 1 and 2, with two of item 83 and one of item 49 among what they carry.
// These have to be set before a test calls openMap, which is why no map is opened in SetUp.
class PeopleInfoPanelTest : public testing_support::MapFixtureTest {
 protected:
  void SetUp() override {
    MapFixtureTest::SetUp();
    useDemoAssets();
    sendParty("1_2", "16,200_83,2_49,1");
    engine::Store::select().setInt("hunger", 20);
  }

  // A portrait's slot is its child index in topMenu. The menu has portraits for empty places too,
  // so slot 5 is a valid index with nobody in it.
  engine::Node* portrait(MapScene* map, int slot) { return map->topMenu->getChildren()[slot]; }

  // Null while the panel is closed, because findScroll then finds nothing.
  engine::Node* layer(MapScene* map) {
    auto* scroll = findScroll(map);
    return scroll ? scroll->getChildByName("biaoceng") : nullptr;
  }

  // The scroll sits one level down, inside a child of peopleInfoNode. That child is the frame
  // which the skill panel tests reach through getParent.
  engine::ScrollView* findScroll(MapScene* map) {
    for (engine::Node* child : map->peopleInfoNode->getChildren()) {
      if (auto* scroll = child->getChildByName<engine::ScrollView>("gundong")) return scroll;
    }
    return nullptr;
  }

  // The button named `name` somewhere under `root`.
  engine::Node* button(engine::Node* root, const std::string& name) {
    // Compares a child before going into its subtree, so the first match in that order wins. Null
    // means the name occurs nowhere below root.
    for (engine::Node* child : root->getChildren()) {
      if (child->getName() == name) return child;
      if (engine::Node* found = button(child, name)) return found;
    }
    return nullptr;
  }
};

TEST_F(PeopleInfoPanelTest, APortraitOpensThePanelWhichHoldsTouchButKeepsThePortraitsLive) {
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  map->showPeopleInfo(portrait(map, 5));  // nobody in slot 5
  EXPECT_TRUE(map->peopleInfoNode->getChildren().empty());
  map->showPeopleInfo(portrait(map, 0));
  ASSERT_NE(findScroll(map), nullptr);
  // The scroll's tag holds the slot whose member is shown.
  EXPECT_EQ(findScroll(map)->getTag(), 0);
  EXPECT_TRUE(map->isTouchPaused);
  EXPECT_FALSE(map->bottomMenu->isEnabled());
  EXPECT_TRUE(map->topMenu->isEnabled());
  // No buff: the scroll content keeps its height and has no buff list.
  EXPECT_EQ(findScroll(map)->getInnerContainerSize().height, 901);
  EXPECT_EQ(layer(map)->getChildByName("buffnode"), nullptr);
  // The second portrait is tapped without closing first. As findScroll returns the first scroll it
  // meets, tag 1 shows that the old panel has been replaced.
  map->showPeopleInfo(portrait(map, 1));
  EXPECT_EQ(findScroll(map)->getTag(), 1);
  map->closePeopleInfoNode(nullptr);
  EXPECT_TRUE(map->peopleInfoNode->getChildren().empty());
  EXPECT_FALSE(map->isTouchPaused);
  EXPECT_TRUE(map->bottomMenu->isEnabled());
}

TEST_F(PeopleInfoPanelTest, ListedBuffsStackInTheScrollAndUnlistedOnesOnlyStretchIt) {
  // The same text form as the party state: blood 30 and the buffs 318 and 709, both with count 0.
  // It must be stored before openMap, which restores the party from it.
  engine::Store::select().setString("peoples_state", "30,318-0+709-0");
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  const size_t listedCount = std::count_if(map->state.peoples[0]->buffs.begin(), map->state.peoples[0]->buffs.end(),
                                           [](const Buff& b) { return listedOnPanel(b); });
  ASSERT_EQ(listedCount, 1u);  // the wound; the battle-only buff is not listed
  map->showPeopleInfo(portrait(map, 0));
  // The height depends on the listed buffs alone: one of them gives 739 + 142 = 881.
  EXPECT_EQ(findScroll(map)->getInnerContainerSize().height, 739 + 142 * static_cast<float>(listedCount));
  engine::Node* rows = layer(map)->getChildByName("buffnode");
  ASSERT_NE(rows, nullptr);
  EXPECT_EQ(rows->getChildrenCount(), listedCount);
}

TEST_F(PeopleInfoPanelTest, TheSkillPanelOpensOverTheFrameAndItsConfirmClosesIt) {
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  map->showPeopleInfo(portrait(map, 0));
  engine::Node* talent = button(map->peopleInfoNode, "tianfustr");
  ASSERT_NE(talent, nullptr);
  engine::Node* frame = findScroll(map)->getParent();
  // The sender's name picks the text to show: "tianfustr" here, and "jinengstr" for the skill in
  // the next test.
  map->jinengPeopleInfoNode(talent, frame);
  engine::Node* panel = frame->getChildByName("jinengnode");
  ASSERT_TRUE(panel->isVisible());
  ASSERT_NE(frame->getChildByName("jinengbeijing"), nullptr);
  auto* title = panel->getChildByName<engine::Label>("ttf");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->getString(), map->text(engine::format("skill_id_%d_tfm", map->state.peoples[0]->mainSkill.id)));
  // If the key had no text, both sides of the comparison above could be empty and still match.
  EXPECT_FALSE(title->getString().empty());
  // The close callback is given the first child of "queding", not the node that bears the name.
  engine::Node* confirm = button(panel, "queding")->getChildren()[0];
  map->closejinengInfoNode(confirm);
  EXPECT_FALSE(panel->isVisible());
  // Closing hides the panel node so that it can be shown again, but takes the backdrop and the
  // title out of the tree altogether.
  EXPECT_EQ(frame->getChildByName("jinengbeijing"), nullptr);
  EXPECT_EQ(panel->getChildByName("ttf"), nullptr);
}

TEST_F(PeopleInfoPanelTest, ALongSkillOrTalentNameStaysOnTheSkillPanel) {
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  // The pack keeps skill names short for the battle card; a longer one must still fit here.
  map->stringDict.set(engine::format("skill_id_%d", map->state.peoples[1]->mainSkill.id),
                      engine::Value("Lantern of the Warding Dead"));
  map->showPeopleInfo(portrait(map, 1));
  engine::Node* frame = findScroll(map)->getParent();
  // The second name is opened without closing the first, so the title must be exchanged while the
  // panel is up.
  for (const char* which : {"jinengstr", "tianfustr"}) {
    map->jinengPeopleInfoNode(button(map->peopleInfoNode, which), frame);
    engine::Node* panel = frame->getChildByName("jinengnode");
    const engine::Rect title = panel->getChildByName("ttf")->getBoundingBox();
    const engine::Rect board = panel->getChildByName("bg")->getBoundingBox();
    // A short title would fit anyway and prove nothing, so the width is checked before the edges.
    EXPECT_GT(title.size.width, 140) << which << ": the name is a long one";
    // Title and board are children of the same panel, which puts both boxes in one coordinate
    // space and lets their edges be compared directly.
    EXPECT_GE(title.getMinX(), board.getMinX()) << which;
    EXPECT_LE(title.getMaxX(), board.getMaxX()) << which;
  }
}

TEST_F(PeopleInfoPanelTest, AUsedItemCostsOneAndRebuildsARefusedOneCostsNothing) {
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  People& member = *map->state.peoples[0];
  // Three points short, which is enough for item 83 to be accepted without a wound.
  member.blood = static_cast<int>(member.maxBlood) - 3;
  map->showPeopleInfo(portrait(map, 0));
  map->menuAddBloodOrCure(button(map->peopleInfoNode, "83"), portrait(map, 0), findScroll(map));
  EXPECT_EQ(member.blood, static_cast<int>(member.maxBlood));
  EXPECT_EQ(map->state.props[83].count, 1);
  // The new count must be in the store right after the use, not just in the map's state.
  EXPECT_EQ(engine::Store::select().getString("WP_List").find("83,1") != std::string::npos, true);
  // Looked up after the use, because the label from before belonged to the panel that was
  // replaced.
  auto* count = dynamic_cast<engine::Label*>(button(map->peopleInfoNode, "num83"));
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(count->getString(), "1");
  EXPECT_TRUE(map->isTouchPaused);  // still open
  // At full blood without a wound the item is refused.
  map->menuAddBloodOrCure(button(map->peopleInfoNode, "83"), portrait(map, 0), findScroll(map));
  EXPECT_EQ(map->state.props[83].count, 1);
  // Item 26 is not carried: its button is dim and shows 0.
  EXPECT_EQ(button(map->peopleInfoNode, "26")->getOpacity(), 170);
  EXPECT_EQ(dynamic_cast<engine::Label*>(button(map->peopleInfoNode, "num26"))->getString(), "0");
  // Lets anything scheduled by the two uses have its turn before the panel is closed.
  runFrames(90);
  map->closePeopleInfoNode(nullptr);
  EXPECT_FALSE(map->isTouchPaused);
}

TEST_F(PeopleInfoPanelTest, TheIllusionPartyGetsNoLiveItemButtons) {
  // Must be set before the map opens. The party is still sent with two of item 83, yet the panel
  // shows it just like an item that is not carried: opacity 170 and count 0.
  engine::Store::select().setString("HUANJ_OPEN", "a");
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  map->showPeopleInfo(portrait(map, 0));
  EXPECT_EQ(button(map->peopleInfoNode, "83")->getOpacity(), 170);
  EXPECT_EQ(dynamic_cast<engine::Label*>(button(map->peopleInfoNode, "num83"))->getString(), "0");
}

}  // namespace
