#pragma once

#include <memory>

// The memo book: a plain object that a scene creates once and keeps for its lifetime. It holds no
// pages: no screen opens it, so a scene only needs the one object to exist.
class Memorandum {
 public:
  static std::unique_ptr<Memorandum> createMemorandum();
};
