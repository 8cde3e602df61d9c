// The memo book's herb handbook shows each herb as a herb: the item table holds no herb of the book,
// so an item's icon on its page would picture something else (buns, a mirror, a screen).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/io/SearchPaths.h"
#include "map/ItemTable.h"
#include "screens/Memorandum.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestPaths.h"

namespace {

class PackHerbsTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::SearchPaths::instance().reset();
    engine::SearchPaths::instance().setRoot(GRAVELIGHT_ASSETS);
  }
  void TearDown() override {
    engine::SearchPaths::instance().reset();
    EngineTest::TearDown();
  }
};

TEST_F(PackHerbsTest, EachHerbIsPicturedByAPictureThatNoItemWears) {
  const std::vector<Prop> items = loadItemTable("qzr/wp_new.xml");
  const std::unique_ptr<Memorandum> book = Memorandum::createMemorandum();
  book->getXunYaoData();
  int herbs = 0;
  for (const XunYaoDATA& herb : book->xunyaoList) {
    if (herb.names.empty()) break;
    ++herbs;
    EXPECT_TRUE(engine::SearchPaths::instance().exists(herb.imgstr)) << herb.names << ": " << herb.imgstr;
    for (const Prop& item : items)
      EXPECT_NE(herb.imgstr, "prop/" + item.iconFile) << herb.names << " wears the icon of " << item.name;
  }
  EXPECT_GT(herbs, 0);
}

}  // namespace
