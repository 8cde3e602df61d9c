#include "engine/store/StoreWriteQueue.h"

#include <algorithm>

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

}  // namespace engine
