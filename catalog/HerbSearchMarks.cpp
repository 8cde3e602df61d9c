/*
 * Finds a loot group's mark by scanning a small fixed table; the pointer it returns leads into
 * that table and stays valid for the whole run.
 */
#include "catalog/HerbSearchMarks.h"

namespace {

constexpr HerbSearchMark kMarks[] = {
    {53, "xytb_1", 1},   {35, "xytb_2", 2},   {1037, "xytb_3", 3}, {1075, "xytb_4", 4},
    {2137, "xytb_5", 5}, {2058, "xytb_6", 6}, {3053, "xytb_7", 7}, {3015, "xytb_8", 8},
};

}  // namespace

const HerbSearchMark* findHerbSearchMark(int groupId) {
  for (const HerbSearchMark& mark : kMarks) {
    if (mark.groupId == groupId) return &mark;
  }
  return nullptr;
}
