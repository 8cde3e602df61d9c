/*
 * Runs one worker thread that decodes queued picture files one at a time and holds the results
 * until they are taken. A path moves from queue_ to decoding_ to decoded_ and is in at most one of
 * them; mutex_ guards all three, and changed_ signals both new work and finished work.
 */
#include "engine/backends/sdl/SdlPictureDecoder.h"

#include <SDL_thread.h>

#include <algorithm>
#include <utility>

namespace engine {

SdlPictureDecoder::~SdlPictureDecoder() {
  {
    // Set under the lock, or the worker could test the flag, miss the notification and sleep for
    // good.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  // A decode in progress is finished first; the worker uses these members until it returns.
  if (worker_) SDL_WaitThread(worker_, nullptr);
}

void SdlPictureDecoder::decodeAhead(std::span<const std::string> paths) {
  {
    std::lock_guard lock(mutex_);
    for (const std::string& path : paths) {
      if (path.empty() || path == decoding_ || decoded_.contains(path) ||
          std::find(queue_.begin(), queue_.end(), path) != queue_.end())
        continue;
      queue_.push_back(path);
    }
    // Reached with nothing queued when every path was skipped, so no thread is started for that.
    if (queue_.empty()) return;
    if (!worker_) worker_ = SDL_CreateThread(&SdlPictureDecoder::run, "pictures", this);
    // Without a worker every picture is decoded when it is first loaded, as before.
    if (!worker_) queue_.clear();
  }
  changed_.notify_all();
}

DecodedPicture SdlPictureDecoder::take(const std::string& path) {
  std::unique_lock lock(mutex_);
  if (auto queued = std::find(queue_.begin(), queue_.end(), path); queued != queue_.end()) {
    queue_.erase(queued);
    return {};
  }
  changed_.wait(lock, [&] { return decoding_ != path; });
  auto it = decoded_.find(path);
  if (it == decoded_.end()) return {};
  DecodedPicture picture = std::move(it->second);
  decoded_.erase(it);
  return picture;
}

DecodedPicture SdlPictureDecoder::takeAnyDecoded(std::string& path) {
  std::lock_guard lock(mutex_);
  if (decoded_.empty()) return {};
  auto it = decoded_.begin();
  path = it->first;
  DecodedPicture picture = std::move(it->second);
  decoded_.erase(it);
  return picture;
}

void SdlPictureDecoder::forget() {
  std::lock_guard lock(mutex_);
  queue_.clear();
  decoded_.clear();
  // A running decode cannot be stopped, so it is marked and work() drops its result.
  decodingForgotten_ = !decoding_.empty();
}

void SdlPictureDecoder::waitUntilIdle() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return queue_.empty() && decoding_.empty(); });
}

int SdlPictureDecoder::run(void* decoder) {
  static_cast<SdlPictureDecoder*>(decoder)->work();
  return 0;
}

void SdlPictureDecoder::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
    if (stopping_) return;
    std::string path = std::move(queue_.front());
    queue_.pop_front();
    // Set under the same lock as the pop, so that take() finds the path either queued or being
    // decoded.
    decoding_ = path;
    decodingForgotten_ = false;
    lock.unlock();
    // A picture that fails is left for the main thread, which decodes it again and says why.
    DecodedPicture picture = decodePictureQuietly(path);
    lock.lock();
    if (picture && !decodingForgotten_) decoded_.emplace(path, std::move(picture));
    decoding_.clear();
    // Wakes all, since take() and waitUntilIdle() wait on different conditions.
    changed_.notify_all();
  }
}

}  // namespace engine
