#pragma once

#include "model/Buff.h"

class BuffList {
 public:
  // A fresh buff for the number; a number without an entry gives the default buff carrying that number.
  static Buff getBuffById(BuffId id);
};
