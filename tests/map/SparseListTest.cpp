/*
 * Checks a list the size of one pointer that reads like a std::vector. It is filled by push_back,
 * by assignment or through edit(), and a copy has contents of its own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/SparseList.h"

namespace {

using Names = std::vector<std::string>;

TEST(SparseListTest, AnEmptyListCostsOnePointerAndReadsAsAnEmptyVector) {
  EXPECT_EQ(sizeof(SparseList<std::string>), sizeof(void*));
  SparseList<std::string> list;
  EXPECT_TRUE(list.empty());
  EXPECT_EQ(list.begin(), list.end());
  // The conversion to a vector must work before anything is stored, so readers need no check for
  // an empty list.
  const Names& read = list;
  EXPECT_TRUE(read.empty());
}

TEST(SparseListTest, FillsAndReadsInOrder) {
  SparseList<std::string> added;
  added.push_back("7_9_31");
  added.push_back("33");
  SparseList<std::string> assigned;
  assigned = {"7_9_31", "33"};
  SparseList<std::string> edited;
  edited.edit() = {"7_9_31", "33"};
  for (const SparseList<std::string>* list : {&added, &assigned, &edited}) {
    EXPECT_EQ(*list, (Names{"7_9_31", "33"}));
    EXPECT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[1], "33");
  }
  assigned = Names{};
  EXPECT_TRUE(assigned.empty());
}

TEST(SparseListTest, ACopyIsItsOwn) {
  SparseList<int> first;
  first = {1, 2};
  SparseList<int> second = first;
  second.push_back(3);
  SparseList<int> third;
  third = second;
  // If the copies shared their storage, this clear would empty second as well.
  third.edit().clear();
  EXPECT_EQ(first, (std::vector<int>{1, 2}));
  EXPECT_EQ(second, (std::vector<int>{1, 2, 3}));
  EXPECT_TRUE(third.empty());
}

}  // namespace
