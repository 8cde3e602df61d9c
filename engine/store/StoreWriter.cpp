#include "engine/store/StoreWriter.h"

#include <sys/stat.h>

#include <algorithm>
#include <optional>
#include <span>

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

std::optional<FileStamp> stampOf(const std::string& path) {
  struct stat info;
  if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return FileStamp{info.st_dev, info.st_ino, static_cast<unsigned long long>(info.st_size),
                   static_cast<unsigned long long>(info.st_ctim.tv_sec) * 1000000000ull +
                       static_cast<unsigned long long>(info.st_ctim.tv_nsec)};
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
    if (queue_.empty()) return;
    std::vector<StoreWriteJob> waiting;
    while (std::optional<StoreWriteJob> next = queue_.pop()) waiting.push_back(std::move(*next));
    MergedWrites merged = mergeWrites(std::move(waiting));
    busy_ = true;
    auto readCopy = [](const StoreWriteJob& copy) {
      return Files::isRegularFile(copy.source) ? Files::readText(copy.source) : std::optional<std::string>();
    };
    // A copy of a store file that no text before it changes holds the file as it is before the
    // writes.
    std::vector<bool> fromBatch(merged.copies.size());
    lock.unlock();
    for (size_t i = 0; i < merged.copies.size(); ++i) {
      fromBatch[i] = merged.copied[i].has_value();
      if (!fromBatch[i]) merged.copied[i] = readCopy(merged.copies[i]);
    }
    lock.lock();
    // The copies are made and flushed on the files' thread while the stores are, and renamed after.
    const uint64_t wave = ++waves_;
    for (size_t i = 0; i < merged.copies.size(); ++i)
      if (merged.copied[i])
        enqueueFile(FileJob{merged.copies[i].path, std::move(*merged.copied[i]), merged.copies[i].make, wave});
    const std::vector<bool> written = writeStores(merged.stores, lock);
    wavesRenamed_ = wave;
    wakeFiles_.notify_one();
    // A copy taken from a store text whose write failed holds what the file still holds.
    for (size_t i = 0; i < merged.copies.size(); ++i)
      for (size_t k = 0; k < merged.stores.size(); ++k)
        if (fromBatch[i] && !written[k] && merged.stores[k].path == merged.copies[i].source) {
          lock.unlock();
          std::optional<std::string> bytes = readCopy(merged.copies[i]);
          lock.lock();
          if (bytes) enqueueFile(FileJob{merged.copies[i].path, std::move(*bytes), merged.copies[i].make, wave});
        }
    syncFoldersOnceIdle(filesBusy_, lock);
    busy_ = false;
    if (idle()) idle_.notify_all();
  }
}

// With the lock held: the files waiting that are to be renamed after no stores' batch later than
// `latestWave`, in the order they came.
std::vector<StoreWriter::FileJob> StoreWriter::takeFileJobs(uint64_t latestWave) {
  std::vector<FileJob> jobs;
  for (auto job = fileJobs_.begin(); job != fileJobs_.end();) {
    if (job->afterWave > latestWave) {
      ++job;
      continue;
    }
    jobs.push_back(std::move(*job));
    job = fileJobs_.erase(job);
  }
  return jobs;
}

// Without the lock: makes each file's bytes and flushes them to the disk with the others of this
// call. A file for a path already in the batch is newer, and takes the older one's place.
void StoreWriter::stageFiles(std::vector<FileJob>& jobs, std::vector<StagedFile>& batch) {
  const size_t first = batch.size();
  for (FileJob& job : jobs) {
    for (size_t i = 0; i < first; ++i)
      if (batch[i].path == job.path && !batch[i].superseded) {
        Files::dropStaged(batch[i].staged);
        batch[i].superseded = true;
      }
    std::string bytes = job.make ? job.make(job.bytes) : std::move(job.bytes);
    if (bytes.empty() || !folderReady(job.path)) continue;
    // A snapshot asked for again of stores that have not changed is the file already there.
    auto there = filesWritten_.find(job.path);
    if (there != filesWritten_.end() && there->second.bytes == bytes && stampOf(job.path) == there->second.stamp)
      continue;
    // So is one that the last run left with the same bytes: it is flushed where it is.
    const bool inPlace = Files::holds(job.path, bytes);
    batch.push_back({job.path, std::move(bytes), inPlace});
  }
  std::vector<Files::Replacement> files;
  for (size_t i = first; i < batch.size(); ++i)
    files.push_back({.path = batch[i].path, .data = batch[i].bytes, .inPlace = batch[i].inPlace});
  std::vector<Files::Staged> staged = Files::stageAll(files);
  for (size_t i = first; i < batch.size(); ++i) batch[i].staged = std::move(staged[i - first]);
}

void StoreWriter::runFiles() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wakeFiles_.wait(lock, [this] { return !fileJobs_.empty() || (stopping_ && queue_.empty() && !busy_); });
    if (fileJobs_.empty()) return;
    filesBusy_ = true;
    // Every file waiting is written at once, so that they share their flush to the disk. Those
    // handed over while the batch is made and flushed join it once before its renames (the boot
    // clock's last reading at the exit), rather than waiting for a batch and a folder flush of
    // their own, unless they are to wait for stores the batch does not wait for.
    std::vector<FileJob> jobs = takeFileJobs(UINT64_MAX);
    const uint64_t wave = std::max_element(jobs.begin(), jobs.end(), [](const FileJob& a, const FileJob& b) {
                            return a.afterWave < b.afterWave;
                          })->afterWave;
    std::vector<StagedFile> batch;
    lock.unlock();
    stageFiles(jobs, batch);
    lock.lock();
    if (jobs = takeFileJobs(wave); !jobs.empty()) {
      lock.unlock();
      stageFiles(jobs, batch);
      lock.lock();
    }
    wakeFiles_.wait(lock, [&] { return wavesRenamed_ >= wave; });
    lock.unlock();
    std::vector<std::string> kept;
    for (const StagedFile& file : batch)
      if (!file.superseded && !file.inPlace)
        if (std::optional<std::string> name = Files::keepAside(file.path)) kept.push_back(std::move(*name));
    for (StagedFile& file : batch) {
      if (file.superseded) continue;
      file.written = Files::replaceStaged(file.staged);
      if (!file.written) continue;
      if (!file.inPlace) fileFoldersUnsynced_.insert(folderOf(file.path));
      if (std::optional<FileStamp> stamp = stampOf(file.path))
        filesWritten_[file.path] = {*stamp, file.bytes};
      else
        filesWritten_.erase(file.path);
    }
    // Without the lock while the files kept aside go: a frame handing a store over waits for it.
    Files::releaseAll(kept, [&] {
      lock.lock();
      syncFoldersOnceIdle(busy_, lock);
      lock.unlock();
    });
    lock.lock();
    for (StagedFile& file : batch) {
      if (file.written || file.superseded) continue;
      const bool newer =
          std::any_of(fileJobs_.begin(), fileJobs_.end(), [&](const FileJob& j) { return j.path == file.path; });
      if (!newer) failedFiles_[file.path] = std::move(file.bytes);
    }
    // The stores' thread may have finished while this one let its files go, leaving the flush to it.
    syncFoldersOnceIdle(busy_, lock);
    filesBusy_ = false;
    if (idle()) idle_.notify_all();
  }
}

std::vector<bool> StoreWriter::writeStores(std::vector<StoreWriteJob>& group, std::unique_lock<std::mutex>& lock) {
  if (group.empty()) return {};
  std::vector<StoreFileState> files;
  for (const StoreWriteJob& job : group) files.push_back(std::move(files_[job.name]));
  lock.unlock();
  const std::vector<bool> written = perform(group, files);
  lock.lock();
  for (size_t i = 0; i < group.size(); ++i) {
    const std::string& name = group[i].name;
    files_[name] = std::move(files[i]);
    lastWriteWorked_ = written[i];
    if (written[i]) {
      failed_.erase(name);
      unwritten_.erase(name);
    } else {
      unwritten_.insert(name);
      if (!queue_.holds(name)) failed_.insert(name);
    }
  }
  return written;
}

void StoreWriter::syncFoldersOnceIdle(const bool& otherBusy, std::unique_lock<std::mutex>& lock) {
  while (queue_.empty() && fileJobs_.empty() && !otherBusy &&
         !(storeFoldersUnsynced_.empty() && fileFoldersUnsynced_.empty())) {
    std::set<std::string, std::less<>> syncing;
    syncing.swap(storeFoldersUnsynced_);
    syncing.merge(fileFoldersUnsynced_);
    fileFoldersUnsynced_.clear();  // a folder both threads renamed in stays behind in a merge
    lock.unlock();
    for (const std::string& folder : syncing) Files::syncFolder(folder);
    lock.lock();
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
  if (taken->second.lost) return false;
  const bool there = identify(folder, now.device, now.inode);
  if (there && now.device == taken->second.device && now.inode == taken->second.inode) return true;
  // Another folder at the path may be another host's, which has locked it. The folder given back
  // later (another one mounted over it, then taken off) stays lost, as the log line says: the
  // changes refused meanwhile are missing from it.
  taken->second.lost = true;
  logOnce(LogLevel::Error, "store-folder-removed:" + folder,
          there ? "the save folder %s was replaced while the game ran; nothing more is written to it"
                : "the save folder %s was removed while the game ran; nothing more is written to it",
          folder.c_str());
  return false;
}

std::vector<bool> StoreWriter::perform(std::vector<StoreWriteJob>& group, std::vector<StoreFileState>& files) {
  // What each store's write puts on disk, in turn: its previous version, then the store; all of
  // them are whole on the disk before the first rename, and renamed in this order. The previous
  // version takes its name only once the store's new file is whole on the disk: a write the disk
  // refuses leaves the store and the version before it as they were, two files.
  struct Plan {
    bool ready = false;
    // The previous version as another name for the store file, or else written like the store.
    std::optional<Files::Staged> link;
    std::optional<size_t> previous, store;
  };
  std::vector<Plan> plans(group.size());
  std::vector<Files::Replacement> replacements;
  // The files the renames replace, let go of side by side once they are renamed over.
  std::vector<std::string> kept;
  for (size_t i = 0; i < group.size(); ++i) {
    StoreWriteJob& job = group[i];
    StoreFileState& file = files[i];
    Plan& plan = plans[i];
    // A skipped text ends where its write would have put it: as the version this write keeps.
    if (job.skipped && *job.skipped != file.lastGood) {
      file.lastGoodKept = false;
      file.lastGood = std::move(*job.skipped);
      file.written.reset();  // the file holds an older text
    }
    if (!folderReady(job.path)) continue;
    if (file.damaged && !keepDamagedFile(job.path)) continue;
    file.damaged = false;
    plan.ready = true;
    const std::string previousPath = job.path + ".prev";
    // The run thread flushes the folder once the writes waiting together are done: each file is
    // whole on the disk before its rename, so a power cut leaves every name at a whole version.
    storeFoldersUnsynced_.insert(folderOf(job.path));
    // The previous version goes first, so a kill between the two leaves both files whole: another
    // name for the file the writer put there, when nothing has replaced it since, or else written
    // like the store.
    if (!file.lastGood.empty() && !file.lastGoodKept && file.lastGood != job.text) {
      if (std::optional<std::string> previousKept = Files::keepAside(previousPath))
        kept.push_back(std::move(*previousKept));
      if (file.written && stampOf(job.path) == file.written) plan.link = Files::stageLink(job.path, previousPath);
      if (!plan.link) {
        plan.previous = replacements.size();
        replacements.push_back({previousPath, file.lastGood});
      }
    }
    // Nothing to keep when the store file is the previous version too.
    if (std::optional<std::string> storeKept = Files::keepAside(job.path)) kept.push_back(std::move(*storeKept));
    plan.store = replacements.size();
    replacements.push_back({job.path, job.text});
  }
  std::vector<Files::Staged> staged = Files::stageAll(replacements);
  std::vector<bool> written(group.size(), false);
  for (size_t i = 0; i < group.size(); ++i) {
    StoreFileState& file = files[i];
    Plan& plan = plans[i];
    if (!plan.ready) continue;
    Files::Staged& store = staged[*plan.store];
    Files::Staged* previous = plan.link ? &*plan.link : plan.previous ? &staged[*plan.previous] : nullptr;
    if (previous && store.error == 0)
      file.lastGoodKept = Files::replaceStaged(*previous);
    else if (previous)
      Files::dropStaged(*previous);
    if (!Files::replaceStaged(store)) continue;
    file.lastGoodKept = file.lastGood == group[i].text && file.lastGoodKept;
    file.lastGood = std::move(group[i].text);
    file.written = stampOf(group[i].path);
    written[i] = true;
  }
  Files::releaseAll(kept);
  return written;
}

}  // namespace engine
