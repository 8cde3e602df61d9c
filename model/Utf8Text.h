#pragma once

#include <string>
#include <vector>

// Texts cut by characters rather than bytes.

// `length` characters of the text from character `start`; a length of all ones runs to the end.
// An invalid lead byte, or a start past the end, gives the empty text.
std::string utf8_substr(const std::string& text, unsigned start, unsigned length);

// The text's characters in order, at most `limit` of them; an invalid lead byte ends the list.
std::vector<std::string> utf8Characters(const std::string& text, size_t limit);
