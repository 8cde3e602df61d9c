#pragma once

#include <cstdint>
#include <string>

#include "engine/store/StoreFile.h"

// Store entries of each kind, for the store tests' tables.
namespace store_testing {

inline engine::StoreEntry text(std::string v) {
  engine::StoreEntry e;
  e.text = std::move(v);
  return e;
}
inline engine::StoreEntry integer(engine::StoreEntry::Kind kind, int64_t v) {
  engine::StoreEntry e;
  e.kind = kind;
  e.integer = v;
  return e;
}
inline engine::StoreEntry number(float v) {
  engine::StoreEntry e;
  e.kind = engine::StoreEntry::Kind::Float;
  e.number = v;
  return e;
}

}  // namespace store_testing
