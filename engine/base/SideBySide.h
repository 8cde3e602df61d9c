#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Calls `each` for 0 to n - 1, up to 16 at once on threads of their own (the caller's among them),
// and returns when every call has: for calls that mostly wait, for the disk or for one another.
void sideBySide(size_t n, const std::function<void(size_t)>& each);

}  // namespace engine
