#pragma once

#include <string>

namespace engine {

// The font used when the one asked for is missing.
inline constexpr const char* kFallbackFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The path of a font asset through the search paths; the fallback font (logged once per name)
// when it cannot be found, or an empty path (the back end's own default) when that is missing too.
std::string resolveFontFile(const std::string& name);
// The same without the log line, for family names that are not meant to be files.
std::string resolveSystemFont(const std::string& name);

}  // namespace engine
