// Layout reader: any bytes must give a document or a refusal, never a crash, and whatever it
// gives must hold only values the readers can use.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/layout/LayoutParser.h"
#include "fuzz/FuzzSupport.h"

namespace {

void touch(const engine::LayoutNodeData& node) {
  for (const char* key : {"position", "size", "anchor", "scale"}) (void)node.getVec2(key);
  (void)node.getFloat("rotation");
  if (node.getInt("opacity", 255) > 255) __builtin_trap();
  (void)node.getColor("color");
  (void)node.getBool("visible", true);
  for (const engine::LayoutNodeData& child : node.children) touch(child);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text = fuzz::quietText(data, size);
  auto document = engine::parseLayout(text, "fuzz");
  if (!document) return 0;
  touch(document->root);
  if (!(document->timeline.frameRate > 0)) __builtin_trap();
  for (const engine::TimelineTrack& track : document->timeline.tracks)
    for (size_t i = 1; i < track.frames.size(); ++i)
      if (track.frames[i - 1].index > track.frames[i].index || track.frames[i].index < 0) __builtin_trap();
  return 0;
}
