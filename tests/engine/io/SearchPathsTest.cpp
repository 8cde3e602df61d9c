/*
 * Checks how asset names are resolved to full paths below a root folder, through an ordered list
 * of search paths. The fixture points the shared SearchPaths instance at a fresh temporary folder,
 * and each test writes files there and compares the answer with the path that write returned. An
 * empty string stands for a name that was not found.
 */
#include <gtest/gtest.h>

#include "engine/io/SearchPaths.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::TempFolder;

class SearchPathsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    paths.reset();
    paths.setRoot(root.path());
    // The order matters: res comes before fonts, which decides the test with the same name in
    // both.
    for (const char* folder : {"rootres", "res", "rmbshop", "SQtxt", "fonts"}) paths.addSearchPath(folder);
  }
  // The fixture's members are destroyed only after TearDown, so the instance lets go of the folder
  // before the folder object ends.
  void TearDown() override { paths.reset(); }

  TempFolder root;
  engine::SearchPaths& paths = engine::SearchPaths::instance();
};

TEST_F(SearchPathsTest, EarlierSearchPathWins) {
  std::string inRes = root.write("res/shared.png", "r");
  root.write("fonts/shared.png", "f");
  EXPECT_EQ(paths.fullPathFor("shared.png"), inRes);
}

TEST_F(SearchPathsTest, ResolvesThroughEachPathInTurn) {
  struct Case {
    const char* file;
    const char* name;
  };
  const Case cases[] = {
      {"fonts/arial.ttf", "arial.ttf"},            // only in a late search path
      {"fonts/string.xml", "fonts/string.xml"},    // named from the root
      {"SQtxt/a/b.xml", "a/b.xml"},                // sub-folders below a search path
      {"map/map1/map1.xml", "map/map1/map1.xml"},  // below the root, in no search path
  };
  for (const Case& c : cases) {
    std::string expected = root.write(c.file, "x");
    EXPECT_EQ(paths.fullPathFor(c.name), expected) << c.name;
    EXPECT_TRUE(paths.exists(c.name)) << c.name;
  }
}

TEST_F(SearchPathsTest, MissingNamesAndFoldersResolveToNothing) {
  root.write("res/sub/file.png", "x");
  EXPECT_EQ(paths.fullPathFor("absent.png"), "");
  EXPECT_EQ(paths.fullPathFor(""), "");
  // The folder res/sub does exist, made for the file written above.
  EXPECT_EQ(paths.fullPathFor("sub"), "") << "a folder is not an asset";
  EXPECT_FALSE(paths.exists("absent.png"));
}

TEST_F(SearchPathsTest, AbsoluteNamesStandForThemselves) {
  TempFolder elsewhere;
  std::string file = elsewhere.write("x.plist", "x");
  EXPECT_EQ(paths.fullPathFor(file), file);
  EXPECT_EQ(paths.fullPathFor(elsewhere / "missing"), "");
}

TEST_F(SearchPathsTest, FileAddedAfterAMissIsFound) {
  // This first lookup is the point of the test: a miss must not be remembered, or the file written
  // next would stay hidden.
  EXPECT_EQ(paths.fullPathFor("late.png"), "");
  std::string file = root.write("rmbshop/late.png", "x");
  EXPECT_EQ(paths.fullPathFor("late.png"), file);
}

TEST_F(SearchPathsTest, PathsAreAppendedOnceInOrder) {
  // A path already in the list keeps its place and is not added again. Paths are stored with one
  // closing slash, whether or not it was given.
  paths.addSearchPath("res");
  paths.addSearchPath("extra/");
  EXPECT_EQ(paths.searchPaths(),
            (std::vector<std::string>{"rootres/", "res/", "rmbshop/", "SQtxt/", "fonts/", "extra/"}));
}

TEST_F(SearchPathsTest, ChangingTheRootForgetsEarlierAnswers) {
  root.write("res/a.png", "x");
  // The name has to be found once, so that there is an earlier answer to forget.
  ASSERT_NE(paths.fullPathFor("a.png"), "");
  TempFolder other;
  // The file still exists under the old root, so checking that a remembered path exists would not
  // be enough.
  paths.setRoot(other.path());
  EXPECT_EQ(paths.fullPathFor("a.png"), "");
}

}  // namespace
