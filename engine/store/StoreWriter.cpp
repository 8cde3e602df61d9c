#include "engine/store/StoreWriter.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>

#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace engine {
namespace {

std::string folderOf(const std::string& path) {
  return path.substr(0, path.rfind('/') + 1);
}

// Moves a damaged file out of the way without losing an earlier damaged copy.
bool keepDamagedFile(const std::string& path) {
  if (!Files::exists(path)) return true;
  std::string aside = path + ".damaged";
  for (int n = 2; Files::exists(aside) && n < 1000; ++n) aside = path + ".damaged." + std::to_string(n);
  if (Files::rename(path, aside)) {
    log(LogLevel::Info, "damaged store file kept as %s", aside.c_str());
    return true;
  }
  logOnce(LogLevel::Error, "store-aside:" + path, "cannot move damaged store %s aside; it is not replaced",
          path.c_str());
  return false;
}

// Which folder is at the path now, if any.
bool identify(const std::string& folder, unsigned long long& device, unsigned long long& inode) {
  struct stat info;
  if (::stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
  device = info.st_dev;
  inode = info.st_ino;
  return true;
}

}  // namespace

StoreWriter& StoreWriter::instance() {
  static StoreWriter writer;
  return writer;
}

StoreWriter::~StoreWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  // The stores' thread first: a snapshot it reads last hands its copy to the files' thread.
  if (thread_.joinable()) thread_.join();
  wakeFiles_.notify_one();
  if (filesThread_.joinable()) filesThread_.join();
}

void StoreWriter::takeFolder(const std::string& folder) {
  {
    std::lock_guard lock(mutex_);
    unwritten_.clear();
    lastWriteWorked_ = true;
  }
  std::lock_guard lock(foldersMutex_);
  folders_.erase(folder);
  FolderId id;
  if (identify(folder, id.device, id.inode)) folders_.emplace(folder, id);
}

void StoreWriter::track(const std::string& name, StoreFileState file) {
  std::lock_guard lock(mutex_);
  files_[name] = std::move(file);
}

void StoreWriter::write(const std::string& name, const std::string& path, std::string text) {
  enqueue(StoreWriteJob{name, path, std::move(text), std::nullopt, {}, {}});
}

void StoreWriter::copyFileLater(const std::string& source, const std::string& path,
                                std::function<std::string(const std::string&)> make) {
  enqueue(StoreWriteJob{"", path, {}, std::nullopt, source, std::move(make)});
}

void StoreWriter::writeFile(const std::string& path, std::string bytes) {
  std::lock_guard lock(mutex_);
  enqueueFile(FileJob{path, std::move(bytes), {}});
}

void StoreWriter::enqueue(StoreWriteJob job) {
  {
    std::lock_guard lock(mutex_);
    queue_.push(std::move(job));
    if (!thread_.joinable()) thread_ = std::thread(&StoreWriter::run, this);
  }
  wake_.notify_one();
}

// With the lock held.
void StoreWriter::enqueueFile(FileJob job) {
  failedFiles_.erase(job.path);  // the newer bytes stand in for the ones that failed
  // A new snapshot tries again the files that found the disk full: it may have room now.
  if (job.make) requeueFailedFiles();
  auto waiting = std::find_if(fileJobs_.begin(), fileJobs_.end(), [&](const FileJob& j) { return j.path == job.path; });
  if (waiting != fileJobs_.end())
    *waiting = std::move(job);
  else
    fileJobs_.push_back(std::move(job));
  if (!filesThread_.joinable()) filesThread_ = std::thread(&StoreWriter::runFiles, this);
  wakeFiles_.notify_one();
}

// With the lock held.
void StoreWriter::requeueFailedFiles() {
  for (auto& [path, bytes] : failedFiles_) fileJobs_.push_back(FileJob{path, std::move(bytes), {}});
  failedFiles_.clear();
  wakeFiles_.notify_one();
}

bool StoreWriter::idle() const {
  return queue_.empty() && !busy_ && fileJobs_.empty() && !filesBusy_;
}

void StoreWriter::drain() {
  std::unique_lock lock(mutex_);
  requeueFailedFiles();  // every wait tries them once more, as it does the stores
  idle_.wait(lock, [this] { return idle(); });
}

std::vector<std::string> StoreWriter::takeFailures() {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names(failed_.begin(), failed_.end());
  failed_.clear();
  return names;
}

bool StoreWriter::storesUnwritten() {
  std::lock_guard lock(mutex_);
  return !unwritten_.empty();
}

bool StoreWriter::lastWriteWorked() {
  std::lock_guard lock(mutex_);
  return lastWriteWorked_;
}

void StoreWriter::forgetAll() {
  drain();
  std::lock_guard lock(mutex_);
  files_.clear();
  failed_.clear();
}

void StoreWriter::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    std::optional<StoreWriteJob> next = queue_.pop();
    if (!next) return;
    StoreWriteJob& job = *next;
    busy_ = true;
    if (job.name.empty()) {
      // Only the read keeps its place among the stores; the copy is made on the files' thread.
      lock.unlock();
      std::optional<std::string> bytes =
          Files::isRegularFile(job.source) ? Files::readText(job.source) : std::optional<std::string>();
      lock.lock();
      if (bytes) enqueueFile(FileJob{job.path, std::move(*bytes), std::move(job.make)});
    } else {
      writeStore(job, lock);
    }
    busy_ = false;
    if (idle()) idle_.notify_all();
  }
}

void StoreWriter::runFiles() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wakeFiles_.wait(lock, [this] { return !fileJobs_.empty() || (stopping_ && queue_.empty() && !busy_); });
    if (fileJobs_.empty()) return;
    FileJob job = std::move(fileJobs_.front());
    fileJobs_.pop_front();
    filesBusy_ = true;
    lock.unlock();
    std::string bytes = job.make ? job.make(job.bytes) : std::move(job.bytes);
    const bool failed = !bytes.empty() && folderReady(job.path) && !Files::writeAtomic(job.path, bytes);
    lock.lock();
    const bool newer =
        std::any_of(fileJobs_.begin(), fileJobs_.end(), [&](const FileJob& j) { return j.path == job.path; });
    if (failed && !newer) failedFiles_[job.path] = std::move(bytes);
    filesBusy_ = false;
    if (idle()) idle_.notify_all();
  }
}

void StoreWriter::writeStore(StoreWriteJob& job, std::unique_lock<std::mutex>& lock) {
  StoreFileState file = std::move(files_[job.name]);
  lock.unlock();
  const bool written = perform(job, file);
  lock.lock();
  files_[job.name] = std::move(file);
  const bool newer = queue_.holds(job.name);
  lastWriteWorked_ = written;
  if (written) {
    failed_.erase(job.name);
    unwritten_.erase(job.name);
  } else {
    unwritten_.insert(job.name);
    if (!newer) failed_.insert(job.name);
  }
}

bool StoreWriter::folderReady(const std::string& path) {
  const std::string folder = folderOf(path);
  std::lock_guard lock(foldersMutex_);
  FolderId now;
  auto taken = folders_.find(folder);
  if (taken == folders_.end()) {
    if (!Files::makeFolders(folder) || !identify(folder, now.device, now.inode)) return false;
    folders_.emplace(folder, now);
    return true;
  }
  const bool there = identify(folder, now.device, now.inode);
  if (there && now.device == taken->second.device && now.inode == taken->second.inode) return true;
  // Another folder at the path may be another host's, which has locked it.
  logOnce(LogLevel::Error, "store-folder-removed:" + folder,
          there ? "the save folder %s was replaced while the game ran; nothing more is written to it"
                : "the save folder %s was removed while the game ran; nothing more is written to it",
          folder.c_str());
  return false;
}

bool StoreWriter::perform(StoreWriteJob& job, StoreFileState& file) {
  const bool stored = !file.lastGood.empty();
  // A skipped text ends where its write would have put it: as the version this write keeps.
  if (job.skipped) {
    file.lastGoodKept = file.lastGoodKept && file.lastGood == *job.skipped;
    file.lastGood = std::move(*job.skipped);
  }
  if (!folderReady(job.path)) return false;
  if (file.damaged && !keepDamagedFile(job.path)) return false;
  file.damaged = false;
  const bool keepPrevious = !file.lastGood.empty() && !file.lastGoodKept && file.lastGood != job.text;
  const std::string previousPath = job.path + ".prev";
  // The previous version goes first, so a kill between the two leaves both files whole; but a store
  // with no file yet goes first, as a previous version alone would be read as the store.
  if (keepPrevious && stored) file.lastGoodKept = Files::writeAtomic(previousPath, file.lastGood);
  if (!Files::writeAtomic(job.path, job.text)) return false;
  if (keepPrevious && !stored) Files::writeAtomic(previousPath, file.lastGood);
  file.lastGoodKept = file.lastGood == job.text && file.lastGoodKept;
  file.lastGood = std::move(job.text);
  return true;
}

}  // namespace engine
