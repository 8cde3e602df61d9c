/*
 * Holds skills and their buff changes in two separate constant tables, each lent out as a
 * read-only view.
 */
#include "model/tables/SkillTable.h"

namespace {
constexpr SkillRow kRows[] = {
    {0, 1, 5, 200, 0, 5, 100, SkillColor::Red},
};
constexpr SkillBuffRow kBuffRows[] = {
    {8, 704, 5},
};
}  // namespace

std::span<const SkillRow> skillRows() {
  return kRows;
}
std::span<const SkillBuffRow> skillBuffRows() {
  return kBuffRows;
}
