#include "engine/base/SmallObjectPool.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <new>

namespace engine::small_object_pool {

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = alignof(std::max_align_t);
constexpr std::size_t kLargestBlock = 1024;  // larger objects are few: the system allocator serves them
constexpr std::size_t kFirstSlab = 4 * 1024;
constexpr std::size_t kLargestSlab = 64 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

struct SizeClass {
  FreeBlock* freed = nullptr;
  char* next = nullptr;  // the rest of the newest slab
  char* end = nullptr;
  std::size_t slabBytes = kFirstSlab;  // grows with use, so a rare size holds little
};

struct Pools {
  std::mutex mutex;  // the game makes nodes on one thread; the lock only keeps a stray one safe
  std::array<SizeClass, kLargestBlock / kGrain> classes;
};

// Never destroyed: objects are still freed while statics go away at exit.
Pools& pools() {
  static Pools* const instance = new Pools;
  return *instance;
}

std::size_t classOf(std::size_t size) {
  return (std::max<std::size_t>(size, 1) + kGrain - 1) / kGrain - 1;
}

}  // namespace

void* allocate(std::size_t size) {
  if (!kPooled || size > kLargestBlock) return ::operator new(size);
  const std::size_t index = classOf(size);
  const std::size_t blockBytes = (index + 1) * kGrain;
  Pools& p = pools();
  std::lock_guard lock(p.mutex);
  SizeClass& c = p.classes[index];
  if (FreeBlock* block = c.freed) {
    c.freed = block->next;
    return block;
  }
  if (static_cast<std::size_t>(c.end - c.next) < blockBytes) {
    c.next = static_cast<char*>(::operator new(c.slabBytes));
    c.end = c.next + c.slabBytes;
    c.slabBytes = std::min(c.slabBytes * 2, kLargestSlab);
  }
  void* block = c.next;
  c.next += blockBytes;
  return block;
}

void deallocate(void* block, std::size_t size) noexcept {
  if (!block) return;
  if (!kPooled || size > kLargestBlock) {
    ::operator delete(block);
    return;
  }
  Pools& p = pools();
  std::lock_guard lock(p.mutex);
  SizeClass& c = p.classes[classOf(size)];
  c.freed = new (block) FreeBlock{c.freed};
}

}  // namespace engine::small_object_pool
