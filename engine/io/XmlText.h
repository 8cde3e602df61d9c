#pragma once

#include <string>
#include <string_view>

namespace engine {

// Appends text escaped for an XML element's content or a double-quoted attribute. Line breaks and
// other control characters become character references, so they come back as they were written
// (a reader would otherwise fold "\r\n" into "\n" or blanks in attributes into spaces).
void appendEscapedXml(std::string& out, std::string_view text);

}  // namespace engine
