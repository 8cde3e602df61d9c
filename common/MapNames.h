#pragma once

#include <string>
#include <string_view>

// A map name read from a store becomes part of store and asset paths ("<name>_UserDefault.xml",
// "map/<name>/<name>.xml"), so only letters, digits and "_" are accepted: such a name can never
// leave its folder.
bool isSafeMapName(std::string_view name);

// Where a map's level files lie: "map/<name>/<name>", to which each file adds its ending.
std::string mapLevelBase(const std::string& name);

// A safe name whose level file the pack holds: a map the loading scene can build.
bool isKnownMapName(const std::string& name);
