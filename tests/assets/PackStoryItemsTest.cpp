// The items a story asks for are called what its lines call them, so a player can tell he holds them.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "catalog/PropList.h"
#include "engine/io/SearchPaths.h"
#include "map/ItemTable.h"
#include "scripts/ScriptList.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestPaths.h"

namespace {

constexpr int kScholarScript = 1037;
constexpr int kScholarSteps = 60;
constexpr int kKingsCasketGroup = 90;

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

}  // namespace
