#pragma once

namespace engine {

// Releases and drops the objects of a cache (a map to engine objects) that nobody else holds.
template <typename Map>
void releaseUnheld(Map& objects) {
  for (auto it = objects.begin(); it != objects.end();) {
    if (it->second->getReferenceCount() == 1) {
      it->second->release();
      it = objects.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace engine
