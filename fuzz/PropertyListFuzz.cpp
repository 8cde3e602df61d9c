// Property-list reader: any bytes must give a value or a refusal, never a crash; what the writer
// makes of a value must read back and write again to the very same text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/io/PropertyList.h"
#include "fuzz/FuzzSupport.h"

namespace {

// Runs every typed reader over the tree, for the conversions' sake.
void touch(const engine::Value& value) {
  (void)value.asInt();
  (void)value.asInt64();
  (void)value.asFloat();
  (void)value.asBool();
  (void)value.asString();
  for (const engine::Value& element : value.asVector()) touch(element);
  for (const auto& entry : value.asMap()) touch(entry.second);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = fuzz::quietText(data, size);
  std::optional<engine::Value> value = engine::parsePropertyList(text);
  (void)engine::readPropertyList(text);
  if (!value) return 0;
  touch(*value);
  std::string written = engine::writePropertyList(*value);
  std::optional<engine::Value> back = engine::parsePropertyList(written);
  if (!back || engine::writePropertyList(*back) != written) __builtin_trap();
  return 0;
}
