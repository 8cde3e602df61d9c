#pragma once

#include <string>
#include <vector>

#include "map/MapLevel.h"
#include "model/Prop.h"

// What the map's build reads from the pack's files: its level and the item table.
struct MapFiles {
  MapLevel level;
  std::vector<Prop> items;
};

// The item table the map's build reads.
inline constexpr const char* kMapItemTable = "qzr/wp_new.xml";

// Reads the files of the map of this name, and the map's words of the text set in use, over a
// loading screen's frame, so that the build, one frame, does not parse them.
void readMapFilesAhead(const std::string& name);
// The files read ahead for this name under the search paths in force, handed over once; else
// read now.
MapFiles takeMapFiles(const std::string& name);
// Whether files read ahead for this name wait to be taken.
bool hasMapFilesAhead(const std::string& name);
// Drops what was read ahead and not taken.
void forgetMapFilesAhead();
