// The items a story asks for are called what its lines call them, so a player can tell he holds them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalog/PeopleList.h"
#include "catalog/PropList.h"
#include "engine/io/PropertyList.h"
#include "engine/io/SearchPaths.h"
#include "map/ItemTable.h"
#include "scripts/ScriptList.h"
#include "scripts/ScriptListForKW.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestPaths.h"

namespace {

constexpr int kScholarScript = 1037;
constexpr int kScholarSteps = 60;
constexpr int kKingsCasketGroup = 90;
constexpr int kGamblerScript = 6282;
constexpr int kGamblerBlocks = 100;
constexpr PeopleName kLead = 11;  // character 10, who goes down on every descent

class PackStoryItemsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SearchPaths::instance().reset();
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
    items = loadItemTable("qzr/wp_new.xml");
  }
  void TearDown() override {
    engine::SearchPaths::instance().reset();
    EngineTest::TearDown();
  }

  std::vector<Prop> items;
};

// Every item the scholar takes, on the peaceful path and after a won fight alike.
std::set<int> itemsTheScholarTakes() {
  std::set<int> taken;
  for (int step = 0; step < kScholarSteps; ++step) {
    for (const auto& events : ScriptList::getScriptTemplet122(step, kScholarScript).steps) {
      for (const MyEvent& event : events) {
        if (event.eventType != EventType::LoseItem) continue;
        for (const Prop& prop : event.props) taken.insert(prop.id);
      }
    }
  }
  return taken;
}

// He asks for "the four seals of the lord".
TEST_F(PackStoryItemsTest, TheScholarTakesFourItemsCalledSeals) {
  const std::set<int> taken = itemsTheScholarTakes();
  EXPECT_EQ(taken.size(), 4u);
  for (int id : taken) EXPECT_NE(items[id].name.find("seal"), std::string::npos) << id << " " << items[id].name;
}

// The withered king's story says his casket holds a small bronze seal.
TEST_F(PackStoryItemsTest, TheKingsCasketHoldsOneOfTheSeals) {
  const PropGroup casket = PropList::getPropByGroupId(kKingsCasketGroup);
  ASSERT_FALSE(casket.drops.empty());
  EXPECT_TRUE(itemsTheScholarTakes().contains(casket.drops.front().itemId)) << items[casket.drops.front().itemId].name;
}

// What the gambler takes as his stake, bet by bet: one item, and its counts.
std::vector<Prop> theGamblersStakes() {
  std::vector<Prop> stakes;
  for (int step = 0; step < kGamblerBlocks; ++step) {
    for (const auto& events : ScriptListForKW::getScriptTemplet3107(step, kGamblerScript).steps) {
      for (const MyEvent& event : events) {
        if (event.eventType == EventType::LoseItem) stakes.insert(stakes.end(), event.props.begin(), event.props.end());
      }
    }
  }
  return stakes;
}

std::string lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// His first offer names the stake, and so does his answer to a player who carries too little; the
// home's notice on the treasures it changes says what they became, which is what he plays for.
TEST_F(PackStoryItemsTest, TheGamblersWordsNameWhatHeStakes) {
  const std::vector<Prop> stakes = theGamblersStakes();
  ASSERT_EQ(stakes.size(), 5u);
  for (const Prop& stake : stakes) ASSERT_EQ(stake.id, stakes.front().id);
  const std::string name = lowered(items[stakes.front().id].name);
  const engine::Value::Map lines = engine::readPropertyListFile("fonts/script_string.xml");
  const engine::Value::Map notices = engine::readPropertyListFile("text.xml");
  for (const auto& [texts, key] : {std::pair{&lines, "script_3438_text_1"}, std::pair{&lines, "script_3439_text_1"},
                                   std::pair{&notices, "ERR_10"}}) {
    const engine::Value* text = texts->find(key);
    ASSERT_NE(text, nullptr) << key;
    EXPECT_NE(lowered(text->asString()).find(name), std::string::npos)
        << key << " reads \"" << text->asString() << "\", the stake is \"" << items[stakes.front().id].name << "\"";
  }
}

// The stakes run to fifty thousand: the lead alone carries all five of them.
TEST_F(PackStoryItemsTest, EveryStakeOfTheGamblerFitsTheLeadsLoad) {
  Prop carried = items[theGamblersStakes().front().id];
  carried.count = 0;
  for (const Prop& stake : theGamblersStakes()) carried.count += stake.count;
  EXPECT_EQ(carried.count, 106000);
  EXPECT_LE(propListWeight({carried}), PeopleList::getPeopleByName(kLead)->carryWeight) << carried.name;
}

// The puzzle object's boards lay treasures by the hundred, spoils a player must take into a pack
// already full of rations: the lead alone could carry both boards' finds.
TEST_F(PackStoryItemsTest, ThePuzzleBoardsTreasuresAreLightWhateverTheirNumber) {
  std::vector<Prop> carried;
  for (int group : {3508, 3509}) {
    for (const PropDrop& drop : PropList::getPropByGroupId(group).drops) {
      carried.push_back(items[drop.itemId]);
      carried.back().count = drop.maxCount;
    }
  }
  ASSERT_EQ(carried.size(), 3u);
  EXPECT_LE(propListWeight(carried), PeopleList::getPeopleByName(kLead)->carryWeight);
}

}  // namespace
