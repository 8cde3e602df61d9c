#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/LoadingScene.h"
#include "common/UploadUserdata.h"
#include "engine/store/StoreWriter.h"
#include "tests/app/AppTest.h"

namespace {

using app_testing::AppTest;
using app_testing::TestJava;
using testing_support::readFile;

class SnapshotsTest : public AppTest {
 protected:
  // What the preference folder holds once the stores' writer has put down what it was handed.
  bool exists(const std::string& name) const {
    engine::StoreWriter::instance().drain();
    return std::filesystem::exists(prefs / name);
  }
  std::string written(const std::string& name) const {
    engine::StoreWriter::instance().drain();
    return readFile(prefs / name);
  }
  // What the snapshot of a store file must hold, given the test's stand-in compression.
  std::string expectedSnapshotOf(const std::string& storeFile) const {
    engine::StoreWriter::instance().drain();
    std::string text = TestJava::fakeCompress(readFile(prefs / storeFile));
    // A snapshot holds '*' wherever the compressed text has '+'. The swap is one byte for one, so
    // the length stays the same.
    for (char& c : text)
      if (c == '+') c = '*';
    return text;
  }
};

TEST_F(SnapshotsTest, FullSnapshotCopiesTheStoresThatExist) {
  store().setInt("money", 5);  // not yet on disk: the snapshot must see it anyway
  engine::Store::select("map3_UserDefault.xml").setString("door", "open");
  engine::Store::select("tongji.xml").setInt("CJ_1", 2);
  // Selecting without a name goes back to the default store.
  engine::Store::select();
  UploadUserdata::getInstance()->SaveMapData();

  EXPECT_EQ(written("data0"), expectedSnapshotOf("UserDefault.xml"));
  // A store's file is its selected name plus ".xml", so a name that already ends that way carries
  // the ending twice on disk.
  EXPECT_EQ(written("data3"), expectedSnapshotOf("map3_UserDefault.xml.xml"));
  EXPECT_EQ(written("data6"), expectedSnapshotOf("tongji.xml.xml"));
  EXPECT_NE(written("data0").find("money"), std::string::npos);
  for (const char* absent : {"data1", "data2", "data4", "data5", "data7"}) EXPECT_FALSE(exists(absent)) << absent;
}

TEST_F(SnapshotsTest, ASnapshotRightAfterAFrameHoldsItsChanges) {
  // Handed to the store writer at a frame end, perhaps not yet on disk when the snapshot starts.
  for (int money = 1; money <= 20; ++money) {
    store().setInt("money", money);
    engine::Store::flushAll();
    UploadUserdata::getInstance()->SaveMapData();
    ASSERT_EQ(written("data0"), expectedSnapshotOf("UserDefault.xml"));
    ASSERT_NE(readFile(prefs / "UserDefault.xml").find("\"money\" value=\"" + std::to_string(money) + "\""),
              std::string::npos);
  }
}

TEST_F(SnapshotsTest, ChangesAfterTheSnapshotWasAskedForStayOutOfIt) {
  // The copies are made on the writer's thread, perhaps after the next frames handed theirs over.
  for (int money = 1; money <= 20; ++money) {
    store().setInt("money", money);
    UploadUserdata::getInstance()->SaveMapData();
    // In the first round the snapshot is asked for while money is 1, and 1001 is handed over right
    // after. The snapshot must still say 1 while the store file already says 1001.
    store().setInt("money", 1000 + money);
    engine::Store::flushAll();
    const std::string snapshot = written("data0");
    ASSERT_NE(snapshot.find("\"money\" value=\"" + std::to_string(money) + "\""), std::string::npos) << snapshot;
    ASSERT_NE(readFile(prefs / "UserDefault.xml").find("\"money\" value=\"" + std::to_string(1000 + money) + "\""),
              std::string::npos);
  }
}

TEST_F(SnapshotsTest, EveryByteOfAStoreFileReachesTheSnapshot) {
  // The explicit length keeps the zero byte, at which a plain C string would end: 5 + 1 + 1 + 1 +
  // 6 = 14 bytes.
  prefs.write("tongji.xml.xml", std::string("<map>\0\xff+</map>", 14));
  UploadUserdata::getInstance()->SaveMapData();
  EXPECT_EQ(written("data6"), expectedSnapshotOf("tongji.xml.xml"));
  EXPECT_EQ(written("data6").size(), 16u);
}

TEST_F(SnapshotsTest, AMissingStoreKeepsItsEarlierSnapshot) {
  // No store is written for slot 1, so its file from before must be neither emptied nor removed.
  prefs.write("data1", "earlier");
  store().setInt("a", 1);
  UploadUserdata::getInstance()->SaveMapData();
  EXPECT_EQ(written("data1"), "earlier");
  EXPECT_TRUE(exists("data0"));
}

TEST_F(SnapshotsTest, NumberedSetsRecordTheStepAndReplaceTheirFiles) {
  store().setInt("a", 1);
  // A step number puts the set into files named data_<step>_<slot>, and the plain data0 stays
  // untouched.
  UploadUserdata::getInstance()->SaveMapData(3011);
  EXPECT_EQ(store().getInt("cur_savedoc_step"), 3011);
  std::string first = written("data_3011_0");
  EXPECT_EQ(first, expectedSnapshotOf("UserDefault.xml"));
  engine::Store::select("tansuo.xml").setInt("trip", 4);
  engine::Store::select();
  // The same step is saved again with "a" changed from 1 to 2, so the file of the same name must
  // get new content.
  store().setInt("a", 2);
  UploadUserdata::getInstance()->SaveMapData(3011);
  EXPECT_NE(written("data_3011_0"), first);
  EXPECT_EQ(written("data_3011_7"), expectedSnapshotOf("tansuo.xml.xml"));
  EXPECT_FALSE(exists("data0"));
}

TEST_F(SnapshotsTest, StepsOfZeroOrLessWriteNothing) {
  // A step recorded earlier shows that a refused call does not overwrite it either.
  store().setInt("cur_savedoc_step", 7);
  for (int step : {0, -1}) UploadUserdata::getInstance()->SaveMapData(step);
  EXPECT_EQ(store().getInt("cur_savedoc_step"), 7);
  EXPECT_FALSE(exists("data_0_0"));
  EXPECT_FALSE(exists("data_-1_0"));
}

TEST_F(SnapshotsTest, WithoutCompressionNoSnapshotChanges) {
  prefs.write("data0", "earlier");
  store().setInt("a", 1);
  // With the Java method gone, both kinds of snapshot must give up before they touch a file, and
  // each call logs one line.
  TestJava::remove(JavaWrapperId::CompressForGzip);
  UploadUserdata::getInstance()->SaveMapData();
  UploadUserdata::getInstance()->SaveMapData(1001);
  EXPECT_EQ(written("data0"), "earlier");
  EXPECT_FALSE(exists("data_1001_0"));
  EXPECT_EQ(countLines("jni:compressForGzip is null"), 2);
}

TEST_F(SnapshotsTest, WritesLeaveNoTemporaryFilesBehind) {
  store().setInt("a", 1);
  UploadUserdata::getInstance()->SaveMapData();
  // A temporary file still in use by the writer would otherwise turn up in the listing.
  engine::StoreWriter::instance().drain();
  for (const auto& entry : std::filesystem::directory_iterator(prefs.path())) {
    std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "UserDefault.xml" || name == "data0") << name;
  }
}

}  // namespace
