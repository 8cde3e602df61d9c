#pragma once

#include <memory>

// The memo book: a plain object that a scene creates once and keeps for its lifetime. Its pages
// and entries come with the side features.
class Memorandum {
 public:
  static std::unique_ptr<Memorandum> createMemorandum();
};
