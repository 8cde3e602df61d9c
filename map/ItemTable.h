#pragma once

#include <string>
#include <vector>

#include "engine/io/Value.h"
#include "model/Prop.h"

inline constexpr int kItemCount = 447;

// The map's items of the item table "qzr/wp_new.xml" (catalog/ItemCells.h). Always gives
// kItemCount records with ids 0.. and count 0, so item lists can be indexed by id; records the
// file lacks are left blank (and logged).
std::vector<Prop> readItemTable(const engine::Value::Map& file);
std::vector<Prop> loadItemTable(const std::string& name);
