#pragma once

#include <cstddef>

namespace engine {

// Memory for the engine's many small objects that a frame steps or visits (nodes, actions).
// Each size class takes its blocks one after another from slabs of its own, so objects made one
// after another lie side by side and a frame over thousands of them reads memory in order,
// instead of following blocks scattered through a heap that other work has churned. A freed
// block goes back to its slab, and a slab whose blocks are all freed starts again from its first
// block, so a scene made after another has gone lies in order too, however scattered the frees
// were. Slabs are kept for the life of the process. Sanitizer builds use the system allocator,
// so that use after free is still caught.
namespace small_object_pool {

void* allocate(std::size_t size);
void deallocate(void* block, std::size_t size) noexcept;

// For the small arrays such objects own (a sequence's steps, a target's running actions).
template <typename T>
struct Allocator {
  using value_type = T;
  Allocator() = default;
  template <typename U>
  Allocator(const Allocator<U>&) {}  // NOLINT(google-explicit-constructor)
  T* allocate(std::size_t n) { return static_cast<T*>(small_object_pool::allocate(n * sizeof(T))); }
  void deallocate(T* block, std::size_t n) noexcept { small_object_pool::deallocate(block, n * sizeof(T)); }
  bool operator==(const Allocator&) const = default;
};

}  // namespace small_object_pool

}  // namespace engine
