#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/store/Store.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::Store;
using testing_support::readFile;
using testing_support::TempFolder;

// One frame's changes: the value of "a" in the default store and of "b" in the map store.
struct Frame {
  int a;
  int b;
};

// The files a run of frames leaves, every frame handed to the writer at its end; `waitEachFrame`
// waits for the disk after each frame, as a synchronous write would, so nothing is coalesced.
std::vector<std::string> filesAfter(const std::vector<Frame>& frames, const std::string& start, bool waitEachFrame) {
  TempFolder folder;
  if (!start.empty()) folder.write("UserDefault.xml", start);
  Store::setFolder(folder.path());
  for (const Frame& frame : frames) {
    Store::select().setInt("a", frame.a);
    Store::select("map1_UserDefault.xml").setInt("b", frame.b);
    if (waitEachFrame)
      Store::waitForWrites();
    else
      Store::flushAll();
  }
  Store::closeAll();
  std::vector<std::string> files;
  for (const char* name : {"UserDefault.xml", "UserDefault.xml.prev", "UserDefault.xml.damaged",
                           "map1_UserDefault.xml.xml", "map1_UserDefault.xml.xml.prev"}) {
    std::string path = folder / name;
    files.push_back(engine::Files::exists(path) ? readFile(path) : "(none)");
  }
  Store::setFolder("");
  Store::select();
  return files;
}

// The writer's thread takes milliseconds for each file while the frames hand theirs over in
// microseconds, so most of these texts are coalesced; the files must end byte for byte as if each
// had been written.
TEST(StoreWriter, CoalescedWritesLeaveTheSameFilesAsWritingEveryFrame) {
  const std::string good = "<map><int name=\"a\" value=\"9\" /></map>";
  struct Case {
    const char* what;
    std::vector<Frame> frames;
    std::string start;
  };
  const Case cases[] = {
      {"a change every frame", {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}, ""},
      {"a change every frame over a stored file", {{1, 1}, {2, 2}, {3, 3}, {4, 4}}, good},
      {"a value set back to the stored one", {{1, 1}, {9, 2}, {9, 3}}, good},
      {"a value set back to the one before", {{1, 1}, {2, 1}, {1, 1}, {2, 2}}, good},
      {"a frame that changes nothing", {{9, 0}, {9, 0}, {9, 1}}, good},
      {"one store still, the other moving", {{1, 1}, {1, 2}, {1, 3}, {2, 3}}, ""},
      {"a damaged file moved aside", {{1, 1}, {2, 2}, {3, 3}}, "<map><int na"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (int run = 0; run < 5; ++run)
      EXPECT_EQ(filesAfter(c.frames, c.start, false), filesAfter(c.frames, c.start, true));
  }
}

TEST(StoreWriter, AFailedWriteIsTriedAgainOnTheNextChange) {
  TempFolder folder;
  std::string blocker = folder.write("prefs", "a file where the folder should be");
  Store::setFolder(blocker);
  Store& store = Store::select();
  store.setInt("a", 1);
  Store::waitForWrites();
  std::filesystem::remove(blocker);
  for (int frame = 0; frame < 3; ++frame) Store::waitForWrites();
  EXPECT_FALSE(engine::Files::exists(blocker + "/UserDefault.xml")) << "not before something changes";
  store.setInt("b", 2);
  Store::waitForWrites();
  std::string file = readFile(blocker + "/UserDefault.xml");
  EXPECT_NE(file.find("\"a\" value=\"1\""), std::string::npos) << file;
  EXPECT_NE(file.find("\"b\" value=\"2\""), std::string::npos) << file;
  Store::setFolder("");
  Store::select();
}

}  // namespace
