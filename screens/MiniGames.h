#pragma once

// The side games a map event opens: the sliding-block puzzle, its box-and-lock variant and the
// card-guessing game.
#include "screens/hrd.h"   // IWYU pragma: export
#include "screens/hrdM.h"  // IWYU pragma: export
#include "screens/pai.h"   // IWYU pragma: export
