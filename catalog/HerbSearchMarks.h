#pragma once

// Some loot groups, rolled by a get-items event, mark a find on the memorandum's herb-search page:
// the default-store integer `key` is set to `value`, whatever the roll gave.
struct HerbSearchMark {
  int groupId;
  const char* key;
  int value;
};

// The mark of a loot group, or nullptr.
const HerbSearchMark* findHerbSearchMark(int groupId);
