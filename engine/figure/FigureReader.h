#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/figure/FigureData.h"

namespace engine {

inline constexpr size_t kFigureMaxBones = 512;
inline constexpr size_t kFigureMaxAnimations = 4096;
inline constexpr size_t kFigureMaxKeyFrames = 100000;

// The figure in a figure file's text (docs/figure-format.md); empty, with the reason in `why`, when
// the text is not a well-formed figure. The name is left for the caller.
std::optional<FigureData> parseFigure(std::string_view xml, std::string& why);

// The figure in the file the asset name resolves to, named by the file (figureNameOf). A missing or
// malformed file gives one log line and nothing.
std::optional<FigureData> readFigureFile(const std::string& fileName);

// "battle/monster_action/k1/k1.ExportJson" holds the figure "k1".
std::string figureNameOf(const std::string& fileName);

}  // namespace engine
