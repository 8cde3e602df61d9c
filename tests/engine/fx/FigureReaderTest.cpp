/*
 * Checks how figure files become FigureData: bones, animations, sheets, key frames and the names
 * figures go by. One test reads a fixture from disk, while the others hand short XML texts to
 * parseFigure, which returns no figure and fills in a reason when it refuses the input. Poses
 * between key frames are checked through trackPoseAt, with the bone's rest pose as the fallback.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/figure/FigureReader.h"
#include "tests/engine/fx/FxTest.h"

namespace {

using engine::parseFigure;

class FigureReaderTest : public testing_support::FxTest {};

TEST_F(FigureReaderTest, ReadsBonesAnimationsAndSheets) {
  std::optional<engine::FigureData> figure = engine::readFigureFile("demo_walker/demo_walker.ExportJson");
  ASSERT_TRUE(figure);
  EXPECT_EQ(figure->name, "demo_walker");
  EXPECT_FLOAT_EQ(figure->frameRate, 30);
  ASSERT_EQ(figure->bones.size(), 6u);
  EXPECT_EQ(figure->bones[1].name, "head");
  // Parents are held as indexes into the bones, so 0 is the first bone.
  EXPECT_EQ(figure->bones[1].parent, 0);
  EXPECT_EQ(figure->bones[1].rest.picture, "walker_head.png");
  EXPECT_FLOAT_EQ(figure->bones[1].rest.position.y, 46);
  ASSERT_EQ(figure->animations.size(), 2u);
  EXPECT_EQ(figure->animationIndex("2"), 1);
  // An unknown name gives -1, which callers must test before using it as an index.
  EXPECT_EQ(figure->animationIndex("3"), -1);
  EXPECT_TRUE(figure->animations[0].loop);
  EXPECT_FALSE(figure->animations[1].loop);
  EXPECT_EQ(figure->animations[1].duration, 24);
  ASSERT_EQ(figure->sheets.size(), 1u);
  EXPECT_EQ(figure->sheets[0].plist, "demo_walker0.plist");
}

TEST_F(FigureReaderTest, KeyFramesInheritLeftOutValuesAndTweenBetween) {
  std::string why;
  // The first frame leaves out y and picture, and both come from the bone's rest pose: y 7 and
  // "p.png".
  auto figure = parseFigure(R"(<figure><bone name="b" x="5" y="7" picture="p.png"/>
      <animation name="1" duration="20"><track bone="b">
        <frame at="0" x="0"/><frame at="10" x="10" tween="false"/><frame at="20" x="40" picture="q.png"/>
      </track></animation></figure>)",
                            why);
  ASSERT_TRUE(figure) << why;
  const engine::FigureTrack& track = figure->animations[0].tracks[0];
  EXPECT_FLOAT_EQ(track.frames[0].pose.position.y, 7);  // from the rest pose
  EXPECT_EQ(track.frames[1].pose.picture, "p.png");
  struct Case {
    float frame, x;
    const char* picture;
  };
  // Frame 5 lies half way from x 0 to x 10, giving 5. The key at 10 has tween off, so frame 15
  // still shows 10, and x jumps to 40 at frame 20 along with the picture. Frame 99 is past the
  // last key and keeps its pose.
  const Case cases[] = {{0, 0, "p.png"}, {5, 5, "p.png"}, {15, 10, "p.png"}, {20, 40, "q.png"}, {99, 40, "q.png"}};
  for (const Case& c : cases) {
    engine::BonePose pose = engine::trackPoseAt(track, c.frame, figure->bones[0].rest);
    EXPECT_FLOAT_EQ(pose.position.x, c.x) << c.frame;
    EXPECT_EQ(pose.picture, c.picture) << c.frame;
  }
}

TEST_F(FigureReaderTest, MalformedFiguresAreRejectedWithAReason) {
  struct Case {
    const char* xml;
    const char* reason;
  };
  // Some of these cases fix rules that are easy to miss. A parent must be listed before its child:
  // bone b exists, but only after a. Two keys of a track may not share a frame, and a key may not
  // lie past the end, as 6 does in a duration of 5.
  const Case cases[] = {
      {"<figure><bone name='a'>", "not readable XML"},
      {"<plist/>", "root"},
      {"<figure/>", "no bones"},
      {"<figure><bone/></figure>", "without a name"},
      {"<figure><bone name='a'/><bone name='a'/></figure>", "twice"},
      {"<figure><bone name='a' parent='b'/><bone name='b'/></figure>", "unknown parent"},
      {"<figure><bone name='a' x='left'/></figure>", "not a number"},
      {"<figure frameRate='0'><bone name='a'/></figure>", "frameRate"},
      {"<figure><bone name='a'/><animation duration='5'/></figure>", "without a name"},
      {"<figure><bone name='a'/><animation name='1'/></figure>", "without a duration"},
      {"<figure><bone name='a'/><animation name='1' duration='0'/></figure>", "whole number"},
      {"<figure><bone name='a'/><animation name='1' duration='5'/><animation name='1' duration='5'/></figure>",
       "twice"},
      {"<figure><bone name='a'/><animation name='1' duration='5' loop='yes'/></figure>", "neither"},
      {"<figure><bone name='a'/><animation name='1' duration='5'><track bone='z'/></animation></figure>",
       "unknown bone"},
      {"<figure><bone name='a'/><animation name='1' duration='5'><track bone='a'><frame at='3'/><frame "
       "at='3'/></track></animation></figure>",
       "out of order"},
      {"<figure><bone name='a'/><animation name='1' duration='5'><track bone='a'><frame "
       "at='6'/></track></animation></figure>",
       "whole number"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(parseFigure(c.xml, why)) << c.xml;
    // Only a fragment of the reason is compared, so its wording may change around that fragment.
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.xml << " gave: " << why;
  }
}

TEST_F(FigureReaderTest, TheFigureIsNamedByItsFile) {
  // Both the folders and the extension are dropped; a name with neither stays as it is.
  EXPECT_EQ(engine::figureNameOf("battle/monster_action/k1/k1.ExportJson"), "k1");
  EXPECT_EQ(engine::figureNameOf("suangua.ExportJson"), "suangua");
  EXPECT_EQ(engine::figureNameOf("plain"), "plain");
}

}  // namespace
