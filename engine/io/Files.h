#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Plain file access by path (asset names go through SearchPaths first).
class Files {
 public:
  static bool exists(const std::string& path);
  static bool isRegularFile(const std::string& path);
  static bool isFolder(const std::string& path);
  // The whole file; nothing when it cannot be read or is not a regular file (one log line).
  static std::optional<std::string> readText(const std::string& path);
  // The same, with `error` set to the reason a read failed (an errno value; 0 when read, or when
  // what is there is no regular file).
  static std::optional<std::string> readText(const std::string& path, int& error);
  static std::optional<std::vector<unsigned char>> readBytes(const std::string& path);

  // When a rename reaches the disk: at once (the folder is flushed after it), or with the next
  // syncFolder() of its folder, so that several renames share one flush. Either way a file renamed
  // is whole on the disk before its new name is.
  enum class FolderSync { Now, Later };
  // Replaces the file so that it is always either the old or the new whole version: the data goes
  // to a temporary file of its own in the same folder, is flushed to the disk and renamed over the
  // old file. A failure is logged as an error.
  static bool writeAtomic(const std::string& path, std::string_view data, FolderSync sync = FolderSync::Now);
  // Several files replaced as writeAtomic() replaces each, in turn, their flushes shared: every one
  // is whole on the disk before the first is renamed. Each says whether it was written.
  struct Replacement {
    std::string path;
    std::string_view data;
    bool written = false;
    // The file at the path already holds the data (see holds()): it is flushed where it is, with
    // the others, and nothing is renamed.
    bool inPlace = false;
  };
  static void writeAtomicAll(std::span<Replacement> files, FolderSync sync = FolderSync::Now);
  // writeAtomicAll() in two halves, for a writer that waits between them: stageAll() writes each
  // file to a temporary of its own beside it and flushes them all at once; each is then renamed
  // over its file with replaceStaged() (false, logged and its temporary removed, when it was not
  // staged whole or the rename fails) or left out with dropStaged().
  struct Staged {
    std::string path;
    std::string temporary;  // empty once renamed or dropped
    int error = 0;
    bool inPlace = false;
  };
  static std::vector<Staged> stageAll(std::span<const Replacement> files);
  static bool replaceStaged(Staged& file);
  // Whether the path is a regular file holding exactly these bytes; a file of another size is not
  // read.
  static bool holds(const std::string& path, std::string_view data);
  static void dropStaged(Staged& file);
  // Stages another name for the file at `from` (in the same folder), which is already whole on the
  // disk, to replace `to` atomically with replaceStaged(): nothing is copied or flushed. Nothing,
  // with `to` as it was, when the file system refuses (one that has no such names, say).
  static std::optional<Staged> stageLink(const std::string& from, const std::string& to);
  // Another name (in the same folder) for the file at the path, when it is the file's only name and
  // the file holds blocks on the disk: replacing the path then frees nothing, and releaseAll()
  // lets the old file go later, several at once. A file system that discards freed blocks at once
  // takes milliseconds for each, which one after the other would hold up the renames that follow.
  static std::optional<std::string> keepAside(const std::string& path);
  // Removes the names keepAside() gave, side by side, while the caller's thread runs `meanwhile`
  // (a flush that would wait as long).
  static void releaseAll(std::span<const std::string> kept, const std::function<void()>& meanwhile = {});
  // Makes the renames done in the folder reach the disk.
  static void syncFolder(const std::string& folder);
  // Creates the folder and its missing parents; true when it exists afterwards.
  static bool makeFolders(const std::string& path);
  static bool rename(const std::string& from, const std::string& to);

  // The app's package name, which the phone's preference and data paths are built from.
  static const std::string& packageName();
  static void setPackageName(const std::string& name);
};

}  // namespace engine
