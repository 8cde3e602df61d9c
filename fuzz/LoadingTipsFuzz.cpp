// The list of shown loading tips is read back from the store, where anything may stand.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/LoadingTips.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  int poolSize = loadingTipPoolSize(data[0]);
  std::string shown(reinterpret_cast<const char*>(data + 1), size - 1);
  LoadingTipChoice choice = chooseLoadingTip(poolSize, shown);
  if (choice.tip < 1 || choice.tip > poolSize) __builtin_trap();
  return 0;
}
