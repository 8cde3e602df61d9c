#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/io/Files.h"
#include "engine/store/StoreWriteQueue.h"

namespace engine {

// Which file is at a path, and as it was last changed.
struct FileStamp {
  unsigned long long device = 0, inode = 0, size = 0, changed = 0;
  bool operator==(const FileStamp&) const = default;
};

// What a store's file on disk holds, as far as the next write needs to know.
struct StoreFileState {
  // The last good version, which the next write keeps as the previous version, and whether the
  // previous-version file already holds it.
  std::string lastGood;
  bool lastGoodKept = false;
  // The file could not be read: it is moved aside before the first write replaces it.
  bool damaged = false;
  // The store file as the writer last put it there, while it holds lastGood: the previous version
  // is then another name for it, rather than the same bytes written and flushed again.
  std::optional<FileStamp> written;
};

// Writes the stores' files on a thread of its own, so that no frame waits for the disk. Each store
// is written as a synchronous write would: the previous version first, then the new one, each
// atomically. Texts of one store still waiting are coalesced into the newest, and everything waiting
// when the thread begins is written as one frame's writes would be (see mergeWrites()), its files
// flushed to the disk together before the first rename.
// Coalescing never changes which bytes end on disk: a skipped text still becomes the version the
// next write keeps as the previous one, as it would have been had it been written.
//
// Files that are no store (snapshots, the boot clock) are written on a second thread, so a store
// text never waits for a compression or for another file's flush: a snapshot holds the bytes its
// store file has in the snapshot's turn (the text handed over before it, or the file as it is),
// taken on the stores' thread, and is made and flushed while the stores are, and renamed after them.
//
// A folder is made when its first file is written; one that was there and is gone was removed
// under the game (by the player or another program, which may hand it to another host): nothing
// more is written there, with one error line, rather than a new folder that nobody locks. A folder
// at the same path that is not the one first written in (or taken with takeFolder()) was put there
// since, perhaps by another host that locks it: it is treated as the removed one.
//
// Every call comes from the main thread.
class StoreWriter {
 public:
  static StoreWriter& instance();
  ~StoreWriter();

  // The stores' folder is now `folder` (ends with "/"): the folder there now is the one written in.
  void takeFolder(const std::string& folder);
  // A store just read from disk; only while nothing of it waits to be written.
  void track(const std::string& name, StoreFileState file);
  // Hands over a store's newest text, to be written to `path`; returns at once.
  void write(const std::string& name, const std::string& path, std::string text);
  // Hands over a copy of file `source` (a snapshot of a store file) to `path`, holding `source` as
  // it is once every store text handed over before is on disk and before any handed over after
  // (read from the disk when none of them changes it, or when its write failed); `make` then turns
  // its bytes into the copy's, which replace `path` whole and atomically once those stores are on
  // disk.
  // A source that is missing or not a regular file, or empty bytes, write nothing; a failure is
  // logged and not reported.
  void copyFileLater(const std::string& source, const std::string& path,
                     std::function<std::string(const std::string&)> make);
  // Hands over a file that is no store, replaced whole and atomically; a newer one for the same
  // path replaces one still waiting. A failure is logged and not reported.
  //
  // A file (a snapshot's copy too) whose write failed is kept, and tried again when the next
  // snapshot is handed over and at every drain(), until a newer one for its path comes.
  void writeFile(const std::string& path, std::string bytes);
  // Waits until everything handed over is written or has failed.
  void drain();
  // The stores whose newest text failed to be written, since the last call.
  std::vector<std::string> takeFailures();
  // Whether the last text written of some store failed and none of it was written since.
  bool storesUnwritten();
  // Whether the last store write tried reached the disk: a store that failed earlier may now too.
  bool lastWriteWorked();
  // Drains, then forgets every store (they are closed).
  void forgetAll();

 private:
  struct FileJob {
    std::string path;
    std::string bytes;
    std::function<std::string(const std::string&)> make;
    // A copy taken with the stores of this batch of the stores' thread is renamed after them.
    uint64_t afterWave = 0;
  };

  // A file of the files' thread's batch, made and on its way to the disk.
  struct StagedFile {
    std::string path;
    std::string bytes;
    bool inPlace = false;
    Files::Staged staged = {};
    // A newer file for the path came in the same batch.
    bool superseded = false;
    bool written = false;
  };

  StoreWriter() = default;
  void enqueue(StoreWriteJob job);
  void enqueueFile(FileJob job);
  void requeueFailedFiles();
  bool idle() const;
  void run();
  void runFiles();
  std::vector<FileJob> takeFileJobs(uint64_t latestWave);
  void stageFiles(std::vector<FileJob>& jobs, std::vector<StagedFile>& batch);
  // Called and returns with the lock held; writes without it. Whether each store was written.
  std::vector<bool> writeStores(std::vector<StoreWriteJob>& group, std::unique_lock<std::mutex>& lock);
  // Whether each store of the group was written.
  std::vector<bool> perform(std::vector<StoreWriteJob>& group, std::vector<StoreFileState>& files);
  // Called and returns with the lock held, by a thread that is still busy: once neither thread has
  // anything more waiting, the renames of both reach the disk, one flush of each folder made without
  // the lock by the thread done last. Each thread calls it last in the same hold of the lock that
  // marks it no longer busy: else two threads done together could each leave the flush to the other.
  void syncFoldersOnceIdle(const bool& otherBusy, std::unique_lock<std::mutex>& lock);
  // Whether files may be written in the path's folder: made on first use, never after it is gone
  // or replaced.
  bool folderReady(const std::string& path);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable wakeFiles_;
  std::condition_variable idle_;
  StoreWriteQueue queue_;
  std::deque<FileJob> fileJobs_;
  std::map<std::string, std::string, std::less<>> failedFiles_;  // path to the bytes that failed
  std::map<std::string, StoreFileState, std::less<>> files_;
  std::set<std::string, std::less<>> failed_;
  std::set<std::string, std::less<>> unwritten_;
  bool lastWriteWorked_ = true;
  bool busy_ = false;
  bool filesBusy_ = false;
  bool stopping_ = false;
  // The batches of the stores' thread begun and renamed.
  uint64_t waves_ = 0;
  uint64_t wavesRenamed_ = 0;
  std::thread thread_;
  std::thread filesThread_;
  // The folders each thread renamed in since they were last flushed; each thread adds to its own
  // while busy, and the one done last flushes them all.
  std::set<std::string, std::less<>> storeFoldersUnsynced_;
  std::set<std::string, std::less<>> fileFoldersUnsynced_;
  // What the files' thread last put at each path, and the file as it left it.
  struct FileWritten {
    FileStamp stamp;
    std::string bytes;
  };
  std::map<std::string, FileWritten, std::less<>> filesWritten_;
  // The folders written in, each with the device and inode it had then, kept by both threads.
  struct FolderId {
    unsigned long long device = 0, inode = 0;
    // It was gone or replaced once: nothing more is written in it until it is taken again.
    bool lost = false;
  };
  std::mutex foldersMutex_;
  std::map<std::string, FolderId, std::less<>> folders_;
};

}  // namespace engine
