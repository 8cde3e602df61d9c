#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/io/Files.h"
#include "tests/support/TempFolder.h"

namespace {

using testing_support::readFile;
using testing_support::TempFolder;

TEST(Files, ReadsWholeFilesAsTextAndBytes) {
  TempFolder folder;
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
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++files;
  EXPECT_EQ(files, 1);
}

TEST(Files, AtomicWriteIntoAMissingFolderFailsAndKeepsNothing) {
  TempFolder folder;
  EXPECT_FALSE(engine::Files::writeAtomic(folder / "no/such/file", "x"));
  EXPECT_FALSE(engine::Files::exists(folder / "no"));
}

TEST(Files, MakeFoldersCreatesParents) {
  TempFolder folder;
  EXPECT_TRUE(engine::Files::makeFolders(folder / "a/b/c/"));
  EXPECT_TRUE(engine::Files::makeFolders(folder / "a/b/c"));
  EXPECT_TRUE(std::filesystem::is_directory(folder / "a/b/c"));
  folder.write("file", "x");
  EXPECT_FALSE(engine::Files::makeFolders(folder / "file"));
  EXPECT_FALSE(engine::Files::makeFolders(folder / "file/below"));
}

TEST(Files, PackageNameIsASetting) {
  EXPECT_EQ(engine::Files::packageName(), "com.gravelight.game");
  engine::Files::setPackageName("org.example.other");
  EXPECT_EQ(engine::Files::packageName(), "org.example.other");
  engine::Files::setPackageName("com.gravelight.game");
}

}  // namespace
