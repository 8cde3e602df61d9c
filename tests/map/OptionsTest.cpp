/*
 * Drives the options panel on an opened map by calling the handler its controls use, then checks
 * what is left in the store, the audio engine and the node tree. A test opens the map, opens the
 * panel through the sound button or OpenOptions(-1), and presses controls by name. Volumes put in
 * the store before openMap are the ones the map starts with. The "ok" control ends the panel and
 * sets optionsNode to null, so lookups and presses have to come before it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/MyClass.h"
#include "engine/audio/AudioEngine.h"
#include "engine/io/SearchPaths.h"
#include "engine/store/Store.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetFinder.h"
#include "map/MapLightNode.h"
#include "map/MapScene.h"
#include "screens/OptionsPanel.h"
#include "tests/app/AppTest.h"
#include "tests/support/MapFixtureTest.h"

namespace {

class OptionsPanelTest : public testing_support::MapFixtureTest {
 protected:
  void SetUp() override {
    MapFixtureTest::SetUp();
    useDemoAssets({"res", "fonts"});
    sendParty("1");
  }

  // The handler learns which control was tapped from callbackName on the panel's root, so the name
  // must be set before the call. A failed ASSERT_NE leaves this helper but not the test that
  // called it, which is why the control's name is streamed into the message.
  void press(MapScene* map, const char* control) {
    ASSERT_NE(map->optionsNode, nullptr) << control;
    MyClass* root = map->optionsNode->root;
    root->callbackName = control;
    map->optionsNode->CallBack_Options_an(root);
  }

  // Searches from the panel that is open at the time of the call, so it belongs between opening
  // the panel and "ok".
  engine::Node* named(MapScene* map, const char* name) { return engine::seekNodeByName(map->optionsNode, name); }
};

TEST_F(OptionsPanelTest, TheSoundButtonOpensOnePanelWhoseControlsWriteTheSettings) {
  // One below the top: two presses of m_jia would reach 11, so the 10 found afterwards shows that
  // the upper limit holds.
  engine::Store::select().setInt("YinYue", 9);
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  map->OpenOptions(0);
  EXPECT_EQ(map->optionsNode, nullptr);
  map->soundButtonCallback(nullptr);
  ASSERT_NE(map->optionsNode, nullptr);
  engine::Node* first = map->optionsNode;
  // A request while the panel is open must keep the same node and not put a second one over it.
  map->OpenOptions(-1);
  EXPECT_EQ(map->optionsNode, first);
  // Never written, the brightness reads level 1, as the map's darkness does.
  EXPECT_TRUE(named(map, "Text_liangdu_1")->isVisible());
  EXPECT_FALSE(named(map, "Text_liangdu_3")->isVisible());
  EXPECT_FALSE(named(map, "shangchuancundang")->isVisible());
  press(map, "m_jia");
  press(map, "m_jia");
  EXPECT_EQ(engine::Store::select().getInt("YinYue"), 10);
  EXPECT_EQ(dynamic_cast<engine::Text*>(named(map, "Text_yinyue"))->getString(), "10");
  // The volume is the stored level divided by ten, so level 10 plays at 1.0.
  EXPECT_FLOAT_EQ(engine::AudioEngine::instance().musicVolume(), 1.0f);
  ASSERT_NE(map->lightStencil, nullptr);
  // The unwritten brightness counts as level 1, so two presses store 3.
  press(map, "l_jia");
  press(map, "l_jia");
  EXPECT_EQ(engine::Store::select().getInt("LiangDu"), 3);
  EXPECT_EQ(map->lightStencil->darkness(), 255);  // seen only after "ok"
  EXPECT_TRUE(named(map, "Text_liangdu_3")->isVisible());
  press(map, "an4");
  EXPECT_EQ(named(map, "Panel_5")->getPosition(), engine::Vec2(0, 0));
  press(map, "help2");
  EXPECT_EQ(named(map, "ScrollView_2")->getPosition(), engine::Vec2(0, -70));
  // The two help pages are told apart by position: the chosen one comes to x 0 and the other is
  // parked at x 2000.
  EXPECT_EQ(named(map, "ScrollView_1")->getPosition(), engine::Vec2(2000, 0));
  press(map, "helpX");
  EXPECT_EQ(named(map, "Panel_5")->getPosition(), engine::Vec2(2000, 99990));
  press(map, "c3_t1");
  EXPECT_EQ(named(map, "Panel_c3")->getPosition(), engine::Vec2(0, 0));
  press(map, "ok");
  EXPECT_EQ(map->optionsNode, nullptr);
  // Pressing "ok" both closes the panel and applies the stored brightness: level 3 turns the
  // darkness from 255 into 100.
  EXPECT_EQ(map->lightStencil->darkness(), 100);
}

// A skill waits for its card's tap unless the auto-skill member fights: the fight page says so.
TEST_F(OptionsPanelTest, TheFightHelpSaysASkillIsCastByTappingItsCard) {
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  map->soundButtonCallback(nullptr);
  auto* fight = dynamic_cast<engine::Text*>(named(map, "help_text_2"));
  ASSERT_NE(fight, nullptr);
  EXPECT_NE(fight->getString().find("tap a card"), std::string::npos) << fight->getString();
}

// The map plays at the stored volumes, and each switch moves only its own sound.
TEST_F(OptionsPanelTest, TheStoredVolumesApplyAndEachSwitchSilencesItsOwnSound) {
  // Two different levels, 2 and 1, so that swapped keys would show up as swapped volumes.
  engine::Store::select().setInt("YinXiao", 2);
  engine::Store::select().setInt("YinYue", 1);
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  engine::AudioEngine& audio = engine::AudioEngine::instance();
  EXPECT_FLOAT_EQ(audio.musicVolume(), 0.1f);
  EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.2f);
  map->OpenOptions(-1);
  press(map, "m_jian");
  EXPECT_FLOAT_EQ(audio.musicVolume(), 0.0f);
  EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.2f);
  press(map, "y_jian");
  // The effects start at level 2 and need two presses to fall silent, while the music has already
  // reached 0 and must stay there.
  press(map, "y_jian");
  EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.0f);
  EXPECT_FLOAT_EQ(audio.musicVolume(), 0.0f);
  press(map, "m_jia");
  EXPECT_FLOAT_EQ(audio.musicVolume(), 0.1f);
  EXPECT_FLOAT_EQ(audio.effectsVolume(), 0.0f);
  EXPECT_EQ(engine::Store::select().getInt("YinXiao"), 0);
  EXPECT_EQ(engine::Store::select().getInt("YinYue"), 1);
}

// X7 hides the box in both cases, and what it does besides depends on promptState. After q1 has
// set that to 101, X7 also writes the restart_key file.
TEST_F(OptionsPanelTest, TheMessageBoxCloseLogsOutOnlyAfterALogout) {
  app_testing::TestJava java;
  java.install();
  java.answer(JavaWrapperId::GetCurrentLoginStatus, [](auto) { return engine::JavaValue{0}; });
  MapScene* map = openMap();
  ASSERT_NE(map, nullptr);
  map->OpenOptions(-1);
  press(map, "yinsi");
  EXPECT_EQ(named(map, "Panel_7")->getPosition(), engine::Vec2(0, 0));
  EXPECT_FALSE(dynamic_cast<engine::Text*>(named(map, "Text_7"))->getString().empty());
  press(map, "X7");  // no logout before: the box only closes
  EXPECT_EQ(named(map, "Panel_7")->getPositionX(), 2000);
  EXPECT_FALSE(std::filesystem::exists(folder / "restart_key"));
  press(map, "q1");
  EXPECT_EQ(map->optionsNode->promptState, 101);
  press(map, "X7");
  std::ifstream key(folder / "restart_key");
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration. If the file could not be opened, the string comes out empty and the comparison
  // below fails.
  std::string written((std::istreambuf_iterator<char>(key)), std::istreambuf_iterator<char>());
  EXPECT_EQ(written, "go_restart");
}

}  // namespace
