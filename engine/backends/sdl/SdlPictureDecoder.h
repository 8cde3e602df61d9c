#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <span>
#include <string>
#include <unordered_map>

#include "engine/backends/sdl/SdlImage.h"

struct SDL_Thread;

namespace engine {

// Decodes pictures on a thread of its own before they are first drawn, so that a panel's first
// open finds its large pictures decoded and only makes their textures. The worker touches nothing
// but this queue and the pixels it decodes; textures are made on the main thread.
class SdlPictureDecoder {
 public:
  SdlPictureDecoder() = default;
  ~SdlPictureDecoder();
  SdlPictureDecoder(const SdlPictureDecoder&) = delete;
  SdlPictureDecoder& operator=(const SdlPictureDecoder&) = delete;

  // Queues the paths (resolved) not already queued, being decoded or decoded.
  void decodeAhead(std::span<const std::string> paths);
  // The picture decoded ahead, handed over once; waits while the worker is decoding it. Empty
  // when it was not asked for or could not be decoded, and when it still waits in the queue: it
  // leaves the queue, since decoding it at once is sooner than waiting for those before it.
  DecodedPicture take(const std::string& path);
  // Any one picture decoded and not taken yet, handed over with its path; empty when none is.
  DecodedPicture takeAnyDecoded(std::string& path);
  // Drops what waits and what was decoded and not taken.
  void forget();
  // Returns once nothing is queued or being decoded.
  void waitUntilIdle();

 private:
  static int run(void* decoder);
  void work();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> queue_;
  std::string decoding_;            // empty: none
  bool decodingForgotten_ = false;  // forget() came while it was being decoded
  std::unordered_map<std::string, DecodedPicture> decoded_;
  bool stopping_ = false;
  // Started by the first request. An SDL thread: SDL frees what it keeps for a thread (the text of
  // a failed decode's error) only for threads it made.
  SDL_Thread* worker_ = nullptr;
};

}  // namespace engine
