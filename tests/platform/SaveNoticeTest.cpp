/*
 * Checks the line a player sees when saving stops and when it works again. The fixture points the
 * stores at a folder that cannot be made, then plays host frames and reads the line back from the
 * running scene by its child's name. The store folder and the log settings outlive a test, so
 * tearing down resets them. A separate table test checks the wording alone, without a scene.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/Label.h"
#include "engine/store/Store.h"
#include "engine/store/StoreWriter.h"
#include "platform/desktop/SaveNotice.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::StoreTrouble;
using Kind = engine::StoreTrouble::Kind;

// The host's notice over a running scene, with a save folder whose place a file takes, so that no
// store can be written until the file goes.
class SaveNoticeTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    engine::Store::setFolder(blocker + "/prefs");
  }
  void TearDown() override {
    engine::Store::setFolder("");
    engine::setLogSink({});
    engine::resetLogOnce();
    EngineTest::TearDown();
  }
  // One frame of the host: the game's, the writes it handed over, then the notice.
  void frame() {
    runFrames(1);
    // The writes must be finished before the notice looks, or it could miss the outcome of this
    // frame's change and the frame counts in the tests would not hold.
    engine::StoreWriter::instance().drain();
    notice.afterFrame(director->getTotalFrames());
  }
  void frames(int count) {
    for (int i = 0; i < count; ++i) frame();
  }
  // The line shown on the running scene, or "" with none.
  std::string shown() const {
    // The cast of a null child is null too, so a missing line and a child of another type both
    // read as "".
    auto* note = dynamic_cast<engine::Label*>(director->getRunningScene()->getChildByName("save_note"));
    return note ? note->getString() : "";
  }

  testing_support::TempFolder folder;
  // Members are initialised in the order they are declared: the folder must stay above this, as
  // the file is written into it.
  std::string blocker = folder.write("prefs-blocker", "a file where the folder should be");
  host::SaveNotice notice;
};

TEST_F(SaveNoticeTest, ThePlayerIsToldOnceWhenSavingStopsAndOnceWhenItWorksAgain) {
  frames(3);
  EXPECT_EQ(shown(), "") << "nothing to tell";
  engine::Store::named().setInt("Qian", 5);
  frame();
  EXPECT_NE(shown().find("cannot save in " + blocker + "/prefs/"), std::string::npos) << shown();
  frames(240);
  EXPECT_EQ(shown(), "") << "the line goes after a while";
  engine::Store::named().setInt("Qian", 6);
  frames(30);
  EXPECT_EQ(shown(), "") << "and is not shown again while saving still fails";

  std::filesystem::remove(blocker);
  // With the file gone the folder can be made, and this new value gives the store something to
  // write there.
  engine::Store::named().setInt("Qian", 7);
  frames(2);
  EXPECT_EQ(shown(), "The game saves again.");
  frames(240);
  EXPECT_EQ(shown(), "");
}

TEST_F(SaveNoticeTest, ANewScreenShowsTheRestOfTheLine) {
  engine::Store::named().setInt("Qian", 5);
  frame();
  const std::string line = shown();
  ASSERT_NE(line, "");
  // The label belongs to the old scene, so finding the same text afterwards proves the notice put
  // it on the new one.
  director->replaceScene(engine::Scene::create());
  frames(2);
  EXPECT_EQ(shown(), line);
  director->replaceScene(engine::Scene::create());
  frames(240);
  EXPECT_EQ(shown(), "") << "not once its time is over";
}

TEST(SaveNoticeLines, EachTroubleSaysWhatIsNotSavedAndWhere) {
  const struct {
    StoreTrouble now, before;
    const char* says;  // "" for no line
  } cases[] = {
      {{Kind::CannotRead, "/p/UserDefault.xml"}, {}, "The save /p/UserDefault.xml cannot be read."},
      {{Kind::CannotRead, "/p/UserDefault.xml"}, {Kind::CannotWrite, "/p/"}, "nothing is saved over it"},
      {{Kind::CannotWrite, "/p/"}, {}, "The game cannot save in /p/:"},
      {{}, {Kind::CannotWrite, "/p/"}, "The game saves again."},
      {{}, {}, ""},
  };
  for (const auto& c : cases) {
    const std::string line = host::SaveNotice::lineFor(c.now, c.before);
    SCOPED_TRACE(line);
    // An empty text is found in every string, so the search below would pass for any line; the ""
    // case needs its own comparison.
    if (*c.says == 0)
      EXPECT_EQ(line, "");
    else
      EXPECT_NE(line.find(c.says), std::string::npos);
  }
}

}  // namespace
