#include "screens/Memorandum.h"

#include "engine/store/Store.h"

std::unique_ptr<Memorandum> Memorandum::createMemorandum() {
  return std::make_unique<Memorandum>();
}

void Memorandum::updateBwlState(const std::string& key, const std::vector<std::string>& keys, bool first, bool show) {
  for (const std::string& listed : keys) engine::Store::select().setString(listed, "1");
  recorded_.push_back({key, keys, first, show});
}
