#pragma once

#include <string>
#include <string_view>

namespace engine {

// Java strings are UTF-16; ours are UTF-8. Both directions keep NUL characters and characters
// outside the basic plane. A malformed sequence (bad UTF-8, or an unpaired surrogate in UTF-16)
// becomes U+FFFD, so outside text can never produce invalid output.
std::u16string utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::u16string_view text);

}  // namespace engine
