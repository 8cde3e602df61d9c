#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/base/SmallObjectPool.h"

namespace {

namespace pool = engine::small_object_pool;

struct Block {
  unsigned char* bytes;
  std::size_t size;
  unsigned char mark;
};

// Every block keeps what was written into it: no two live blocks share a byte.
void expectIntact(const std::vector<Block>& blocks) {
  for (const Block& b : blocks)
    for (std::size_t i = 0; i < b.size; ++i) ASSERT_EQ(b.bytes[i], b.mark) << "block of " << b.size << " bytes";
}

Block take(std::size_t size, unsigned char mark) {
  auto* bytes = static_cast<unsigned char*>(pool::allocate(size));
  std::memset(bytes, mark, size);
  return {bytes, size, mark};
}

TEST(SmallObjectPool, LiveBlocksOfEverySizeNeverOverlapAndStayAligned) {
  // Sizes on both sides of a class's edge, the largest pooled size and the first one past it.
  const std::size_t sizes[] = {1, 15, 16, 17, 48, 88, 256, 1023, 1024, 1025, 4096};
  std::vector<Block> blocks;
  unsigned char mark = 1;
  for (int round = 0; round < 300; ++round)
    for (std::size_t size : sizes) {
      blocks.push_back(take(size, mark));
      mark = static_cast<unsigned char>(mark % 250 + 1);
    }
  for (const Block& b : blocks)
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(b.bytes) % alignof(std::max_align_t), 0u) << b.size << " bytes";
  expectIntact(blocks);

  // Blocks given back are handed out again without touching the ones still held.
  std::vector<Block> kept;
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    if (i % 2 == 0)
      pool::deallocate(blocks[i].bytes, blocks[i].size);
    else
      kept.push_back(blocks[i]);
  }
  for (std::size_t i = 0; i < blocks.size() / 2; ++i) kept.push_back(take(sizes[i % std::size(sizes)], 251));
  expectIntact(kept);
  for (const Block& b : kept) pool::deallocate(b.bytes, b.size);
}

// Blocks made one after another once earlier ones have all gone lie in order in memory, however
// scattered the order they went in: a frame that walks them reads memory forwards.
TEST(SmallObjectPool, BlocksMadeAfterAllWereFreedLieInOrder) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "sanitizer builds use the system allocator";
#endif
  constexpr std::size_t kSize = 1000;  // a size nothing else in the process takes
  constexpr int kCount = 300;          // five slabs' worth
  std::vector<void*> blocks;
  for (int i = 0; i < kCount; ++i) blocks.push_back(pool::allocate(kSize));
  // Freed in a scattered order: every seventh, then every seventh of the rest, and so on.
  for (int start = 0; start < 7; ++start)
    for (int i = start; i < kCount; i += 7) pool::deallocate(blocks[i], kSize);
  blocks.clear();
  for (int i = 0; i < kCount; ++i) blocks.push_back(pool::allocate(kSize));
  int backwards = 0;  // steps to a lower address: only where one slab ends and the next begins
  for (int i = 1; i < kCount; ++i) backwards += blocks[i] < blocks[i - 1] ? 1 : 0;
  EXPECT_LE(backwards, 4);
  for (void* block : blocks) pool::deallocate(block, kSize);
}

}  // namespace
