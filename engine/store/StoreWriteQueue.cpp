#include "engine/store/StoreWriteQueue.h"

#include <algorithm>
#include <map>

namespace engine {

void StoreWriteQueue::push(StoreWriteJob job) {
  // The stores waiting behind the last file of another kind and behind those the writer has begun
  // on, kept in the order of their names.
  auto waiting =
      std::max(std::find_if(jobs_.rbegin(), jobs_.rend(), [](const StoreWriteJob& j) { return j.name.empty(); }).base(),
               jobs_.begin() + static_cast<std::ptrdiff_t>(begun_));
  if (job.name.empty()) {
    if (waiting == jobs_.end() && !jobs_.empty() && jobs_.back().path == job.path)
      jobs_.back() = std::move(job);
    else
      jobs_.push_back(std::move(job));
    return;
  }
  auto place = std::lower_bound(waiting, jobs_.end(), job.name,
                                [](const StoreWriteJob& j, const std::string& name) { return j.name < name; });
  if (place == jobs_.end() || place->name != job.name) {
    jobs_.insert(place, std::move(job));
  } else if (place->text != job.text) {
    place->skipped = std::move(place->text);
    place->text = std::move(job.text);
    place->path = std::move(job.path);
  }
}

std::optional<StoreWriteJob> StoreWriteQueue::pop() {
  if (jobs_.empty()) return std::nullopt;
  StoreWriteJob job = std::move(jobs_.front());
  jobs_.pop_front();
  if (begun_ > 0) {
    --begun_;
  } else if (!job.name.empty()) {
    // The writer begins on the stores waiting with this one, up to the next file of another kind.
    begun_ = static_cast<size_t>(
        std::find_if(jobs_.begin(), jobs_.end(), [](const StoreWriteJob& j) { return j.name.empty(); }) -
        jobs_.begin());
  }
  return job;
}

bool StoreWriteQueue::holds(const std::string& storeName) const {
  return std::any_of(jobs_.begin(), jobs_.end(), [&](const StoreWriteJob& j) { return j.name == storeName; });
}

MergedWrites mergeWrites(std::vector<StoreWriteJob> jobs) {
  MergedWrites merged;
  std::map<std::string, StoreWriteJob, std::less<>> stores;
  for (StoreWriteJob& job : jobs) {
    if (job.name.empty()) {
      std::optional<std::string> text;
      for (const auto& [name, store] : stores)
        if (store.path == job.source) text = store.text;
      merged.copied.push_back(std::move(text));
      merged.copies.push_back(std::move(job));
      continue;
    }
    auto [place, first] = stores.try_emplace(job.name);
    StoreWriteJob& store = place->second;
    if (first) {
      store = std::move(job);
      continue;
    }
    // As the queue coalesces a newer text into one waiting.
    auto take = [&store](std::string text) {
      if (text == store.text) return;
      store.skipped = std::move(store.text);
      store.text = std::move(text);
    };
    if (job.skipped) take(std::move(*job.skipped));
    take(std::move(job.text));
    store.path = std::move(job.path);
  }
  for (auto& [name, store] : stores) merged.stores.push_back(std::move(store));
  return merged;
}

}  // namespace engine
