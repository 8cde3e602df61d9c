/*
 * Keeps one string for the whole process in a function-local static, built on first use, so static
 * initialisers elsewhere may call it in any order.
 */
#include "common/ServerAddress.h"

namespace {

std::string& address() {
  static std::string value;
  return value;
}

}  // namespace

const std::string& ServerAddress::get() {
  return address();
}

void ServerAddress::set(const std::string& value) {
  address() = value;
}
