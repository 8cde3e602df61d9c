/*
 * Turns the item table into Prop records whose position equals their id. loadItemTable reads the
 * file, readItemTable walks the ids, and itemFromCells maps fixed columns to fields.
 */
#include "map/ItemTable.h"

#include "catalog/ItemCells.h"
#include "engine/io/PropertyList.h"
#include "map/MapText.h"

namespace {

Prop itemFromCells(const ItemCells& cells, int id) {
  auto text = [&](int column) { return cells.text(id, column); };
  auto number = [&](int column) { return textToInt(cells.text(id, column)); };
  Prop p;
  p.id = id;
  p.name = text(1);
  p.description = text(2);
  p.kindLetter = text(3);
  p.weight = number(5);
  p.iconFile = text(0) + ".png";
  p.stackSize = number(4);
  p.count = 0;
  p.price = number(6);
  // Column 0 serves twice: as the code, and with ".png" added as the icon file.
  p.code = text(0);
  p.effectText = text(23);
  p.extraText = text(30);
  p.extraValue = number(9);
  return p;
}

}  // namespace

std::vector<Prop> readItemTable(const engine::Value::Map& file) {
  const ItemCells cells(file, kItemCount);
  std::vector<Prop> items;
  items.reserve(kItemCount);
  for (int id = 0; id < kItemCount; ++id) {
    if (id < cells.filledRows()) {
      items.push_back(itemFromCells(cells, id));
    } else {
      // Rows past the filled ones still take a slot, so every id below kItemCount stays a valid
      // index.
      Prop blank;
      blank.id = id;
      items.push_back(blank);
    }
  }
  return items;
}

std::vector<Prop> loadItemTable(const std::string& name) {
  return readItemTable(engine::readPropertyListFile(name));
}
