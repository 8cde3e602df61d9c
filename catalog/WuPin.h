#pragma once

// The artefact bonus table: the bonus of an artefact item (180 to 200) at a level of 0 to 10.
class WuPin {
 public:
  static float getsq(int itemId, int level);
};
