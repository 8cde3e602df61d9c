#include "engine/base/SmallObjectPool.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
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
// Aligned to its size, so a freed block finds its slab from its own address. Pages of a slab
// that no block has reached yet are never touched, so a rare size holds little.
constexpr std::size_t kSlabBytes = 64 * 1024;

struct FreeBlock {
  FreeBlock* next;
};

// Lies at the start of its slab; the blocks follow.
struct Slab {
  FreeBlock* freed = nullptr;
  char* next = nullptr;  // the part no block has used yet
  std::size_t live = 0;
  Slab* nextWithRoom = nullptr;
  bool listed = false;  // in its class's list of slabs with room
};

constexpr std::size_t kSlabHeaderBytes = (sizeof(Slab) + kGrain - 1) / kGrain * kGrain;

char* firstBlockOf(Slab& slab) {
  return reinterpret_cast<char*>(&slab) + kSlabHeaderBytes;
}

bool hasRoom(Slab& slab, std::size_t blockBytes) {
  return slab.freed ||
         reinterpret_cast<char*>(&slab) + kSlabBytes - slab.next >= static_cast<std::ptrdiff_t>(blockBytes);
}

struct SizeClass {
  Slab* current = nullptr;   // where blocks are taken from
  Slab* withRoom = nullptr;  // the other slabs that have room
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

Slab* newSlab() {
  auto* slab = new (::operator new (kSlabBytes, std::align_val_t{kSlabBytes})) Slab;
  slab->next = firstBlockOf(*slab);
  return slab;
}

Slab* slabOf(void* block) {
  return reinterpret_cast<Slab*>(reinterpret_cast<std::uintptr_t>(block) & ~(kSlabBytes - 1));
}

}  // namespace

void* allocate(std::size_t size) {
  if (!kPooled || size > kLargestBlock) return ::operator new(size);
  const std::size_t index = classOf(size);
  const std::size_t blockBytes = (index + 1) * kGrain;
  Pools& p = pools();
  std::lock_guard lock(p.mutex);
  SizeClass& c = p.classes[index];
  if (!c.current || !hasRoom(*c.current, blockBytes)) {
    if (Slab* slab = c.withRoom) {
      c.withRoom = slab->nextWithRoom;
      slab->listed = false;
      c.current = slab;
    } else {
      c.current = newSlab();
    }
  }
  Slab& slab = *c.current;
  ++slab.live;
  if (FreeBlock* block = slab.freed) {
    slab.freed = block->next;
    return block;
  }
  void* block = slab.next;
  slab.next += blockBytes;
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
  Slab& slab = *slabOf(block);
  if (--slab.live == 0) {
    // Emptied: it starts again from its first block, so what is made next lies in order, however
    // scattered the frees were.
    slab.freed = nullptr;
    slab.next = firstBlockOf(slab);
  } else {
    slab.freed = new (block) FreeBlock{slab.freed};
  }
  if (&slab != c.current && !slab.listed) {
    slab.listed = true;
    slab.nextWithRoom = c.withRoom;
    c.withRoom = &slab;
  }
}

}  // namespace engine::small_object_pool
