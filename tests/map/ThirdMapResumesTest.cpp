#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "map/MapSave.h"
#include "scripts/ScriptListForTQ.h"
#include "tests/map/InterpreterFixture.h"

namespace {

using map_test::InterpreterTest;

constexpr int kHallCoffin = 9095;
constexpr const char* kOwnKey = "map3_switch_158_19_guancai";
constexpr const char* kHallOpened = "map3_switch_quillan";

// One script at (5, 6), in front of the lead, answered by the real template.
class RealTempletTest : public InterpreterTest {
 protected:
  void answerWith(int id, std::function<Script(int step, int id)> templet) {
    list(id, 5, 6);
    realTable.emplace(
        [id, templet](int step, int asked) { return asked == id ? templet(step, asked) : scriptNotFound(); });
  }

  std::optional<ScriptChain::Replacement> realTable;
};

class HallCoffinResumeTest : public RealTempletTest {
 protected:
  void SetUp() override {
    RealTempletTest::SetUp();
    answerWith(kHallCoffin, [](int step, int id) {
      return ScriptListForTQ::getScriptTemplet9049(step, id, {"script_5129_text_1"}, kOwnKey,
                                                   {MyEventSpecialTipsItem::create("script_5130_text_1", 1, 1)});
    });
  }

  // A search of the open coffin, its repeat tip read to the end and every pause waited out.
  void searchAndRead() {
    interpreter.seekScript();
    ASSERT_EQ(state.foundScripts.size(), 1u);
    interpreter.executeScript(state.foundScripts[0]);
    interpreter.eventSpecialTipsActionCallBack();
    for (int pause = 0; pause < 3; ++pause) {
      presenter.runTimer("eventDelay");
      presenter.runTimer("eventDelayCallBack");
    }
  }
};

// A run cut off after the coffin set its own key left the hall check undone; the next search does it.
TEST_F(HallCoffinResumeTest, TheRepeatTipFinishesTheHallCheckOnlyWhenTheHallIsOpen) {
  struct Case {
    std::vector<std::string> open;
    std::string hallAfter;
  };
  const std::vector<Case> cases{
      {{"map3_switch_158_15_guancai", "map3_switch_159_17_guancai"}, "a"},
      {{"map3_switch_158_15_guancai"}, ""},
  };
  for (const Case& c : cases) {
    engine::Store::select().removeKey(kHallOpened);
    engine::Store::select().removeKey("map3_switch_158_15_guancai");
    engine::Store::select().removeKey("map3_switch_159_17_guancai");
    for (const std::string& key : c.open) MapSave::setStorySwitch(key, "a");
    MapSave::setStorySwitch(kOwnKey, "a");
    presenter.lines.clear();
    presenter.shownKeys.clear();

    searchAndRead();
    EXPECT_EQ(presenter.shownKeys, std::vector<std::string>{"script_5130_text_1"});
    EXPECT_EQ(MapSave::storySwitch(kHallOpened), c.hallAfter) << c.open.size();
    EXPECT_EQ(completionsOf("5_6_9095"), 0);
  }
}

}  // namespace

namespace {

constexpr int kTalisman = 9078;
constexpr const char* kSetEntry = "bwl_str_137";

// The last talisman of the set.
class TalismanResumeTest : public RealTempletTest {
 protected:
  void SetUp() override {
    RealTempletTest::SetUp();
    answerWith(kTalisman, [](int step, int id) {
      return ScriptListForTQ::getScriptTemplet9048(
          step, id, {MyEventSpecialTipsItem::create("script_5110_text_1", 1, 1)}, "map3_switch_yaopai_7");
    });
  }
};

// A run cut off after the last talisman set its key left the set without its entry; the next
// search adds it, and once the memorandum holds it the search shows the pages again.
TEST_F(TalismanResumeTest, ATakenTalismanAddsTheMissingEntryOnceTheSetIsComplete) {
  struct Case {
    int taken;  // of the set's four keys, from the first
    std::string entry;
    bool addsEntry;
  };
  for (const Case& c : {Case{4, "", true}, Case{3, "", false}, Case{4, "0_3_0", false}}) {
    for (int n = 4; n <= 7; ++n) engine::Store::select().removeKey("map3_switch_yaopai_" + std::to_string(n));
    for (int n = 0; n < c.taken; ++n) MapSave::setStorySwitch("map3_switch_yaopai_" + std::to_string(7 - n), "a");
    engine::Store::select().setString(kSetEntry, c.entry);
    presenter.lines.clear();
    presenter.shownKeys.clear();
    mapStore().setInt("map1_script_5_6_9078_step", 0);

    interpreter.seekScript();
    ASSERT_EQ(state.foundScripts.size(), 1u) << c.taken << c.entry;
    interpreter.executeScript(state.foundScripts[0]);
    presenter.runTimer("eventDelay");
    presenter.runTimer("eventDelayCallBack");
    const bool pageShown =
        std::ranges::any_of(presenter.lines, [](const std::string& line) { return line.starts_with("memo page"); });
    EXPECT_EQ(pageShown, c.addsEntry) << c.taken << c.entry;
    EXPECT_EQ(presenter.shownKeys.empty(), c.addsEntry) << c.taken << c.entry;
  }
}

}  // namespace
