#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/io/Files.h"
#include "engine/store/Store.h"
#include "engine/store/StoreWriter.h"
#include "tests/engine/store/RefusedPermissions.h"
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

// The previous version is the store file the last write left, taken by another name rather than
// written again; a store file that something else has replaced or rewritten since is not taken,
// and the previous version is the last one the game wrote.
TEST(StoreWriter, APreviousVersionIsTheLastWrittenStoreEvenWhenTheFileWasChangedUnderIt) {
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> change;
  };
  const Case cases[] = {
      {"nothing changes it", [](const std::string&) {}},
      {"replaced by another file", [](const std::string& path) { engine::Files::writeAtomic(path, "<map />"); }},
      {"rewritten in place", [](const std::string& path) { std::ofstream(path, std::ios::trunc) << "<map />"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const std::string store = folder / "UserDefault.xml", previous = store + ".prev";
    Store::setFolder(folder.path());
    std::vector<std::string> versions;
    for (int a = 1; a <= 4; ++a) {
      if (a == 3) c.change(store);
      Store::select().setInt("a", a);
      Store::waitForWrites();
      if (a > 1) {
        EXPECT_EQ(readFile(previous), versions.back()) << "after version " << a;
      }
      versions.push_back(readFile(store));
    }
    Store::closeAll();
    Store::setFolder("");
    Store::select();
  }
}

// A file handed over again with the bytes it already holds is left as it is; one removed or
// changed since it was written is written again.
TEST(StoreWriter, AFileHandedOverAgainUnchangedIsLeftAsItIsUnlessSomethingChangedIt) {
  TempFolder folder;
  const std::string path = folder / "data1";
  engine::StoreWriter& writer = engine::StoreWriter::instance();
  writer.takeFolder(folder.path());
  auto inode = [&] {
    struct stat info;
    return ::stat(path.c_str(), &info) == 0 ? static_cast<long long>(info.st_ino) : -1;
  };
  writer.writeFile(path, "snapshot");
  writer.drain();
  const long long first = inode();
  writer.writeFile(path, "snapshot");
  writer.drain();
  EXPECT_EQ(inode(), first) << "the same bytes are not written again";
  struct Case {
    const char* what;
    std::function<void()> change;
  };
  const Case cases[] = {
      {"removed", [&] { std::filesystem::remove(path); }},
      {"replaced", [&] { engine::Files::writeAtomic(path, "other"); }},
      {"rewritten in place", [&] { std::ofstream(path, std::ios::trunc) << "other"; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    writer.writeFile(path, "snapshot");
    writer.drain();
    EXPECT_EQ(readFile(path), "snapshot");
  }
}

// A file that already holds the bytes handed over (one the last run left) keeps its place and is
// flushed where it is; one that holds anything else is replaced.
TEST(StoreWriter, AFileThatAlreadyHoldsTheBytesIsNotReplaced) {
  struct Case {
    const char* what;
    std::string there;
    bool kept;
  };
  const Case cases[] = {
      {"the same bytes", "snapshot", true},
      {"other bytes of the same size", "snapshop", false},
      {"the bytes and more", "snapshot!", false},
      {"the bytes cut short", "snap", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const std::string path = folder / "data1";
    std::ofstream(path) << c.there;
    struct stat before;
    ASSERT_EQ(::stat(path.c_str(), &before), 0);
    engine::StoreWriter& writer = engine::StoreWriter::instance();
    writer.takeFolder(folder.path());
    writer.writeFile(path, "snapshot");
    writer.drain();
    struct stat after;
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    EXPECT_EQ(readFile(path), "snapshot");
    EXPECT_EQ(after.st_ino == before.st_ino, c.kept);
  }
}

// Files handed over while the files' thread makes a batch join it before its renames; the newest
// for each path still ends on the disk, the bytes already there among them.
TEST(StoreWriter, AFileHandedOverWhileABatchIsMadeEndsAsTheNewest) {
  struct Case {
    const char* what;
    std::string late;  // handed over for the copy's path while the copy is made
  };
  const Case cases[] = {
      {"other bytes", "late"},
      {"the bytes already there", "before"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    engine::StoreWriter& writer = engine::StoreWriter::instance();
    writer.takeFolder(folder.path());
    const std::string copy = folder / "data0", clock = folder / "elapsed_realtime";
    writer.writeFile(copy, "before");
    writer.drain();
    folder.write("source", "copied");
    std::mutex mutex;
    std::condition_variable changed;
    bool making = false, late = false;
    writer.copyFileLater(folder / "source", copy, [&](const std::string& bytes) {
      std::unique_lock lock(mutex);
      making = true;
      changed.notify_all();
      changed.wait_for(lock, std::chrono::seconds(20), [&] { return late; });
      return bytes;
    });
    {
      std::unique_lock lock(mutex);
      ASSERT_TRUE(changed.wait_for(lock, std::chrono::seconds(20), [&] { return making; }));
    }
    writer.writeFile(copy, c.late);
    writer.writeFile(clock, "12 0");
    {
      std::lock_guard lock(mutex);
      late = true;
    }
    changed.notify_all();
    writer.drain();
    EXPECT_EQ(readFile(copy), c.late);
    EXPECT_EQ(readFile(clock), "12 0");
  }
}

// A frame end hands the changed stores over and goes on; the writer finishes before the next.
void endFrame() {
  Store::flushAll();
  engine::StoreWriter::instance().drain();
}

TEST(StoreWriter, AFailedWriteIsTriedAgainOnTheNextChange) {
  TempFolder folder;
  std::string blocker = folder.write("prefs", "a file where the folder should be");
  Store::setFolder(blocker);
  Store& store = Store::select();
  store.setInt("a", 1);
  endFrame();
  std::filesystem::remove(blocker);
  for (int frame = 0; frame < 3; ++frame) endFrame();
  EXPECT_FALSE(engine::Files::exists(blocker + "/UserDefault.xml")) << "not at a frame end before something changes";
  store.setInt("b", 2);
  endFrame();
  std::string file = readFile(blocker + "/UserDefault.xml");
  EXPECT_NE(file.find("\"a\" value=\"1\""), std::string::npos) << file;
  EXPECT_NE(file.find("\"b\" value=\"2\""), std::string::npos) << file;
  Store::setFolder("");
  Store::select();
}

// A write cut off by a file-size limit fails as one on a full disk does, part-way through.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead of ending the process
    ::getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  void lift() { ::setrlimit(RLIMIT_FSIZE, &saved_); }
  ~FileSizeLimit() { lift(); }

 private:
  rlimit saved_{};
};

// The disk fills while the game plays, and room comes back before it ends: whatever way the game
// ends, every change made while the disk was full is on disk.
TEST(StoreWriter, AnEndWritesWhatTheFullDiskRefused) {
  struct Case {
    const char* what;
    std::function<void()> end;
  };
  const Case cases[] = {
      {"the host's exit", [] { Store::waitForWrites(); }},
      {"going to the background", [] { engine::Director::getInstance()->stopAnimation(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    Store::setFolder(folder.path());
    Store::select().setInt("Qian", 10);
    Store::select("tansuo.xml").setInt("shuaxin_cishu", 1);
    endFrame();
    std::vector<std::string> lines;
    engine::setLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    FileSizeLimit full(64);
    for (int frame = 1; frame <= 5; ++frame) {
      Store::select().setInt("Qian", 10 + frame);
      Store::select("tansuo.xml").setString("WP_" + std::to_string(frame), std::string(200, 'x'));
      Store::select("map1_UserDefault.xml").setInt("opened", frame);
      endFrame();
    }
    EXPECT_FALSE(lines.empty()) << "the full disk is logged";
    full.lift();
    endFrame();
    EXPECT_EQ(readFile(folder / "UserDefault.xml").find("value=\"15\""), std::string::npos)
        << "no change since the disk filled, so a frame end does not try again";
    lines.clear();
    c.end();
    EXPECT_TRUE(lines.empty()) << lines.front();
    engine::setLogSink({});
    EXPECT_NE(readFile(folder / "UserDefault.xml").find("\"Qian\" value=\"15\""), std::string::npos);
    EXPECT_NE(readFile(folder / "tansuo.xml.xml").find("\"WP_5\""), std::string::npos);
    EXPECT_NE(readFile(folder / "map1_UserDefault.xml.xml").find("\"opened\" value=\"5\""), std::string::npos);
    engine::Director::destroyInstance();
    Store::setFolder("");
  }
  Store::select();
}

// The disk fills just as a store is written: the store and its previous version stay the last good
// version and the one before it, two files, whether the previous version would have been another
// name for the store file or a copy of it (the file was replaced since the writer put it there).
TEST(StoreWriter, AWriteTheFullDiskRefusesLeavesTheStoreAndTheVersionBeforeIt) {
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> change;
  };
  const Case cases[] = {
      {"the previous version another name", [](const std::string&) {}},
      {"the previous version a copy",
       [](const std::string& path) { engine::Files::writeAtomic(path, readFile(path)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const std::string store = folder / "UserDefault.xml", previous = store + ".prev";
    Store::setFolder(folder.path());
    std::vector<std::string> versions;
    for (int a = 1; a <= 2; ++a) {
      Store::select().setInt("a", a);
      ASSERT_TRUE(Store::waitForWrites());
      versions.push_back(readFile(store));
    }
    c.change(store);
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    {
      FileSizeLimit full(512);  // room for the previous version's copy, not for the new store
      Store::select().setString("big", std::string(2000, 'x'));
      EXPECT_FALSE(Store::waitForWrites());
      EXPECT_EQ(readFile(store), versions[1]);
      EXPECT_EQ(readFile(previous), versions[0]);
      struct stat storeFile, previousFile;
      ASSERT_EQ(::stat(store.c_str(), &storeFile), 0);
      ASSERT_EQ(::stat(previous.c_str(), &previousFile), 0);
      EXPECT_NE(storeFile.st_ino, previousFile.st_ino) << "one file with two names";
    }
    EXPECT_TRUE(Store::waitForWrites());
    engine::setLogSink({});
    EXPECT_NE(readFile(store).find(std::string(2000, 'x')), std::string::npos);
    EXPECT_EQ(readFile(previous), versions[1]);
    Store::setFolder("");
    engine::resetLogOnce();
  }
  Store::select();
}

// A file system without permissions (FAT, on a memory card or a USB stick) refuses the writer's
// fchmod; the files are written all the same. Any other refusal may be the disk's: a failed write.
TEST(StoreWriter, APermissionTheFileSystemDoesNotKeepFailsNoWrite) {
  struct Case {
    int error;
    bool saved;
  };
  const Case cases[] = {{ENOSYS, true}, {ENOTSUP, true}, {EPERM, true}, {EIO, false}, {ENOSPC, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::strerror(c.error));
    TempFolder folder;
    const std::string store = folder / "UserDefault.xml";
    Store::setFolder(folder.path());
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    {
      testing_support::RefusedPermissions refused(c.error);
      for (int a = 1; a <= 3; ++a) {
        Store::select().setInt("a", a);
        EXPECT_EQ(Store::waitForWrites(), c.saved) << "version " << a;
      }
      EXPECT_EQ(Store::trouble().kind,
                c.saved ? engine::StoreTrouble::Kind::None : engine::StoreTrouble::Kind::CannotWrite);
    }
    engine::setLogSink({});
    if (c.saved) {
      EXPECT_NE(readFile(store).find("\"a\" value=\"3\""), std::string::npos) << readFile(store);
      EXPECT_NE(readFile(store + ".prev").find("\"a\" value=\"2\""), std::string::npos);
    } else {
      EXPECT_FALSE(engine::Files::exists(store));
    }
    Store::setFolder("");
    engine::resetLogOnce();
  }
  Store::select();
}

// A snapshot that found the disk full is not given up: the next snapshot and every wait try it
// again, so the stores never name a set whose files are missing once the disk has room.
TEST(StoreWriter, ASnapshotTheFullDiskRefusedIsWrittenOnceThereIsRoom) {
  struct Case {
    const char* what;
    bool byNextSnapshot;
  };
  for (const Case& c : {Case{"the next snapshot", true}, Case{"a wait", false}}) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    Store::setFolder(folder.path());
    Store::select().setString("WP_List", std::string(300, 'x'));
    Store::waitForWrites();
    engine::StoreWriter& writer = engine::StoreWriter::instance();
    auto copy = [](const std::string& text) { return "copy:" + text; };
    const std::string store = folder / "UserDefault.xml";
    {
      FileSizeLimit full(64);
      writer.copyFileLater(store, folder / "data_3011_0", copy);
      writer.drain();
    }
    ASSERT_FALSE(engine::Files::exists(folder / "data_3011_0")) << "the disk was full";
    if (c.byNextSnapshot) {
      writer.copyFileLater(store, folder / "data0", copy);
      const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
      while (!engine::Files::exists(folder / "data0") && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
      EXPECT_TRUE(engine::Files::exists(folder / "data_3011_0")) << "tried again with the next snapshot";
    } else {
      Store::waitForWrites();
    }
    writer.drain();
    ASSERT_TRUE(engine::Files::exists(folder / "data_3011_0"));
    EXPECT_EQ(readFile(folder / "data_3011_0"), "copy:" + readFile(store));
    Store::setFolder("");
  }
  Store::select();
}

// A snapshot asked for after a store text that the full disk refuses holds the store as its file
// still is, not the text that never reached it.
TEST(StoreWriter, ASnapshotAfterAStoreTextTheDiskRefusedHoldsTheFileAsItIs) {
  TempFolder folder;
  Store::setFolder(folder.path());
  Store::select().setInt("v", 1);
  Store::waitForWrites();
  engine::StoreWriter& writer = engine::StoreWriter::instance();
  // A long read keeps the writer busy, so that the text and the snapshot wait together behind it.
  const std::string slow = folder.write("slow", std::string(16 << 20, 's'));
  writer.copyFileLater(slow, folder / "slow-copy", [](const std::string&) { return std::string(); });
  {
    FileSizeLimit full(64);  // the store's text is longer; the copy's two letters are not
    Store::select().setInt("v", 2);
    Store::flushAll();
    writer.copyFileLater(folder / "UserDefault.xml", folder / "data0", [](const std::string& text) {
      return std::string(text.find("\"v\" value=\"2\"") != std::string::npos ? "v2" : "v1");
    });
    writer.drain();
  }
  EXPECT_NE(readFile(folder / "UserDefault.xml").find("\"v\" value=\"1\""), std::string::npos);
  EXPECT_EQ(readFile(folder / "data0"), "v1");
  Store::waitForWrites();
  Store::setFolder("");
  Store::select();
}

TEST(StoreWriter, AnEndLogsTheStoresThatStillCannotBeWritten) {
  TempFolder folder;
  Store::setFolder(folder.path());
  std::vector<std::string> lines;
  engine::setLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  {
    FileSizeLimit full(1000);
    Store::select("tansuo.xml").setString("WP", std::string(2000, 'x'));
    Store::select().setInt("small", 1);
    Store::waitForWrites();
  }
  engine::setLogSink({});
  const auto notOnDisk = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("tansuo.xml could not be written") != std::string::npos;
  });
  EXPECT_EQ(notOnDisk, 1);
  EXPECT_TRUE(engine::Files::exists(folder / "UserDefault.xml")) << "a store that fits is written";
  Store::setFolder("");
  Store::select();
}

// A folder taken away under the game (and perhaps given to another host) is not made again: it
// would be a save folder nobody locks. One error says so; the other files of the folder alike.
TEST(StoreWriter, AFolderRemovedWhileTheGameRunsIsNotMadeAgain) {
  TempFolder folder;
  const std::string prefs = folder.path() + "prefs/";
  Store::setFolder(prefs);
  Store::select().setInt("a", 1);
  Store::waitForWrites();
  ASSERT_TRUE(engine::Files::exists(prefs + "UserDefault.xml"));
  std::filesystem::remove_all(prefs);
  std::vector<std::string> lines;
  engine::setLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
  for (int frame = 2; frame < 5; ++frame) {
    Store::select().setInt("a", frame);
    Store::select("map1_UserDefault.xml").setInt("b", frame);
    engine::StoreWriter::instance().writeFile(prefs + "elapsed_realtime", "1 0");
    endFrame();
  }
  Store::waitForWrites();
  engine::setLogSink({});
  EXPECT_FALSE(std::filesystem::exists(prefs));
  const auto removed = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find("was removed while the game ran") != std::string::npos;
  });
  EXPECT_EQ(removed, 1);
  Store::setFolder("");
  Store::select();
}

// The folder moved away and a new one made at its path (which a second host may have taken and
// locked): the game writes nothing into the new one, whether it had written in its own folder yet
// or not, and one error says so.
TEST(StoreWriter, AFolderPutWhereTheTakenOneWasIsNeverWritten) {
  for (const bool writtenBefore : {true, false}) {
    SCOPED_TRACE(writtenBefore ? "after a write" : "before the first write");
    TempFolder folder;
    const std::string prefs = folder.path() + "prefs/";
    std::filesystem::create_directory(prefs);
    Store::setFolder(prefs);
    if (writtenBefore) {
      Store::select().setInt("a", 1);
      ASSERT_TRUE(Store::waitForWrites());
    }
    std::filesystem::rename(prefs, folder / "moved");
    std::filesystem::create_directory(prefs);
    const std::string other = folder.write("prefs/UserDefault.xml", "<map><int name=\"other\" value=\"7\" /></map>");
    std::vector<std::string> lines;
    engine::setLogSink([&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    for (int frame = 2; frame < 5; ++frame) {
      Store::select().setInt("a", frame);
      Store::select("map1_UserDefault.xml").setInt("b", frame);
      engine::StoreWriter::instance().writeFile(prefs + "elapsed_realtime", "1 0");
      endFrame();
    }
    EXPECT_FALSE(Store::waitForWrites());
    engine::setLogSink({});
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(prefs)) names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<std::string>{"UserDefault.xml"});
    EXPECT_EQ(readFile(other), "<map><int name=\"other\" value=\"7\" /></map>");
    const auto replaced = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.find("was replaced while the game ran") != std::string::npos;
    });
    EXPECT_EQ(replaced, 1);
    EXPECT_EQ(Store::trouble(), (engine::StoreTrouble{engine::StoreTrouble::Kind::CannotWrite, prefs}));
    Store::setFolder("");
    engine::resetLogOnce();
  }
  Store::select();
}

// The folder replaced under the game and given back later (another one mounted over it, then taken
// off): as the log line says, nothing more is written in it until the game starts again, and the
// player is never told that the game saves again.
TEST(StoreWriter, AFolderGivenBackAfterItWasReplacedIsNotWrittenAgain) {
  TempFolder folder;
  const std::string prefs = folder.path() + "prefs/";
  std::filesystem::create_directory(prefs);
  Store::setFolder(prefs);
  Store::select().setInt("a", 1);
  ASSERT_TRUE(Store::waitForWrites());
  const std::string written = readFile(prefs + "UserDefault.xml");
  std::filesystem::rename(prefs, folder / "own");
  std::filesystem::create_directory(prefs);
  engine::setLogSink([](engine::LogLevel, std::string_view) {});
  Store::select().setInt("a", 2);
  EXPECT_FALSE(Store::waitForWrites());
  std::filesystem::remove_all(prefs);
  std::filesystem::rename(folder / "own", prefs);
  for (int a = 3; a < 6; ++a) {
    Store::select().setInt("a", a);
    engine::StoreWriter::instance().writeFile(prefs + "elapsed_realtime", "1 0");
    endFrame();
  }
  EXPECT_FALSE(Store::waitForWrites());
  engine::setLogSink({});
  EXPECT_EQ(readFile(prefs + "UserDefault.xml"), written);
  EXPECT_FALSE(engine::Files::exists(prefs + "elapsed_realtime"));
  EXPECT_EQ(Store::trouble(), (engine::StoreTrouble{engine::StoreTrouble::Kind::CannotWrite, prefs}));
  Store::setFolder("");
  engine::resetLogOnce();
  Store::select();
}

// The trouble the player is told of: it comes with the first write the disk refuses and goes once
// every store refused is on disk, which a write that works again brings about within frames, with
// no change to the stores that failed.
TEST(StoreWriter, TheTroubleLastsWhileSomeStoreIsNotOnDisk) {
  using Kind = engine::StoreTrouble::Kind;
  TempFolder folder;
  Store::setFolder(folder.path());
  Store::select().setInt("Qian", 10);
  endFrame();
  EXPECT_EQ(Store::trouble().kind, Kind::None);
  engine::setLogSink([](engine::LogLevel, std::string_view) {});
  {
    FileSizeLimit full(64);
    Store::select().setInt("Qian", 11);
    Store::select("tansuo.xml").setString("WP", std::string(200, 'x'));
    endFrame();
    EXPECT_EQ(Store::trouble(), (engine::StoreTrouble{Kind::CannotWrite, folder.path()}));
    for (int frame = 0; frame < 3; ++frame) endFrame();
    EXPECT_EQ(Store::trouble().kind, Kind::CannotWrite);
  }
  Store::select().setInt("Qian", 12);
  int frames = 0;
  for (; frames < 5 && Store::trouble().kind != Kind::None; ++frames) endFrame();
  engine::setLogSink({});
  EXPECT_EQ(Store::trouble().kind, Kind::None);
  EXPECT_LE(frames, 3);
  EXPECT_NE(readFile(folder / "tansuo.xml.xml").find(std::string(200, 'x')), std::string::npos);
  EXPECT_TRUE(Store::waitForWrites());
  Store::setFolder("");
  Store::select();
}

// A snapshot's compression takes long; a store text handed over after it is written meanwhile, and
// the snapshot still holds the store as it was when it was asked for.
TEST(StoreWriter, AStoreTextDoesNotWaitForASnapshotsCompression) {
  TempFolder folder;
  Store::setFolder(folder.path());
  Store::select().setInt("money", 1);
  Store::flushAll();
  std::mutex mutex;
  std::condition_variable changed;
  bool storeWritten = false;
  bool waitedInVain = false;
  engine::StoreWriter::instance().copyFileLater(
      Store::filePathFor("UserDefault"), folder / "data0", [&](const std::string& text) {
        std::unique_lock lock(mutex);
        waitedInVain = !changed.wait_for(lock, std::chrono::seconds(20), [&] { return storeWritten; });
        return "copy of " + text;
      });
  Store::select().setInt("money", 2);
  Store::flushAll();
  for (int poll = 0; poll < 20000; ++poll) {
    if (readFile(folder / "UserDefault.xml").find("value=\"2\"") != std::string::npos) {
      std::lock_guard lock(mutex);
      storeWritten = true;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  changed.notify_all();
  engine::StoreWriter::instance().drain();
  EXPECT_FALSE(waitedInVain) << "the store text waited behind the compression";
  const std::string copy = readFile(folder / "data0");
  EXPECT_NE(copy.find("\"money\" value=\"1\""), std::string::npos) << copy;
  Store::setFolder("");
  Store::select();
}

// The names a folder's files were renamed to, in turn, as the file system reports them.
class RenameWatch {
 public:
  explicit RenameWatch(const std::string& folder) : fd_(inotify_init1(IN_CLOEXEC | IN_NONBLOCK)) {
    inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO);
  }
  ~RenameWatch() { ::close(fd_); }
  RenameWatch(const RenameWatch&) = delete;
  RenameWatch& operator=(const RenameWatch&) = delete;

  std::vector<std::string> take() {
    std::vector<std::string> names;
    alignas(inotify_event) char buffer[65536];
    for (ssize_t got; (got = ::read(fd_, buffer, sizeof buffer)) > 0;)
      for (char* at = buffer; at < buffer + got;) {
        const auto* event = reinterpret_cast<const inotify_event*>(at);
        if (event->len > 0) names.emplace_back(event->name);
        at += sizeof(inotify_event) + event->len;
      }
    return names;
  }

 private:
  int fd_;
};

// The files' thread makes and flushes a snapshot's copy while the stores handed over before it are
// flushed; the copy still takes its name only after every one of them has taken theirs.
TEST(StoreWriter, ASnapshotsFileIsRenamedAfterTheStoresHandedOverBeforeIt) {
  TempFolder folder;
  Store::setFolder(folder.path());
  RenameWatch watch(folder.path());
  const std::vector<std::string> stores = {"UserDefault", "map1_UserDefault.xml", "map2_UserDefault.xml",
                                           "map3_UserDefault.xml", "tansuo.xml"};
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string text(256 << 10, static_cast<char>('a' + round));
    // A store that keeps the writer busy, so that the others and the copy wait together behind it.
    Store::select("map5_UserDefault.xml").setString("x", text);
    Store::flushAll();
    for (const std::string& name : stores) Store::select(name).setString("x", text);
    Store::flushAll();
    engine::StoreWriter::instance().copyFileLater(Store::filePathFor("UserDefault"), folder / "data0",
                                                  [](const std::string& bytes) { return bytes; });
    engine::StoreWriter::instance().drain();
    const std::vector<std::string> renamed = watch.take();
    const auto copy = std::find(renamed.begin(), renamed.end(), "data0");
    ASSERT_NE(copy, renamed.end());
    for (const std::string& name : stores) {
      const std::string file = name == "UserDefault" ? "UserDefault.xml" : name + ".xml";
      EXPECT_NE(std::find(renamed.begin(), copy, file), copy) << file << " was renamed after the copy";
    }
    EXPECT_EQ(readFile(folder / "data0"), readFile(Store::filePathFor("UserDefault")));
  }
  Store::setFolder("");
  Store::select();
}

}  // namespace
