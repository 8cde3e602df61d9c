#pragma once

#include <string_view>

// A map name read from a store becomes part of store and asset paths ("<name>_UserDefault.xml",
// "map/<name>/<name>.xml"), so only letters, digits and "_" are accepted: such a name can never
// leave its folder.
bool isSafeMapName(std::string_view name);
