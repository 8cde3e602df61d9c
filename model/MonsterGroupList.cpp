/*
 * Finds a scripted battle's monster string by group id and turns it into the ids to fight. The
 * string from getPropByGroupId goes through parseMonsterString, which settles the separator and
 * keeps the usable ids, and monstersToFight then returns the whole chain or one pick. An unknown
 * group ends as an empty list.
 */
#include "model/MonsterGroupList.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/base/Log.h"
#include "model/tables/MonsterGroupTable.h"

MonsterGroup MonsterGroupList::getPropByGroupId(int groupId) {
  MonsterGroup group{"", -1};
  // The first row of a group wins; a later duplicate row can never take over.
  auto rows = monsterGroupRows();
  auto row =
      std::find_if(rows.begin(), rows.end(), [groupId](const MonsterGroupRow& r) { return r.groupId == groupId; });
  if (row == rows.end()) return group;
  group.monsters = row->monsters;
  group.lootGroup = row->lootGroup;
  return group;
}

MonsterChoice parseMonsterString(std::string_view monsters) {
  MonsterChoice choice;
  if (monsters.empty()) return choice;
  char separator = ',';
  if (monsters.find('_') != std::string_view::npos) {
    separator = '_';
    choice.oneOf = true;
  }
  size_t start = 0;
  // The <= lets a trailing separator give an empty last part: "101," reaches start 4 at size 4,
  // and that part is logged and dropped.
  while (start <= monsters.size()) {
    size_t end = monsters.find(separator, start);
    if (end == std::string_view::npos) end = monsters.size();
    std::string_view part = monsters.substr(start, end - start);
    MonsterName id = 0;
    auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), id);
    // Requiring ptr at the end rejects digits with a tail, such as "12x".
    if (ec == std::errc() && ptr == part.data() + part.size() && id > 0) {
      choice.ids.push_back(id);
    } else {
      engine::logOnce(engine::LogLevel::Warning, std::string("monsters:") + std::string(monsters),
                      "monster string \"%.*s\" has a bad part \"%.*s\"", static_cast<int>(monsters.size()),
                      monsters.data(), static_cast<int>(part.size()), part.data());
    }
    start = end + 1;
  }
  return choice;
}

std::vector<MonsterName> monstersToFight(const MonsterChoice& choice, int pick) {
  if (!choice.oneOf || choice.ids.empty()) return choice.ids;
  int n = static_cast<int>(choice.ids.size());
  // A negative pick stays in range: -1 of 3 gives -1, then 2, so index 2.
  int index = ((pick % n) + n) % n;
  return {choice.ids[index]};
}
