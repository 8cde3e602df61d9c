#pragma once

#include "model/Prop.h"

// The loot groups. Every call builds the group afresh; an id that no table lists gives the empty
// group (id 0, no drops), silently.
class PropList {
 public:
  // Routes the id to the builder of its range (bounds included); other ids are the special groups.
  static PropGroup getPropByGroupId(int groupId);

  static PropGroup getPropByGroup_1(int groupId);  // 1 to 999
  static PropGroup getPropByGroup_2(int groupId);  // 1000 to 1999
  static PropGroup getPropByGroup_3(int groupId);  // 2000 to 2999
  static PropGroup getPropByGroup_4(int groupId);  // 3000 to 3999
  static PropGroup getPropByGroup_5(int groupId);  // 4000 to 5999
  static PropGroup getPropByGroup_6(int groupId);  // 6000 to 6999
};
