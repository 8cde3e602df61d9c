#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Standard Base64 ("+" and "/", "=" padding) of any bytes.
std::string base64Encode(std::string_view bytes);
// Line breaks and blanks are skipped and missing padding is accepted; any other character
// outside the alphabet, or a stray "=", makes the text invalid (empty result and one log line).
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace engine
