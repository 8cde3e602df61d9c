/*
 * Checks file reading, atomic replacement, hard links, files kept aside and folder making against
 * a real temporary folder. Most checks look at the folder from outside, through std::filesystem or
 * readFile, so that a leftover temporary file or a wrongly changed name is seen. Tests that expect
 * a failed write put in their own log sink and take it out again before they end. One test forks a
 * second process and one reads on a second thread, because their subject is two writers at once
 * and a read that could block.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>

#include "engine/base/Log.h"
#include "engine/io/Files.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::readFile;
using testing_support::TempFolder;

TEST(Files, ReadsWholeFilesAsTextAndBytes) {
  TempFolder folder;
  // The length is given because the text holds a zero byte, where a plain C string would end: 5
  // bytes up to the line break, the zero, 6 letters and 0xff make 13.
  std::string content("line\n\0binary\xff", 13);
  std::string path = folder.write("a.bin", content);
  EXPECT_EQ(engine::Files::readText(path), content);
  std::optional<std::vector<unsigned char>> bytes = engine::Files::readBytes(path);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), content);
  EXPECT_EQ(engine::Files::readText(folder.write("empty", "")), "");
}

TEST(Files, MissingFilesReadAsNothing) {
  TempFolder folder;
  EXPECT_FALSE(engine::Files::exists(folder / "missing"));
  EXPECT_FALSE(engine::Files::exists(""));
  EXPECT_FALSE(engine::Files::readText(folder / "missing"));
  EXPECT_FALSE(engine::Files::readBytes(folder / "missing"));
}

TEST(Files, AtomicWriteReplacesAndLeavesNoTemporaryFile) {
  TempFolder folder;
  std::string path = folder.write("save.xml", "old");
  ASSERT_TRUE(engine::Files::writeAtomic(path, "new content"));
  EXPECT_EQ(readFile(path), "new content");
  ASSERT_TRUE(engine::Files::writeAtomic(path, ""));
  EXPECT_EQ(readFile(path), "");
  int files = 0;
  // Only the replaced file itself may be left, so a count of 1 rules out a temporary file.
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++files;
  EXPECT_EQ(files, 1);
}

TEST(Files, AtomicWriteIntoAMissingFolderFailsAndKeepsNothing) {
  TempFolder folder;
  std::vector<engine::LogLevel> levels;
  engine::setLogSink([&](engine::LogLevel level, std::string_view) { levels.push_back(level); });
  EXPECT_FALSE(engine::Files::writeAtomic(folder / "no/such/file", "x"));
  // The sink refers to the local vector, so it is taken out before that vector goes out of scope.
  engine::setLogSink({});
  // The first missing parent is looked for, since a write must not create folders on its way to
  // failing.
  EXPECT_FALSE(engine::Files::exists(folder / "no"));
  EXPECT_EQ(levels, std::vector<engine::LogLevel>{engine::LogLevel::Error}) << "a lost write is an error";
}

// Files written together are each written or left as they were, whatever the others do. No
// temporary file is left.
TEST(Files, FilesWrittenTogetherFailAloneAndLeaveNoTemporaryFile) {
  TempFolder folder;
  const std::string kept = folder.write("kept.xml", "old kept");
  // The lost write below is expected, so its log line is swallowed.
  engine::setLogSink([](engine::LogLevel, std::string_view) {});
  engine::Files::Replacement files[] = {
      {folder / "a.xml", "first"},
      {folder / "no/such/store.xml", "lost"},
      {kept, "new kept"},
  };
  // The entry that fails stands between two good ones: a failure must neither stop those after it
  // nor undo those before it. Each entry reports its own result in written.
  engine::Files::writeAtomicAll(files);
  engine::setLogSink({});
  EXPECT_TRUE(files[0].written);
  EXPECT_FALSE(files[1].written);
  EXPECT_TRUE(files[2].written);
  EXPECT_EQ(readFile(folder / "a.xml"), "first");
  EXPECT_EQ(readFile(kept), "new kept");
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
    names.push_back(entry.path().filename().string());
  // A directory iterator promises no order, so the names are sorted before they are compared.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a.xml", "kept.xml"}));
}

// Another name for a file: it takes its name only when renamed, or not at all when dropped, and
// keeps the bytes it named when the first name is replaced.
TEST(Files, ALinkKeepsTheFileItNamedWhenTheFirstNameIsReplaced) {
  TempFolder folder;
  const std::string store = folder.write("s.xml", "version 1");
  const std::string previous = folder.write("s.xml.prev", "version 0");
  std::optional<engine::Files::Staged> dropped = engine::Files::stageLink(store, previous);
  ASSERT_TRUE(dropped);
  // Dropping gives up the staged link without touching the name it was meant for; the count at the
  // end shows that its temporary name went too.
  engine::Files::dropStaged(*dropped);
  EXPECT_EQ(readFile(previous), "version 0");
  std::optional<engine::Files::Staged> link = engine::Files::stageLink(store, previous);
  ASSERT_TRUE(link);
  EXPECT_EQ(readFile(previous), "version 0") << "not before its rename";
  ASSERT_TRUE(engine::Files::replaceStaged(*link));
  EXPECT_EQ(readFile(previous), "version 1");
  // At this point both names stand for one file. The write must put a new file under the first
  // name, because writing into the old one would change what previous reads as well.
  ASSERT_TRUE(engine::Files::writeAtomic(store, "version 2"));
  EXPECT_EQ(readFile(previous), "version 1");
  EXPECT_EQ(readFile(store), "version 2");
  // A link to a missing file cannot be staged, and the attempt must leave the target as it was.
  EXPECT_FALSE(engine::Files::stageLink(folder / "missing.xml", previous));
  EXPECT_EQ(readFile(previous), "version 1");
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++files;
  EXPECT_EQ(files, 2) << "no temporary file is left behind";
}

// A file kept aside outlives the write that replaces its name, until it is released; only a file
// whose replacement would free its blocks is kept.
TEST(Files, AFileKeptAsideOutlivesItsReplacementUntilReleased) {
  // Each case sets up what stands at the path, if anything, and says whether keepAside should keep
  // it.
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> make;
    bool kept;
  };
  const Case cases[] = {
      {"a file with data", [](const std::string& path) { std::ofstream(path) << "version 1"; }, true},
      {"an empty file", [](const std::string& path) { std::ofstream{path}; }, false},
      {"a file with another name",
       [](const std::string& path) {
         std::ofstream(path) << "version 1";
         // With a second hard link the blocks stay in use after the first name is replaced, so
         // there is nothing to keep.
         std::filesystem::create_hard_link(path, path + ".prev");
       },
       false},
      {"no file", [](const std::string&) {}, false},
      {"a folder", [](const std::string& path) { std::filesystem::create_directory(path); }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempFolder folder;
    const std::string path = folder / "s.xml";
    c.make(path);
    std::vector<std::string> before;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      before.push_back(entry.path().filename().string());
    const std::optional<std::string> kept = engine::Files::keepAside(path);
    EXPECT_EQ(kept.has_value(), c.kept);
    // Where nothing was kept there is no name to release, so the rest applies only to the file
    // with data.
    if (!kept) continue;
    ASSERT_TRUE(engine::Files::writeAtomic(path, "version 2"));
    EXPECT_EQ(readFile(*kept), "version 1");
    EXPECT_EQ(readFile(path), "version 2");
    // The pointer and the count pass the one kept name as a range of length 1.
    engine::Files::releaseAll({&*kept, 1});
    std::vector<std::string> after;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
      after.push_back(entry.path().filename().string());
    EXPECT_EQ(after, before) << "the name kept aside is gone";
  }
}

// Two processes replacing one file: neither may remove the other's temporary file.
TEST(Files, ConcurrentAtomicWritersNeverFailEachOther) {
  TempFolder folder;
  std::string path = folder / "shared.xml";
  std::string content(4000, 'x');
  // Both processes go on from here and run the same loop on the same path.
  pid_t other = ::fork();
  ASSERT_GE(other, 0);
  bool allWritten = true;
  // The write stands before the && so that a failure does not cut short the remaining rounds; the
  // other way round, the first false would skip them.
  for (int i = 0; i < 300; ++i) allWritten = engine::Files::writeAtomic(path, content) && allWritten;
  // The child reports through its exit status and leaves with _exit, which runs no destructors or
  // exit handlers, so the checks and the cleanup below belong to the parent alone.
  if (other == 0) ::_exit(allWritten ? 0 : 1);
  int status = 0;
  // The child must be done before the folder is counted, or one of its temporary files could still
  // be there.
  ASSERT_EQ(::waitpid(other, &status, 0), other);
  EXPECT_TRUE(allWritten);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(readFile(path), content);
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++files;
  EXPECT_EQ(files, 1) << "no temporary file is left behind";
}

// A pipe or a folder where a file should be must not block the reader or read as a file.
TEST(Files, OnlyRegularFilesAreRead) {
  TempFolder folder;
  std::string fifo = folder / "fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  std::filesystem::create_directory(folder / "folder");
  for (const std::string& path : {fifo, (folder / "folder").string()}) {
    SCOPED_TRACE(path);
    // The read runs on its own thread so that the test can give up waiting for it.
    auto read = std::async(std::launch::async, [&] {
      return engine::Files::readText(path).has_value() || engine::Files::readBytes(path).has_value();
    });
    // The destructor of a future from std::async waits for its thread, so a blocked read would
    // hang the whole test. The loop below therefore keeps opening the pipe for writing until the
    // read ends, more than once because both readText and readBytes may block.
    if (read.wait_for(std::chrono::seconds(5)) != std::future_status::ready) {
      ADD_FAILURE() << "the read blocks";
      // A writer lets a blocked open return.
      while (read.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready)
        ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
    }
    EXPECT_FALSE(read.get()) << "read as a file";
  }
}

TEST(Files, MakeFoldersCreatesParents) {
  TempFolder folder;
  EXPECT_TRUE(engine::Files::makeFolders(folder / "a/b/c/"));
  // Folders that already exist count as success, with or without the closing slash.
  EXPECT_TRUE(engine::Files::makeFolders(folder / "a/b/c"));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "a/b/c"));
  folder.write("file", "x");
  // A regular file in the place of a folder is a failure, both as the last part of the path and as
  // a parent.
  EXPECT_FALSE(engine::Files::makeFolders(folder / "file"));
  EXPECT_FALSE(engine::Files::makeFolders(folder / "file/below"));
}

TEST(Files, PackageNameIsASetting) {
  EXPECT_EQ(engine::Files::packageName(), "com.gravelight.game");
  engine::Files::setPackageName("org.example.other");
  EXPECT_EQ(engine::Files::packageName(), "org.example.other");
  // The setting outlives the test, so the first name is put back for the tests that follow in this
  // process.
  engine::Files::setPackageName("com.gravelight.game");
}

}  // namespace
