#include "engine/store/StoreWriter.h"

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
  if (thread_.joinable()) thread_.join();
}

void StoreWriter::track(const std::string& name, StoreFileState file) {
  std::lock_guard lock(mutex_);
  files_[name] = std::move(file);
}

void StoreWriter::write(const std::string& name, const std::string& path, std::string text) {
  enqueue(StoreWriteJob{name, path, std::move(text), std::nullopt, {}});
}

void StoreWriter::writeFileMadeLater(const std::string& path, std::function<std::string()> make) {
  enqueue(StoreWriteJob{"", path, {}, std::nullopt, std::move(make)});
}

void StoreWriter::enqueue(StoreWriteJob job) {
  {
    std::lock_guard lock(mutex_);
    queue_.push(std::move(job));
    if (!thread_.joinable()) thread_ = std::thread(&StoreWriter::run, this);
  }
  wake_.notify_one();
}

void StoreWriter::drain() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

std::vector<std::string> StoreWriter::takeFailures() {
  std::lock_guard lock(mutex_);
  std::vector<std::string> names(failed_.begin(), failed_.end());
  failed_.clear();
  return names;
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
      lock.unlock();
      if (job.make) job.text = job.make();
      if (!job.text.empty()) Files::writeAtomic(job.path, job.text);
      lock.lock();
    } else {
      writeStore(job, lock);
    }
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
}

void StoreWriter::writeStore(StoreWriteJob& job, std::unique_lock<std::mutex>& lock) {
  StoreFileState file = std::move(files_[job.name]);
  lock.unlock();
  bool written = perform(job, file);
  lock.lock();
  files_[job.name] = std::move(file);
  const bool newer = queue_.holds(job.name);
  if (written)
    failed_.erase(job.name);
  else if (!newer)
    failed_.insert(job.name);
}

bool StoreWriter::perform(StoreWriteJob& job, StoreFileState& file) {
  const bool stored = !file.lastGood.empty();
  // A skipped text ends where its write would have put it: as the version this write keeps.
  if (job.skipped) {
    file.lastGoodKept = file.lastGoodKept && file.lastGood == *job.skipped;
    file.lastGood = std::move(*job.skipped);
  }
  if (!Files::makeFolders(folderOf(job.path))) return false;
  if (file.damaged && !keepDamagedFile(job.path)) return false;
  file.damaged = false;
  const bool keepPrevious = !file.lastGood.empty() && !file.lastGoodKept && file.lastGood != job.text;
  const std::string previousPath = job.path + ".prev";
  // The previous version goes first, so a kill between the two leaves both files whole; but a store
  // with no file yet goes first, as a previous version alone is never read.
  if (keepPrevious && stored) file.lastGoodKept = Files::writeAtomic(previousPath, file.lastGood);
  if (!Files::writeAtomic(job.path, job.text)) return false;
  if (keepPrevious && !stored) Files::writeAtomic(previousPath, file.lastGood);
  file.lastGoodKept = file.lastGood == job.text && file.lastGoodKept;
  file.lastGood = std::move(job.text);
  return true;
}

}  // namespace engine
