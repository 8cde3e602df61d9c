#include "map/ItemTable.h"

#include "engine/base/Log.h"
#include "engine/io/PropertyList.h"
#include "map/MapText.h"

namespace {

Prop itemFromFields(int id, const std::vector<std::string>& fields, size_t first) {
  auto text = [&](int column) { return fields[first + column]; };
  auto number = [&](int column) { return textToInt(fields[first + column]); };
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
  p.code = text(0);
  p.effectText = text(23);
  p.extraText = text(30);
  p.extraValue = number(9);
  return p;
}

}  // namespace

std::vector<Prop> readItemTable(const engine::Value::Map& file) {
  std::vector<std::string> fields = split(file.at("a0").asString(), "@");
  std::vector<Prop> items;
  items.reserve(kItemCount);
  for (int id = 0; id < kItemCount; ++id) {
    size_t first = static_cast<size_t>(id) * kItemFields;
    if (first + kItemFields <= fields.size()) {
      items.push_back(itemFromFields(id, fields, first));
    } else {
      Prop blank;
      blank.id = id;
      items.push_back(blank);
    }
  }
  if (fields.size() < static_cast<size_t>(kItemCount) * kItemFields) {
    engine::log(engine::LogLevel::Warning, "map: the item table holds %zu fields, fewer than %d items need",
                fields.size(), kItemCount);
  }
  return items;
}

std::vector<Prop> loadItemTable(const std::string& name) {
  return readItemTable(engine::readPropertyListFile(name));
}
