// The one place that reads the achievement table from the assets.
#include "engine/base/Log.h"
#include "engine/io/PropertyList.h"
#include "model/ChengJiuTable.h"

std::vector<ChengJiuDATA> loadChengJiuTable() {
  engine::Value::Map table = engine::readPropertyListFile("qzr/chengjiu.xml");
  const engine::Value* text = table.find("a0");
  if (!text) {
    if (!table.empty()) engine::log(engine::LogLevel::Warning, "qzr/chengjiu.xml has no \"a0\"");
    return {};
  }
  return parseChengJiuTable(text->asString());
}
