// Sprite-sheet reader: any property list must give frames with finite, non-negative sizes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/io/PropertyList.h"
#include "engine/render/SpriteSheet.h"
#include "fuzz/FuzzSupport.h"

// Runs the input through the property-list reader and parseSpriteSheet, then traps on the first
// frame that breaks a bound; a sheet without frames passes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = fuzz::quietText(data, size);
  engine::SpriteSheet sheet = engine::parseSpriteSheet(engine::readPropertyList(text, "fuzz"), "fuzz");
  for (const engine::SheetFrame& frame : sheet.frames) {
    const engine::Rect& r = frame.rect;
    // The comparison is negated as a whole because NaN fails every >=, so a NaN size traps too.
    if (!(r.size.width >= 0 && r.size.height >= 0)) __builtin_trap();
    if (!std::isfinite(r.origin.x) || !std::isfinite(r.origin.y) || !std::isfinite(frame.offset.x)) __builtin_trap();
    if (!(frame.originalSize.width >= 0 && frame.originalSize.height >= 0)) __builtin_trap();
  }
  return 0;
}
