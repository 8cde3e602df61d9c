#pragma once

#include <string>

#include "engine/actions/InstantActions.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

// An action that lets the menu it runs on take taps again, once the actions before it are done.
engine::CallFuncN* enableMenu();

// A menu of one full-screen tap in the middle of the screen that fades in to `opacity` and takes
// taps only `delay` seconds after, so that the tap that opened it cannot also close it.
engine::Menu* fadingTapMenu(engine::MenuItem* tap, const std::string& name, uint8_t opacity, float delay);
