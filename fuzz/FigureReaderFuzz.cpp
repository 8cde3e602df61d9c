// Figure reader: any bytes must give a figure or a refusal, never a crash; a figure it accepts must
// pose every bone of every animation at any frame.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/figure/FigureReader.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string why;
  std::optional<engine::FigureData> figure = engine::parseFigure(fuzz::quietText(data, size), why);
  if (!figure) return 0;
  for (const engine::FigureBone& bone : figure->bones)
    if (bone.parent >= static_cast<int>(figure->bones.size())) __builtin_trap();
  for (const engine::FigureAnimationData& animation : figure->animations)
    for (const engine::FigureTrack& track : animation.tracks) {
      if (track.bone >= figure->bones.size()) __builtin_trap();
      for (float frame :
           {-1.0f, 0.0f, 0.5f, static_cast<float>(animation.duration) / 2, static_cast<float>(animation.duration) + 1})
        (void)engine::trackPoseAt(track, frame, figure->bones[track.bone].rest);
    }
  return 0;
}
