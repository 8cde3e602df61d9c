#pragma once

#include <cstddef>
#include <string>

// Readers of the carried-artefact list "id,level" joined by "_" as the panels read it: an
// entry's id is its first three characters, its level what follows its first ",".

// The level text of the first entry of `id` among the first `limit` entries; "" when none has it.
std::string shenQiLevelText(const std::string& list, int id, size_t limit);
// The same read as a number, 0 when none.
int shenQiLevel(const std::string& list, int id, size_t limit);
// `pattern` with its first floating-point conversion ("%.1f", "%f", "%g" ...) given `value` and
// "%%" read as "%"; every other "%" stays as written, so a text from a file cannot ask for more.
std::string formatOneNumber(const std::string& pattern, double value);
