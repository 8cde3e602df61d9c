#pragma once

#include <string>

#include "engine/io/Value.h"

// The map's words: "fonts/<prefix>string.xml" with "fonts/<prefix>script_string.xml" merged over
// it. Read once per text set and kept, since every map load asks for them; read again only when
// the asset search paths change.
const engine::Value::Map& mapStrings(const std::string& prefix);
// The text set's prefix: "a_" for the twin set (font type 0), else none.
std::string mapTextPrefix();
